/*
 * Runs a decorating step in which a tool lays pieces along lines on the cake. SetupStep builds the
 * lines and must come before EnterState, which hooks FindLine to the tool. FindLine decides
 * whether a touch repaints, extends a piece or starts a new one, and starts a routine kept in
 * `generation`. That routine moves the piece's head each frame, by the turntable's turning on flat
 * lines and by time on steep ones, until it meets another piece or runs out of line.
 * NextGeneration then releases the tool and, once all lines are finished, asks for the next step.
 */
#include "steps/lines/LineState.h"

#include "cake/body/CakeMeshGenerator.h"
#include "cake/lines/FreeLoftingGenerator.h"
#include "cake/lines/LineGenerator.h"
#include "cake/lines/PlacementGenerator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "flow/game/EnterGameState.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/tutorial/FingerTutorialGuide.h"
#include "steps/HintOutline.h"

#include <cmath>
#include <limits>
#include <optional>

namespace velmora {
namespace {

constexpr const char* creamSound = "P001:004";
constexpr const char* interfaceCameraName = "UI Camera";
constexpr const char* upwardGuideName = "ShuxiangGuide";

// Distance from the vertical axis through the origin, with the height left out: (3, 7, 4) gives 5.
float Flat(Vec3 point) {
    return glm::length(Vec2(point.x, point.z));
}

} // namespace

template <class T>
void LineState<T>::Describe(Fields& fields) {
    fields("squeezeTool", squeezeTool);
    fields("hintMaterial", hintMaterial);
}

// The step index must lie within the level's steps, and the cake's body must be ready, since the
// lines are generated from its profile here. `stepDefine` points into the level's own list, so it
// holds only as long as that list stays put.
template <class T>
void LineState<T>::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) {
    levelDefine = std::move(level);
    useDish = dish;
    step = stepIndex;
    cakeRoot = useDish ? useDish->cakeRoot : nullptr;
    stepDefine = &levelDefine->steps[static_cast<size_t>(step)];
    lineInfos.clear();
    const CakeBody& body = cakeRoot->Body();
    for (size_t definition = 0; definition < stepDefine->lines.size(); ++definition) {
        std::vector<LineInfo> made =
            LineGenerator::Generate(body.controlPositions, body.controlNormals, stepDefine->lines[definition]);
        // One definition can make several lines. Each keeps its definition's index and its place
        // among that definition's lines, the pair by which InitDrawTarget finds its preferred
        // item. Held by shared pointer, a line keeps its address, which serves as its identity in
        // the dictionaries and in the pieces.
        for (size_t index = 0; index < made.size(); ++index) {
            made[index].elementIndex = static_cast<int>(definition);
            made[index].lineIndex = static_cast<int>(index);
            lineInfos.push_back(std::make_shared<LineInfo>(std::move(made[index])));
        }
    }
    finishedLines.assign(lineInfos.size(), false);
    totalLength = 0.f;
    for (const auto& line : lineInfos)
        totalLength += line->totalLength;
    showNextButtonLength = totalLength * nextShare;
    lineFragments.clear();
    totalFragmentLength = 0.f;
    InitDrawTarget(lineInfos, *stepDefine);
}

template <class T>
Routine LineState<T>::EnterState() {
    co_await BaseEnter();
}

// Without a tool the step shows neither guides nor paint area.
template <class T>
Routine LineState<T>::BaseEnter() {
    if (!squeezeTool)
        co_return;
    SceneObject& tool = squeezeTool->Object();
    tool.SetLocalPosition(parkedPosition);
    tool.SetActive(true);
    co_await Tweens::LocalMove(tool, Vec3(0.f), flyTime);
    // The search and the handlers are hooked up before dragging is allowed, so a drag cannot begin
    // without them. BaseLeave takes each one off again; a handler added here needs its counterpart
    // there.
    squeezeTool->attachedDetectFunction = [this](Vec3 point) { return FindLine(point); };
    squeezeTool->detachEvent.Add(this, &LineState::OnToolDetached);
    squeezeTool->beginDragEvent.Add(this, &LineState::CloseGuide);
    squeezeTool->beginDragEvent.Add(this, &LineState::CloseShuxiangGuide);
    squeezeTool->SetAllowDrag(true);
    Common::PlaySoundEffect("Common:fly");
    CheckGuide();
    CheckShuxiangGuide();
    DrawPaintArea();
}

// An item change under way would hand dragging back to the bag after the step has gone.
template <class T>
Routine LineState<T>::LeaveState() {
    Tweens::Kill(swapTweenId);
    StepReport::End(StepId());
    co_await BaseLeave();
}

