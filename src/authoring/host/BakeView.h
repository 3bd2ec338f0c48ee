#pragma once

#include "authoring/drivers/Vertext2UV.h"

namespace velmora {

/// Shows what `Vertext2UV` baked, in the bake scene: it gives the baker a target before it starts, and then lays the
/// readable copy on a card beside the cake.
class BakeView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Vertext2UV> baker;
    Ref<SceneObject> card;
    int size = 512; ///< Of the bake, in pixels.

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool shown = false;
};

} // namespace velmora
