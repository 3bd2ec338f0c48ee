#pragma once

#include "steps/stencil/MaskSheetController.h"

#include <functional>

namespace velmora {

/// A second way of moving a stencil sheet: every vertex at once along a smooth curve from its start to its
/// destination over `duration` seconds, round the cake through a side point when the sheet is behind it. Nothing in
/// the game drives it; it serves a scene that wants the sheet to fly in as one piece. Lives on a sheet object of its
/// own, built like the sweeping one.
class CakeMaskController : public MaskSheetController<CakeMaskData> {
public:
    void Describe(Fields& fields) override;

    /// Builds the sheet from the cake's mesh, at the cake's position, in the origin layout when `_isObverse`, else in
    /// the target layout.
    void Init(const MeshRenderer& meshFilter, bool _isObverse);
    /// Jumps to the move's start layout and sets out: forward from the origin layout, or back from the target layout.
    void StartMove(bool _isObverse);
    /// The point at `t` in [0, 1] on the spline through the points, with mirrored ends.
    static Vec3 GetCurvePoint(const std::vector<Vec3>& controlPoints, float t);
    Vec3 AvoidCake(const CakeMaskData& maskData, Vec3 point) const;
    /// Waits a second, then ends the move as its curve's end does.
    Routine MoveFinish();

    std::function<void()> OnMoveFinishCallback;
    float duration = 0.8f; ///< Seconds for the curve parameter to go from 0 to 1.
    float lerpValue = 0.f;

protected:
    void OnUpdate() override;

private:
    static constexpr float tension = 0.5f;
    static constexpr float finishDelay = 1.f;

    void TransformToCake(float dt);
    void ReverseTransformToCake(float dt);
    void MoveAlongCurves(float dt, bool forward);
    void EndMove();
};

} // namespace velmora