// Everything that reacts to the player is undone before the first wait, so nothing can start a new
// run while the tool flies out. The advert is asked for last, when the tool is hidden and its look
// is reset.
template <class T>
Routine LineState<T>::BaseLeave() {
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        menu->PushTool(nullptr);
    const bool back = StepReport::IsBack();
    StepReport::EndHaptic();
    DestroyHints();
    if (useDish)
        useDish->ResetSpeed();
    if (!squeezeTool)
        co_return;
    squeezeTool->SetAllowDrag(false);
    StopGeneration();
    squeezeTool->attachedDetectFunction = nullptr;
    squeezeTool->detachEvent.Remove(this, &LineState::OnToolDetached);
    squeezeTool->beginDragEvent.Remove(this, &LineState::CloseGuide);
    squeezeTool->beginDragEvent.Remove(this, &LineState::CloseShuxiangGuide);
    PlayerManager& players = GlobalManager::Instance().GetManager<PlayerManager>(true);
    if (PlayerDataAsset* record = players.playerData(); record && record->isGuide) {
        if (FingerTutorialGuide* finger = FingerTutorialGuide::Instance())
            finger->SetFingerState(false, "", Vec3(0.f), false, true);
        // Only a step left by its own end completes the guide. After going back home `isGuide`
        // stays set, so CheckGuide shows the finger again next time.
        if (!back) {
            record->isGuide = false;
            players.Save();
        }
    }
    if (IsHaveVerticalLine())
        if (FingerTutorialGuide* finger = FingerTutorialGuide::Instance()) {
            finger->SetFingerState(false, "", Vec3(0.f), false, true);
            finger->SetArrowState(false, Vec3(0.f));
        }
    co_await Tweens::LocalMove(squeezeTool->Object(), parkedPosition, flyTime);
    squeezeTool->Object().SetActive(false);
    squeezeTool->ResetToolAppearance();
    StepReport::AskForStepEndAdvert(levelDefine.Get(), step);
}

// Flies the tool out, changes its look while it is parked and flies it back in, with dragging off
// until it has landed. A second call kills the chain under way, so an earlier refresh that has not
// run yet never does; the later one takes its place.
template <class T>
void LineState<T>::SwapToolModel(std::function<void()> refreshLook) {
    Tweens::Kill(swapTweenId);
    if (!squeezeTool)
        return;
    squeezeTool->SetAllowDrag(false);
    SceneObject& tool = squeezeTool->Object();
    // Both calls test this reference first, so neither touches a state that has gone by the time
    // the chain reaches it.
    Ref<LineState> self = this;
    Tweens::Chain(*this)
        .Then(Tweens::LocalMove(tool, parkedPosition, swapOutTime))
        .ThenCall([self, refresh = std::move(refreshLook)] {
            Common::PlaySoundEffect("Common:fly");
            if (self)
                refresh();
        })
        .Then(Tweens::LocalMove(tool, Vec3(0.f), swapInTime))
        .ThenCall([self] {
            if (self && self->squeezeTool)
                self->squeezeTool->SetAllowDrag(true);
        })
        .WithId(swapTweenId);
}

// Above a third done right the guest is pleased with the step for good; the running faces follow the right and the
// wrong share.
template <class T>
void LineState<T>::ReactToGrowth(float accuracy) {
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    if (!menu)
        return;
    if (accuracy > niceShare)
        menu->PlayEmojiEffect(GameMenuViewModel::EmojiType::Nice, stepDefine);
    menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Nice, accuracy);
    // The wrong share is all that is drawn less what is drawn right: 0.5 in total with 0.3 right
    // gives 0.2.
    menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Bad, DrawTotalRatio() - accuracy);
}

// Takes back the next button, which NextGeneration shows again once enough has been covered anew.
template <class T>
void LineState<T>::ResetMenuForRestart() {
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    if (!menu)
        return;
    menu->RemoveStateStepList(stepDefine);
    menu->SetShowNextButton(false);
    menu->SetShowBackHomeButton(true);
    menu->SetShowRestartButton(true);
}

// A growth under way would go on with pieces that are gone, so it stops, and the bag lets go, first.
template <class T>
void LineState<T>::RestartState() {
    StopGeneration();
    // With the run already stopped, OnToolDetached finds nothing running and returns before it
    // counts lines, so letting go here cannot end the step.
    if (squeezeTool && squeezeTool->IsAttached())
        squeezeTool->Detach();
    finishedLines.assign(lineInfos.size(), false);
    totalFragmentLength = 0.f;
    lineFragments.clear();
    // The lines stay the same, so their target lengths are kept and only the drawn ones return to
    // zero.
    ClearDrawLength();
}

// Compares addresses, so a copy of a line is not found and gives -1. StartGeneration uses the
// index unchecked and needs a line of this step.
template <class T>
int LineState<T>::IndexOf(const LineInfo& line) const {
    for (size_t i = 0; i < lineInfos.size(); ++i)
        if (lineInfos[i].get() == &line)
            return static_cast<int>(i);
    return -1;
}

// An open line may be worked on only while its first point is turned toward -Z, the side on which
// FindLine places the touch. A closed line always passes. The cosine is 1 for a point straight in
// front and 0 for one at the side, so it must exceed the cosine of `frontAngle`.
template <class T>
bool LineState<T>::CheckLineInFront(const LineInfo& line) const {
    if (line.IsClosed() || line.pointList.empty())
        return true;
    SceneObject* parent = cakeRoot->Object().Parent();
    const Vec3 world = ToWorld(line.pointList.front());
    Vec3 local = parent ? parent->PointToLocal(world) : world;
    local.y = 0.f;
    if (parent)
        local -= Vec3(parent->Position().x, 0.f, parent->Position().z);
    // A point on the axis has no direction, and normalising it would divide by zero.
    if (glm::length(local) < 1e-6f)
        return true;
    const float cosine = glm::dot(glm::normalize(local), Vec3(0.f, 0.f, -1.f));
    return cosine > std::cos(glm::radians(frontAngle));
}

