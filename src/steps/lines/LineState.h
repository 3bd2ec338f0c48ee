#pragma once

#include "cake/body/DishRoot.h"
#include "cake/lines/LineInfo.h"
#include "flow/game/BaseGameState.h"
#include "steps/IRestartState.h"
#include "steps/StepReport.h"
#include "steps/tools/SqueezeTool.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmora {

/// The common core of the two line steps, the cream and the placement step, over the piece they grow along a guide
/// line. It lays the step's guide lines on the cake, lets the player bring the piping bag onto one, grows a piece
/// along it while the finger stays down (turning the turntable under the still bag for lines that climb little,
/// growing with time for steep ones), merges pieces that meet, offers Next once enough is covered and moves on by
/// itself when every line is. It also measures how much was covered with each line's preferred item and draws the
/// outline of the area to decorate. One state object per kind in the cake scene, under its `Game`; each set-up
/// rebuilds its lines and forgets earlier pieces, whose objects stay on the cake.
template <class T>
class LineState : public BaseGameState, public IRestartState {
public:
    void Describe(Fields& fields) override;

    virtual void SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex);
    Routine EnterState() override;
    Routine LeaveState() override;
    void RestartState() override;

    /// The tool's attach test: true when the bag now grows or repaints something. A run that ends at once, on a line
    /// that was covered already, answers false, so the bag is never left holding on to nothing.
    bool FindLine(Vec3 checkPos);
    void StopGeneration();
    /// The finger let go of the bag: the run stops, and the step ends if that left every line covered.
    void OnToolDetached();
    /// Brings the line's point at `startLength` round under the bag and the bag onto it, then grows from there: the
    /// given fragment, or a new one growing forward.
    Routine RotateToNextGeneration(int lineIndex, float startLength, Ref<T> fragment);
    /// Whether the step has a line that runs up the cake's side.
    bool IsHaveVerticalLine() const;
    /// Hide the tutorial hand's demonstrations once the player starts a drag.
    void CloseGuide();
    void CloseShuxiangGuide();
    float DrawTotalRatio() const { return totalLength > 0.f ? totalFragmentLength / totalLength : 0.f; }
    float GetDrawRatio() const { return ratio; }
    const std::vector<Ref<T>>& LineFragments() const { return lineFragments; }
    const std::vector<std::shared_ptr<LineInfo>>& LineInfos() const { return lineInfos; }
    bool IsGenerating() const { return generation.IsRunning(); }
    const velmora::StepDefine* StepDefine() const { return stepDefine; }

    Ref<SqueezeTool> squeezeTool;
    AssetRef<Material> hintMaterial;

protected:
    virtual T* CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo, float startLength,
                                  bool negative) = 0;
    virtual void GenerateTo(int lineIndex, T& lineFragment, float targetLength) = 0;
    virtual void ResolveContact(int lineIndex, T& baseFragment, T& contactFragment);
    /// Gives the covered length the selected item again and puts the bag there; nothing by default.
    virtual void RepaintColor(int /*lineIndex*/, T& /*lineFragment*/, float /*targetLength*/) {}
    /// The step's kind in its reports, such as "_Squeeze".
    virtual std::string_view StepKind() const = 0;
    /// The share of the step's lines covered with their preferred item, after a growth of `drawLength` with `item`.
    float UpdateDrawLineRatio(int materialIndex, float drawLength, const LineInfo& lineInfo);
    void ClearDrawLength();
    std::string StepId() const { return StepReport::StepId(step, StepKind()); }
    Routine BaseEnter();
    Routine BaseLeave();
    void RemoveFragment(T& fragment);
    /// The bag flies out, takes the new item's look and flies back; it cannot be dragged meanwhile, and a newer
    /// pick starts the flight again.
    void SwapToolModel(std::function<void()> refreshLook);
    /// The guest's reactions to a growth that left the step at this accuracy.
    void ReactToGrowth(float accuracy);
    /// After a restart the step no longer counts as done, and the menu is as at the step's start.
    void ResetMenuForRestart();

    AssetRef<LevelDefineAsset> levelDefine;
    Ref<DishRoot> useDish;
    int step = 0;
    Ref<CakeRoot> cakeRoot;
    const velmora::StepDefine* stepDefine = nullptr;

