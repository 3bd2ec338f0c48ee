/*
 * Shows and hides interface panels to match a stack of named states. PushState, PopState and
 * ChangeState edit the stack and hand the name of the new top to DoChangeState, which compares the
 * panels open now with those the target needs, then calls Open and Close and renumbers the sorting
 * orders. Panels get a live object on first use through Prepare, and animated ones finish in the
 * routines WaitForOpen and WaitForClose. Those routines and the calls that overtake them agree
 * through PanelItem::opened, so it must change before an animation starts.
 */
#include "framework/screens/ScreenManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "framework/screens/CanvasSortingGroup.h"
#include "framework/screens/ICustomScreenAnim.h"
#include "framework/screens/SafeArea.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace velmora {
namespace {

// These must match the animators of the panels: a bool parameter and the tags of the resting
// states on layer 0.
constexpr std::string_view openParameter = "Open";
constexpr std::string_view openedTag = "Opened";
constexpr std::string_view closedTag = "Closed";

// Set in OnCreate and cleared in OnDisable; Instance fills it by a search when it is empty.
Ref<ScreenManager> instance;

// A disabled animator counts as none, so the panel falls through to its ICustomScreenAnim or is
// shown and hidden at once.
Animator* EnabledAnimator(SceneObject& panel) {
    Animator* animator = panel.Get<Animator>();
    return animator && animator->IsEnabled() ? animator : nullptr;
}

bool InTagged(Animator& animator, std::string_view tag) {
    return animator.CurrentStateInfo(0).IsTag(tag);
}

} // namespace

// The two events are left out, because callbacks are added to them at run time through
// RegisterStateEvent.
void ScreenManager::ScreenState::Describe(Fields& fields) {
    fields("name", name);
    fields("tag", tag);
    fields("isFullPanel", isFullPanel);
    fields("panels", panels);
}

ScreenManager* ScreenManager::Instance() {
    if (!instance)
        instance = World::FindComponent<ScreenManager>();
    return instance.Get();
}

void ScreenManager::Describe(Fields& fields) {
    fields("startState", startState);
    fields("screenStates", screenStates);
    fields("maxWaitTime", maxWaitTime);
    fields("panelOrderStep", panelOrderStep);
    fields("enableDebug", enableDebug);
}

// Builds the lookup tables before entering the start state, since ChangeState needs them. Panels
// are registered by name: if two states both list a panel called "TopBar", they share one
// PanelItem, and moving between those states leaves it open instead of opening a second copy. Null
// entries are skipped.
void ScreenManager::OnCreate() {
    instance = this;
    std::set<std::string> stateNames;
    for (const ScreenState& state : screenStates) {
        if (!stateNames.insert(state.name).second)
            throw std::runtime_error("ScreenManager: two states are named " + state.name);
        for (const Ref<SceneObject>& panel : state.panels) {
            if (!panel || panelNames.contains(panel->name))
                continue;
            // Each item sits behind its own unique_ptr, so the raw pointers in panelNames, and
            // those held by waiting routines, stay valid while this vector grows.
            auto& item = panelItems.emplace_back(std::make_unique<PanelItem>());
            item->source = panel;
            panelNames.emplace(panel->name, item.get());
        }
    }
    HookUpSafeArea(*this, safeAreaHandler, [this] { ApplySafeArea(); });
    // Only children with a Canvas are taken as panels already placed in the scene; other children
    // stay as they are. Prepare looks them up by name, so a duplicate name would be ambiguous and
    // throws.
    for (const auto& child : Object().Children()) {
        if (!child->Get<Canvas>())
            continue;
        if (!rootPanels.emplace(child->name, child.get()).second)
            throw std::runtime_error("ScreenManager: two panels are named " + child->name);
    }
    // Everything is hidden first, so that only the panels of the start state are showing
    // afterwards.
    for (const auto& [name, panel] : rootPanels)
        panel->SetActive(false);
    if (!startState.empty())
        ChangeState(startState);
}

// The comparison keeps a manager that is being disabled from clearing the entry of another one
// that has registered since.
void ScreenManager::OnDisable() {
    if (instance == this)
        instance = nullptr;
}

