#pragma once

#include "cake/level/StepDefine.h"

namespace velmora {

class CakeRoot;

/// Decorates a finished cake without the player: every step of its level once more, each with its preferred item,
/// one step a frame. Lives for one finished build of a cake root.
class FinishedCakeReplay {
public:
    /// The paint and stencil steps bring their own finished looks; these run them when they are set.
    using PaintFinisher = void (*)(CakeRoot& cake, const PaintDefineAsset& paint, AssetRef<Texture>& sharedPaint);
    using StencilFinisher = void (*)(CakeRoot& cake, const DecalDefineAsset& decal, const PaintDefineAsset& paint,
                                     AssetRef<Texture>& sharedPaint);

    explicit FinishedCakeReplay(CakeRoot& cakeRoot);

    void ReplayStep(const StepDefine& step);

    static inline PaintFinisher generateFinishedPaint = nullptr;
    static inline StencilFinisher generateFinishedDecal = nullptr;
    static inline int finishedSprinkleCount = 100;

private:
    void GrowLines(const StepDefine& step);
    void Paint(const StepDefine& step);
    void LeaveStencil();

    CakeRoot& cake;
    AssetRef<Texture> sharedPaintTexture;
    const StepDefine* maskDecalEnter = nullptr;
    const StepDefine* deferredPaint = nullptr;
    bool isOffset = false; ///< Cream or decorations lie on the side, so sprinkles sit a little off it.
};

} // namespace velmora
