#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/binding/ViewModel.h"

#include <string>
#include <vector>

namespace velmora {

class Camera;
class GuestControl;
class MainSceneMenuViewModel;
class ObjectTemplate;

/// The queue of guests in front of the counter: builds it, owns its guests in queue order, hands each guest the points
/// it walks to, and tells the room menu whether the order bubble may show. One per room scene; a queue lasts until
/// its guests have left or build mode clears them.
class GuestManager : public ViewModel {
public:
    /// The spots to which a guest at one queue place may step aside.
    struct GiveWayConfig {
        void Describe(Fields& fields);
        std::vector<Ref<SceneObject>> giveWayRandom;
    };

    static constexpr const char* BindName = "GuestViewModel";
    /// Guests are modelled larger than the shop.
    static constexpr float guestModelScale = 0.6f;

    void Describe(Fields& fields) override;
    std::string_view SourceName() const override { return BindName; }

    /// A new queue; the room must be empty of guests.
    void StartGuestTimeLine(bool showEnter, bool isVIP);
    void AppendGuestEnterTimeLine(const std::vector<std::string>& guestKeys, bool showEnter, bool isVIP);
    int GetRandomGuestCount() const;
    void ClearGuests();
    void RemoveGuest(GuestControl& item);
    /// −1 when it is not in the queue.
    int GetQueueID(const GuestControl& target) const;
    /// The places are null where the scene gives none.
    SceneObject* GetQueueTF(const GuestControl& target) const;
    SceneObject* GetGiveWayTF(const GuestControl& target) const;
    SceneObject* GetSpawnTF(const GuestControl& target) const;
    SceneObject* GetLeaveTF(const GuestControl& target) const;
    /// Where the guests turn as they reach their places: the main camera.
    Vec3 FaceToCenterPoint();
    Vec3 GetBubbleTargetPosition() const;
    void VIPGoAway();
    void Add1();
    void Add2();
    void Add3();
    void Add4();

    const std::vector<Ref<GuestControl>>& Guests() const { return guestList; }
    bool HasVIP() const { return hasVIP; }
    bool JumpQueue() const { return jumpQueue; }

    AssetRef<ObjectTemplate> guestControlPrefab;
    std::vector<Ref<SceneObject>> randomSpawnPoints;
    std::vector<Ref<SceneObject>> randomLeavePoints;
    /// The first is the place at the counter.
    std::vector<Ref<SceneObject>> guestWaitPoints;
    std::vector<GiveWayConfig> giveWayPoints;
    Vec2 guestQueueCountRange{2.f, 3.f};
    Vec2 guestEnterIntervalRange{1.f, 3.f};

protected:
    void Publish(PropertyTable& properties) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// The place index of a normal guest: behind a VIP who cut in, one less than its position.
    int PlaceIndex(const GuestControl& target) const;
    GuestControl* MakeGuest(const std::string& key);

    bool jumpQueue = false;
    bool hasVIP = false;
    Ref<Camera> mainCamera;
    Ref<MainSceneMenuViewModel> mainMenu;
    std::vector<Ref<GuestControl>> guestList;
};

} // namespace velmora
