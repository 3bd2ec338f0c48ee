#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/screens/ListStack.h"

#include <array>
#include <map>
#include <memory>

namespace velmora {

class CanvasSortingGroup;
class SafeAreaAssist;
class SafeAreaAssistHandler;

/// One registered panel object and its live copy.
struct PanelItem {
    int SiblingIndex() const { return panel ? panel->SiblingIndex() : 0; }
    void OnEnterPanel() const { EnterPanel.Raise(); }
    void OnExitPanel() const { ExitPanel.Raise(); }

    Ref<SceneObject> source;
    Ref<SceneObject> panel;
    Ref<CanvasSortingGroup> sortingGroup;
    /// Set by every open request and cleared by every close, at once, before any animation.
    bool opened = false;
    Event<> EnterPanel;
    Event<> ExitPanel;
};

/// Decides which panels of a scene's interface are shown. Screens are named states on a stack, each listing its
/// panels; after every change the manager opens what the new state needs, closes the rest, stacks the panels in order
/// and gives each open one its sorting order. One sits at the root of each scene's interface and lives with it.
class ScreenManager : public Component {
public:
    enum class ScreenStateTag { Storable, Temporary };

    struct ScreenState {
        void Describe(Fields& fields);
        void OnEnterState() const { EnterState->Raise(); }
        void OnExitState() const { ExitState->Raise(); }

        std::string name;
        ScreenStateTag tag = ScreenStateTag::Storable;
        /// Replaces everything below it rather than showing over it.
        bool isFullPanel = false;
        /// In drawing order, the last on top.
        std::vector<Ref<SceneObject>> panels;
        /// Shared, so that a state read from a file can be copied; events themselves cannot.
        std::shared_ptr<Event<>> EnterState = std::make_shared<Event<>>();
        std::shared_ptr<Event<>> ExitState = std::make_shared<Event<>>();
    };

    /// The running scene's manager, found among the active objects if none is registered.
    static ScreenManager* Instance();

    void Describe(Fields& fields) override;

    void PushState(const std::string& stateName);
    void PopState();
    /// Pops only when the top state has this name.
    void PopState(const std::string& screenName);
    void ChangeState(const std::string& stateName);

    void OpenPanel(const std::string& panelName);
    void ClosePanel(const std::string& panelName);
    bool IsPanelOpened(const std::string& panelName);
    /// The live panel, made on first use; null for a name that no state lists.
    SceneObject* GetPanel(const std::string& name);
    bool IsTopMenu(const std::string& name) const { return stateStack.Peek() == name; }
    int StateStackCount() const { return stateStack.Count(); }

    void RegisterStateEvent(const std::string& name, std::function<void()> enter, std::function<void()> exit);
    void UnregisterStateEvent(const std::string& name, const Tracked* receiver);
    /// A null callback adds nothing; an unknown panel name does nothing.
    void RegisterPanelEvent(const std::string& name, std::function<void()> enter, std::function<void()> exit,
                            const Tracked* receiver = nullptr);
    void UnregisterPanelEvent(const std::string& name, const Tracked* receiver);

    /// Registers the follower, when given, and answers the area's anchors, the banner left out.
    std::array<Vec2, 2> GetSafeArea(SafeAreaAssist* assist);

    Event<> OnStateChangedEvent;

    std::string startState;
    std::vector<ScreenState> screenStates;
    float maxWaitTime = 10.f;
    int panelOrderStep = 10;
    bool enableDebug = false;

private:
    void OnCreate() override;
    void OnDisable() override;

    PanelItem* ItemNamed(const std::string& panelName);
    void Prepare(PanelItem& item);
    void Open(PanelItem& item);
    void Close(PanelItem& item);
    void FinishClose(PanelItem& item);
    Routine WaitForOpen(Ref<SceneObject> panel, PanelItem* item);
    Routine WaitForClose(Ref<SceneObject> panel, PanelItem* item);
    void DoChangeState(const std::string& stateName);
    void ApplySortingOrder();
    std::vector<PanelItem*> OpenList();
    void ApplySafeArea();
    void Trace(std::string_view text) const;
    ScreenState* StateNamed(const std::string& name);

    /// In registration order, and by the names of their sources.
    std::vector<std::unique_ptr<PanelItem>> panelItems;
    std::map<std::string, PanelItem*> panelNames;
    std::map<std::string, Ref<SceneObject>> rootPanels;
    ListStack<std::string> stateStack;
    std::vector<Ref<SafeAreaAssist>> safeAreaFollowers;
    Ref<SafeAreaAssistHandler> safeAreaHandler;
};

} // namespace velmora