// A piece on a closed line can run past the total length, so a place before its start is tried one
// lap on. With a total of 10 and a piece from 8 to 12, place 1 counts as 11 and is covered, while
// 5 counts as 15 and is not.
template <class T>
bool LineState<T>::Covers(const T& fragment, float length) const {
    const float total = fragment.lineInfo->totalLength;
    const float measured = length < fragment.edgeStartLength() ? length + total : length;
    return measured <= fragment.edgeEndLength();
}

// Answers whether a run was started and is still going. Only x and y of the point matter; outside
// the cake's height or too far to the side it answers false at once. Repainting is tried first,
// then continuing a piece, then a new one. An empty optional means that a way found nothing to do
// and the next may try, while a value ends the search.
template <class T>
bool LineState<T>::FindLine(Vec3 checkPos) {
    const auto& profile = cakeRoot->Body().controlPositions;
    if (profile.empty() || checkPos.y < 0.f || checkPos.y > profile.back().y)
        return false;
    const float radius = CakeMeshGenerator::GetLerpRadius(checkPos.y, profile);
    if (radius <= 0.f || std::abs(checkPos.x) / radius > reachShare)
        return false;
    // Puts the touch on the front of the cake before converting it to the cake's own coordinates:
    // at x 3 and radius 5, z is -4.
    const Vec3 surface = ToCake({checkPos.x, checkPos.y, -std::sqrt(radius * radius - checkPos.x * checkPos.x)});
    // Each touch chooses its direction anew. The later steps set the flag where they grow
    // backward, and TryNewFragment relies on it being clear where it resumes a piece forward.
    for (const Ref<T>& fragment : lineFragments)
        if (fragment)
            fragment->negative = false;
    if (GameConfig::enableRepaint)
        if (const std::optional<bool> running = TryRepaint(surface))
            return *running;
    if (const std::optional<bool> running = TryContinue(surface))
        return *running;
    if (const std::optional<bool> running = TryNewFragment(surface))
        return *running;
    squeezeTool->Detach();
    return false;
}

// Looks for the nearest line that has a piece under the touch. The reach grows with the line's
// width at that place, so thick lines are easier to hit than thin ones.
template <class T>
std::optional<bool> LineState<T>::TryRepaint(Vec3 surface) {
    int bestLine = -1;
    float bestLength = 0.f;
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < lineInfos.size(); ++i) {
        const LineInfo& line = *lineInfos[i];
        if (!CheckLineInFront(line))
            continue;
        Vec3 snapped = surface;
        const float length = line.SnapToLine(snapped);
        const float distance = glm::distance(snapped, surface);
        if (distance > repaintReach * line.GetLerpWidth(length))
            continue;
        const auto under = std::find_if(lineFragments.begin(), lineFragments.end(), [&](const Ref<T>& fragment) {
            return fragment && fragment->lineInfo.get() == &line && Covers(*fragment, length);
        });
        if (under != lineFragments.end() && distance < bestDistance) {
            bestLine = static_cast<int>(i);
            bestLength = length;
            best = under->Get();
            bestDistance = distance;
        }
    }
    // Only the nearest piece is asked. If it refuses, no other is tried here, and FindLine goes on
    // to continuing a piece.
    if (!best || !best->CheckCanRepaint(bestLength))
        return std::nullopt;
    return StartRepaint(bestLine, *best, bestLength);
}

// Takes the first unfinished piece with an end near the touch, not the nearest one, and tries its
// end before its start. Only open lines grow backward from the start; a closed line comes round to
// it going forward.
template <class T>
std::optional<bool> LineState<T>::TryContinue(Vec3 surface) {
    for (const Ref<T>& fragment : lineFragments) {
        if (!fragment || fragment->finished || !CheckLineInFront(*fragment->lineInfo))
            continue;
        const LineInfo& line = *fragment->lineInfo;
        const float total = line.totalLength;
        // On a closed line the end is brought back into one lap before it is compared: with a
        // total of 10, an end at 12 becomes 2. An end that already lies at the line's own end is
        // not extended.
        float upper = fragment->edgeEndLength();
        if (line.IsClosed() && upper > total)
            upper -= total;
        if (glm::distance(surface, fragment->lineEndPosition()) < nearLine && upper < total - edgeTolerance) {
            fragment->negative = false;
            return StartGeneration(IndexOf(line), *fragment);
        }
        if (!line.IsClosed() && glm::distance(surface, fragment->lineStartPosition()) < nearLine &&
            fragment->edgeStartLength() > edgeTolerance) {
            fragment->negative = true;
            return StartGeneration(IndexOf(line), *fragment);
        }
    }
    return std::nullopt;
}

