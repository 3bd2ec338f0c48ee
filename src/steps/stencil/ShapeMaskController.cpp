/*
 * Moves the sheet's vertices one frame at a time behind a front that travels along x. Init builds
 * the sheet and lays it out, StartMove sets the direction and the front, and OnUpdate then steps
 * the released vertices, measures the end vertex and only afterwards advances the front. Release
 * is judged by `oriPos`, the x at build time, so a vertex that has already moved stays released.
 * Arrive ends the turning once and leaves the rest to MoveFinish.
 */
#include "steps/stencil/ShapeMaskController.h"

#include "engine/core/Time.h"

namespace velmora {

void ShapeMaskController::Init(const MeshRenderer& meshFilter, bool _isObverse) {
    Build(meshFilter, _isObverse);
    if (!_oriChanger)
        return;
    lastmg = _isObverse ? _oriChanger->minPos.x - frontLead : _oriChanger->maxPos.x + frontLead;
    if (_isObverse)
        SetToOriginPos();
    else
        SetToTargetPos();
}

void ShapeMaskController::StartMove(bool _isObverse) {
    iskeepTurning = true;
    // Until a first vertex is stepped this value also tells Arrive that the mesh needs no refresh.
    startX = noneReleased;
    isObverse = _isObverse;
    currentDiscence = -1.f;
    if (!_oriChanger)
        return;
    force = isObverse ? forwardForce : reverseForce;
    // With a smallest x of -1 the front starts at -1.5 and, at 0.8 units a second, reaches that
    // vertex after about 0.6 seconds.
    lastmg = isObverse ? _oriChanger->minPos.x - frontLead : _oriChanger->maxPos.x + frontLead;
    totalDiscence = EndDistanceToOrigin(isObverse);
    isActive = true;
}

void ShapeMaskController::StopMove() {
    isActive = false;
    iskeepTurning = false;
    finishRoutine.Stop();
}

void ShapeMaskController::OnUpdate() {
    if (!isActive || !_oriChanger || !_tarChanger)
        return;
    if (isObverse)
        TransformNailMesh(Time::Delta());
    else
        ReverseTransformNailMesh(Time::Delta());
}

void ShapeMaskController::StepVertex(size_t index, Vec3 destination, float dt) {
    ShapeMaskData& data = *_oriChanger;
    if (startX == noneReleased)
        startX = data.pos[index].x;
    // At force 13, speed 0.8 and a frame of 0.02 seconds the step is 0.208: about 0.035 towards
    // the destination, then up to 0.146 more, of which only z is kept.
    const float step = force * dt * speed;
    const Vec3 planar = MoveTowards(data.pos[index], destination, step * planarStep);
    doubleLerpZ = MoveTowards(planar, destination, step * depthStep);
    data.pos[index] = Vec3(planar.x, planar.y, doubleLerpZ.z);
    data.AdjustVertices(data.pos[index], static_cast<int>(index));
}

void ShapeMaskController::TransformNailMesh(float dt) {
    ShapeMaskData& data = *_oriChanger;
    for (size_t i = 0; i < data.pos.size(); ++i)
        if (data.oriPos[i].x < lastmg)
            StepVertex(i, _tarChanger->pos[i], dt);
    const size_t end = EndVertex(true);
    currentDiscence = PlanarDistance(data.pos[end], _tarChanger->pos[end]);
    lastmg += dt * speed;
    Arrive();
}

void ShapeMaskController::ReverseTransformNailMesh(float dt) {
    ShapeMaskData& data = *_oriChanger;
    for (size_t i = 0; i < data.pos.size(); ++i)
        if (data.oriPos[i].x > lastmg)
            StepVertex(i, data.oriPos[i], dt);
    currentDiscence = EndDistanceToOrigin(false);
    lastmg -= dt * speed;
    Arrive();
}

// Vertices still under way go on during the finish wait, and stop where they are when it ends.
void ShapeMaskController::Arrive() {
    if (startX != noneReleased)
        _oriChanger->RefreshMesh();
    // Only an exact zero counts as arrival, and `iskeepTurning` lets it start the finish wait once
    // per move.
    if (currentDiscence != 0.f || !iskeepTurning)
        return;
    iskeepTurning = false;
    finishRoutine.Stop();
    finishRoutine = StartRoutine(MoveFinish());
}

Routine ShapeMaskController::MoveFinish() {
    co_await Seconds(finishDelay);
    // Cleared before the event, so that a handler may start the next move without having it
    // switched off again.
    isActive = false;
    if (OnMoveFinishCallback.HasHandlers())
        OnMoveFinishCallback.Raise();
}

VELMORA_COMPONENT(ShapeMaskController);

} // namespace velmora
