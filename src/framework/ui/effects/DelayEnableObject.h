#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows its objects some time after its own element is switched on, and hides them again when it is switched off.
/// The wait is in real time and starts afresh at each switching on. It lives on its element.
class DelayEnableObject : public Component {
public:
    void Describe(Fields& fields) override;

    float delayTime = 0.f;
    std::vector<Ref<SceneObject>> objects;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowObjects(bool show);

    float lastTime = 0.f;
    bool avilable = false;
};

} // namespace velmora
