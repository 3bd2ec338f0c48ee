#include "room/menu/MainSceneMenuViewModel.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "room/guests/GuestManager.h"

namespace velmora {

void MainSceneMenuViewModel::Describe(Fields& fields) {
    fields("guestViewModel", guestViewModel);
}

void MainSceneMenuViewModel::Publish(PropertyTable& properties) {
    properties.Read("ShowBubbleImage", [this] { return showBubbleImage; });
    properties.Write("ShowBubbleImage", [this](bool show) { SetShowBubbleImage(show); });
    properties.Read("ShowStartButton", [this] { return showStartButton; });
    properties.Write("ShowStartButton", [this](bool show) { SetShowStartButton(show); });
    properties.Field("ShowVIP", showVIP);
}

MainSceneMenuViewModel* MainSceneMenuViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<MainSceneMenuViewModel>();
    if (!instance)
        Log::Error("Can not find MainSceneMenuViewModel instance");
    return instance.Get();
}

void MainSceneMenuViewModel::OnCreate() {
    instance = this;
}

void MainSceneMenuViewModel::OnStart() {
    RegisterSource();
}

void MainSceneMenuViewModel::SetShowBubbleImage(bool show) {
    if (!Set(showBubbleImage, show, "ShowBubbleImage"))
        return;
    showBubbleImageTrigger.Reset();
    if (show)
        showBubbleImageTrigger.Set();
}

void MainSceneMenuViewModel::SetShowStartButton(bool show) {
    Set(showStartButton, show, "ShowStartButton");
    Announce("ShowBuildButton");
}

VELMORA_COMPONENT(MainSceneMenuViewModel);

} // namespace velmora
