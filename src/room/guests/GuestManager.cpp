/*
 * Builds a queue of guests from character keys and answers where each of them should stand, step
 * aside, spawn or leave. The order of guestList is the queue itself: a guest's index is its ID,
 * and the place is worked out from it on each request, so removing an entry moves up those behind.
 * StartGuestTimeLine expects an empty list and adds the VIP before the normal guests, which gives
 * it ID 0. Two flags shape the rest: jumpQueue shifts the places when a VIP cuts in, and hasVIP
 * keeps the bubble hidden until the VIP is removed.
 */
#include "room/guests/GuestManager.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "flow/items/GameDataSet.h"
#include "framework/helpers/ArrayExtention.h"
#include "room/guests/GuestControl.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "tables/CharactersTemplate.h"

namespace velmora {
namespace {

// Negative indexes are expected here: PlaceIndex yields them for a guest that is not in the queue,
// and they come back as null.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

} // namespace

void GuestManager::GiveWayConfig::Describe(Fields& fields) {
    fields("giveWayRandom", giveWayRandom);
}

void GuestManager::Describe(Fields& fields) {
    fields("guestControlPrefab", guestControlPrefab);
    fields("randomSpawnPoints", randomSpawnPoints);
    fields("randomLeavePoints", randomLeavePoints);
    fields("guestWaitPoints", guestWaitPoints);
    fields("giveWayPoints", giveWayPoints);
    fields("guestQueueCountRange", guestQueueCountRange);
    fields("guestEnterIntervalRange", guestEnterIntervalRange);
    fields.Command("Add1", [this] { Add1(); });
    fields.Command("Add2", [this] { Add2(); });
    fields.Command("Add3", [this] { Add3(); });
    fields.Command("Add4", [this] { Add4(); });
}

void GuestManager::Publish(PropertyTable& /*properties*/) {}

void GuestManager::OnCreate() {
    mainMenu = MainSceneMenuViewModel::Instance();
}

void GuestManager::OnStart() {
    RegisterSource();
}

// The VIP is always made to walk in, even when showEnter is false and the normal guests already
// stand at their places. In that case jumpQueue is set: the first normal guest has ID 1 but keeps
// place 0 until the VIP arrives to claim it.
void GuestManager::StartGuestTimeLine(bool showEnter, bool isVIP) {
    GameDataSet& characters = GameDataSet::Instance();
    characters.Init();
    hasVIP = isVIP;
    if (isVIP) {
        const std::string vipKey = ArrayExtention::RandomObject(characters.vipCharactersDataKeyList);
        if (mainMenu)
            mainMenu->vipCharacterKey = vipKey;
        AppendGuestEnterTimeLine({vipKey}, true, true);
        // Without its model the VIP never comes, and the queue must stand as if none were due.
        hasVIP = !guestList.empty();
    }
    // The cast drops the fraction, so a draw of 2.7 gives 2 guests.
    int count = static_cast<int>(Random::Range(guestQueueCountRange.x, guestQueueCountRange.y));
    jumpQueue = false;
    if (!showEnter && hasVIP) {
        // The VIP takes one of the drawn places, but at least one normal guest remains: a count of
        // 2 becomes 1, and 1 stays 1.
        count = std::max(1, count - 1);
        jumpQueue = true;
    }
    const auto keys = ArrayExtention::RandomListObject(&characters.normalCharactersDataKeyList, count, false);
    if (!keys)
        return;
    if (mainMenu && !keys->empty())
        mainMenu->normalCharacterKey = keys->front();
    AppendGuestEnterTimeLine(*keys, showEnter, false);
}

// Delays add up along the queue, and the first guest of an empty list gets none. With draws of 2
// and 1.5 s, three guests enter at 0, 2 and 3.5 s. Normal guests added behind a VIP find the list
// already filled, so even the first of them waits. A key that gives no guest is skipped and adds
// no delay.
void GuestManager::AppendGuestEnterTimeLine(const std::vector<std::string>& guestKeys, bool showEnter, bool isVIP) {
    float delay = 0.f;
    for (size_t index = 0; index < guestKeys.size(); ++index) {
        GuestControl* guest = MakeGuest(guestKeys[index]);
        if (!guest)
            continue;
        // The guest must be in the list before InitGuest, since its first state asks for a queue
        // place and that is found through its index.
        guestList.emplace_back(guest);
        if (guestList.size() > 1 && showEnter)
            delay += Random::Range(guestEnterIntervalRange.x, guestEnterIntervalRange.y);
        guest->InitGuest(isVIP, index == 0, this, showEnter, delay);
    }
}

// Returns null if the character row, its model or the guest template is missing. The figure is
// attached here, before InitGuest searches the children for the Animator.
GuestControl* GuestManager::MakeGuest(const std::string& key) {
    const CharactersTemplate* row = CharactersTemplate::Tem(key);
    const AssetRef<ObjectTemplate> model = row ? Assets::TryLoad<ObjectTemplate>(row->ModelPath) : nullptr;
    if (!model || !guestControlPrefab)
        return nullptr;
    SceneObject& body = guestControlPrefab->Instantiate(&Object());
    GuestControl* guest = body.Get<GuestControl>();
    if (!guest) {
        // A body without a GuestControl would never enter guestList, and ClearGuests could not
        // reach it, so it is destroyed at once.
        body.DestroyNow();
        return nullptr;
    }
    SceneObject& figure = model->Instantiate(&body);
    figure.SetLocalPosition(Vec3(0.f));
    figure.SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
    figure.SetLocalScale(guestModelScale);
    // The sex is read from the figure's name, case-sensitively: a name containing "woman" selects
    // the woman's voices, and any other name the man's.
    guest->IsMan = figure.name.find("woman") == std::string::npos;
    return guest;
}

// Draws anew on each call; it does not report the size of the present queue.
int GuestManager::GetRandomGuestCount() const {
    return static_cast<int>(Random::Range(guestQueueCountRange.x, guestQueueCountRange.y));
}

// Destroying a guest does not take it out of guestList, so the entries are dropped afterwards in
// one go.
void GuestManager::ClearGuests() {
    for (const auto& guest : guestList)
        if (guest)
            guest->Object().DestroyNow();
    guestList.clear();
}

// Called as a guest starts to leave, while its object still exists. When a VIP goes, both the
// index and the shift fall by one: a normal guest at ID 1 with place 1 - 1 = 0 gets ID 0 with
// place 0, so it need not move.
void GuestManager::RemoveGuest(GuestControl& item) {
    const auto found = std::find_if(guestList.begin(), guestList.end(),
                                    [&item](const Ref<GuestControl>& guest) { return guest.Get() == &item; });
    if (found == guestList.end())
        return;
    guestList.erase(found);
    if (item.IsVIP()) {
        jumpQueue = false;
        hasVIP = false;
    }
}

int GuestManager::GetQueueID(const GuestControl& target) const {
    const auto found = std::find_if(guestList.begin(), guestList.end(),
                                    [&target](const Ref<GuestControl>& guest) { return guest.Get() == &target; });
    return found == guestList.end() ? -1 : static_cast<int>(found - guestList.begin());
}

int GuestManager::PlaceIndex(const GuestControl& target) const {
    return GetQueueID(target) - (jumpQueue ? 1 : 0);
}

// A VIP is given the counter whatever its index, so the shift in PlaceIndex matters for normal
// guests only.
SceneObject* GuestManager::GetQueueTF(const GuestControl& target) const {
    return At(guestWaitPoints, target.IsVIP() ? 0 : PlaceIndex(target));
}

// Picks at random among the spots of the guest's present place, so two calls may differ; the
// caller has to keep the result for its walk.
SceneObject* GuestManager::GetGiveWayTF(const GuestControl& target) const {
    const int place = PlaceIndex(target);
    if (place < 0 || place >= static_cast<int>(giveWayPoints.size()))
        return nullptr;
    return ArrayExtention::RandomObject(giveWayPoints[static_cast<size_t>(place)].giveWayRandom).Get();
}

SceneObject* GuestManager::GetSpawnTF(const GuestControl& /*target*/) const {
    return ArrayExtention::RandomObject(randomSpawnPoints).Get();
}

SceneObject* GuestManager::GetLeaveTF(const GuestControl& /*target*/) const {
    return ArrayExtention::RandomObject(randomLeavePoints).Get();
}

// The camera is looked up on first use and again whenever the reference is empty. Without one,
// guests turn toward the origin.
Vec3 GuestManager::FaceToCenterPoint() {
    if (!mainCamera)
        mainCamera = Camera::Main();
    return mainCamera ? mainCamera->Object().Position() : Vec3(0.f);
}

Vec3 GuestManager::GetBubbleTargetPosition() const {
    return !guestList.empty() && guestList.front() ? guestList.front()->BubblePos() : Vec3(0.f);
}

void GuestManager::VIPGoAway() {
    const auto vip = std::find_if(guestList.begin(), guestList.end(),
                                  [](const Ref<GuestControl>& guest) { return guest && guest->IsVIP(); });
    // The iterator must not be used after this call, because entering the leave state erases the
    // guest from guestList.
    if (vip != guestList.end())
        (*vip)->VIPGoAway();
}

// Worked out anew in each update, so the bubble goes as soon as the head starts walking or leaves
// and returns when the next head idles.
void GuestManager::OnUpdate() {
    if (!mainMenu)
        return;
    const GuestControl* head = guestList.empty() ? nullptr : guestList.front().Get();
    const bool headIdles = head && head->HSM() && head->HSM()->In(GuestControl::GuestControlState::IdleState);
    mainMenu->SetShowBubbleImage(!hasVIP && headIdles);
}

// The four commands cover each pairing of showEnter and isVIP. Each clears first, since
// StartGuestTimeLine needs an empty list.
void GuestManager::Add1() {
    ClearGuests();
    StartGuestTimeLine(false, false);
}

void GuestManager::Add2() {
    ClearGuests();
    StartGuestTimeLine(true, false);
}

void GuestManager::Add3() {
    ClearGuests();
    StartGuestTimeLine(false, true);
}

void GuestManager::Add4() {
    ClearGuests();
    StartGuestTimeLine(true, true);
}

VELMORA_COMPONENT(GuestManager);

} // namespace velmora
