#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "framework/screens/ICustomScreenAnim.h"

#include <vector>

namespace velmora {

class UiImage;
class Button;

/// Pops a popup's body in and out by its scale and fades its dimming background, then calls the screen manager back.
/// A new show or hide cuts off the one that runs, whose callback then never comes. It lives on the popup's panel.
class PopupAnim : public Component, public ICustomScreenAnim {
public:
    static constexpr float duration = 0.3f;

    void Describe(Fields& fields) override;
    void EnterAnim(Callback enterCompleteCallBack, PanelItem& panelItem) override;
    void ExitAnim(Callback exitCompleteCallBack, PanelItem& panelItem) override;

    Ref<UiImage> bg;
    Ref<SceneObject> popupContent;

private:
    void OnCreate() override;
    void Play(bool show, Callback callback, PanelItem& panelItem);

    Color origiColor;
    Color hideColor;
    Ref<Button> bgButton;
    std::vector<Tween> tweeners;
};

/// Pops a popup's body in and out by its scale alone.
class PopupAnimScale : public Component, public ICustomScreenAnim {
public:
    void Describe(Fields& fields) override;
    void EnterAnim(Callback enterCompleteCallBack, PanelItem& panelItem) override;
    void ExitAnim(Callback exitCompleteCallBack, PanelItem& panelItem) override;

    Ref<SceneObject> popupContent;

private:
    void Play(bool show, Callback callback, PanelItem& panelItem);

    std::vector<Tween> tweeners;
};

/// Scales `content` in or out, and calls back with the item when done. Shared by the two popup animations.
Tween ScalePopup(SceneObject& content, bool show, std::function<void()> done);

} // namespace velmora