// The pointer leads into screenStates and holds only until that vector is changed.
ScreenManager::ScreenState* ScreenManager::StateNamed(const std::string& name) {
    const auto found = std::find_if(screenStates.begin(), screenStates.end(),
                                    [&name](const ScreenState& state) { return state.name == name; });
    return found == screenStates.end() ? nullptr : &*found;
}

// The key is the name of the source object, not that of the live copy. An unknown name gives null.
PanelItem* ScreenManager::ItemNamed(const std::string& panelName) {
    const auto item = panelNames.find(panelName);
    return item == panelNames.end() ? nullptr : item->second;
}

// Gives the item its live panel, once. A child of the manager with the same name is used as it
// stands; otherwise the source is cloned below the manager. The panel is left inactive for Open to
// show. If the live panel has been destroyed, its reference reads as null and the next call makes
// a new one, provided the source still exists.
void ScreenManager::Prepare(PanelItem& item) {
    if (item.panel || !item.source)
        return;
    const auto root = rootPanels.find(item.source->name);
    SceneObject& panel = root != rootPanels.end() && root->second ? *root->second : item.source->Clone(&Object());
    panel.SetParent(&Object());
    panel.SetLocalScale(1.f);
    panel.SetLocalPosition({});
    if (RectTransform* rect = panel.Get<RectTransform>()) {
        rect->SetAnchoredPosition({});
        rect->SetSizeDelta({});
    }
    item.sortingGroup = panel.Get<CanvasSortingGroup>();
    panel.SetActive(false);
    item.panel = &panel;
}

// Shows the panel on top of its siblings and raises EnterPanel at once, from the custom
// animation's callback or from WaitForOpen. An item with neither a live panel nor a source is left
// untouched.
void ScreenManager::Open(PanelItem& item) {
    Prepare(item);
    if (!item.panel)
        return;
    Trace(fmt::format("Open panel: {}", item.panel->name));
    // Set before anything else can run, because a WaitForClose still in progress reads it to learn
    // that it must not hide the panel.
    item.opened = true;
    SceneObject& panel = *item.panel;
    panel.SetActive(true);
    // The last index draws on top: with four children the panel moves to index 3.
    panel.SetSiblingIndex(panel.Parent() ? panel.Parent()->ChildCount() - 1 : 0);
    if (Animator* animator = EnabledAnimator(panel)) {
        // A step of no length lets the animator settle after the activation, before its state is
        // asked for.
        animator->Update(0.f);
        animator->SetBool(openParameter, true);
        if (InTagged(*animator, openedTag))
            StartRoutine(WaitForOpen(item.panel, &item));
        else
            item.OnEnterPanel();
    } else if (auto* animation = panel.Get<ICustomScreenAnim>()) {
        // EnterPanel is raised only when the animation calls this back with the item.
        animation->EnterAnim([](PanelItem& done) { done.OnEnterPanel(); }, item);
    } else {
        item.OnEnterPanel();
    }
}

void ScreenManager::Close(PanelItem& item) {
    Prepare(item);
    if (!item.panel)
        return;
    Trace(fmt::format("Close panel: {}", item.panel->name));
    // Cleared at once, so a WaitForOpen still running stops without raising EnterPanel, and
    // OpenList leaves the panel out although it may still be animating.
    item.opened = false;
    SceneObject& panel = *item.panel;
    if (Animator* animator = EnabledAnimator(panel)) {
        animator->logWarnings = false;
        animator->SetBool(openParameter, false);
        // Only a panel resting in its opened state has a closing animation to wait for; in any
        // other state it is hidden right away.
        if (InTagged(*animator, openedTag))
            StartRoutine(WaitForClose(item.panel, &item));
        else
            FinishClose(item);
    } else if (auto* animation = panel.Get<ICustomScreenAnim>()) {
        animation->ExitAnim([this](PanelItem& done) { FinishClose(done); }, item);
    } else {
        FinishClose(item);
    }
}

// The common end of every way to close. The panel may have been destroyed during the wait, yet
// ExitPanel is still raised so that listeners hear of it.
void ScreenManager::FinishClose(PanelItem& item) {
    if (item.panel)
        item.panel->SetActive(false);
    item.OnExitPanel();
}