// Each unfinished line near the touch falls into one of three cases: close to an open line's
// start, close to its end, or anywhere else. Near the ends a short piece already there is resumed
// at once, without comparing the remaining lines. Otherwise the nearest candidate of all lines
// gets a new piece.
template <class T>
std::optional<bool> LineState<T>::TryNewFragment(Vec3 surface) {
    int bestLine = -1;
    float bestStart = 0.f;
    bool bestBackward = false;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < lineInfos.size(); ++i) {
        const LineInfo& line = *lineInfos[i];
        if (finishedLines[i] || !CheckLineInFront(line))
            continue;
        Vec3 snapped = surface;
        const float length = line.SnapToLine(snapped);
        const float distance = glm::distance(snapped, surface);
        if (distance > nearLine)
            continue;
        const float total = line.totalLength;
        const auto onLine = [&](const Ref<T>& fragment) { return fragment && fragment->lineInfo.get() == &line; };
        if (!line.IsClosed() && length < openStartShare * total) {
            bool startsAtZero = false;
            T* resume = nullptr;
            for (const Ref<T>& fragment : lineFragments) {
                if (!onLine(fragment))
                    continue;
                if (fragment->edgeStartLength() == 0.f) {
                    startsAtZero = true;
                    continue;
                }
                // Among short pieces near the start that do not begin at 0, the one ending lowest
                // is resumed.
                if (fragment->edgeEndLength() < openStartShare * total &&
                    (!resume || fragment->edgeEndLength() < resume->edgeEndLength()))
                    resume = fragment.Get();
            }
            if (resume)
                return StartGeneration(static_cast<int>(i), *resume);
            // The new piece begins at 0 and not at the touch, so no sliver before it stays
            // uncovered.
            if (!startsAtZero && distance < bestDistance) {
                bestLine = static_cast<int>(i);
                bestStart = 0.f;
                bestBackward = false;
                bestDistance = distance;
            }
            continue;
        }
        if (!line.IsClosed() && length > openEndShare * total) {
            bool endsAtEnd = false;
            T* resume = nullptr;
            for (const Ref<T>& fragment : lineFragments) {
                if (!onLine(fragment))
                    continue;
                if (fragment->edgeEndLength() == total) {
                    endsAtEnd = true;
                    continue;
                }
                // The mirror of the start: the piece that begins highest is resumed, and backward.
                if (fragment->edgeStartLength() > openEndShare * total &&
                    (!resume || fragment->edgeStartLength() > resume->edgeStartLength()))
                    resume = fragment.Get();
            }
            if (resume) {
                resume->negative = true;
                return StartGeneration(static_cast<int>(i), *resume);
            }
            // A new piece here begins at the very end and grows toward the start.
            if (distance < bestDistance && !endsAtEnd) {
                bestLine = static_cast<int>(i);
                bestStart = total;
                bestBackward = true;
                bestDistance = distance;
            }
            continue;
        }
        // Away from the ends a piece starts where the touch is, but only if no other piece covers
        // that place. It grows forward, and the stretch before it is left for another run.
        bool covered = false;
        for (const Ref<T>& fragment : lineFragments)
            covered |= onLine(fragment) && Covers(*fragment, length);
        if (!covered && distance < bestDistance) {
            bestLine = static_cast<int>(i);
            bestStart = length;
            bestBackward = false;
            bestDistance = distance;
        }
    }
    if (bestLine < 0)
        return std::nullopt;
    T* fragment = CreateLineFragment(bestLine, lineInfos[static_cast<size_t>(bestLine)], bestStart, bestBackward);
    if (!fragment)
        return std::nullopt;
    // The piece joins the list before its run starts, because CheckLineFinished adds up only the
    // pieces in that list.
    lineFragments.emplace_back(fragment);
    fragment->negative = bestBackward;
    return StartGeneration(bestLine, *fragment);
}

// Steepness is the height between the two ends over the length: a rise of 3 on a length of 4 is
// 0.75. A line whose ends are level counts as flat whatever it does between them.
template <class T>
bool LineState<T>::IsSteep(const LineInfo& line) const {
    if (line.pointList.empty() || line.totalLength <= 0.f)
        return false;
    return std::abs(line.pointList.back().y - line.pointList.front().y) / line.totalLength >= steepLine;
}

// Steep lines grow by time with the turntable at rest, the others by its turning. The answer is
// false when the run is already over on return. A backward piece needs `negative` set before this
// call.
template <class T>
bool LineState<T>::StartGeneration(int lineIndex, T& fragment) {
    const LineInfo& line = *lineInfos[static_cast<size_t>(lineIndex)];
    generation =
        StartRoutine(IsSteep(line) ? VerticalGeneration(lineIndex, &fragment) : RoundGeneration(lineIndex, &fragment));
    return generation.IsRunning();
}

template <class T>
bool LineState<T>::StartRepaint(int lineIndex, T& fragment, float length) {
    fragment.repaintStartLength = length;
    const LineInfo& line = *lineInfos[static_cast<size_t>(lineIndex)];
    generation = StartRoutine(IsSteep(line) ? VerticalPaintGeneration(lineIndex, &fragment, length)
                                            : RoundPaintGeneration(lineIndex, &fragment, length));
    return generation.IsRunning();
}

// The place of the head is fixed in the world at the start, and the turntable carries the line
// along beneath it. Each frame that fixed point is converted to the cake's coordinates and snapped
// to the line, which gives the new head.
template <class T>
Routine LineState<T>::RoundGeneration(int lineIndex, Ref<T> fragment) {
    const LineInfo& line = *lineInfos[static_cast<size_t>(lineIndex)];
    const float total = line.totalLength;
    const Vec3 start = ToWorld(Vec3(line.GetLerpTransform(fragment->endLength())[3]));
    useDish->SetSpeedWithRadius(Flat(start));
    while (true) {
        // Tested before each wait, so a line that is covered ends without another frame of growth.
        if (CheckLineFinished(lineIndex)) {
            fragment->finished = true;
            NextGeneration(lineIndex);
            co_return;
        }
        co_await NextFrame();
        // The piece can be gone after a wait, so the reference is tested before it is used again.
        if (!fragment)
            co_return;
        Vec3 point = ToCake(start);
        float length = line.SnapToLine(point);
        if (T* met = CheckContact(*fragment, length)) {
            ResolveContact(lineIndex, *fragment, *met);
            NextGeneration(lineIndex);
            co_return;
        }
        // The snapped place starts again at 0 after each lap, while the head runs on. With a total
        // of 10 and the head at 9.8, a snap to 0.1 becomes 10.1, an advance of 0.3. A snap
        // slightly behind the head, 9.7, becomes 19.7; that is more than half a lap ahead and is
        // ignored.
        const float head = fragment->endLength();
        if (length < head)
            length += total;
        if (length - head < 0.5f * total)
            GenerateTo(lineIndex, *fragment, length);
    }
}

