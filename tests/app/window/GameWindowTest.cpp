#include "app/window/ChildProcess.h"
#include "app/window/XDisplay.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "flow/game/Game.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlayer.h"
#include "playtest/Playtest.h"
#include "playtest/RoomPlayer.h"
#include "screens/result/AccountState.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <functional>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using playtest::Hand;

/// The game's own log lines that tell the test where the game stands.
constexpr std::string_view roomShown = "PlayBackgroundMusic Audio/BGM_P002";
constexpr std::string_view levelStarted = "当前关卡ID";
constexpr std::string_view resultShown = "Enter Account";

/// A slow machine gets this long for anything that the test waits for.
constexpr auto patience = 180s;
constexpr auto pollPeriod = 100ms;
/// Pixels around a press that must look as they did when the automatic player pressed there.
constexpr int lookReach = 4;
constexpr float lookTolerance = 0.08f;
/// The game's clock falls behind the wall's on a slow machine, so the step's presses are held longer than the
/// player held them; a ring that is closed takes no more cream.
constexpr float holdStretch = 1.5f;
/// How often the step's presses are played before the test gives up on the result.
constexpr int stepAttempts = 6;

/// One press of the automatic player's finger, from down to up: the touches, timed from the press, what the screen
/// showed around the press just before it, and when it began.
struct Gesture {
    enum class Moment { Room, Step, Result };
    Moment moment = Moment::Room;
    std::vector<std::pair<float, Hand::Touch>> touches;
    Vec3 seen{0.f};
    float start = 0.f;
};

/// The automatic player's touches for the first order of a new player, at the game's default screen size, and the
/// time from the cake scene's start to the first press of a step.
struct Recording {
    std::vector<Gesture> gestures;
    float stepDelay = 0.f;
};

Vec3 MeanColor(const Image& image, Vec2 point) {
    Vec3 sum(0.f);
    for (int y = -lookReach; y <= lookReach; ++y)
        for (int x = -lookReach; x <= lookReach; ++x) {
            const Color color = image.GetPixel(static_cast<int>(point.x) + x, static_cast<int>(point.y) + y);
            sum += Vec3(color.r, color.g, color.b);
        }
    return sum / static_cast<float>((2 * lookReach + 1) * (2 * lookReach + 1));
}

Gesture::Moment MomentNow() {
    if (World::SceneName() == playtest::Driver::roomScene)
        return Gesture::Moment::Room;
    return dynamic_cast<AccountState*>(Game::GetCurrentState()) ? Gesture::Moment::Result : Gesture::Moment::Step;
}

Recording RecordFirstOrder() {
    Recording recording;
    TemporaryFolder data;
    playtest::Playtest run({.dataFolder = data.path});
    float cakeSceneStart = 0.f;
    run.script = [&](playtest::Driver& driver, playtest::Report& report) {
        const auto seconds = [&driver] { return static_cast<float>(driver.FramesRun()) * Application::fixedStep; };
        driver.GetHand().onTouch = [&](const Hand::Touch& touch) {
            if (touch.kind == Hand::Touch::Kind::Down) {
                Graphics::RenderFrame();
                recording.gestures.push_back({.moment = MomentNow(),
                                              .seen = MeanColor(Graphics::Screenshot(), touch.point),
                                              .start = seconds()});
            }
            Gesture& gesture = recording.gestures.back();
            gesture.touches.emplace_back(seconds() - gesture.start, touch);
        };
        playtest::RoomPlayer room(driver);
        room.StartOrder();
        cakeSceneStart = seconds();
        playtest::LevelPlayer level(driver, report.levels.emplace_back());
        level.Play();
        room.Reach();
    };
    if (run.Run() != 0)
        throw std::runtime_error("the automatic player could not play the first order: " + run.Problem());
    for (const Gesture& gesture : recording.gestures)
        if (gesture.moment == Gesture::Moment::Step) {
            recording.stepDelay = gesture.start - cakeSceneStart;
            break;
        }
    return recording;
}

/// An X server of its own, with a display number that it picks itself and writes to a descriptor.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const Path& output) {
        std::array<int, 2> pipe{};
        if (pipe2(pipe.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        try {
            server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberDescriptor), "-screen",
                                                    "0", "1080x1920x24", "-nolisten", "tcp"},
                           ChildProcess::Options{.output = output, .kept = pipe[1], .keptAs = numberDescriptor});
        } catch (const std::runtime_error& error) {
            close(pipe[0]);
            close(pipe[1]);
            throw std::runtime_error(std::string(error.what()) + " (the xvfb package gives it)");
        }
        close(pipe[1]);
        name = ":" + ReadNumber(pipe[0]);
        close(pipe[0]);
        if (name == ":")
            throw std::runtime_error("Xvfb did not say which display it opened");
    }

    std::optional<ChildProcess> server;
    std::string name;