// The panel's animator says with its state's tag when the opening is over; the wait never outlasts `maxWaitTime`.
Routine ScreenManager::WaitForOpen(Ref<SceneObject> panel, PanelItem* item) {
    // The limit is counted down by frame time. With the default of 10 and frames of 0.5 seconds,
    // the timer stands at 0 after 20 passes and the 21st gives up, treating the panel as entered.
    float timer = maxWaitTime;
    bool seen = false;
    for (;;) {
        if (seen) {
            Trace(fmt::format("EnablePanel {}", panel ? panel->name : ""));
            item->OnEnterPanel();
            co_return;
        }
        timer -= Time::Delta();
        // The panel was closed during the wait, so it never counts as entered.
        if (!item->opened)
            co_return;
        // This test must come before the animator is looked up, because that dereferences the
        // panel.
        if (timer < 0.f || !panel) {
            item->OnEnterPanel();
            co_return;
        }
        // During a transition the current state is still the one being left, so its tag would
        // mislead. A tag found here is acted on in the next pass, one frame later.
        if (Animator* animator = EnabledAnimator(*panel); animator && !animator->IsInTransition(0))
            seen = InTagged(*animator, openedTag);
        co_await EndOfFrame();
    }
}

Routine ScreenManager::WaitForClose(Ref<SceneObject> panel, PanelItem* item) {
    float timer = maxWaitTime;
    bool seen = false;
    for (;;) {
        if (seen) {
            Trace(fmt::format("DisablePanel {}", panel ? panel->name : ""));
            FinishClose(*item);
            co_return;
        }
        timer -= Time::Delta();
        // Without this check, a panel closed and quickly reopened would be hidden by the wait left
        // over from the close.
        if (item->opened) {
            Trace(fmt::format("Cancel disable panel {}, panel opened.", panel ? panel->name : ""));
            co_return;
        }
        // A closing that never reaches its tag, for instance because the animator was disabled
        // meanwhile, still ends here with the panel hidden.
        if (timer < 0.f || !panel) {
            FinishClose(*item);
            co_return;
        }
        if (Animator* animator = EnabledAnimator(*panel); animator && !animator->IsInTransition(0))
            seen = InTagged(*animator, closedTag);
        co_await EndOfFrame();
    }
}

// In registration order first, so that panels without a live copy keep a steady order among themselves.
std::vector<PanelItem*> ScreenManager::OpenList() {
    // Each open item is paired with its rank in registration order. Panels without a live copy all
    // report sibling index 0, and std::sort does not keep equal elements in order, so the rank
    // breaks ties: indices 3, 0, 0 come out as second, third, first.
    std::vector<std::pair<int, PanelItem*>> open;
    for (const auto& item : panelItems)
        if (item->opened)
            open.emplace_back(static_cast<int>(open.size()), item.get());
    std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) {
        return std::pair(a.second->SiblingIndex(), a.first) < std::pair(b.second->SiblingIndex(), b.first);
    });
    std::vector<PanelItem*> items;
    for (const auto& entry : open)
        items.push_back(entry.second);
    return items;
}

