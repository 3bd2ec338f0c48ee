/*
 * Checks the exchange between the game and its native companion library. Calls go out as an action
 * number with one text parameter and land in RecordingLibrary; messages come back through
 * Native_Callback as three fields parted by #$#: a number, a text and an action. QVUtils keeps its
 * events and its pending callback for the whole program, so the fixture resets it after taking the
 * library out. The tests feed both directions and look at subscribers, sound volume, recorded
 * calls and whether the engine is quitting.
 */
#include "framework/native/QVUtils.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "framework/native/QVApplication.h"
#include "framework/sound/QVSound2D.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

/// Writes down every call and answers from a table.
class RecordingLibrary : public NativeLibrary {
public:
    void CallVoid(int action, const std::string& param) override {
        calls.push_back(fmt::format("{} {}", action, param));
    }
    std::optional<std::string> CallReturningString(int action, const std::string& param) override {
        calls.push_back(fmt::format("{} {}", action, param));
        const auto answer = answers.find(action);
        // An action with no entry and an entry set to none both answer none, while an empty text
        // counts as an answer.
        return answer == answers.end() ? std::nullopt : answer->second;
    }
    void CallVoidWithCallback(int action, int callbackTag, const std::string& param) override {
        calls.push_back(fmt::format("{} {} {}", action, callbackTag, param));
    }

    std::vector<std::string> calls;
    std::map<int, std::optional<std::string>> answers;
};

/// Hears broadcast messages.
class Ear : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnMessage(std::string_view message, std::string_view argument) override {
        heard.push_back(fmt::format("{}({})", message, argument));
    }
};
VELMORA_COMPONENT(Ear);

class QVUtilsTest : public EngineTest {
protected:
    QVUtilsTest() { NativeLibrary::Install(&library); }
    ~QVUtilsTest() override {
        NativeLibrary::Install(nullptr);
        // Subscribers added by a test capture its locals, so they must not be left in QVUtils for
        // the next test.
        QVUtils::Reset();
    }

    RecordingLibrary library;
};

TEST_F(QVUtilsTest, CallbackMessagesReachTheirEventsOrThePendingCallback) {
    std::vector<std::string> shared;
    QVUtils::OnShareResultCallback.Add(
        [&](bool result, const std::string& message) { shared.push_back(fmt::format("{} {}", result, message)); });
    std::vector<std::string> pending;
    QVUtils::CallAction_Void_Callback(
        7, 5, "hello", [&](int tag, const std::string& value) { pending.push_back(fmt::format("{} {}", tag, value)); });
    // A first field of 1 gives the share subscribers true, 3 gives them false. The third message
    // reaches the pending callback as 4 and x, though the call was made with tag 5. The last three
    // are dropped: one has a fourth field, one a first field that is no number, and one an action
    // with a space in it.
    for (const char* message :
         {"3#$#abc#$#999", "1#$#abc#$#999", "4#$#x#$#42", "4#$#x#$#42#$#1", "x#$#y#$#42", "4#$#x#$#4 2"})
        QVUtils::Native_Callback(message);
    EXPECT_THAT(shared, ElementsAre("false abc", "true abc"));
    EXPECT_THAT(pending, ElementsAre("4 x"));
    EXPECT_THAT(library.calls, ElementsAre("7 5 hello"));

    QVUtils::ShowMessageBox("Title|Text");
    QVUtils::Native_Callback("4#$#x#$#42");
    EXPECT_EQ(pending.size(), 1u) << "the message box replaced the pending callback with none";
}

TEST_F(QVUtilsTest, AnAdvertClickWithoutANumberIsDroppedAndABroadcastNeedsAComma) {
    std::vector<int> clicks;
    QVUtils::onAdsClick.Add([&](int click) { clicks.push_back(click); });
    QVUtils::Native_Callback("0#$#7#$#122");
    QVUtils::Native_Callback("0#$#seven#$#122");
    EXPECT_THAT(clicks, ElementsAre(7));

    Ear& ear = SceneObject::Create("ear").Add<Ear>();
    // The text is split at its first comma, so the later one stays in the argument.
    QVUtils::Native_Callback("0#$#Hello,the world, again#$#56");
    QVUtils::Native_Callback("0#$#NoComma#$#56");
    EXPECT_THAT(ear.heard, ElementsAre("Hello(the world, again)"));
}

