/*
 * Checks how injected events turn into the state that a frame sees. The Inject functions queue
 * events, and BeginFrame takes from the queue what one frame may show and leaves the rest for
 * later frames. That way a press and release that arrive together are still seen one after the
 * other. The state sits behind the functions of Input rather than in an object made by each test,
 * so a test counts on starting with nothing pressed and nothing queued.
 */
#include "engine/platform/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using Input::TouchPhase;

// One frame's view of the finger, compared field by field with exact floats; the small whole
// coordinates used below make that sound.
struct Seen {
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Seen.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "phase " << static_cast<int>(seen.phase) << " at (" << seen.position.x << ", " << seen.position.y
         << ") by (" << seen.delta.x << ", " << seen.delta.y << ")";
}

/// Runs frames until the queue is empty and records finger 7 in each.
std::vector<Seen> FramesOfFinger(int frames) {
    std::vector<Seen> seen;
    for (int frame = 0; frame < frames; ++frame) {
        Input::BeginFrame();
        // Frames without a touch leave no entry, so the result can be shorter than the number of
        // frames.
        if (Input::TouchCount() == 0)
            continue;
        const Input::Touch touch = Input::GetTouch(0);
        // A plain EXPECT records a failure and lets the loop go on; an ASSERT would not compile
        // here, because the function returns a value.
        EXPECT_EQ(touch.fingerId, 7);
        seen.push_back({touch.phase, touch.position, touch.delta});
    }
    return seen;
}

struct PointerCase {
    const char* name;
    // Kept as a function so that the events are queued when the test runs, not when the cases are
    // registered before any test starts.
    std::function<void()> inject;
    std::vector<Seen> expected;
};

class PointerFrames : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerFrames, EachPointerChangesOnceAFrame) {
    GetParam().inject();
    // Five frames are more than the tap and the merged moves need, so those cases also show that
    // an ended finger leaves. A finger that stays down fills all five.
    EXPECT_THAT(FramesOfFinger(5), testing::ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Input, PointerFrames,
                         testing::Values(PointerCase{"TapInOneFrameTakesTwo",
                                                     [] {
                                                         // Both events are queued before the first frame, yet
                                                         // the release waits for the second; otherwise the
                                                         // game would never see the press.
                                                         Input::InjectPointerDown(7, {10, 20});
                                                         Input::InjectPointerUp(7, {10, 20});
                                                     },
                                                     {{TouchPhase::Began, {10, 20}, {}},
                                                      {TouchPhase::Ended, {10, 20}, {}}}},
                                         PointerCase{"MovesInARowMerge",
                                                     [] {
                                                         // Four events take three frames. The press has a
                                                         // frame to itself, and the two moves become one to
                                                         // (15, 25), whose delta of (5, 5) counts from the
                                                         // press. The release also carries movement: (16, 25)
                                                         // less (15, 25) gives (1, 0).
                                                         Input::InjectPointerDown(7, {10, 20});
                                                         Input::InjectPointerMove(7, {11, 20});
                                                         Input::InjectPointerMove(7, {15, 25});
                                                         Input::InjectPointerUp(7, {16, 25});
                                                     },
                                                     {{TouchPhase::Began, {10, 20}, {}},
                                                      {TouchPhase::Moved, {15, 25}, {5, 5}},
                                                      {TouchPhase::Ended, {16, 25}, {1, 0}}}},
                                         PointerCase{"HeldFingerStandsStill",
                                                     [] { Input::InjectPointerDown(7, {3, 4}); },
                                                     {{TouchPhase::Began, {3, 4}, {}},
                                                      {TouchPhase::Stationary, {3, 4}, {}},
                                                      {TouchPhase::Stationary, {3, 4}, {}},
                                                      {TouchPhase::Stationary, {3, 4}, {}},
                                                      {TouchPhase::Stationary, {3, 4}, {}}}},
                                         PointerCase{"MovesOfAnUpFingerAreDropped",
                                                     [] {
                                                         // The finger is not down yet, so the first two
                                                         // events make no touch and cost no frame: the press
                                                         // at (2, 2) already shows in the first of the five.
                                                         Input::InjectPointerMove(7, {1, 1});
                                                         Input::InjectPointerUp(7, {1, 1});
                                                         Input::InjectPointerDown(7, {2, 2});
                                                     },
                                                     {{TouchPhase::Began, {2, 2}, {}},
                                                      {TouchPhase::Stationary, {2, 2}, {}},
                                                      {TouchPhase::Stationary, {2, 2}, {}},
                                                      {TouchPhase::Stationary, {2, 2}, {}},
                                                      {TouchPhase::Stationary, {2, 2}, {}}}},
                                         PointerCase{"SecondPressOfAHeldFingerMovesIt",
                                                     [] {
                                                         // The finger is already down, so the second press
                                                         // does not begin a new touch. It counts as a move
                                                         // with delta (4, 5) - (1, 1) = (3, 4).
                                                         Input::InjectPointerDown(7, {1, 1});
                                                         Input::InjectPointerDown(7, {4, 5});
                                                     },
                                                     {{TouchPhase::Began, {1, 1}, {}},
                                                      {TouchPhase::Moved, {4, 5}, {3, 4}},
                                                      {TouchPhase::Stationary, {4, 5}, {}},
                                                      {TouchPhase::Stationary, {4, 5}, {}},
                                                      {TouchPhase::Stationary, {4, 5}, {}}}}),
                         [](const auto& info) { return info.param.name; });

TEST(Input, FingersKeepTheirOrderAndEndedOnesLeave) {
    Input::InjectPointerDown(1, {0, 0});
    Input::InjectPointerDown(2, {5, 5});
    // The limit of one change a frame holds for each finger apart, so both presses show in the
    // same frame.
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // GetTouch takes a place in the list, not a finger id: finger 2 is at place 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    Input::InjectPointerUp(1, {0, 0});
    Input::BeginFrame();
    // An ended finger stays in the list for one frame, so that its end can be seen, and keeps its
    // place there.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // With finger 1 gone, finger 2 has moved down to place 0. A place found in one frame must not
    // be kept for the next; the finger id is what lasts.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    // The count is 1, so place 1 is just past the end and throws.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST(Input, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectPointerDown(1, {0, 0});
    Input::InjectPointerDown(2, {5, 5});
    Input::BeginFrame();
    // The second press is dropped while the first finger is down.
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::InjectPointerUp(1, {0, 0});
    // Gives finger 1 its Ended frame. After that the next press is accepted, even from a finger
    // that was refused before.
    Input::BeginFrame();
    Input::InjectPointerDown(2, {5, 5});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST(Input, KeysAndButtonsPressedAndReleasedInOneFrameAreSeenBoth) {
    // The queue mixes a key, a button and the mouse position. The waiting release of Escape does
    // not hold back the mouse events queued behind it.
    Input::InjectKey(Input::Key::Escape, true);
    Input::InjectKey(Input::Key::Escape, false);
    Input::InjectMouseMove({30, 40});
    Input::InjectMouseButton(0, true);
    Input::InjectMouseMove({50, 60});
    Input::InjectMouseButton(0, false);

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Input::Key::Escape) && Input::GetKey(Input::Key::Escape));
    // The release is already queued but waits, so the key still reads as held in this frame.
    EXPECT_FALSE(Input::GetKeyUp(Input::Key::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The second move waits too, so that the press is seen at (30, 40), where it was made, and not
    // at (50, 60).
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Input::Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Input::Key::Escape) || Input::GetKey(Input::Key::Escape));
    // The button is still held here: the move shows in this frame and the release in the one after
    // it, so a drag is seen at its new position before it ends.
    EXPECT_TRUE(Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(50, 60));

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
    // A button that was never pressed reads as up, whatever its number; unlike GetTouch, this does
    // not throw.
    EXPECT_FALSE(Input::GetMouseButton(5));
}

