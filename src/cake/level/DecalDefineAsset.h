#pragma once

#include "cake/level/ISelectaleToolItem.h"

namespace velmora {

/// A stencil of the stencil step; the step lays the first of its pictures.
class DecalDefineAsset : public Asset, public ISelectaleToolItem {
public:
    struct DecalInfo {
        DecalInfo() = default;
        explicit DecalInfo(AssetRef<Texture> picture) : decal(std::move(picture)) {}
        void Describe(Fields& fields) {
            fields("decal", decal);
            fields("reversalDecal", reversalDecal);
            fields("position", position);
            fields("rotation", rotation);
            fields("scale", scale);
        }

        AssetRef<Texture> decal;
        bool reversalDecal = false; ///< The step turns the picture's colours round.
        Vec2 position;              ///< Where the designers' editor put it; the game does not read it.
        Vec3 rotation{1.f};
        Vec2 scale{1.f};
    };

    AssetRef<Texture> ButtonIcon() const override { return icon; }
    void Describe(Fields& fields) override {
        fields("icon", icon);
        fields("decals", decals);
    }

    AssetRef<Texture> icon;
    std::vector<DecalInfo> decals;
};

} // namespace velmora
