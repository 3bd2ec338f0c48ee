#pragma once

#include "flow/game/BaseGameState.h"

namespace velmora {

/// The result of a level, the state that follows its last step. One per cake scene, under its `Game`. For now its
/// entry only brings the camera to the result's view; the pay, the stars and the photo come with the result screen.
class AccountState : public BaseGameState {
public:
    void Describe(Fields& fields) override;
    Routine EnterState() override;

    Ref<SceneObject> viewPos;

private:
    static constexpr float viewTime = 2.f;
};

} // namespace velmora
