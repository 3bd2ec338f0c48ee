/*
 * Runs the application headless and checks how a run steps, pauses and ends, and how input and
 * screenshots fit around its frames. Each test builds an Application from Options() and drives it
 * by single RunFrame calls, by Run, or by Handle with window events. Stopper sits in the scene as
 * a component, reports pauses through the shared list calls and can raise a signal from inside an
 * update.
 */
#include "engine/platform/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace velmora {
namespace {

// Shared by the tests below, so a comparison with the whole list counts on it being empty when the
// test begins.
std::vector<std::string> calls;

/// Raises the signal that it is given in its third update, and notes its pauses.
class Stopper : public Component {
public:
    // Zero raises nothing, so a test can use the component for its pause notes alone.
    int signal = 0;
    int updates = 0;

private:
    void OnUpdate() override {
        if (++updates == 3 && signal != 0)
            std::raise(signal);
    }
    void OnPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};
VELMORA_COMPONENT(Stopper);

class ApplicationTest : public testing::Test {
protected:
    EngineOptions Options() const {
        return {.dataFolder = folder / "data", .window = WindowOptions{.size = {90, 160}, .headless = true}};
    }

    // Outlives the application, which is a local of the test body and is destroyed before the
    // fixture.
    TemporaryFolder folder;
};

TEST_F(ApplicationTest, HeadlessRunsStepTheFixedClockUntilTheGameQuits) {
    Application application(Options());
    EXPECT_TRUE(application.IsHeadless());
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(application.RunFrame());
    EXPECT_EQ(Time::Frame(), 30);
    // 30 frames of 1/60 s make 0.5 s, however long they really took.
    EXPECT_FLOAT_EQ(Time::Now(), 0.5f);
    application.GetEngine().Quit();
    // Quit came before Run, so Run returns without stepping another frame.
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(Time::Frame(), 30);
}

class StopSignals : public ApplicationTest, public testing::WithParamInterface<int> {};

TEST_P(StopSignals, PauseSaveAndEndWithZero) {
    Application application(Options());
    Preferences::SetInt("coins", 12);
    SceneObject::Create("Stopper").Add<Stopper>().signal = GetParam();
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"pause"});
    // The run ends with the frame whose update raised the signal; a fourth never starts.
    EXPECT_EQ(Time::Frame(), 3);
    EXPECT_TRUE(FileExists(folder / "data" / "preferences.json"));
}

INSTANTIATE_TEST_SUITE_P(Application, StopSignals, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Interrupt" : "Terminate"; });

TEST_F(ApplicationTest, MinimisingPausesAndClosingEndsTheRun) {
    Application application(Options());
    SceneObject::Create("Stopper").Add<Stopper>();
    application.Handle({.minimized = true});
    // Repeating the state that the window is already in adds no second pause.
    application.Handle({.minimized = true});
    application.Handle({.minimized = false});
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
    application.Handle({.quit = true});
    EXPECT_FALSE(application.RunFrame());
    // The note before this one was a resume, so quitting has paused the components again.
    EXPECT_EQ(calls.back(), "pause");
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(ApplicationTest, InjectedPointersArriveInTheNextFrame) {
    Application application(Options());
    Input::InjectPointerDown(0, {45.f, 80.f});
    EXPECT_EQ(Input::TouchCount(), 0);
    ASSERT_TRUE(application.RunFrame());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(45.f, 80.f));
}

TEST_F(ApplicationTest, ScreenshotsDrawTheFrameAsItStands) {
    Application application(Options());
    // With drawing off the frame leaves no picture, so SaveScreenshot has to draw one itself.
    application.GetEngine().drawFrames = false;
    ASSERT_TRUE(application.RunFrame());
    const Path file = folder / "shots" / "first.png";
    ASSERT_TRUE(application.SaveScreenshot(file));
    const auto image = Image::DecodePng(*ReadFile(file));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 90);
    EXPECT_EQ(image->height, 160);
}

} // namespace
} // namespace velmora
