/*
 * Reads and writes fields that refer to assets and scene objects. An asset is filled from its
 * chain of bases and then from its own record, while links and resources are turned from names
 * into pointers. A missing reference raises an alert and leaves null, so reading goes on.
 */
#include "engine/scene/ContentReader.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

ContentReader::ContentReader(const Content::Document& document) : JsonReader(*document.json, PlaceOf(document)) {}

ContentReader::ContentReader(const Json& json, std::string where, SceneObject* nearObject)
    : JsonReader(json, std::move(where)), near(nearObject) {}

void ContentReader::ReadAsset(Asset& asset) {
    ReadWithBases(asset, 0);
    asset.OnLoaded();
}

// The base is read first, so that the asset's own fields overwrite it. Depth starts at 0 and a
// ninth base is refused, which also ends a circle. `OnLoaded` is left to ReadAsset, so it runs
// once, after the whole chain.
void ContentReader::ReadWithBases(Asset& asset, int depth) {
    constexpr int mostBases = 8;
    BeginRecord();
    std::string base;
    (*this)("base", base);
    if (!base.empty()) {
        const auto document = Content::FindJson(base);
        Require(document.has_value(), "base", "there is no such resource");
        Require(depth < mostBases, "base", "the bases go round in a circle");
        ContentReader(*document).ReadWithBases(asset, depth + 1);
    }
    asset.Describe(*this);
    EndRecord();
}

void ContentReader::Link(Tracked*& target, LinkPicker pick) {
    const std::string path = ReadName();
    target = nullptr;
    if (path.empty())
        return;
    // An object of the right name for which `pick` gives null does not end the search; a farther
    // one may still fit.
    if (SceneObject* object =
            near ? near->FindNearest(path, [pick](SceneObject& found) { return pick(found); }) : nullptr)
        target = pick(*object);
    else
        Log::Alert("{}: there is no fitting object \"{}\"", Where(), path);
}

void ContentReader::Resource(std::shared_ptr<Asset>& asset, const AssetType& type) {
    // An object in the JSON describes an asset in place, without a path of its own.
    if (Current().is_object() && type.make) {
        asset = type.make();
        ReadAsset(*asset);
        return;
    }
    const std::string resource = ReadName();
    asset = resource.empty() ? nullptr : Assets::TryLoad(resource, type);
    if (!asset && !resource.empty())
        Log::Alert("{}: there is no {} \"{}\"", Where(), type.name, resource);
}

// Null reads as an empty name, so both mean no reference.
std::string ContentReader::ReadName() {
    std::string name;
    if (!Current().is_null())
        Value(name);
    return name;
}

void ContentWriter::Resource(std::shared_ptr<Asset>& asset, const AssetType& /*type*/) {
    if (asset && asset->resource.empty())
        Visit(*this, *asset);
    else if (asset)
        Value(asset->resource);
}

std::string PlaceOf(const Content::Document& document) {
    return fmt::format("{}: {}", document.file.string(), document.member);
}

} // namespace velmora