// Moves the head by time, up or down as `negative` says. Clamping to 0 and to the total makes the
// last step land exactly on the line's end and lets the loop stop. Reaching that end finishes the
// piece, but the line only once its pieces together cover it.
template <class T>
Routine LineState<T>::VerticalGeneration(int lineIndex, Ref<T> fragment) {
    const float total = lineInfos[static_cast<size_t>(lineIndex)]->totalLength;
    useDish->rotateSpeed = 0.f;
    float current = fragment->endLength();
    while (fragment->negative ? current > 0.f : current < total) {
        co_await NextFrame();
        if (!fragment)
            co_return;
        current = fragment->negative ? std::max(current - Time::Delta() * verticalSpeed, 0.f)
                                     : std::min(current + Time::Delta() * verticalSpeed, total);
        if (T* met = CheckContact(*fragment, current)) {
            ResolveContact(lineIndex, *fragment, *met);
            NextGeneration(lineIndex);
            co_return;
        }
        GenerateTo(lineIndex, *fragment, current);
    }
    fragment->finished = true;
    NextGeneration(lineIndex);
}

// Follows the line beneath a fixed world point, as RoundGeneration does, but recolours the piece
// instead of lengthening it, for as long as the piece allows.
template <class T>
Routine LineState<T>::RoundPaintGeneration(int lineIndex, Ref<T> fragment, float length) {
    const LineInfo& line = *lineInfos[static_cast<size_t>(lineIndex)];
    const Vec3 start = ToWorld(Vec3(line.GetLerpTransform(length)[3]));
    useDish->SetSpeedWithRadius(Flat(start));
    // Repainting is marked as begun a little behind the touch. Where that would fall below 0, the
    // line's total length is taken instead.
    fragment->repaintStartLength = length - repaintBack < 0.f ? line.totalLength : length - repaintBack;
    while (fragment && fragment->CheckCanRepaint(length)) {
        Vec3 point = ToCake(start);
        length = line.SnapToLine(point);
        RepaintColor(lineIndex, *fragment, length);
        co_await NextFrame();
    }
    squeezeTool->Detach();
    EndRun();
}

// Recolours by time with the turntable at rest, always toward the line's end, until the piece
// refuses or the line is used up.
template <class T>
Routine LineState<T>::VerticalPaintGeneration(int lineIndex, Ref<T> fragment, float length) {
    const float total = lineInfos[static_cast<size_t>(lineIndex)]->totalLength;
    useDish->rotateSpeed = 0.f;
    fragment->repaintStartLength = length - repaintBack < 0.f ? total : length - repaintBack;
    while (fragment && fragment->CheckCanRepaint(length) && length < total) {
        RepaintColor(lineIndex, *fragment, length);
        co_await NextFrame();
        length += Time::Delta() * verticalSpeed;
    }
    // This run is closed before the search below, because FindLine may put a new run into
    // `generation`, which EndRun would then clear.
    EndRun();
    if (!squeezeTool->triggerPos || !FindLine(squeezeTool->triggerPos->Position()))
        squeezeTool->Detach();
}

// Lifts the tool, turns the cake until the given place of the line stands beneath it, lowers the
// tool there and starts the run. Without a piece it makes one at `startLength`; if none can be
// made, it stops without starting anything.
template <class T>
Routine LineState<T>::RotateToNextGeneration(int lineIndex, float startLength, Ref<T> fragment) {
    SceneObject& tool = squeezeTool->Object();
    co_await Tweens::Move(tool, tool.Position() + approachStep, approachTime);
    useDish->rotateSpeed = 0.f;
    const std::shared_ptr<LineInfo>& line = lineInfos[static_cast<size_t>(lineIndex)];
    const Vec3 linePoint = Vec3(line->GetLerpTransformIncludeSegment(startLength)[3]);
    const Vec3 toolPoint = ToCake(tool.Position());
    const Vec3 up = useDish->Object().Up();
    float angle = SignedAngle({linePoint.x, 0.f, linePoint.z}, {toolPoint.x, 0.f, toolPoint.z}, up);
    // A negative angle gets a full turn added, so the cake always turns the same way: -90 becomes
    // 270.
    if (angle < 0.f)
        angle += 360.f;
    SceneObject& cake = cakeRoot->Object();
    const Vec3 euler = cake.LocalEuler();
    const Tween turn = Tweens::Value(cake, euler.y, euler.y + angle, turnTime, [&cake, euler](float degrees) {
        cake.SetLocalEuler({euler.x, degrees, euler.z});
    });
    // Not waited for, so the tool changes its height while the cake is turning.
    Tweens::MoveAxis(tool, 1, ToWorld(linePoint).y, approachTime);
    co_await turn;
    co_await Tweens::Move(tool, ToWorld(linePoint), approachTime);
    if (!fragment) {
        fragment = CreateLineFragment(lineIndex, line, startLength, false);
        if (!fragment)
            co_return;
        lineFragments.emplace_back(fragment);
    }
    StartGeneration(lineIndex, *fragment);
}

