/*
 * Runs a state machine whose states write each enter, exit and update into a shared Walker, so a
 * test can compare the whole sequence. ChangeState files a request that the next Update applies
 * before it updates the state; ForceChangeState switches at once. Composite states add a second
 * level, written as Outer::Inner.
 */
#include "framework/states/CompositeState.h"
#include "framework/states/State.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

struct Walker {
    std::vector<std::string> log;
};

/// Notes its calls, and asks for a change from inside its update when told to.
class Noted : public State<Walker> {
public:
    using State::State;

    void OnEnter() override { owner->log.push_back("enter " + Name()); }
    void OnExit() override { owner->log.push_back("exit " + Name()); }
    void OnUpdate() override {
        owner->log.push_back("update " + Name());
        // std::exchange empties next as it hands the name over, so the state asks once and not
        // again on each later update.
        if (!next.empty())
            hsm->ChangeState(std::exchange(next, {}), true);
    }

    std::string next;
};

// Built without a name in the fixture, so it is known by its class name; renaming the class breaks
// the lookups of "Idle".
class Idle : public Noted {
public:
    using Noted::Noted;
};

// Adds no logging of its own, so entering or leaving it puts no line in the log; just its inner
// states show there.
class Inside : public CompositeState<Walker> {
public:
    using CompositeState::CompositeState;
};

class HierarchicalStateMachineTest : public testing::Test {
protected:
    HierarchicalStateMachineTest() {
        // Init enters Idle and logs it, so the log is cleared to let each test begin with an empty
        // one.
        machine.Init({&idle, &walk, &queue}, "Idle");
        walker.log.clear();
    }

    Walker walker;
    HierarchicalStateMachine machine{false, nullptr};
    Idle idle{&walker, &machine};
    Noted walk{&walker, &machine, "Walk"};
    Noted queue{&walker, &machine, "Queue"};
    LoggedErrors errors;
};

TEST_F(HierarchicalStateMachineTest, TheLaterOfTwoRequestsWinsUnlessTheFirstIsShielded) {
    EXPECT_TRUE(machine.In("Idle")) << "a state without a name takes its class name";
    // The second argument says whether a later request may replace this one. With true, Queue
    // replaces Walk, which is never entered; with false, Walk holds against Idle until the Update
    // that applies it, after which requests work as before.
    machine.ChangeState("Walk", true);
    machine.ChangeState("Queue", true);
    machine.Update();
    EXPECT_THAT(walker.log, ElementsAre("exit Idle", "enter Queue", "update Queue"));

    walker.log.clear();
    machine.ChangeState("Walk", false);
    machine.ChangeState("Idle", true);
    machine.Update();
    EXPECT_TRUE(machine.In("Walk"));
    machine.ChangeState("Idle", true);
    machine.Update();
    EXPECT_TRUE(machine.In({"Idle", "Queue"}));
    EXPECT_FALSE(machine.In({"Walk", "Queue"}));
    EXPECT_EQ(machine.PreviousStateName(), "Walk");
}

TEST_F(HierarchicalStateMachineTest, AChangeAskedForInsideAnUpdateAppliesBeforeTheNextUpdate) {
    idle.next = "Walk";
    machine.Update();
    machine.Update();
    EXPECT_THAT(walker.log, ElementsAre("update Idle", "exit Idle", "enter Walk", "update Walk"));
}

TEST_F(HierarchicalStateMachineTest, AnUnknownNameIsReportedAndTheStateStays) {
    std::vector<std::string> changes;
    machine.StateChanged.Add(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    for (const char* wrong : {"Run", "", "A::B::C"}) {
        machine.ForceChangeState(wrong);
        EXPECT_TRUE(errors.Take(std::string("Invalid state name: ") + wrong)) << wrong;
    }
    EXPECT_TRUE(machine.In("Idle"));
    EXPECT_THAT(walker.log, testing::IsEmpty());
    // StateChanged fires even for a refused name, three times for three names, though Idle is
    // neither left nor entered again. A listener cannot take the event as proof that the state
    // changed.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(HierarchicalStateMachineTest, ACompositeStateEntersItsInnerStatesAndNamesThem) {
    Walker inner;
    HierarchicalStateMachine nested(false, nullptr);
    Inside shop(&inner, &nested, "Shop");
    Noted browse(&inner, &nested, "Browse");
    Noted pay(&inner, &nested, "Pay");
    // Setting up Shop does not enter Browse: the log starts with "enter Door", and Browse is
    // entered when Shop is.
    shop.Init({&browse, &pay}, "Browse");
    Noted door(&inner, &nested, "Door");
    nested.Init({&door, &shop}, "Door");
    nested.ForceChangeState("Shop");
    EXPECT_EQ(nested.CurrentStateName(), "Shop::Browse");
    nested.ChangeState("Shop::Pay", true);
    nested.Update();
    EXPECT_EQ(nested.CurrentStateName(), "Shop::Pay");
    nested.ForceChangeState("Door");
    EXPECT_THAT(inner.log, ElementsAre("enter Door", "exit Door", "enter Browse", "exit Browse", "enter Pay",
                                       "update Pay", "exit Pay", "enter Door"));
}

} // namespace
} // namespace velmora