private:
    static constexpr Vec3 parkedPosition{5.f, 0.f, 0.f};
    static constexpr float flyTime = 0.5f;
    static constexpr float reachShare = 0.65f;
    static constexpr float nearLine = 0.2f;
    static constexpr float edgeTolerance = 0.01f;
    static constexpr float openStartShare = 0.3f;
    static constexpr float openEndShare = 0.6f;
    static constexpr float nextShare = 0.3f;
    static constexpr float steepLine = 0.5f;
    static constexpr float frontAngle = 20.f;
    static constexpr float verticalSpeed = 1.f; ///< Length units a second.
    static constexpr float repaintReach = 0.5f; ///< Of the line's width, either side of it.
    static constexpr float repaintBack = 0.01f;
    static constexpr Vec3 approachStep{0.f, 0.f, -0.75f};
    static constexpr float approachTime = 0.5f;
    static constexpr float turnTime = 1.f;
    static constexpr int guideDrags = 2;
    static constexpr float guideInterval = 5.f;
    static constexpr Vec3 guideStartOffset{70.f, 0.f, 0.f};
    static constexpr Vec3 upwardOffset{60.f, -20.f, 0.f};
    static constexpr float arrowShowTime = 6.f;
    static constexpr const char* swapTweenId = "ReplaceToolModel";
    static constexpr float swapOutTime = 0.1f;
    static constexpr float swapInTime = 0.5f;
    static constexpr float niceShare = 0.3f;

    int IndexOf(const LineInfo& line) const;
    bool CheckLineInFront(const LineInfo& line) const;
    bool CheckLineFinished(int lineIndex);
    T* CheckContact(const T& fragment, float targetLength) const;
    bool Covers(const T& fragment, float length) const;
    /// Both answer whether the run still goes on once its first step has run.
    bool StartGeneration(int lineIndex, T& fragment);
    bool StartRepaint(int lineIndex, T& fragment, float length);
    bool IsSteep(const LineInfo& line) const;
    void NextGeneration(int lineIndex);
    void EndGeneration();
    Routine RoundGeneration(int lineIndex, Ref<T> fragment);
    Routine VerticalGeneration(int lineIndex, Ref<T> fragment);
    Routine RoundPaintGeneration(int lineIndex, Ref<T> fragment, float length);
    Routine VerticalPaintGeneration(int lineIndex, Ref<T> fragment, float length);
    /// A run ends from inside its own routine: it forgets itself, and the turntable and sound settle.
    void EndRun();
    /// Each answers nothing when no rule of its own applies, else whether a run still goes on.
    std::optional<bool> TryRepaint(Vec3 surface);
    std::optional<bool> TryContinue(Vec3 surface);
    std::optional<bool> TryNewFragment(Vec3 surface);
    void InitDrawTarget(const std::vector<std::shared_ptr<LineInfo>>& lines, const velmora::StepDefine& definition);
    void DrawPaintArea();
    /// One band over all the step's line definitions.
    void DrawLineAreaOverAll();
    /// One band per line definition.
    void DrawLineAreaSeparate(const LineDefine& line);
    void DrawBand(float top, float bottom, float offset);
    static int GetTargetShapeCount(float height, std::span<const Vec2> targets);
    void DestroyHints();
    /// The first-time demonstration of a drag from the bag onto the cake.
    void CheckGuide();
    /// The demonstration of a drag up the side, every time a step has such a line.
    void CheckShuxiangGuide();
    bool IsGuide() const;
    /// A point of the cake scene where the interface camera shows it.
    static Vec3 ToInterface(Vec3 worldPoint);
    Vec3 ToWorld(Vec3 cakePoint) const { return cakeRoot->GeneratedObject()->PointToWorld(cakePoint); }
    Vec3 ToCake(Vec3 worldPoint) const { return cakeRoot->GeneratedObject()->PointToLocal(worldPoint); }

    std::vector<std::shared_ptr<LineInfo>> lineInfos;
    std::vector<bool> finishedLines;
    float totalLength = 0.f;
    float showNextButtonLength = 0.f;
    std::vector<Ref<T>> lineFragments;
    float totalFragmentLength = 0.f;
    RoutineHandle generation;
    std::map<int, float> materialTargetLengthDic;
    std::map<int, float> materialDrawLengthDic;
    std::map<const LineInfo*, int> lineMaterialIndexDic;
    float ratio = 0.f;
    std::vector<Ref<SceneObject>> hintObjects;
};

} // namespace velmora