// Goes by the type written in the definition and decides only about the upward guide. Which
// routine grows a line is decided by IsSteep from its points.
template <class T>
bool LineState<T>::IsHaveVerticalLine() const {
    return stepDefine && std::any_of(stepDefine->lines.begin(), stepDefine->lines.end(),
                                     [](const LineDefine& line) { return line.lineTpye == LineTpye::Vertical; });
}

template <class T>
bool LineState<T>::IsGuide() const {
    const PlayerDataAsset* record = GlobalManager::Instance().GetManager<PlayerManager>(true).playerData();
    return record && record->isGuide;
}

// Carries a point through the main camera's viewport into the interface camera's world, so that
// what the second camera draws there appears over the same spot on the screen. Without both
// cameras the point comes back unchanged.
template <class T>
Vec3 LineState<T>::ToInterface(Vec3 worldPoint) {
    const Camera* main = Camera::Main();
    const SceneObject* interface = World::Find(interfaceCameraName);
    const Camera* camera = interface ? interface->Get<Camera>() : nullptr;
    if (!main || !camera)
        return worldPoint;
    return camera->ViewportToWorldPoint(main->WorldToViewportPoint(worldPoint));
}

template <class T>
void LineState<T>::CheckGuide() {
    FingerTutorialGuide* finger = IsGuide() ? FingerTutorialGuide::Instance() : nullptr;
    if (!finger || !cakeRoot || !cakeRoot->GeneratedObject())
        return;
    finger->EnableMoveFinger(ToInterface(squeezeTool->Object().Position()),
                             ToInterface(cakeRoot->GeneratedObject()->Position()), guideDrags, guideInterval, 0.f,
                             guideStartOffset, Vec3(0.f));
}

// Hides the finger when a drag begins. The record's `isGuide` stays set until BaseLeave clears it.
template <class T>
void LineState<T>::CloseGuide() {
    if (!IsGuide())
        return;
    if (FingerTutorialGuide* finger = FingerTutorialGuide::Instance())
        finger->SetFingerState(false, "", Vec3(0.f), false, true);
}

// Unlike CheckGuide this asks nothing of the player's record, so it applies to every step with a
// vertical line. If the guide object, its two marks or the finger is missing, a warning is logged
// and the step goes on without it.
template <class T>
void LineState<T>::CheckShuxiangGuide() {
    if (!IsHaveVerticalLine())
        return;
    SceneObject* guide = World::Find(upwardGuideName);
    SceneObject* from = guide ? guide->Find("StartPos") : nullptr;
    SceneObject* to = guide ? guide->Find("EndPos") : nullptr;
    FingerTutorialGuide* finger = FingerTutorialGuide::Instance();
    if (!from || !to || !finger) {
        Log::Warning("{} needs \"{}\" with \"StartPos\" and \"EndPos\"", Object().name, upwardGuideName);
        return;
    }
    finger->EnableMoveFinger(ToInterface(from->Position()), ToInterface(to->Position()), guideDrags, guideInterval, 0.f,
                             upwardOffset, upwardOffset);
    finger->EnableShowArrow(arrowShowTime, guideInterval, 0.f);
}

template <class T>
void LineState<T>::CloseShuxiangGuide() {
    if (!IsHaveVerticalLine())
        return;
    if (FingerTutorialGuide* finger = FingerTutorialGuide::Instance()) {
        finger->SetFingerState(false, "", Vec3(0.f), false, true);
        finger->SetArrowState(false, Vec3(0.f));
    }
}

// Growing backward, a piece meets only one below it, once its head reaches that one's upper edge.
template <class T>
T* LineState<T>::CheckContact(const T& fragment, float targetLength) const {
    const float total = fragment.lineInfo->totalLength;
    for (const Ref<T>& other : lineFragments) {
        if (!other || other.Get() == &fragment || other->lineInfo != fragment.lineInfo)
            continue;
        if (fragment.negative) {
            if (other->edgeEndLength() <= fragment.edgeEndLength() && targetLength <= other->edgeEndLength())
                return other.Get();
            continue;
        }
        // A target before the other piece's start is compared one lap on. With a total of 10 and
        // another piece from 3 to 6, target 2 counts as 12 and is clear, while 3.1 is contact.
        // Against a piece from 9 to 12, target 1 counts as 11 and is contact.
        const float head = other->edgeStartLength() > targetLength ? targetLength + total : targetLength;
        if (head < other->edgeEndLength())
            return other.Get();
    }
    return nullptr;
}

// Grows the piece exactly up to its neighbour, closing the gap left since the last frame, so that
// the covered lengths can add up to the whole line. The two stay separate pieces, and the grown
// one is marked finished so that TryContinue passes over it.
template <class T>
void LineState<T>::ResolveContact(int lineIndex, T& baseFragment, T& contactFragment) {
    if (baseFragment.negative) {
        GenerateTo(lineIndex, baseFragment, contactFragment.edgeEndLength());
        baseFragment.finished = true;
        return;
    }
    const float total = baseFragment.lineInfo->totalLength;
    float target = contactFragment.startLength();
    // The neighbour's start is raised by whole laps until it is no longer behind the head: with a
    // total of 10, a head at 9.5 and a start at 0.5, the target is 10.5.
    while (target < baseFragment.endLength())
        target += total;
    GenerateTo(lineIndex, baseFragment, target);
    baseFragment.finished = true;
}