// Brings the panels in line with the state on top of the stack. The snapshot is taken before
// anything opens, so it tells which panels need no opening and which may need closing. An empty or
// unknown name gives no target, and then the whole snapshot is closed.
void ScreenManager::DoChangeState(const std::string& stateName) {
    const std::vector<PanelItem*> snapshot = OpenList();
    const ScreenState* target = stateName.empty() ? nullptr : StateNamed(stateName);
    const auto isOpen = [&snapshot](const PanelItem* item) {
        return std::find(snapshot.begin(), snapshot.end(), item) != snapshot.end();
    };
    if (target)
        for (const Ref<SceneObject>& panel : target->panels)
            if (PanelItem* item = panel ? ItemNamed(panel->name) : nullptr; item && !isOpen(item))
                Open(*item);
    std::set<const PanelItem*> stacked;
    for (const std::string& name : stateStack.ToList()) {
        const ScreenState* state = StateNamed(name);
        if (!state)
            continue;
        for (const Ref<SceneObject>& panel : state->panels) {
            PanelItem* item = panel ? ItemNamed(panel->name) : nullptr;
            if (!item)
                continue;
            stacked.insert(item);
            // Every panel is moved to the end in turn, so the final order is the order of this
            // walk, with the last one visited on top.
            if (item->panel)
                item->panel->SetSiblingIndex(Object().ChildCount() - 1);
        }
    }
    const auto listedByTarget = [target, this](const PanelItem* item) {
        return std::any_of(target->panels.begin(), target->panels.end(),
                           [&](const Ref<SceneObject>& panel) { return panel && ItemNamed(panel->name) == item; });
    };
    // A full panel state keeps only its own panels; any other keeps those of all states on the
    // stack. With Home {a, b} as a full state and Popup {c} pushed over it, a, b and c all stay;
    // popping Popup makes Home the target and closes c. A panel opened through OpenPanel and
    // listed by none of these is closed here too.
    for (PanelItem* item : snapshot) {
        const bool keep = target && (target->isFullPanel ? listedByTarget(item) : stacked.contains(item));
        if (!keep)
            Close(*item);
    }
    // Comes last, when the sibling order is final and closed items have dropped out of OpenList.
    ApplySortingOrder();
}

// Only panels with a sorting group use up a number: with a step of 10 and three open panels, the
// middle one without a group, the others get 0 and 10.
void ScreenManager::ApplySortingOrder() {
    int index = 0;
    for (PanelItem* item : OpenList())
        if (item->sortingGroup)
            item->sortingGroup->ApplySortingOrder(index++ * panelOrderStep);
}

// Clears what the new state may not sit on, then pushes it and updates the panels. An unknown name
// is refused before the stack is touched.
void ScreenManager::PushState(const std::string& stateName) {
    ScreenState* state = StateNamed(stateName);
    if (!state) {
        Log::Error("ScreenManager: there is no state {}", stateName);
        return;
    }
    const std::string before = stateStack.Peek();
    // The exit event is raised while the state is still on the stack, so its listeners see it as
    // the top.
    const auto popTop = [this] {
        if (ScreenState* top = StateNamed(stateStack.Peek()))
            top->OnExitState();
        stateStack.Pop();
    };
    // A full panel state pops down to the nearest storable full state. With Home (full, storable),
    // Popup and Shop (full, temporary) stacked in that order, pushing a full Battle removes Shop
    // and Popup and leaves Home, Battle.
    if (state->isFullPanel) {
        for (;;) {
            const ScreenState* top = StateNamed(stateStack.Peek());
            if (stateStack.Count() == 0 || (top && top->isFullPanel && top->tag == ScreenStateTag::Storable))
                break;
            popTop();
        }
    } else if (const ScreenState* top = StateNamed(stateStack.Peek()); top && top->tag == ScreenStateTag::Temporary) {
        popTop();
    }
    stateStack.Push(stateName);
    Trace(before.empty() ? fmt::format("PushState: Empty => {}", stateName)
                         : fmt::format("PushState: {} => {}", before, stateName));
    // Listeners of the state run before its panels are opened; those of OnStateChangedEvent run
    // after the panels have been updated.
    state->OnEnterState();
    DoChangeState(stateName);
    OnStateChangedEvent.Raise();
}

void ScreenManager::PopState() {
    if (stateStack.Count() == 0) {
        Log::Warning("Invalid operation. current state stack count {}", stateStack.Count());
        return;
    }
    const std::string removed = stateStack.Pop();
    Trace(fmt::format("PopState: {} => {}", removed, stateStack.Peek()));
    DoChangeState(stateStack.Peek());
    OnStateChangedEvent.Raise();
}

void ScreenManager::PopState(const std::string& screenName) {
    if (stateStack.Count() > 0 && stateStack.Peek() == screenName)
        PopState();
}

// Replaces the top entry alone, whatever the kinds of the states involved: Home, Shop becomes
// Home, Battle. PushState may remove several entries or none.
void ScreenManager::ChangeState(const std::string& stateName) {
    const std::string removed = stateStack.Pop();
    stateStack.Push(stateName);
    Trace(fmt::format("ChangeState: {} => {}", removed, stateName));
    DoChangeState(stateName);
}