TEST_F(QVUtilsTest, AdvertsSilenceTheGameAndGiveBackOnlyTheSoundThatThePlayerLeftOn) {
    for (const auto& [start, stop] : {std::pair("0#$#x#$#54", "0#$#x#$#55"), std::pair("0#$#x#$#119", "0#$#x#$#120"),
                                      std::pair("0#$#x#$#94", "0#$#x#$#95")}) {
        // Each round starts by unmuting, because the one before it ended muted.
        QVSound2D::SetMute(false);
        QVUtils::Native_Callback(start);
        EXPECT_EQ(AudioListener::Volume(), 0.f) << start;
        QVUtils::Native_Callback(stop);
        EXPECT_EQ(AudioListener::Volume(), 1.f) << stop;

        QVSound2D::SetMute(true);
        QVUtils::Native_Callback(start);
        QVUtils::Native_Callback(stop);
        EXPECT_EQ(AudioListener::Volume(), 0.f) << stop << " leaves a muted game silent";
    }
}

TEST_F(QVUtilsTest, UtilitiesSpeakTheActionVocabulary) {
    // An empty answer to 105 makes GetDeviceUID go on to 112; no answer at all, as set further
    // down, gives the empty text although 112 still has one.
    library.answers[105] = "";
    library.answers[112] = "second";
    library.answers[64] = "Y";
    library.answers[104] = "N";
    library.answers[136] = "Y";
    EXPECT_EQ(QVUtils::GetDeviceUID(), "second");
    library.answers[105] = std::nullopt;
    EXPECT_EQ(QVUtils::GetDeviceUID(), "") << "none is not the empty text";
    EXPECT_TRUE(QVUtils::IsNetworkAvailable());
    EXPECT_FALSE(QVUtils::IsWifiNetworkAvailable());
    QVUtils::SetNavikNativeAndroidVersion(2);
    EXPECT_TRUE(QVUtils::IsUseNewAndroidAdRule());
    library.calls.clear();
    // The flag adds |||1 after the address, and without it the address goes alone. SharePhoto
    // sends its last argument first.
    QVUtils::OpenURL("https://example.org", true);
    QVUtils::OpenURL("https://example.org", false);
    QVUtils::SharePhoto("photo.png", "a cake", "12");
    QVUtils::PlayUIImpactFeedback(3);
    EXPECT_THAT(library.calls,
                ElementsAre("1 https://example.org|||1", "1 https://example.org", "8 12|photo.png|a cake", "133 3"));
}

TEST_F(QVUtilsTest, ASecondApplicationIsRefusedAndTheBackKeyAsksToQuitOncePerRelease) {
    SceneObject& first = SceneObject::Create("first");
    first.Add<QVApplication>();
    EXPECT_EQ(QVApplication::AppInstance(), first.Get<QVApplication>());
    EXPECT_EQ(first.name, QVApplication::objectName);
    SceneObject::Create("second").Add<QVApplication>();
    EXPECT_TRUE(errors.Take("There can be only one instance for QVApplication."));
    EXPECT_EQ(QVApplication::AppInstance(), first.Get<QVApplication>());

    library.calls.clear();
    // Held for two frames and up for three, the key still leads to one call, with an empty
    // parameter after 16.
    Input::InjectKey(Input::Key::Escape, true);
    Step(2);
    Input::InjectKey(Input::Key::Escape, false);
    Step(3);
    EXPECT_THAT(library.calls, ElementsAre("16 "));
    // The answer Y to action 16 is what makes the engine quit.
    QVUtils::Native_Callback("0#$#Y#$#16");
    EXPECT_TRUE(engine->IsQuitting());
}

} // namespace
} // namespace velmora
