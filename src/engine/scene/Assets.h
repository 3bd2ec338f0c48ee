#pragma once

#include "engine/scene/Asset.h"

/// Loads assets by resource path. While one is loaded, its path always gives that same asset.
namespace velmora::Assets {

/// Null when there is no such resource, and null with an alert that names the file and the field when it is bad.
std::shared_ptr<Asset> TryLoad(std::string_view resource, const AssetType& type);
/// Also logs an error when there is no such resource.
std::shared_ptr<Asset> Load(std::string_view resource, const AssetType& type);

template <class T>
AssetRef<T> TryLoad(std::string_view resource) {
    return AssetRef<T>(TryLoad(resource, AssetType::Of<T>()));
}

template <class T>
AssetRef<T> Load(std::string_view resource) {
    return AssetRef<T>(Load(resource, AssetType::Of<T>()));
}

/// Frees the loaded assets that nothing holds any more.
void UnloadUnused();
void UnloadAll();

} // namespace velmora::Assets
