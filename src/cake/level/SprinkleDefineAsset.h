#pragma once

#include "cake/level/ISelectaleToolItem.h"
#include "engine/scene/ObjectTemplate.h"

namespace velmora {

/// A kind of sprinkles: the pieces to choose from at random, and their size range.
class SprinkleDefineAsset : public Asset, public ISelectaleToolItem {
public:
    AssetRef<Texture> ButtonIcon() const override { return icon; }
    void Describe(Fields& fields) override {
        fields("icon", icon);
        fields("objectPrefabs", objectPrefabs);
        fields("scaleRange", scaleRange);
    }

    AssetRef<Texture> icon;
    std::vector<AssetRef<ObjectTemplate>> objectPrefabs;
    Vec2 scaleRange; ///< Smallest and largest scale of a piece.
};

} // namespace velmora
