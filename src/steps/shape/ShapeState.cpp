/*
 * Runs the cutting step from entry to exit: the knife slides in from its parked position, receives
 * the cake and the target outline, and reports back through its completion event. That report
 * parks the knife and asks for the next step, while leaving parks it as well for a player who
 * moves on earlier. SetupStep has to run first, because the entry, the outlines and the reports
 * read the level, dish and index it stores.
 */
#include "steps/shape/ShapeState.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tweens.h"
#include "flow/game/EnterGameState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/helpers/GameUtil.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/HintOutline.h"
#include "steps/RegisterStepState.h"
#include "steps/StepReport.h"

namespace velmora {
namespace {

constexpr const char* crumbColorProperty = "Color_CFA10D11";

// Only the call matters: initialising this constant registers the class for shape steps, and the
// value is not read.
[[maybe_unused]] const bool dispatched = RegisterStepState<ShapeState>(StepType::Shape);

} // namespace

void ShapeState::Describe(Fields& fields) {
    fields("shapeTool", shapeTool);
    fields("hintMaterial", hintMaterial);
}

void ShapeState::OnCreate() {
    dataManager = &GlobalManager::Instance().GetManager<DataManager>(true);
}

// Null means no level or an index outside its list: with three steps, 0 to 2 are accepted and 3
// gives null. The pointer leads into the level's own vector, so it must not outlive that level.
const StepDefine* ShapeState::StepDefine() const {
    if (!levelDefine || step < 0 || step >= static_cast<int>(levelDefine->steps.size()))
        return nullptr;
    return &levelDefine->steps[static_cast<size_t>(step)];
}

std::string ShapeState::StepId() const {
    return StepReport::StepId(step, "_Shape");
}

void ShapeState::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) {
    levelDefine = std::move(level);
    useDish = dish;
    step = stepIndex;
    if (shapeTool && shapeTool->dragParticle && levelDefine && levelDefine->cakeMateial)
        GameUtil::SetParticleColor(*shapeTool->dragParticle, levelDefine->cakeMateial->GetColor(crumbColorProperty));
}

Routine ShapeState::EnterState() {
    StepReport::Start(StepId());
    if (!shapeTool)
        co_return;
    SceneObject& knife = shapeTool->Object();
    knife.SetLocalPosition(parkedPosition);
    knife.SetActive(true);
    Common::PlaySoundEffect("Common:fly");
    co_await Tweens::LocalMove(knife, Vec3(0.f), flyTime);
    shapeTool->targetCake = useDish ? useDish->cakeRoot : nullptr;
    // Subscribing and allowing the drag wait for the flight to end, so input cannot pull at a
    // knife that the tween is still moving.
    shapeTool->complateEvent.Add(this, &ShapeState::OnShapeComplate);
    shapeTool->SetAllowDrag(true);
    shapeTool->targetShape = levelDefine ? levelDefine->targetShape : std::vector<Vec2>{};
    shapeTool->targetState = this;
    DrawOutlines();
}

// The target's silhouette on both sides of the axis, standing in the world where the cake's axis is.
void ShapeState::DrawOutlines() {
    DestroyOutlines();
    if (!levelDefine || levelDefine->targetShape.empty())
        return;
    for (const float side : {-1.f, 1.f}) {
        std::vector<Vec3> points;
        for (const Vec2& point : levelDefine->targetShape)
            points.emplace_back(side * point.x, point.y, 0.f);
        // The last segment's direction needs two points. If they are (0.5, 0.2) and (0.5, 0), the
        // direction is straight down and the end moves to (0.5, -0.1).
        if (points.size() >= 2) {
            const Vec3 last = points.back();
            points.back() = last + glm::normalize(last - points[points.size() - 2]) * outlineOverhang;
        }
        hintObjects.emplace_back(&HintOutline::Create(points, hintMaterial));
    }
}

void ShapeState::DestroyOutlines() {
    for (const auto& outline : hintObjects)
        if (outline)
            outline->Destroy();
    hintObjects.clear();
}

void ShapeState::OnShapeComplate() {
    // Unsubscribing before the routine starts keeps a repeated report from running the ending
    // twice.
    if (shapeTool)
        shapeTool->complateEvent.Remove(this, &ShapeState::OnShapeComplate);
    StartRoutine(ShapeComplate());
}

Routine ShapeState::ShapeComplate() {
    DestroyOutlines();
    shapeTool->SetAllowDrag(false);
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance()) {
        menu->SetShowNextButton(false);
        menu->SetShowBackHomeButton(false);
        menu->SetShowRestartButton(false);
    }
    co_await Seconds(completePause);
    co_await Tweens::LocalMove(shapeTool->Object(), parkedPosition, flyTime);
    shapeTool->Object().SetActive(false);
    shapeTool->ResetToolState();
    EnterGameState::NextStep(levelDefine, useDish, step);
}

Routine ShapeState::LeaveState() {
    StepReport::EndHaptic();
    StepReport::End(StepId());
    DestroyOutlines();
    if (shapeTool) {
        shapeTool->SetAllowDrag(false);
        // A player who leaves before the cut is complete still has the handler subscribed, so it
        // is taken off here too.
        shapeTool->complateEvent.Remove(this, &ShapeState::OnShapeComplate);
        co_await Tweens::LocalMove(shapeTool->Object(), parkedPosition, flyTime);
    }
    StepReport::AskForStepEndAdvert(levelDefine.Get(), step);
}

// The knife and its outlines stay; only the body is built again from its starting outline.
void ShapeState::RestartState() {
    StepReport::Restart(StepId());
    // Next was earned by cuts that are now undone; further dragging offers it again.
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        menu->SetShowNextButton(false);
    if (useDish)
        useDish->StartRoutine(
            useDish->GenerateCakeAt(dataManager->GetLevel(dataManager->CurrentLevelKey()), 0.f, false));
}

VELMORA_COMPONENT(ShapeState);

} // namespace velmora
