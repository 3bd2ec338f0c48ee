/*
 * Checks the small services that the engine rests on: rotations and interpolation, seeded random
 * numbers, text splitting, events, and files. The first groups need nothing but the functions they
 * call, while the file tests each work in a temporary folder. Random numbers, preferences and
 * mounted content are reached through static calls, so their tests seed, open or unmount them
 * explicitly.
 */
#include "engine/core/Content.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(MathTest, IsLeftHandedWithEulerAnglesReadBackInAWholeTurn) {
    EXPECT_NEAR(glm::distance(Euler(0.f, 90.f, 0.f) * axisZ, axisX), 0.f, 1e-6f) << "positive yaw turns +Z to +X";
    EXPECT_NEAR(glm::distance(glm::cross(axisX, axisY), axisZ), 0.f, 1e-6f);
    for (const Vec3& degrees : {Vec3(-30.f, -90.f, -10.f), Vec3(10.f, 370.f, 725.f), Vec3(0.f, 180.f, 0.f)}) {
        // The angles come back in the range from 0 up to but not including 360, so 370 may return
        // as 10 and −90 as 270. Different angles can describe one turn, so what is compared is
        // where each rotation takes the same vector.
        const Vec3 angles = EulerAngles(Euler(degrees));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.f);
            EXPECT_LT(angles[axis], 360.f);
        }
        EXPECT_LT(glm::distance(Euler(angles) * Vec3(0.3f, 0.5f, 0.8f), Euler(degrees) * Vec3(0.3f, 0.5f, 0.8f)),
                  1e-4f);
    }
}

TEST(MathTest, DegenerateInputsGiveQuietAnswers) {
    EXPECT_EQ(Normalized(Vec3(0.f)), Vec3(0.f));
    // Lerp holds its last argument between 0 and 1, so 2 gives the far end and −1 the near one.
    // InverseLerp with equal ends would divide by zero, and answers 0.
    EXPECT_EQ(Lerp(0.f, 10.f, 2.f), 10.f);
    EXPECT_EQ(Lerp(0.f, 10.f, -1.f), 0.f);
    EXPECT_EQ(InverseLerp(3.f, 3.f, 5.f), 0.f);
    EXPECT_EQ(LookRotation(Vec3(0.f)), Quat());
    Random::Seed(7);
    // An empty range gives back its lower end.
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbersWithinTheirRanges) {
    const auto draw = [] {
        std::vector<float> numbers;
        for (int index = 0; index < 100; ++index) {
            const int whole = Random::Range(2, 5);
            // Whole numbers leave out the upper bound, so only 2, 3 and 4 occur, while the
            // fractional range may reach its end.
            EXPECT_TRUE(whole >= 2 && whole < 5);
            const float part = Random::Range(-1.f, 1.f);
            EXPECT_TRUE(part >= -1.f && part <= 1.f);
            EXPECT_LE(glm::length(Random::InUnitCircle()), 1.f);
            numbers.push_back(static_cast<float>(whole) + part);
        }
        return numbers;
    };
    Random::Seed(42);
    const auto first = draw();
    // Seeding again restarts the sequence; without it the second draw would carry on where the
    // first left off.
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
}

TEST(StringsTest, SplittingKeepsEmptyParts) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"a,,b", {"a", "", "b"}}, {"", {""}}, {",", {"", ""}}, {"one", {"one"}}};
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(SplitText(text, ","), parts) << text;
    // A longer separator is matched as a whole, not as a set of characters.
    EXPECT_EQ(SplitText("1#$#x#$#99", "#$#"), (std::vector<std::string>{"1", "x", "99"}));
}

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(EventTest, HandlersComeAndGoDuringARaiseAndNeverReachADeadReceiver) {
    Event<int> event;
    Listener first;
    auto second = std::make_unique<Listener>();
    Listener late;
    event.Add(&first, &Listener::Hear);
    event.Add(second.get(), &Listener::Hear);
    // Runs in the middle of the first raise. The receiver it removes has already heard 1, and the
    // one it adds must wait for the next raise. It adds late again on every raise, and repeated
    // handlers are kept: late hears 2 once, then 3 twice.
    event.Add([&](int) {
        event.Remove(&first, &Listener::Hear);
        event.Add(&late, &Listener::Hear);
    });
    event.Raise(1);
    event.Raise(2);
    // Destroyed without being removed from the event, so the next raise has to pass it over.
    second.reset();
    event.Raise(3);
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_THAT(late.heard, ElementsAre(2, 3, 3));
}

class FilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const Path file = folder / "saves" / "player.json";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    // A folder that occupies the temporary name makes the next write fail before player.json is
    // touched.
    std::filesystem::create_directory(file.string() + ".tmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteFileSafely(file, "new"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot save"));
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(FilesTest, AnUnreadableFileIsSetAsideUnderAFreeNumberedName) {
    const Path file = folder / "preferences.json";
    // Three ways to be unreadable: broken JSON, valid JSON that is not an object, and an object
    // whose value is of a kind that preferences do not hold.
    for (const char* text : {"{", "[1, 2]", R"({"coins": [1]})"}) {
        WriteFileSafely(file, text);
        testing::internal::CaptureStderr();
        Preferences::Open(file);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(FileExists(file)) << text;
        // Saving puts a good file back under the original name, and the next round overwrites it
        // with bad text. The final reopening reads the last one saved.
        Preferences::SetInt("coins", 3);
        EXPECT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad"), "{");
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad.1"), "[1, 2]");
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad.2"), R"({"coins": [1]})");
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(FilesTest, AResourcePathCannotLeaveTheContentFolder) {
    WriteFileSafely(folder / "secret.txt", "no");
    WriteFileSafely(folder / "content" / "Data" / "open.txt", "yes");
    Content::Mount(folder / "content");
    EXPECT_EQ(Content::Read("Data/open", ".txt"), "yes");
    // The first two would reach secret.txt, which lies beside the mounted folder, the second by
    // first going down into a folder that exists. The third is an absolute path.
    for (const char* escape : {"../secret", "Data/../../secret", "/etc/hostname"})
        EXPECT_FALSE(Content::Read(escape, ".txt")) << escape;
    // Mounts outlive the fixture, so this one is taken away before the temporary folder is gone.
    Content::UnmountAll();
}

} // namespace
} // namespace velmora
