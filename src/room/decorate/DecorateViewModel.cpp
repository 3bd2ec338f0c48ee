/*
 * Carries the popup's decision from button to cake. Init stores the decoration, mount name and
 * dish; the two commands then lead either to NextClick, which declines and closes, or to
 * RewardClick, which asks for a video and waits for RewardCallBack. A granted reward goes on to
 * DecorateToModel, which places the copy and closes the popup. `isClickDecorateNext` locks both
 * buttons from the first accepted tap until a video fails or Init runs again.
 */
#include "room/decorate/DecorateViewModel.h"

#include "cake/body/DishRoot.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "flow/game/LevelBrowserState.h"
#include "framework/native/QVUtils.h"
#include "framework/text/Common.h"
#include "room/decorate/DecorateView.h"
#include "services/ads/AdsManager.h"

namespace velmora {

DecorateViewModel* DecorateViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<DecorateViewModel>();
    if (!instance)
        Log::Warning("Can not find DecorateViewModel instance");
    return instance.Get();
}

void DecorateViewModel::Describe(Fields& fields) {
    fields("game", game);
    fields("decorateView", decorateView);
}

void DecorateViewModel::Publish(PropertyTable& properties) {
    properties.Read("NextButton", [this] { return nextButton.get(); });
    properties.Read("GetRewardButton", [this] { return getRewardButton.get(); });
    properties.Write("DecorateView", [this](Component* view) {
        // The binding may hand over some other component of the panel, so the view is looked up on
        // its object. A null or unsuitable one leaves the present view in place.
        if (DecorateView* found = view ? view->Object().Get<DecorateView>() : nullptr)
            decorateView = found;
    });
}

void DecorateViewModel::OnStart() {
    nextButton = std::make_unique<Command>([this] { NextClick(); });
    getRewardButton = std::make_unique<Command>([this] { RewardClick(); });
    RegisterSource();
}

void DecorateViewModel::OnDisable() {
    // Clears the shared reference only if it is this model, so that one which has since taken its
    // place stays registered.
    if (instance == this)
        instance = nullptr;
}

void DecorateViewModel::Init(AssetRef<ObjectTemplate> decoratePre, std::string rootName) {
    isClickDecorateNext = false;
    // The dish is replaced only when a browser is found; otherwise the earlier one remains.
    if (LevelBrowserState* browser = game ? game->GetInChildren<LevelBrowserState>() : nullptr)
        useDish = browser->useDish;
    decorateRootName = std::move(rootName);
    decoratePrefab = std::move(decoratePre);
}

void DecorateViewModel::NextClick() {
    if (isClickDecorateNext)
        return;
    isClickDecorateNext = true;
    if (decorateView)
        decorateView->Track(DecorateView::Stage::Declined);
    ClosePanel();
}

void DecorateViewModel::RewardClick() {
    if (isClickDecorateNext)
        return;
    if (decorateView)
        decorateView->Track(DecorateView::Stage::RewardTapped);
    Common::PlaySoundEffect("Common:button");
    // Locked before the request, so that a refusal reported during the call can unlock the buttons
    // without being overwritten afterwards.
    isClickDecorateNext = true;
    const bool shown = AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoDecorate, true, nullptr,
                                                 [this](bool reward) { RewardCallBack(reward); });
    // No video started, so both buttons work again and the player can retry or decline.
    if (!shown)
        isClickDecorateNext = false;
}

void DecorateViewModel::RewardCallBack(bool reward) {
    if (!reward) {
        isClickDecorateNext = false;
        return;
    }
    if (decorateView)
        decorateView->Track(DecorateView::Stage::Given);
    DecorateToModel();
}

void DecorateViewModel::DecorateToModel() {
    SceneObject* model = useDish && useDish->cakeRoot ? useDish->cakeRoot->ModelObject() : nullptr;
    SceneObject* mount = model ? model->Find(decorateRootName) : nullptr;
    // The first lookup asks the model directly; the fallback searches all of its children by name.
    if (!mount && model)
        mount = QVUtils::FindGameObjectByNameInAllChildren(model, decorateRootName);
    if (!mount)
        Log::Error("找挂点失败:{}", decorateRootName);
    if (decoratePrefab) {
        SceneObject& copy = decoratePrefab->Instantiate(mount);
        copy.ResetLocalPose();
        decoration = &copy;
    }
    ClosePanel();
    // The pop runs on the copy, not on the panel, so closing first does not cut it off. It grows
    // to 1.2 in half a second and returns to 1 in another half.
    if (SceneObject* copy = decoration.Get())
        Tweens::Chain(*copy).Then(Tweens::Scale(*copy, popScale, popTime)).Then(Tweens::Scale(*copy, 1.f, popTime));
}

void DecorateViewModel::ClosePanel() {
    if (decorateView)
        decorateView->ClosePanel();
}

VELMORA_COMPONENT(DecorateViewModel);

} // namespace velmora
