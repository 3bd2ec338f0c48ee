#pragma once

#include "engine/ui/binding/Binder.h"

namespace velmora {

class Button;

/// A button that opens and closes a menu, kept in step both ways with a view model's flag at `menuStatePath`: the
/// menu unrolls downward while the button turns, and is switched off once it has rolled up. It lives on the button's
/// element, adding a button if there is none.
class ToggleMenuBinder : public Binder {
public:
    void Describe(Fields& fields) override;
    void SetMenuState(bool open, bool needAnim);

    std::string menuStatePath;
    Ref<SceneObject> menuContent;
    bool menuState = false;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    void Click();

    Ref<Button> button;
    Binding* binding = nullptr;
};

} // namespace velmora