private:
    static constexpr int numberDescriptor = 9;

    static std::string ReadNumber(int descriptor) {
        std::string number;
        pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
        std::array<char, 16> bytes{};
        while (number.find('\n') == std::string::npos &&
               poll(&wanted, 1, static_cast<int>(std::chrono::milliseconds(patience).count())) > 0) {
            const ssize_t read = ::read(descriptor, bytes.data(), bytes.size());
            if (read <= 0)
                break;
            number.append(bytes.data(), static_cast<size_t>(read));
        }
        return number.substr(0, number.find('\n'));
    }
};

/// Plays recorded touches into the real game's window through the X server, as a person's mouse would, and watches
/// the game's log and its window to know when.
class WindowPlayer {
public:
    WindowPlayer(const XDisplay& x, XDisplay::WindowId window, const Path& log, std::string display)
        : x(x), window(window), log(log), display(std::move(display)) {}

    /// How often the game has logged a line that holds this.
    int Count(std::string_view line) const {
        const std::string text = ReadFile(log).value_or("");
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
            ++count;
        return count;
    }

    bool Shows(const Gesture& gesture) const {
        const std::optional<Vec3> color =
            x.MeanColor(window, WindowPoint(gesture.touches.front().second.point), lookReach);
        if (!color)
            return false;
        const Vec3 difference = glm::abs(*color - gesture.seen);
        return std::max({difference.x, difference.y, difference.z}) <= lookTolerance;
    }

    /// Plays the gestures in the rhythm in which they were recorded, though never two touches within a frame of a
    /// slow machine, which would merge them. A held finger trembles by a pixel, as a hand on a mouse does: the bag
    /// takes hold of a ring only as the pointer moves over it.
    void Play(const std::vector<const Gesture*>& gestures, float stretch = 1.f) const {
        if (gestures.empty())
            return;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start - touchGap;
        for (const Gesture* gesture : gestures)
            for (const auto& [seconds, touch] : gesture->touches) {
                const auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(
                                             (gesture->start - gestures.front()->start + seconds) * stretch));
                for (int tremble = 1; touch.kind != Hand::Touch::Kind::Down && Clock::now() + touchGap < due;
                     tremble = -tremble) {
                    std::this_thread::sleep_for(touchGap);
                    Touch({Hand::Touch::Kind::Move, touch.point + Vec2(static_cast<float>(tremble), 0.f)});
                }
                std::this_thread::sleep_until(std::max(due, last + touchGap));
                last = Clock::now();
                Touch(touch);
            }
    }

    void Tap(const Gesture& gesture) const {
        Touch({Hand::Touch::Kind::Down, gesture.touches.front().second.point});
        std::this_thread::sleep_for(touchGap);
        Touch({Hand::Touch::Kind::Up, gesture.touches.front().second.point});
    }

    void Resize(Vec2i size) const {
        Xdotool({"windowsize", std::to_string(window), std::to_string(size.x), std::to_string(size.y)});
    }

private:
    /// Longer than a frame of the game on a slow machine.
    static constexpr auto touchGap = 150ms;

    void Touch(const Hand::Touch& touch) const {
        const Vec2i point = WindowPoint(touch.point);
        Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(point.x), std::to_string(point.y)});
        if (touch.kind != Hand::Touch::Kind::Move)
            Xdotool({touch.kind == Hand::Touch::Kind::Down ? "mousedown" : "mouseup", "1"});
    }

    /// The recording's screen is the window whole, origin bottom left. A window has whole pixels: a point is taken
    /// at or below the recorded one, since the player holds the bag's nozzle on a ring along the cake's top edge,
    /// where any higher would miss the cake.
    static Vec2i WindowPoint(Vec2 screen) {
        return {static_cast<int>(std::lround(screen.x)),
                static_cast<int>(std::ceil(static_cast<float>(Screen::defaultSize.y) - screen.y))};
    }

    void Xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess tool(arguments, {.environment = {"DISPLAY=" + display}});
        const std::optional<int> code = tool.Wait(30s);
        if (code != 0)
            throw std::runtime_error(fmt::format("xdotool {} failed", arguments[1]));
    }

    const XDisplay& x;
    XDisplay::WindowId window;
    Path log;
    std::string display;
};

/// Steps until the condition holds, for at most `patience`; says what it waited for when it gives up.
testing::AssertionResult WaitFor(const std::function<bool()>& condition, std::string_view awaited,
                                 Clock::duration limit = patience) {
    const Clock::time_point end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end)
            return testing::AssertionFailure() << "waited in vain for " << awaited;
        std::this_thread::sleep_for(pollPeriod);
    }
    return testing::AssertionSuccess();
}

std::vector<const Gesture*> At(const Recording& recording, Gesture::Moment moment) {
    std::vector<const Gesture*> found;
    for (const Gesture& gesture : recording.gestures)
        if (gesture.moment == moment)
            found.push_back(&gesture);
    return found;
}

