#include "steps/WorkPulse.h"

#include "engine/scene/SceneObject.h"
#include "framework/native/QVUtils.h"
#include "framework/sound/Voice.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// Counts the haptic taps that reach the companion library.
class TapCounter : public NativeLibrary {
public:
    void CallVoid(int action, const std::string& /*param*/) override {
        if (action == QVUtils::_ACTION_VOID_UI_IMPACT_FEEDBACK)
            ++taps;
    }
    std::optional<std::string> CallReturningString(int, const std::string&) override { return std::nullopt; }
    void CallVoidWithCallback(int, int, const std::string&) override {}

    int taps = 0;
};

class WorkPulseTest : public EngineTest {
protected:
    WorkPulseTest() {
        NativeLibrary::Install(&library);
        Voice::SetTouchFeedback(true);
        StepSeconds(1.f);
        library.taps = 0; // the switch's own buzz
    }
    // The library is a member of the fixture, so it is uninstalled here, before it is destroyed
    // and the installed pointer would dangle.
    ~WorkPulseTest() override { NativeLibrary::Install(nullptr); }

    TapCounter library;
};

TEST_F(WorkPulseTest, WorkAskedEveryFrameBuzzesOnceEachTwentiethOfASecond) {
    SceneObject& owner = SceneObject::Create("Knife");
    bool istouching = false;
    for (int frame = 0; frame < 60; ++frame) {
        WorkPulse::Play(owner, istouching);
        Step();
    }
    // A tap every third frame gives 60 / 3 = 20 and every fourth 60 / 4 = 15, so the bounds accept
    // either spacing but reject a tap on each of the 60 frames.
    EXPECT_GE(library.taps, 15);
    EXPECT_LE(library.taps, 20);
}

} // namespace
} // namespace velmora
