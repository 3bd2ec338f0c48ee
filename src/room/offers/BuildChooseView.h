#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The build panel's view: it holds the panel's Start back for a few seconds each time the panel opens, so that the
/// player looks at the offers first. It lives on the panel, as long as the room scene.
class BuildChooseView final : public Component {
public:
    static constexpr const char* delayId = "BuildDelayShowButtons";
    static constexpr float startDelaySeconds = 4.f;

    void Describe(Fields& fields) override;
    void Init();
    void ClosePanel();

    Ref<SceneObject> startButton;
};

} // namespace velmora
