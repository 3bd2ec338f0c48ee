#pragma once

#include "engine/core/Event.h"
#include "steps/stencil/MaskSheetController.h"

namespace velmora {

/// Lays the stencil sheet onto the cake and peels it off again. A vertical front sweeps along the world x axis, and a
/// vertex sets out for its destination only once the front has passed the x it had on the cake, so the sheet lands,
/// or lifts, from one side to the other; depth catches up faster than x and y, so the sheet wraps round as it comes.
/// One second after the last vertex has arrived the move-finish event is raised. Lives on the stencil sheet of the
/// cake scene; the stencil step builds it anew for every stencil it lays.
class ShapeMaskController : public MaskSheetController<ShapeMaskData> {
public:
    using ActionMoveFinish = std::function<void()>;

    /// Builds the sheet from the cake's mesh, in the origin layout when `_isObverse`, else in the target layout.
    void Init(const MeshRenderer& meshFilter, bool _isObverse);
    /// Starts a move from wherever the vertices stand: forward towards the target layout, or back onto the origin.
    void StartMove(bool _isObverse);
    /// Ends a move where it stands, without the finish event: its sheet is being put away.
    void StopMove();

    /// Raised one second after a move has ended; the stencil step adds a handler before a move and removes it when
    /// it runs.
    Event<> OnMoveFinishCallback;
    float force = 10.f;
    float lastmg = -2.f; ///< World x of the front.
    float startX = noneReleased;
    float speed = 0.8f; ///< Of the front, in world units a second; also scales each vertex's step.
    Vec3 doubleLerpZ{0.f};
    bool iskeepTurning = true;

    static constexpr float noneReleased = -9999.f;

protected:
    void OnUpdate() override;

private:
    static constexpr float forwardForce = 13.f;
    static constexpr float reverseForce = 18.f;
    /// The front starts this far outside the sheet.
    static constexpr float frontLead = 0.5f;
    /// Shares of the step taken in x and y, and then once more towards the destination for depth alone.
    static constexpr float planarStep = 0.17f;
    static constexpr float depthStep = 0.7f;
    static constexpr float finishDelay = 1.f;

    void TransformNailMesh(float dt);
    void ReverseTransformNailMesh(float dt);
    /// Moves a released vertex one frame towards its destination.
    void StepVertex(size_t index, Vec3 destination, float dt);
    void Arrive();
    Routine MoveFinish();

    RoutineHandle finishRoutine;
};

} // namespace velmora
