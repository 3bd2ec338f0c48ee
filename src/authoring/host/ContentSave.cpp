/*
 * Keeps a JSON snapshot of the edited fields of each asset that the scene's editors handle, and
 * compares fresh JSON with it to tell what needs writing. OnUpdate finds the assets and Follow
 * takes the first snapshot. The panel reaches Save and HasUnsavedEdits through the functions that
 * OnStart hands it. Write merges the fields into the file as it stands on disk, so the file's
 * other members survive.
 */
#include "authoring/host/ContentSave.h"

#include "authoring/editors/CakeEditorRoot.h"
#include "authoring/editors/CustomLineEditRoot.h"
#include "authoring/editors/LineEditorRoot.h"
#include "authoring/host/AuthorPanel.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

/// The indent of the file's second line, so that a rewritten file keeps its look.
int IndentOf(std::string_view text) {
    // For "{\n    \"a\"" the break is at 1 and the first other character at 6, so the indent is 6
    // - 1 - 1 = 4. Text with no second line gets 1.
    const size_t line = text.find('\n');
    if (line == std::string_view::npos)
        return 1;
    const size_t first = text.find_first_not_of(' ', line + 1);
    return first == std::string_view::npos ? 1 : static_cast<int>(first - line - 1);
}

template <class T>
Json Written(T value) {
    return ToJson(value);
}

} // namespace

VELMORA_COMPONENT(ContentSave);

void ContentSave::OnStart() {
    if (auto* panel = World::FindComponent<AuthorPanel>()) {
        panel->save = [this] { return Save(); };
        panel->unsaved = [this] { return HasUnsavedEdits(); };
    }
}

// A null asset is ignored, and so is one already followed: taking a second snapshot would make its
// unsaved edits look saved.
void ContentSave::Follow(const AssetRef<Asset>& asset, Produce produce) {
    if (!asset || followed.contains(asset.Get()))
        return;
    Json saved = produce();
    followed[asset.Get()] = {asset, std::move(produce), std::move(saved)};
}

void ContentSave::OnUpdate() {
    // The editors are asked every frame, since the assets they handle can change while the scene
    // runs.
    for (CakeEditorRoot* editor : World::Stage().GetAllInChildren<CakeEditorRoot>()) {
        const AssetRef<LevelDefineAsset> level = editor->HandlesLevel();
        Follow(level, [level] {
            return Json{{"originShape", Written(level->originShape)}, {"targetShape", Written(level->targetShape)}};
        });
    }
    for (LineEditorRoot* editor : World::Stage().GetAllInChildren<LineEditorRoot>()) {
        // A pattern is saved with the progress of its points worked out afresh.
        const AssetRef<SegmentDefineAsset> segment = editor->HandlesSegment();
        Follow(segment, [segment] {
            segment->Remap();
            return Json{{"pointInfos", Written(segment->pointInfos)}};
        });
        const AssetRef<SectionDefineAsset> section = editor->HandlesSection();
        Follow(section, [section] { return Json{{"pointInfos", Written(section->pointInfos)}}; });
    }
    for (CustomLineEditRoot* editor : World::Stage().GetAllInChildren<CustomLineEditRoot>())
        for (const AssetRef<CustomLineDefineAsset>& path : editor->lineAssets)
            Follow(path, [path] { return Json{{"position", Written(path->position)}}; });
}

bool ContentSave::HasUnsavedEdits() const {
    // This builds the JSON of the followed assets on each call until one differs, and for a
    // segment that also runs Remap. The snapshot came from the same function, so remapping alone
    // does not count as an edit.
    return std::ranges::any_of(followed, [](const auto& entry) {
        const Followed& asset = entry.second;
        return asset.asset && asset.produce() != asset.saved;
    });
}

bool ContentSave::Save() {
    bool written = true;
    for (auto& [key, asset] : followed) {
        if (!asset.asset)
            continue;
        Json fields = asset.produce();
        if (fields == asset.saved)
            continue;
        // A failed write keeps the old snapshot, so the asset still counts as unsaved and the next
        // Save tries it again; the loop goes on to the others.
        if (!Write(*asset.asset, fields)) {
            written = false;
            continue;
        }
        asset.saved = std::move(fields);
    }
    Content::ForgetJson();
    return written;
}

bool ContentSave::Write(const Asset& asset, const Json& fields) {
    const std::optional<Content::Document> document = Content::FindJson(asset.resource);
    if (!document) {
        Log::Error("Save: there is no content file for {}", asset.resource);
        return false;
    }
    const std::optional<std::string> text = ReadFile(document->file);
    if (!text) {
        Log::Error("Save: {} cannot be read", document->file.string());
        return false;
    }
    Json root = Json::parse(*text);
    // An empty member name means that the whole file is the asset; otherwise the asset is one
    // member of the root.
    Json& target = document->member.empty() ? root : root[document->member];
    for (const auto& [name, value] : fields.items())
        target[name] = value;
    const std::string ending = text->ends_with('\n') ? "\n" : "";
    if (!WriteFileSafely(document->file, root.dump(IndentOf(*text)) + ending)) {
        Log::Error("Save: {} could not be written", document->file.string());
        return false;
    }
    Log::Info("Save: wrote {}", document->file.string());
    return true;
}

} // namespace velmora
