/*
 * Registers each asset on construction and removes it on destruction, so DestroyAll can reach
 * whatever is left.
 */
#include "engine/scene/Asset.h"

#include <unordered_set>

namespace velmora {
namespace {

std::unordered_set<Asset*>& AllAssets() {
    // Never destroyed, because assets held by statics may still erase themselves at exit.
    [[clang::no_destroy]] static std::unordered_set<Asset*> assets;
    return assets;
}

} // namespace

Asset::Asset() {
    AllAssets().insert(this);
}

Asset::~Asset() {
    AllAssets().erase(this);
}

void Asset::Destroy() {
    if (!IsAlive())
        return;
    OnRelease();
    Expire();
}

void Asset::DestroyAll() {
    // Releasing one asset may free others.
    const std::vector<Ref<Asset>> assets(AllAssets().begin(), AllAssets().end());
    // The tests skip assets that an earlier release has freed.
    for (const Ref<Asset>& asset : assets)
        if (asset)
            asset->Destroy();
}

} // namespace velmora
