#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Fades, and switches the touches of, an element and all below it at once, such as a popup that fades out. It lives on
/// its element; groups multiply down the tree unless one ignores those above it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the groups at and above the object make of it.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const SceneObject& object);

    float alpha = 1.f;
    /// Whether the buttons and fields below can be used.
    bool interactable = true;
    /// Whether the graphics below take pointers.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace velmora
