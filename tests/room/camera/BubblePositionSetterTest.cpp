#include "room/camera/BubblePositionSetter.h"
#include "engine/render/Camera.h"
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

/// The bubble as the room has it: an element of a canvas that the interface camera draws, whose layout would put it
/// back on its anchors in every frame.
constexpr const char* canvasRoomJson = R"({"name": "Room", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "Camera": {}},
    {"name": "UICamera", "position": [100, 0, 0], "Camera": {"orthographic": true, "depth": 1}},
    {"name": "Queue", "GuestManager": {}},
    {"name": "Menu", "MainSceneMenuViewModel": {"guestViewModel": "Queue"}},
    {"name": "BubbleCanvas", "Canvas": {"renderMode": "Camera", "worldCamera": "UICamera", "planeDistance": 5},
     "children": [{"name": "Bubble", "RectTransform": {"sizeDelta": [100, 100]}, "BubblePositionSetter": {}}]}]})";

TEST_F(BubblePositionSetterTest, ABubbleOnACanvasKeepsToTheTargetOverTheLayout) {
    SceneObject& room = Spawn(canvasRoomJson);
    SceneObject& bubble = *room.Find("BubbleCanvas/Bubble");
    room.Find("Main Camera")->SetPosition({2.f, 1.f, -10.f});
    for (int frame = 0; frame < 3; ++frame)
        Step();
    const Vec3 expected =
        room.Find("UICamera")
            ->Get<Camera>()
            ->ViewportToWorldPoint(room.Find("Main Camera")->Get<Camera>()->WorldToViewportPoint(Vec3(0.f)));
    EXPECT_LT(glm::distance(bubble.Position(), expected), 1e-3f);
    EXPECT_GT(glm::distance(bubble.Position(), room.Find("BubbleCanvas")->Position()), 0.5f);
}

} // namespace
} // namespace velmora
