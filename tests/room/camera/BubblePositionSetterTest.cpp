#include "room/camera/BubblePositionSetter.h"
#include "flow/FlowTest.h"

namespace velmora {
namespace {

/// An empty queue puts the bubble's target at the origin, ten units before the main camera.
constexpr const char* roomJson = R"({"name": "Room", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "Camera": {}},
    {"name": "UICamera", "position": [100, 0, 0], "Camera": {"depth": 1}},
    {"name": "Queue", "GuestManager": {}},
    {"name": "Menu", "MainSceneMenuViewModel": {"guestViewModel": "Queue"}},
    {"name": "Bubble", "BubblePositionSetter": {}}]})";

class BubblePositionSetterTest : public FlowTest {};

TEST_F(BubblePositionSetterTest, TheBubbleSitsWhereTheTargetAppearsInTheMainView) {
    SceneObject& room = Spawn(roomJson);
    SceneObject& bubble = *room.Find("Bubble");
    Step();
    EXPECT_LT(glm::distance(bubble.Position(), Vec3(100.f, 0.f, 10.f)), 1e-3f);
    // The main camera moves right, so the target appears left of the middle; the bubble follows in the same frame.
    room.Find("Main Camera")->SetPosition({2.f, 0.f, -10.f});
    Step();
    EXPECT_LT(glm::distance(bubble.Position(), Vec3(98.f, 0.f, 10.f)), 1e-3f);
}

} // namespace
} // namespace velmora
