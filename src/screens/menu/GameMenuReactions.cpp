/*
 * Plays the menu's reactions to the player's work and runs the bubble that shows the ordered cake.
 * Emoji effects are limited by a list of types already played, process effects by a count per type
 * measured against rising thresholds; ClearReactions resets both. The bubble's routine builds the
 * cake, stores its picture, and only then opens the bubble. The bubble and its picture have
 * separate flags, and showBubbleDetail keeps a delayed opening from interfering with the
 * full-screen order.
 */
#include "cake/body/CakeRoot.h"
#include "cake/level/StepDefine.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Tweens.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/ui/BubbleImageGet.h"
#include "screens/menu/GameMenuViewModel.h"

#include <algorithm>
#include <fmt/format.h>

namespace velmora {
namespace {

bool IsPaint(const StepDefine* step) {
    return step && step->stepType == StepType::Paint;
}

DataManager& Data() {
    return GlobalManager::Instance().GetManager<DataManager>(true);
}

} // namespace

void GameMenuViewModel::PlayEmojiEffect(EmojiType type, const StepDefine* step) {
    // In a paint step only the latest type is remembered, so a change of mood plays again: Nice,
    // Bad, Nice gives three effects there, but two in another step.
    if (IsPaint(step))
        std::erase_if(stepPlayedEmojiList, [type](EmojiType played) { return played != type; });
    if (std::ranges::find(stepPlayedEmojiList, type) != stepPlayedEmojiList.end())
        return;
    // Reached only when an effect really plays, so a repeated type does not complete the step
    // again after it was removed from the list.
    if (step && !IsPaint(step))
        CompleteStateStep(step);
    emojiParticle = fmt::format("Particle/Eff_Account_Customer0{}", static_cast<int>(type));
    Announce("EmojiParticle");
    stepPlayedEmojiList.push_back(type);
}

// The position of the first threshold above the ratio, which for ascending thresholds is the
// number reached. With thresholds 0.3, 0.6 and 0.9, a ratio of 0.6 gives 2, as an equal threshold
// counts as reached; 0.95 gives 3.
int GameMenuViewModel::ThresholdLevel(float ratio) const {
    const auto above =
        std::ranges::find_if(gameProcessEmojiRatio, [ratio](float threshold) { return threshold > ratio; });
    return static_cast<int>(above - gameProcessEmojiRatio.begin());
}

// A bad effect plays only while its share lies between the first two thresholds, so at most once a step.
void GameMenuViewModel::PlayGameProcessEmojiEffect(EmojiType type, float ratio) {
    // Each call plays at most one effect, until the count equals the level. If the ratio jumps to
    // level 2 with nothing played, this call and the next each play one, and a third returns.
    int& played = gameProcessEmojiPlayedCountDic[type];
    const int level = ThresholdLevel(ratio);
    if (level == 0 || (type == EmojiType::Bad && level >= 2) || played >= level)
        return;
    ++played;
    const bool bad = type == EmojiType::Bad;
    std::string path;
    // Draws again while the result equals the last effect, up to maxParticleDraws times, so a
    // repeat is unlikely but possible and the loop always ends.
    for (int draw = 0; draw < maxParticleDraws && (draw == 0 || path == gameProcessParticle); ++draw)
        path = bad ? fmt::format("Particle/eff_ChooseWrong0{}", Random::Range(1, 3))
                   : fmt::format("Particle/eff_ChooseRight0{}", Random::Range(1, 5));
    gameProcessParticle = path;
    Announce("GameProcessParticle");
}

void GameMenuViewModel::PlayOverlayableGameProcessEmojiEffect(EmojiType type, float ratio, float otherRatio) {
    gameProcessEmojiPlayedCountDic.try_emplace(type, 0);
    // Marks the Nice levels already reached as played. If otherRatio stands at level 2, Nice plays
    // again only from level 3 on, rather than catching up on the earlier ones.
    if (type != EmojiType::Nice)
        gameProcessEmojiPlayedCountDic[EmojiType::Nice] = ThresholdLevel(otherRatio);
    PlayGameProcessEmojiEffect(type, ratio);
}

void GameMenuViewModel::CompleteStateStep(const StepDefine* step) {
    if (std::ranges::find(completedStepList, step) == completedStepList.end())
        completedStepList.push_back(step);
}

void GameMenuViewModel::RemoveStateStepList(const StepDefine* step) {
    // A null step removes nothing, but the reactions are cleared either way and can play again.
    if (step)
        std::erase(completedStepList, step);
    ClearReactions();
}

void GameMenuViewModel::ClearReactions() {
    stepPlayedEmojiList.clear();
    gameProcessEmojiPlayedCountDic.clear();
}

Routine GameMenuViewModel::LoadLevelTargetBubble(int level) {
    bubbleDynamicEnabled = false;
    Announce("StageLevelHeadIcon");
    AssetRef<LevelDefineAsset> definition = Data().GetLevel(level);
    RefreshBg(level);
    // The cake has to be finished before its picture is taken below, so the routine waits for it
    // here.
    if (bubbleCakeRoot && definition)
        co_await bubbleCakeRoot->GenerateCake(definition, true);
    if (bubbleGet) {
        orderTarget = AssetRef<Asset>(bubbleGet->SaveImageCustomSize(orderPictureSize, orderPictureSize));
        Announce("OrderTarget");
    }
    SetShowOrderBubble(true);
    if (bubbleGet)
        bubbleGet->SetDynamicEnable(bubbleDynamicEnabled);
}

// The background follows the level being played; the level asked for only names the order.
void GameMenuViewModel::RefreshBg(int /*level*/) {
    AssetRef<LevelDefineAsset> current = Data().GetLevel(Data().CurrentLevelKey());
    if (!bgMeshRenderer || !current || !current->bgMateial)
        return;
    auto& materials = bgMeshRenderer->materials;
    // Only the first material slot belongs to the background; further slots are left alone.
    if (materials.empty())
        materials.push_back(current->bgMateial);
    else if (materials.front() != current->bgMateial)
        materials.front() = current->bgMateial;
}

void GameMenuViewModel::SetShowOrderBubble(bool show) {
    // Set answers whether the value changed, so a repeated request starts no second timer. Opening
    // waits for the delay, hiding is immediate.
    if (!Set(showOrderBubble, show, "ShowOrderBubble"))
        return;
    if (show)
        Tweens::After(*this, bubbleOpenDelay, [this] { DelayOpenBubbleImage(); });
    else
        SetShowBubbleImage(false);
}

void GameMenuViewModel::DelayOpenBubbleImage() {
    // Reads the flag when the timer fires: a bubble hidden in the meantime stays closed.
    if (!showBubbleDetail)
        SetShowBubbleImage(showOrderBubble);
}

void GameMenuViewModel::SetShowBubbleImage(bool show) {
    if (Set(showBubbleImage, show, "ShowBubbleImage"))
        showBubbleImageTrigger->Set();
}

bool GameMenuViewModel::CanOpenBubbleDetail() const {
    BaseGameState* current = Game::GetCurrentState();
    // Testing current first keeps two null states from comparing as equal.
    return (current && current == Game::GetState<LevelBrowserState>()) || ShowBackHomeButton();
}

void GameMenuViewModel::SetRaycasterActive(bool active) {
    if (raycaster)
        raycaster->SetActive(active);
}

// No input reaches the interface while the order fills the screen.
Routine GameMenuViewModel::ShowOrderDetail() {
    // Set first, so that a delayed opening that fires during the wait cannot bring the small
    // picture back over the detail.
    showBubbleDetail = true;
    SetRaycasterActive(false);
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PushState("StageDetail");
    SetShowBubbleImage(false);
    co_await Seconds(orderDetailTime);
    // The manager is fetched anew, since it may have gone during the wait.
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PopState("StageDetail");
    SetShowBubbleImage(true);
    showBubbleDetail = false;
    // Input stays off for this settling time too, although the detail no longer counts as open.
    co_await Seconds(orderDetailSettleTime);
    SetRaycasterActive(true);
}

} // namespace velmora