TEST(Input, WheelAndTextGatherWithinAFrame) {
    Input::InjectWheel(1.f);
    Input::InjectText("ca");
    Input::InjectWheel(-0.25f);
    Input::InjectText("ke");
    Input::BeginFrame();
    // Wheel steps add up, 1 - 0.25 = 0.75, and text joins in the order it came. All three numbers
    // are exact in binary, so a plain comparison will do.
    EXPECT_EQ(Input::WheelDelta(), 0.75f);
    EXPECT_EQ(Input::TextInput(), "cake");
    Input::BeginFrame();
    // Both belong to one frame only and start empty in the next.
    EXPECT_EQ(Input::WheelDelta(), 0.f);
    EXPECT_EQ(Input::TextInput(), "");
}

TEST(Input, SwitchingOffCancelsPressesOnceAndDropsEvents) {
    int cancels = 0;
    Input::onCancelAll.Add([&] {
        ++cancels;
        // Listeners run while the touch can still be read, marked Canceled, but after the mouse
        // button has been let go.
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
        EXPECT_FALSE(Input::GetMouseButton(0));
    });
    Input::InjectPointerDown(1, {0, 0});
    Input::InjectMouseButton(0, true);
    Input::BeginFrame();
    // This release is still queued when input is switched off. It is dropped, so the finger is
    // seen as Canceled and not as Ended.
    Input::InjectPointerUp(1, {0, 0});

    Input::SetEnabled(false);
    // Input is already off, so the second call tells the listeners nothing.
    Input::SetEnabled(false);
    EXPECT_EQ(cancels, 1);
    // Events injected while input is off are not saved up: after it is switched on again, finger 3
    // is the only touch.
    Input::InjectPointerDown(2, {0, 0});
    Input::InjectKey(Input::Key::Menu, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Input::Key::Menu));

    Input::SetEnabled(true);
    Input::InjectPointerDown(3, {0, 0});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // Switching on cancels nothing.
    EXPECT_EQ(cancels, 1);
}

} // namespace
} // namespace velmora
