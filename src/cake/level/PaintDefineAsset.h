#pragma once

#include "cake/level/ISelectaleToolItem.h"

#include <deque>

namespace velmora {

/// A paint of the paint step. Its colours take turns while the player sprays, each for its own time.
class PaintDefineAsset : public Asset, public ISelectaleToolItem {
public:
    struct ChangableColorConfig {
        void Describe(Fields& fields);

        float changeColorTime = 0.f;    ///< Seconds that this colour stays.
        Color particleColor;            ///< Authored, read by nothing.
        Color color;                    ///< Sprayed; also the opacity that the coverage measure aims for.
        AssetRef<Texture> colorTexture; ///< Sprayed instead of the plain colour when set.
        AssetRef<Texture> sparkleTexture;
        bool isHollow = false;
    };

    AssetRef<Texture> ButtonIcon() const override { return icon; }
    void Describe(Fields& fields) override;

    /// Starts again from the first colour.
    void ResetPaintData();
    /// Moves the turns on by the frame's time: the argument is not what is counted.
    void UpdatePaintData(float deltaTime);
    /// Null without colours.
    const ChangableColorConfig* GetPaintData() const;
    Color GetParticleColor() const;

    AssetRef<Texture> icon;
    AssetRef<Texture> modelTexture;
    bool useBlendSmooth = false;
    float blendSmooth = 0.f;
    float paintMinAlpha = 0.15f;  ///< The opacity one pass of the brush adds.
    Vec2 paintRange{0.15f, 0.2f}; ///< The brush's two radii in cake units.
    std::vector<ChangableColorConfig> paintColors;

private:
    float timer = 0.f; ///< Seconds left for the current colour.
    std::deque<float> timeQueue;
};

} // namespace velmora
