/*
 * Keeps a copy of both outlines of each level that a cake editor handles, and compares the live
 * level with it to find edits. OnUpdate takes the copies, Save writes the levels that differ and
 * renews their copies, and Write replaces the two outline fields within the level's file. The
 * panel calls in through the functions set in OnStart.
 */
#include "authoring/host/OutlineSave.h"

#include "authoring/editors/CakeEditorRoot.h"
#include "authoring/host/AuthorPanel.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

/// The shortest decimal that reads back as the same float, so that a saved outline says 0.45 and not 0.449999988.
double Shortest(float value) {
    // A plain cast to double would carry the float's rounding error into the file; going through
    // the float's own shortest text drops it.
    return std::stod(fmt::format("{}", value));
}

Json OutlineJson(const std::vector<Vec2>& outline) {
    Json points = Json::array();
    for (const Vec2& point : outline)
        points.push_back(Json::array({Shortest(point.x), Shortest(point.y)}));
    return points;
}

/// The indent of the file's second line, so that a rewritten file keeps its look.
int IndentOf(std::string_view text) {
    // For "{\n  \"a\"" the break is at 1 and the first other character at 4, which gives 2. A
    // single line, with or without a final break, gives 1.
    const size_t line = text.find('\n');
    if (line == std::string_view::npos)
        return 1;
    const size_t first = text.find_first_not_of(' ', line + 1);
    return first == std::string_view::npos ? 1 : static_cast<int>(first - line - 1);
}

} // namespace

VELMORA_COMPONENT(OutlineSave);

void OutlineSave::OnStart() {
    // The panel holds one function of each kind, so setting them replaces whatever was there
    // before. Without a panel nothing is set.
    if (auto* panel = World::FindComponent<AuthorPanel>()) {
        panel->save = [this] { return Save(); };
        panel->unsaved = [this] { return HasUnsavedEdits(); };
    }
}

void OutlineSave::OnUpdate() {
    for (CakeEditorRoot* editor : World::Stage().GetAllInChildren<CakeEditorRoot>()) {
        const AssetRef<LevelDefineAsset>& level = editor->HandlesLevel();
        // The copy is taken only the first time a level is seen. Renewing it each frame would
        // swallow the edits it is there to reveal.
        if (level && !saved.contains(level.Get()))
            saved[level.Get()] = {level, level->originShape, level->targetShape};
    }
}

bool OutlineSave::HasUnsavedEdits() const {
    return std::ranges::any_of(saved, [](const auto& entry) {
        const Saved& kept = entry.second;
        // Values are compared, not marked as touched, so an outline dragged back to exactly its
        // old points counts as saved.
        return kept.level &&
               (kept.level->originShape != kept.originShape || kept.level->targetShape != kept.targetShape);
    });
}

bool OutlineSave::Save() {
    bool written = true;
    for (auto& [key, kept] : saved) {
        if (!kept.level || (kept.level->originShape == kept.originShape && kept.level->targetShape == kept.targetShape))
            continue;
        // After a failure the copy stays as it was, so the level remains unsaved and is tried
        // again at the next Save, while the other levels are still written.
        if (!Write(*kept.level)) {
            written = false;
            continue;
        }
        kept.originShape = kept.level->originShape;
        kept.targetShape = kept.level->targetShape;
    }
    Content::ForgetJson();
    return written;
}

bool OutlineSave::Write(const LevelDefineAsset& level) {
    const std::optional<Content::Document> document = Content::FindJson(level.resource);
    if (!document) {
        Log::Error("Save: there is no content file for {}", level.resource);
        return false;
    }
    const std::optional<std::string> text = ReadFile(document->file);
    if (!text) {
        Log::Error("Save: {} cannot be read", document->file.string());
        return false;
    }
    Json root = Json::parse(*text);
    // The level is either the whole file, when the member name is empty, or one named member of
    // it.
    Json& fields = document->member.empty() ? root : root[document->member];
    fields["originShape"] = OutlineJson(level.originShape);
    fields["targetShape"] = OutlineJson(level.targetShape);
    // The dumped text ends without a line break, so one is added back when the file had it.
    const std::string ending = text->ends_with('\n') ? "\n" : "";
    if (!WriteFileSafely(document->file, root.dump(IndentOf(*text)) + ending)) {
        Log::Error("Save: {} could not be written", document->file.string());
        return false;
    }
    Log::Info("Save: wrote {}", document->file.string());
    return true;
}

} // namespace velmora
