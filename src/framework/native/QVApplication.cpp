#include "framework/native/QVApplication.h"

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "framework/native/QVUtils.h"
#include "framework/sound/QVSound2D.h"

#include <stdexcept>

namespace velmora {
namespace {

constexpr int frameRate = 60;

Ref<QVApplication> s_instance;

} // namespace

QVApplication* QVApplication::AppInstance() {
    return s_instance.Get();
}

void QVApplication::Native_Callback(const std::string& param) {
    QVUtils::Native_Callback(param);
}

void QVApplication::OnCreate() {
    Object().name = objectName;
    SuperOnAwake();
}

void QVApplication::SuperOnAwake() {
    if (s_instance)
        throw std::logic_error("VADeduvev: There can be only one instance for QVApplication.");
    Engine::Current().targetFrameRate = frameRate;
    s_instance = this;
    Object().Add<QVSound2D>();
    Object().KeepAcrossScenes();
}

// A refused second object stays inert, so that one release never asks twice.
void QVApplication::OnLateUpdate() {
    if (s_instance != this)
        return;
    if (Input::GetKeyUp(Input::Key::Escape) || Input::GetKeyUp(Input::Key::Menu))
        QVUtils::CallAction_Void(QVUtils::ACTION_VOID_CONFIRM_QUIT, "");
    SuperLateUpdate();
}

// The companion library's callbacks come as a message named after the operation that receives them.
void QVApplication::OnMessage(std::string_view message, std::string_view argument) {
    if (message == "Native_Callback")
        Native_Callback(std::string(argument));
}

VELMORA_COMPONENT(QVApplication);

} // namespace velmora
