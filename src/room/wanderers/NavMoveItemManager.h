#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class NavMoveControl;
class ObjectTemplate;

/// The characters that wander about the room in build mode, while the guests are away. It makes them once, when the
/// room is set up, hidden, and the room menu switches them on and off; they live as long as the room scene.
class NavMoveItemManager final : public Component {
public:
    /// Points that count once the player has this many rooms open.
    struct NeedUnlockPoint {
        void Describe(Fields& fields);

        int unlockRoomCount = 0;
        std::vector<Ref<SceneObject>> points;
    };

    /// One group of wanderers, with the points they may walk to.
    struct MoveItemConfig {
        void Describe(Fields& fields);
        /// The open points, rebuilt whenever the number of open rooms has changed since the last call.
        const std::vector<Ref<SceneObject>>& Points();

        float speed = 1.f;
        Vec2 stayDurationRange{1.f, 3.f};
        std::vector<Ref<SceneObject>> points;
        std::vector<NeedUnlockPoint> needUnlockPoints;
        std::vector<AssetRef<ObjectTemplate>> randomPrefabs;
        Vec2 randomCountRange{2.f, 4.f};
        int lastUnlockedRoomCount = -1;
        std::vector<Ref<SceneObject>> _points;
    };

    /// Just under one, so that the top of the count range is drawn almost as often as the others.
    static constexpr float countRangeTop = 0.99f;

    void Describe(Fields& fields) override;

    void SetNavItemsEnable(bool enable);
    const std::vector<Ref<NavMoveControl>>& MoveItems() const { return moveItems; }

    std::vector<MoveItemConfig> config;

private:
    void OnCreate() override;

    std::vector<Ref<NavMoveControl>> moveItems;
};

} // namespace velmora