template <class T>
void LineState<T>::RemoveFragment(T& fragment) {
    std::erase_if(lineFragments, [&fragment](const Ref<T>& held) { return held.Get() == &fragment; });
}

// A finished line stays finished until SetupStep or RestartState resets it. The covered lengths
// are summed, not merged: pieces from 0 to 4 and from 4 to 10 make 10, so overlapping pieces would
// count twice. On the way it recounts `totalFragmentLength` over all lines, which NextGeneration
// compares for the next button.
template <class T>
bool LineState<T>::CheckLineFinished(int lineIndex) {
    if (finishedLines[static_cast<size_t>(lineIndex)])
        return true;
    const LineInfo* line = lineInfos[static_cast<size_t>(lineIndex)].get();
    float own = 0.f;
    totalFragmentLength = 0.f;
    for (const Ref<T>& fragment : lineFragments) {
        if (!fragment)
            continue;
        const float covered = fragment->edgeEndLength() - fragment->edgeStartLength();
        totalFragmentLength += covered;
        if (fragment->lineInfo.get() == line)
            own += covered;
    }
    if (own > line->totalLength - edgeTolerance)
        finishedLines[static_cast<size_t>(lineIndex)] = true;
    return finishedLines[static_cast<size_t>(lineIndex)];
}

template <class T>
void LineState<T>::NextGeneration(int lineIndex) {
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    if (menu && totalFragmentLength > showNextButtonLength)
        menu->SetShowNextButton(true);
    // The line just grown is checked first, so that its flag is up to date when all of them are
    // read.
    const bool all = CheckLineFinished(lineIndex) &&
                     std::all_of(finishedLines.begin(), finishedLines.end(), [](bool done) { return done; });
    squeezeTool->Detach();
    generation = {};
    EndGeneration();
    if (all)
        EnterGameState::NextStep(levelDefine, useDish, step);
}

// Shared by all ways in which a run ends, so the turntable gets its speed back and the sound stops
// each time.
template <class T>
void LineState<T>::EndGeneration() {
    if (useDish)
        useDish->ResetSpeed();
    Common::StopSoundEffect(creamSound);
}

template <class T>
void LineState<T>::StopGeneration() {
    if (generation.IsRunning())
        generation.Stop();
    EndRun();
}

// A finger lifted in the frame in which a piece reached its end stops the run before it could count the line, so the
// lines are counted here too, or a step with every line covered would never end.
template <class T>
void LineState<T>::OnToolDetached() {
    // Read before StopGeneration, which clears it. Without a run there is nothing new to count.
    const bool running = generation.IsRunning();
    StopGeneration();
    if (!running || lineInfos.empty())
        return;
    // CheckLineFinished stands left of the `&&`, so every line is counted even after one has
    // turned out unfinished.
    bool all = true;
    for (size_t i = 0; i < lineInfos.size(); ++i)
        all = CheckLineFinished(static_cast<int>(i)) && all;
    if (all)
        EnterGameState::NextStep(levelDefine, useDish, step);
}

template <class T>
void LineState<T>::EndRun() {
    generation = {};
    EndGeneration();
}

// A line prefers the step's item unless an entry of its definition names it; a later entry overrides an earlier one.
template <class T>
void LineState<T>::InitDrawTarget(const std::vector<std::shared_ptr<LineInfo>>& lines,
                                  const velmora::StepDefine& definition) {
    materialTargetLengthDic.clear();
    lineMaterialIndexDic.clear();
    // Every line gets the step's item first, and the entries below then replace it where they name
    // the line by definition and place.
    for (const auto& line : lines)
        lineMaterialIndexDic[line.get()] = definition.preferredIndex;
    for (size_t element = 0; element < definition.lines.size(); ++element)
        for (const LinePreferredIndex& entry : definition.lines[element].linePreferredIndex)
            for (const int index : entry.lineIndexes)
                for (const auto& line : lines)
                    if (line->elementIndex == static_cast<int>(element) && line->lineIndex == index)
                        lineMaterialIndexDic[line.get()] = entry.preferredIndex;
    // Lines that prefer the same item share one target: lengths 4 and 6 for one item make 10.
    for (const auto& line : lines)
        materialTargetLengthDic[lineMaterialIndexDic[line.get()]] += line->totalLength;
    ClearDrawLength();
}

// Gives every item with a target an entry at zero. UpdateDrawLineRatio ignores items without an
// entry, so these must exist before anything is drawn.
template <class T>
void LineState<T>::ClearDrawLength() {
    materialDrawLengthDic.clear();
    for (const auto& [item, length] : materialTargetLengthDic)
        materialDrawLengthDic[item] = 0.f;
    ratio = 0.f;
}

