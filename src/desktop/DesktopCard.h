#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Text;

/// A card of the desktop companion, such as an advert or "Quit?": it comes in with a springy scale, may count down,
/// and leaves when one of its buttons is pressed or its time is up. It sits on the root of its template under
/// `Desktop/`, and destroys its object once it has gone out.
class DesktopCard : public Component {
public:
    void Describe(Fields& fields) override;

    /// Goes out, then raises `onClosed`. Later calls are ignored.
    void Close(bool confirmed);
    bool IsClosing() const { return closing; }
    /// Whole seconds left, as shown.
    int SecondsLeft() const;

    /// Raised once when the countdown reaches zero, before the card closes by itself.
    Event<> onFinished;
    /// Raised once when the card has gone out; true when the confirming button closed it.
    Event<bool> onClosed;

    Ref<SceneObject> popupContent;
    Ref<Button> closeButton;
    Ref<Button> confirmButton;
    Ref<Text> countdown;
    float seconds = 0.f; ///< 0 counts nothing down.
    bool closeWhenFinished = true;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowCountdown();

    float left = 0.f;
    bool counting = false;
    bool closing = false;
};

} // namespace velmora
