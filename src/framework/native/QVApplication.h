#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The base of the one application object: it fixes the frame rate, outlives scene loads, turns the back and menu
/// keys into a request to quit, and receives the companion library's messages. Made with the first scene and kept
/// until the program ends; a second one is refused.
class QVApplication : public Component {
public:
    enum class MoreGameEvent { Show, Close, Selected };

    /// The object name to which the companion library addresses its messages; it knows the same name.
    static inline std::string objectName = "QVApplication";

    static QVApplication* AppInstance();
    static void Native_Callback(const std::string& param);

    static inline Event<> onApplicationDidEnterBackground;
    static inline Event<> onApplicationWillEnterForeground;

    virtual void OnMoreGameEvent(MoreGameEvent /*e*/) {}

protected:
    /// The game's own start-up. The base refuses a second application object by throwing.
    virtual void SuperOnAwake();
    virtual void SuperOnStart() { OnApplicationStart(); }
    virtual void SuperLateUpdate() {}
    virtual void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Raise(); }
    virtual void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Raise(); }
    virtual void OnApplicationStart() {}

    void OnCreate() override;
    void OnStart() override { SuperOnStart(); }
    void OnLateUpdate() override;
    void OnMessage(std::string_view message, std::string_view argument) override;
};

} // namespace velmora