// Counts a length only if it was drawn with the item its line prefers; otherwise the ratio comes
// back unchanged. The ratio spans all items: 3 drawn rightly of a target of 10 gives 0.3.
template <class T>
float LineState<T>::UpdateDrawLineRatio(int materialIndex, float drawLength, const LineInfo& lineInfo) {
    const auto preferred = lineMaterialIndexDic.find(&lineInfo);
    if (!materialDrawLengthDic.contains(materialIndex) || preferred == lineMaterialIndexDic.end() ||
        preferred->second != materialIndex)
        return ratio;
    materialDrawLengthDic[materialIndex] += drawLength;
    float drawn = 0.f;
    float target = 0.f;
    for (const auto& [item, length] : materialDrawLengthDic)
        drawn += length;
    for (const auto& [item, length] : materialTargetLengthDic)
        target += length;
    // With no target length the old ratio stays, which avoids a division by zero.
    if (target != 0.f)
        ratio = drawn / target;
    return ratio;
}

// Shows one band around all lines together or one for each definition. The target shape must not
// be empty, because the band's limits are read from its first point.
template <class T>
void LineState<T>::DrawPaintArea() {
    if (!stepDefine->needShowPaintArea || !levelDefine || levelDefine->targetShape.empty())
        return;
    hintObjects.clear();
    if (stepDefine->isPainAreaOverAll) {
        DrawLineAreaOverAll();
        return;
    }
    for (const LineDefine& line : stepDefine->lines)
        DrawLineAreaSeparate(line);
}

// The band reaches half a decoration beyond the lines at both ends, and never above the target or below the base.
template <class T>
void LineState<T>::DrawLineAreaOverAll() {
    float top = 0.f;
    float bottom = std::numeric_limits<float>::max();
    float offset = 0.f;
    for (const LineDefine& line : stepDefine->lines) {
        // A line that starts at 1 and is 2 high, with decorations 0.5 high, reaches from 0.75 to
        // 3.25.
        top = std::max(top, line.startPos.y + line.height + line.objectHeight * 0.5f);
        bottom = std::min(bottom, line.startPos.y - line.objectHeight * 0.5f);
        offset = std::max(offset, line.surfaceOffset);
    }
    DrawBand(std::min(top, levelDefine->targetShape.front().y), std::max(bottom, 0.f), offset);
}

// Here `objectOffset` shifts both edges as well, and neither may go below the base.
template <class T>
void LineState<T>::DrawLineAreaSeparate(const LineDefine& line) {
    const float top = std::max(line.objectOffset + line.startPos.y + line.height + line.objectHeight * 0.5f, 0.f);
    const float bottom = std::max(line.objectOffset + line.startPos.y - line.objectHeight * 0.5f, 0.f);
    DrawBand(std::min(top, levelDefine->targetShape.front().y), bottom, std::max(line.surfaceOffset, 0.f));
}

// Expects the profile from the top down and gives the first point at or below the height: for
// heights 5, 3, 0 a height of 4 gives index 1. Below all points it gives the last.
template <class T>
int LineState<T>::GetTargetShapeCount(float height, std::span<const Vec2> targets) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].y <= height)
            return static_cast<int>(i);
    return static_cast<int>(targets.size()) - 1;
}

// The band's two sides follow the target profile; two half rings close it toward the camera.
template <class T>
void LineState<T>::DrawBand(float top, float bottom, float offset) {
    const std::vector<Vec2>& targets = levelDefine->targetShape;
    const float topRadius = offset + CakeMeshGenerator::GetLerpRadius(top, std::span<const Vec2>(targets));
    const float bottomRadius = offset + CakeMeshGenerator::GetLerpRadius(bottom, std::span<const Vec2>(targets));
    const int first = GetTargetShapeCount(top, targets);
    const int last = GetTargetShapeCount(bottom, targets);
    // Each side starts at the radius interpolated for the top edge, runs through the profile's
    // points and ends at the radius for the bottom edge.
    for (const float side : {-1.f, 1.f}) {
        std::vector<Vec3> points{{side * topRadius, top, 0.f}};
        for (int k = first; k <= last; ++k)
            points.emplace_back(side * (offset + targets[static_cast<size_t>(k)].x), targets[static_cast<size_t>(k)].y,
                                0.f);
        points.emplace_back(side * bottomRadius, bottom, 0.f);
        hintObjects.emplace_back(&HintOutline::Create(points, hintMaterial));
    }
    for (const auto& [height, radius] : {std::pair{bottom, bottomRadius}, std::pair{top, topRadius}}) {
        std::vector<Vec3> ring;
        // From 180 to 360 degrees the sine is zero or negative, which keeps the ring on the -Z
        // side. It begins at -radius and ends at +radius in x, where it meets the two sides.
        for (const float degrees : {180.f, 210.f, 225.f, 240.f, 270.f, 300.f, 315.f, 330.f, 360.f})
            ring.emplace_back(radius * std::cos(glm::radians(degrees)), height,
                              radius * std::sin(glm::radians(degrees)));
        hintObjects.emplace_back(&HintOutline::Create(ring, hintMaterial));
    }
}

// The outlines are objects of their own and do not go with the state, so they are destroyed one by
// one; those already gone are skipped.
template <class T>
void LineState<T>::DestroyHints() {
    for (const auto& hint : hintObjects)
        if (hint)
            hint->Destroy();
    hintObjects.clear();
}

// The members are defined in this source file, so each kind of piece needs its instantiation here;
// another kind without one would fail to link.
template class LineState<FreeLoftingGenerator>;
template class LineState<PlacementGenerator>;

} // namespace velmora
