/*
 * Moves the stencil sheet by giving each vertex its own spline and advancing one shared parameter
 * along all of them. Init builds the two layouts, StartMove resets the parameter and switches the
 * updates on, and OnUpdate moves the vertices until the parameter reaches 1, where EndMove
 * switches the updates off and calls the finish callback. The way back swaps each curve's end
 * points, so the parameter runs from 0 to 1 in both directions.
 */
#include "steps/stencil/CakeMaskController.h"

#include "engine/core/Time.h"
#include "steps/stencil/CubicPoly3D.h"

namespace velmora {

void CakeMaskController::Describe(Fields& fields) {
    MaskSheetController::Describe(fields);
    fields("duration", duration);
}

void CakeMaskController::Init(const MeshRenderer& meshFilter, bool _isObverse) {
    // The origin object must stand at the cake before Build, which takes its vertices to world
    // points through that object.
    if (originGO)
        originGO->SetPosition(meshFilter.Object().Position());
    Build(meshFilter, _isObverse);
    if (_isObverse)
        SetToOriginPos();
    else
        SetToTargetPos();
}

void CakeMaskController::StartMove(bool _isObverse) {
    // Without a built sheet nothing starts, so no finish callback follows either.
    if (!oriMesh || !_oriChanger)
        return;
    lerpValue = 0.f;
    isObverse = _isObverse;
    currentDiscence = -1.f;
    totalDiscence = EndDistanceToOrigin(isObverse);
    if (isObverse)
        SetToOriginPos();
    else
        SetToTargetPos();
    isActive = true;
}

void CakeMaskController::OnUpdate() {
    if (!isActive || !_oriChanger || !_tarChanger)
        return;
    if (isObverse)
        TransformToCake(Time::Delta());
    else
        ReverseTransformToCake(Time::Delta());
}

void CakeMaskController::TransformToCake(float dt) {
    MoveAlongCurves(dt, true);
}

void CakeMaskController::ReverseTransformToCake(float dt) {
    MoveAlongCurves(dt, false);
}

// The side point takes a vertex that must come round the cake past the sheet's near edge on its own side, so that it
// does not cut through the cake.
void CakeMaskController::MoveAlongCurves(float dt, bool forward) {
    CakeMaskData& data = *_oriChanger;
    // Both edge points are copied before the loop overwrites pos, so that all vertices of a frame
    // are steered by the same edges.
    const Vec3 left = data.pos[EndVertex(false)];
    const Vec3 right = data.pos[EndVertex(true)];
    // The parameter stops at 1, the destination itself, and the move ends there.
    lerpValue = std::min(lerpValue + dt / duration, 1.f);
    for (size_t i = 0; i < data.pos.size(); ++i) {
        const Vec3 target = _tarChanger->pos[i];
        std::vector<Vec3> points = forward ? std::vector{data.oriPos[i], target} : std::vector{target, data.oriPos[i]};
        if (left.z < target.z) {
            const Vec3 side = data.pos[i].x > 0.f ? Vec3(right.x, target.y, right.z) : Vec3(left.x, target.y, left.z);
            points.insert(points.begin() + 1, AvoidCake(data, side));
        }
        data.pos[i] = GetCurvePoint(points, lerpValue);
        data.AdjustVertices(data.pos[i], static_cast<int>(i));
    }
    if (lerpValue >= 1.f)
        EndMove();
    data.RefreshMesh();
}

void CakeMaskController::EndMove() {
    isActive = false;
    if (OnMoveFinishCallback)
        OnMoveFinishCallback();
}

Vec3 CakeMaskController::GetCurvePoint(const std::vector<Vec3>& cp, float t) {
    const int count = static_cast<int>(cp.size());
    if (count == 0)
        return Vec3(0.f);
    if (count == 1)
        return cp[0];
    // Splits t into a segment and the place within it. With three points, t = 0.75 gives 1.5, so
    // segment 1 at u = 0.5. At t = 1 the product is 2, past the last segment, and is turned into
    // segment 1 at u = 1.
    const int last = count - 1;
    int seg = FloorToInt(static_cast<float>(last) * t);
    float u = static_cast<float>(last) * t - static_cast<float>(seg);
    if (u == 0.f && seg == last) {
        seg = count - 2;
        u = 1.f;
    }
    const auto at = [&cp, count](int index) { return cp[static_cast<size_t>(((index % count) + count) % count)]; };
    // An end segment has no outer neighbour, so one is mirrored. Two points at 0 and 10 get
    // neighbours at -10 and 20, which makes the path a straight line at even speed.
    const Vec3 p0 = seg >= 1 ? at(seg - 1) : 2.f * cp[0] - cp[1];
    const Vec3 p3 =
        seg + 2 < count ? at(seg + 2) : 2.f * cp[static_cast<size_t>(last)] - cp[static_cast<size_t>(last - 1)];
    return CubicPoly3D(p0, at(seg), at(seg + 1), p3, tension).Calculate(u);
}

Vec3 CakeMaskController::AvoidCake(const CakeMaskData& /*maskData*/, Vec3 point) const {
    return point;
}

// Kept beside the curve's own end for a scene that wants the pause of the sweeping sheet; nothing starts it.
Routine CakeMaskController::MoveFinish() {
    co_await Seconds(finishDelay);
    EndMove();
}

VELMORA_COMPONENT(CakeMaskController);

} // namespace velmora
