/*
 * Each Init hides the build panel's Start and Back buttons through the view model and shows Start
 * again after a delay.
 */
#include "room/offers/BuildChooseView.h"

#include "engine/scene/Tweens.h"
#include "framework/screens/ScreenManager.h"
#include "room/offers/BuildChooseViewModel.h"

namespace velmora {

void BuildChooseView::Describe(Fields& fields) {
    fields("startButton", startButton);
}

void BuildChooseView::Init() {
    BuildChooseViewModel* model = BuildChooseViewModel::Instance();
    if (!model)
        return;
    model->SetShowBuildStart(false);
    model->SetShowBuildBack(false);
    const Ref<BuildChooseViewModel> panel = model;
    // If the panel opens again within four seconds, the earlier delay would show Start too soon,
    // so it is ended by its id; ClosePanel ends it too.
    Tweens::Kill(delayId);
    Tweens::After(*this, startDelaySeconds,
                  [panel] {
                      if (panel)
                          panel->SetShowBuildStart(true);
                  })
        .WithId(delayId)
        .InUnscaledTime();
}

void BuildChooseView::ClosePanel() {
    Tweens::Kill(delayId);
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PopState("BuildChoosePanel");
}

VELMORA_COMPONENT(BuildChooseView);

} // namespace velmora
