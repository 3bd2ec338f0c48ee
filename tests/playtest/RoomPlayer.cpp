/*
 * Finds its way from the first screen to the next order by looking at the scene and at which
 * buttons would take a press. `WayOn` and `ConsentAccept` only look; `Reach` and `StartOrder` tap
 * and wait on what they return. Control passes back once the scene is no longer the room.
 */
#include "playtest/RoomPlayer.h"

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "playtest/Driver.h"
#include "services/consent/Gdpr.h"
#include "tables/LevelTemplate.h"

#include <array>

namespace velmora::playtest {
namespace {

constexpr const char* vipWatch = "Canvas/MainSceneMenu/VipCard/Watch";
constexpr const char* vipSkip = "Canvas/MainSceneMenu/VipCard/Skip";
constexpr const char* buildStart = "Canvas/BuildChoosePanel/Start";
constexpr const char* guestStart = "Canvas/MainSceneMenu/Start";
/// Each page's own button for agreeing to all, and moving on.
constexpr std::array consentAccepts{"canvas/GDPR/bg/page1/card/accept", "canvas/GDPR/bg/page2/card/accept",
                                    "canvas/GDPR/bg/page3/card/accept", "canvas/GDPR/bg/page4/card/update"};

// Gives nothing while the game is not listening or the object is not found, so callers can simply
// ask again on a later frame.
std::optional<Vec2> Reachable(const char* path) {
    const SceneObject* button = Hand::GameListens() ? World::Find(path) : nullptr;
    return button ? Driver::PressPoint(*button) : std::nullopt;
}

/// The room cuts a VIP in during the turn of a normal level that offers one not yet served in this pass.
bool VipDue() {
    DataManager& data = GlobalManager::Instance().GetManager<DataManager>(true);
    const PlayerDataAsset* record = GlobalManager::Instance().GetManager<PlayerManager>(true).playerData();
    // Without a player record, or without a VIP for the current level, none is due.
    const LevelTemplate* vip = record ? data.GetSlotVIPLevelTemplateData(record->currentLevel) : nullptr;
    return vip && data.VIPValid(std::stoi(vip->key));
}

} // namespace

std::optional<Vec2> RoomPlayer::WayOn() {
    if (World::SceneName() != Driver::roomScene)
        return std::nullopt;
    // A due VIP rules out the other buttons: until the card can be pressed the answer is none,
    // even if a Start button could be.
    if (VipDue())
        return Reachable(vipWatch);
    if (const std::optional<Vec2> build = Reachable(buildStart))
        return build;
    return Reachable(guestStart);
}

std::optional<Vec2> RoomPlayer::ConsentAccept() {
    if (World::SceneName() != Gdpr::sceneName)
        return std::nullopt;
    // Only a page whose button would take a press answers, so the list needs no memory of which
    // page is showing.
    for (const char* accept : consentAccepts)
        if (const std::optional<Vec2> point = Reachable(accept))
            return point;
    return std::nullopt;
}

void RoomPlayer::Reach() {
    driver.WaitUntil(
        [this] {
            // The condition acts as well as looks: it agrees to each consent page as it turns up,
            // then checks whether the room is ready.
            if (const std::optional<Vec2> accept = ConsentAccept())
                driver.Tap(*accept);
            return WayOn().has_value();
        },
        reachSeconds, "the room to offer the next order");
    // Marks the picture as taken and tells whether it already was, so later orders skip the
    // settling time.
    if (std::exchange(pictured, true))
        return;
    driver.StepSeconds(settleSeconds);
    driver.Shot("room");
}

void RoomPlayer::ReachFirstScreen() {
    driver.WaitUntil([] { return WayOn() || ConsentAccept(); }, reachSeconds, "the room or the consent scene");
}

void RoomPlayer::StartOrder() {
    Reach();
    // Asked before the tap, because the steps below depend on which button was pressed, not on
    // what the save says afterwards.
    const bool vip = VipDue();
    const std::optional<Vec2> button = WayOn();
    if (!button)
        driver.Fail("the room's way to the next order went away");
    driver.Tap(*button);
    const auto left = [] { return World::SceneName() != Driver::roomScene; };
    if (vip) {
        // Counts game time, one fixed step a frame, up to 20 seconds, and stops early once the
        // scene changes.
        for (float waited = 0.f; !left() && waited < videoSeconds; waited += Application::fixedStep)
            driver.Step();
        if (!left())
            SendVipAway();
    }
    driver.WaitUntil(left, reachSeconds, "the room to close");
}

// No video played: the VIP goes, and the guest behind takes the order.
void RoomPlayer::SendVipAway() {
    driver.TapElement([] { return World::Find(vipSkip); }, "the VIP card's Skip");
    // The guest's Start has to be pressable before the tap below, which reads its point without
    // checking.
    driver.WaitUntil([] { return Reachable(guestStart).has_value(); }, reachSeconds, "the guest behind the VIP");
    driver.Tap(*Reachable(guestStart));
}

} // namespace velmora::playtest
