#pragma once

#include "steps/sprinkle/SprinkleTube.h"

namespace velmora {

/// A tube that stands beside the cake, one on each side, tilted toward it with its mouth along its local +Y. It slides
/// out and back in when the item changes. Made and destroyed by the sprinkle step, like the top tube.
class SprinkleBothTube final : public SprinkleTube {
public:
    enum class SprinkleBothTubeType { Left = 0, Right = 1 };

    SprinkleBothTube() { pulseNum = sideFill; }
    void Describe(Fields& fields) override;

    /// Places the tube outside the view on its side, empties it, fills it and slides it in.
    void Init(std::vector<AssetRef<ObjectTemplate>> candys, SprinkleBothTubeType type, Vec2 scaleRange);
    /// Slides out, empties, and after the slide fills with the new templates and slides back in.
    void ChangeToolReInit(std::vector<AssetRef<ObjectTemplate>> candys, Vec2 scaleRange);
    void StartSprinkle() override;

    SprinkleBothTubeType mType = SprinkleBothTubeType::Left;

protected:
    Vec3 ShakeStrength() const override { return sideShake; }
    void PrepareQuickFill() override;

private:
    static constexpr int sideFill = 40;
    static constexpr float outsideX = 2.5f;
    static constexpr float standX = 1.6f;
    static constexpr float standY = 1.64f;
    static constexpr float tilt = 115.f;
    static constexpr float slideSeconds = 0.5f;
    static constexpr Vec3 sideShake{0.1f, 0.f, 0.f};

    /// +1 on the right, −1 on the left.
    float Side() const { return mType == SprinkleBothTubeType::Right ? 1.f : -1.f; }
};

} // namespace velmora
