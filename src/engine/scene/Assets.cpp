/*
 * Loads assets by type and path and shares them through a cache. TryLoad answers from the cache or
 * reads the asset; Load also logs an error when the result is null.
 */
#include "engine/scene/Assets.h"

#include "engine/core/Log.h"
#include "engine/scene/ContentReader.h"

#include <set>

namespace velmora::Assets {
namespace {

using Key = std::pair<const AssetType*, std::string>;

std::map<Key, std::shared_ptr<Asset>> loaded;
std::set<Key> loading;

std::shared_ptr<Asset> Read(std::string_view resource, const AssetType& type) {
    if (type.import)
        return type.import(resource);
    const auto document = Content::FindJson(resource);
    if (!document)
        return nullptr;
    std::shared_ptr<Asset> asset = type.make();
    ContentReader(*document).ReadAsset(*asset);
    return asset;
}

std::shared_ptr<Asset> ReadOrReport(const Key& key) {
    const auto& [type, resource] = key;
    // An asset whose fields lead back to itself arrives here while its key is still in the set. It
    // gets null instead of recursing without end.
    if (!loading.insert(key).second) {
        Log::Alert("{} \"{}\" contains itself", type->name, resource);
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = Read(resource, *type);
    } catch (const std::exception& error) {
        Log::Alert("cannot load {} \"{}\": {}", type->name, resource, error.what());
    }
    // Reached after a caught exception too, so a failed load can be tried again.
    loading.erase(key);
    return asset;
}

} // namespace

std::shared_ptr<Asset> TryLoad(std::string_view resource, const AssetType& type) {
    const Key key(&type, resource);
    // A destroyed asset may still be cached; it is read anew and its entry replaced below.
    if (const auto found = loaded.find(key); found != loaded.end() && found->second->IsAlive())
        return found->second;
    const std::shared_ptr<Asset> asset = ReadOrReport(key);
    if (!asset)
        return nullptr;
    asset->resource = resource;
    asset->name = resource.substr(resource.rfind('/') + 1);
    return loaded[key] = asset;
}

std::shared_ptr<Asset> Load(std::string_view resource, const AssetType& type) {
    std::shared_ptr<Asset> asset = TryLoad(resource, type);
    if (!asset)
        Log::Error("there is no {} \"{}\"", type.name, resource);
    return asset;
}

void UnloadUnused() {
    // Each round lets go of what the previous round's assets held.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
    Content::ForgetJson();
}

void UnloadAll() {
    loaded.clear();
    Asset::DestroyAll();
}

} // namespace velmora::Assets
