#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneCall.h"
#include "engine/scene/Tween.h"
#include "engine/ui/binding/Binder.h"

namespace velmora {

class Button;
class Command;

/// The screens' button binder: it binds a view model's command at `path`, keeps the button's interactable flag in
/// step with the command's can-execute answer (checked every frame), and runs the command with the press effect and
/// a sound. Bound from its start until it is destroyed; without a button on its element it stays inert.
class EffectButtonBinder : public Binder {
public:
    enum class ExcuteType { OnClick = 0, OnCompleteEffect = 1 };
    enum class DoExcuteType { Yes = 0, No = 1 };

    void Describe(Fields& fields) override;

    /// Runs the command if there is one and it can execute.
    void ExcuteAction();

    std::string path;
    std::string soundKey = "Common:button";
    ExcuteType excuteType = ExcuteType::OnClick;
    DoExcuteType doExcuteType = DoExcuteType::Yes;
    /// Raised, and its scene calls run, whenever the button's interactable flag follows the command.
    Event<> interactableEvent;
    std::vector<SceneCall> interactableCalls;
    Ref<Command> command;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Click();

    Ref<Button> button;
    Binding* binding = nullptr;
    Tween tweenr;
};

} // namespace velmora