/// The result's buttons, once each time the player turned to one: it pressed a button until the next panel came.
std::vector<const Gesture*> ResultButtons(const Recording& recording) {
    std::vector<const Gesture*> buttons;
    for (const Gesture* gesture : At(recording, Gesture::Moment::Result))
        if (buttons.empty() || buttons.back()->touches.front().second.point != gesture->touches.front().second.point)
            buttons.push_back(gesture);
    return buttons;
}

Path GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora";
}

// The automatic player first plays the order headless, and its touches, timed and placed, are then played into the
// real game's window by the X server's pointer, waiting each time for what the player saw there.
TEST(GameWindowTest, TheGamePlaysTheFirstOrderFromRealPointerEventsIsResizedAndEndsWithZeroWhenClosed) {
    const Recording recording = RecordFirstOrder();
    ASSERT_FALSE(At(recording, Gesture::Moment::Room).empty());
    ASSERT_FALSE(At(recording, Gesture::Moment::Step).empty());
    ASSERT_FALSE(At(recording, Gesture::Moment::Result).empty());

    TemporaryFolder folder;
    const VirtualDisplay display(folder / "xvfb.log");
    const XDisplay x(display.name);
    const Path log = folder / "game.log";
    ChildProcess game({GameProgram().string(), "--verbose", "--window",
                       fmt::format("{}x{}", Screen::defaultSize.x, Screen::defaultSize.y), "--data-dir",
                       (folder / "data").string(), "--config", (folder / "settings.json").string()},
                      {.environment = {"DISPLAY=" + display.name, "SDL_AUDIODRIVER=dummy"}, .output = log});
    const auto logged = [&log] { return ReadFile(log).value_or(""); };

    std::optional<XDisplay::WindowId> window;
    ASSERT_TRUE(
        WaitFor([&] { return (window = x.FindWindow("Velmora")).has_value() || game.Wait(0ms); }, "the game's window"));
    ASSERT_TRUE(window) << logged();
    const WindowPlayer player(x, *window, log, display.name);

    ASSERT_TRUE(WaitFor([&] { return player.Count(roomShown) == 1; }, "the room")) << logged();
    for (const Gesture* gesture : At(recording, Gesture::Moment::Room)) {
        ASSERT_TRUE(WaitFor([&] { return player.Shows(*gesture); }, "the room's way to the order")) << logged();
        player.Tap(*gesture);
    }
    ASSERT_TRUE(WaitFor([&] { return player.Count(levelStarted) == 1; }, "the level to start")) << logged();
    std::this_thread::sleep_for(std::chrono::duration<float>(recording.stepDelay));
    // A press made while the order card still shows is lost, so the step's presses are played again until it ends.
    for (int attempt = 0; attempt < stepAttempts && player.Count(resultShown) == 0; ++attempt) {
        player.Play(At(recording, Gesture::Moment::Step), holdStretch);
        (void)WaitFor([&] { return player.Count(resultShown) > 0; }, "the result", 5s);
    }
    ASSERT_EQ(player.Count(resultShown), 1) << logged();
    // A button of the result may ignore presses while its panel still moves, as it did for the player.
    const auto inRoom = [&] { return player.Count(roomShown) == 2; };
    for (const Gesture* button : ResultButtons(recording)) {
        ASSERT_TRUE(WaitFor([&] { return inRoom() || player.Shows(*button); }, "a button of the result")) << logged();
        for (const Clock::time_point end = Clock::now() + patience; !inRoom() && player.Shows(*button);) {
            ASSERT_LT(Clock::now(), end) << "a button of the result took no press\n" << logged();
            player.Tap(*button);
            (void)WaitFor([&] { return inRoom() || !player.Shows(*button); }, "the result to move on", 1s);
        }
    }
    ASSERT_TRUE(WaitFor(inRoom, "the room after the order")) << logged();

    // The narrowest shape, then a window wider than the widest, which the screen letterboxes at 3:4.
    for (const auto& [size, screen] :
         {std::pair{Vec2i(432, 960), Vec2i(432, 960)}, std::pair{Vec2i(900, 960), Vec2i(720, 960)}}) {
        player.Resize(size);
        // The safe area follows each new screen size and says so.
        const std::string line = fmt::format("on full extents w={}, h={}", screen.x, screen.y);
        ASSERT_TRUE(WaitFor([&] { return player.Count(line) > 0; }, line)) << logged();
        EXPECT_TRUE(WaitFor([&] { return x.Size(*window) == size; }, "the window's new size"));
    }

    x.AskToClose(*window);
    EXPECT_EQ(game.Wait(patience), 0) << logged();
    const Json save = ParseJson(ReadFile(folder / "data" / "player.json").value_or("{}"));
    EXPECT_EQ(save.value("currentLevel", 0), 1002);
    EXPECT_EQ(save.value("coins", 0), 200);
}

} // namespace
} // namespace velmora