// Works beside the state stack, so the panel lasts only until a state change that does not keep
// it.
void ScreenManager::OpenPanel(const std::string& panelName) {
    PanelItem* item = ItemNamed(panelName);
    if (!item) {
        Log::Error("Invalid panel name {}", panelName);
        return;
    }
    Open(*item);
    ApplySortingOrder();
}

void ScreenManager::ClosePanel(const std::string& panelName) {
    PanelItem* item = ItemNamed(panelName);
    if (!item) {
        Log::Error("Invalid panel name {}", panelName);
        return;
    }
    Close(*item);
    ApplySortingOrder();
}

// Answers what was last requested, not what is visible: true from the start of the opening
// animation, false as soon as closing begins.
bool ScreenManager::IsPanelOpened(const std::string& panelName) {
    PanelItem* item = ItemNamed(panelName);
    if (!item)
        Log::Error("Invalid panel name {}", panelName);
    return item && item->opened;
}

// A panel made here stays inactive, which lets callers set it up before it is first opened.
SceneObject* ScreenManager::GetPanel(const std::string& name) {
    PanelItem* item = ItemNamed(name);
    if (!item)
        return nullptr;
    Prepare(*item);
    return item->panel.Get();
}

void ScreenManager::RegisterStateEvent(const std::string& name, std::function<void()> enter,
                                       std::function<void()> exit) {
    ScreenState* state = StateNamed(name);
    if (!state) {
        Log::Error("Unknown panel state {}", name);
        return;
    }
    if (enter)
        state->EnterState->Add(std::move(enter));
    if (exit)
        state->ExitState->Add(std::move(exit));
}

void ScreenManager::UnregisterStateEvent(const std::string& name, const Tracked* receiver) {
    ScreenState* state = StateNamed(name);
    if (!state) {
        Log::Error("Unknown panel state {}", name);
        return;
    }
    state->EnterState->RemoveAll(receiver);
    state->ExitState->RemoveAll(receiver);
}

// UnregisterPanelEvent removes callbacks by their receiver, so pass one for any callback that has
// to go before the manager does.
void ScreenManager::RegisterPanelEvent(const std::string& name, std::function<void()> enter, std::function<void()> exit,
                                       const Tracked* receiver) {
    PanelItem* item = ItemNamed(name);
    if (!item)
        return;
    if (enter)
        receiver ? item->EnterPanel.Add(receiver, std::move(enter)) : item->EnterPanel.Add(std::move(enter));
    if (exit)
        receiver ? item->ExitPanel.Add(receiver, std::move(exit)) : item->ExitPanel.Add(std::move(exit));
}

void ScreenManager::UnregisterPanelEvent(const std::string& name, const Tracked* receiver) {
    if (PanelItem* item = ItemNamed(name)) {
        item->EnterPanel.RemoveAll(receiver);
        item->ExitPanel.RemoveAll(receiver);
    }
}

// A follower is added once, however often it asks, so a change reaches it once. Passing null only
// reads the area. Without a handler the anchors span the whole parent, from 0 to 1.
std::array<Vec2, 2> ScreenManager::GetSafeArea(SafeAreaAssist* assist) {
    if (assist && std::find(safeAreaFollowers.begin(), safeAreaFollowers.end(), assist) == safeAreaFollowers.end())
        safeAreaFollowers.push_back(assist);
    return safeAreaHandler ? safeAreaHandler->AreaWithBanner() : std::array<Vec2, 2>{Vec2(0.f), Vec2(1.f)};
}

// A follower that has been destroyed stays registered, but is passed over.
void ScreenManager::ApplySafeArea() {
    const std::array<Vec2, 2> area = GetSafeArea(nullptr);
    for (const Ref<SafeAreaAssist>& follower : safeAreaFollowers)
        if (follower)
            follower->SetAreaContent(area[0], area[1]);
}

void ScreenManager::Trace(std::string_view text) const {
    if (enableDebug)
        Log::Info("{}", text);
}

VELMORA_COMPONENT(ScreenManager);

} // namespace velmora
