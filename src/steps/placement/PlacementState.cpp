#include "steps/placement/PlacementState.h"

#include "engine/scene/Tweens.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "services/tracking/BrightcaskHelper.h"

#include <cmath>

namespace velmora {
namespace {

constexpr const char* swapTweenId = "ReplaceToolModel";
constexpr const char* placeSound = "P001:005";
constexpr Vec3 swapOutPosition{5.f, 0.f, 0.f};

BaseGameState* DispatchPlacement(const AssetRef<LevelDefineAsset>& level, const Ref<DishRoot>& dish, int step) {
    PlacementState* state = Game::SwitchState<PlacementState>();
    if (state)
        state->SetupStep(level, dish, step);
    return state;
}

[[maybe_unused]] const bool dispatched = (EnterGameState::RegisterStep(StepType::Placement, &DispatchPlacement), true);

} // namespace

void PlacementState::OnCreate() {
    LineState::OnCreate();
    PlacementGenerator::currentPaintColor = &CurrentPaintColorOfState;
}

void PlacementState::OnDestroy() {
    if (PlacementGenerator::currentPaintColor == &CurrentPaintColorOfState)
        PlacementGenerator::currentPaintColor = nullptr;
    LineState::OnDestroy();
}

AssetRef<Material> PlacementState::CurrentPaintColorOfState(const LineInfo& lineInfo) {
    const PlacementState* state = Game::GetState<PlacementState>();
    return state ? state->GetCurrentPaintColor(lineInfo) : nullptr;
}

AssetRef<Material> PlacementState::GetCurrentPaintColor(const LineInfo& lineInfo) const {
    return selectMaterialData ? selectMaterialData->GetMaterial(lineInfo.lineIndex) : nullptr;
}

AssetRef<Material> PlacementState::MaterialOf(int lineIndex) const {
    return selectMaterialData ? selectMaterialData->GetMaterial(lineIndex) : nullptr;
}

void PlacementState::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) {
    LineState::SetupStep(std::move(level), dish, stepIndex);
    linePlacementItems.clear();
}

Routine PlacementState::EnterState() {
    BrightcaskHelper::LevelStepStart(StepId());
    co_await NextFrame();
    placementCreateObjList.clear();
    const auto* items = SelectableItems();
    selectMaterialData = items && !items->empty() ? dynamic_cast<PlacementDefineAsset*>(items->front().Get()) : nullptr;
    RefreshSelectCorrectState();
    RefreshToolAppearance(0);
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        menu->PushTool(this);
    co_await BaseEnter();
}

void PlacementState::RefreshSelectCorrectState() {
    if (!stepDefine)
        return;
    currentIndex = -1;
    const auto* items = SelectableItems();
    if (!items)
        return;
    for (size_t i = 0; i < items->size(); ++i)
        if ((*items)[i].Get() == selectMaterialData.Get()) {
            currentIndex = static_cast<int>(i);
            return;
        }
}

void PlacementState::RefreshToolAppearance(int index) {
    if (squeezeTool && selectMaterialData)
        squeezeTool->SetToolAppearance(selectMaterialData->GetParticleColor(index), selectMaterialData->ModelTexture());
}

void PlacementState::OnSelectSelectableItem(const AssetRef<Asset>& item) {
    auto* decoration = dynamic_cast<PlacementDefineAsset*>(item.Get());
    if (!decoration || decoration == selectMaterialData.Get())
        return;
    selectMaterialData = decoration;
    ChangeToolModel();
    RefreshSelectCorrectState();
}

void PlacementState::ChangeToolModel() {
    Tweens::Kill(swapTweenId);
    if (!squeezeTool)
        return;
    squeezeTool->SetAllowDrag(false);
    SceneObject& tool = squeezeTool->Object();
    Ref<PlacementState> self = this;
    Tweens::Chain(*this)
        .Then(Tweens::LocalMove(tool, swapOutPosition, swapOutTime))
        .ThenCall([self] {
            Common::PlaySoundEffect("Common:fly");
            if (self)
                self->RefreshToolAppearance(0);
        })
        .Then(Tweens::LocalMove(tool, Vec3(0.f), swapInTime))
        .ThenCall([self] {
            if (self && self->squeezeTool)
                self->squeezeTool->SetAllowDrag(true);
        })
        .WithId(swapTweenId);
}

PlacementGenerator* PlacementState::CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo,
                                                       float startLength, bool negative) {
    SceneObject* body = cakeRoot ? cakeRoot->GeneratedObject() : nullptr;
    if (!body || !selectMaterialData || stepDefine->objectPrefabs.empty())
        return nullptr;
    RefreshToolAppearance(lineIndex);
    SceneObject& object = SceneObject::Create("Placement" + std::to_string(lineIndex), body);
    object.ResetLocalPose();
    placementCreateObjList.emplace_back(&object);
    auto& row = object.Add<PlacementGenerator>();
    std::shared_ptr<LinePlacementInfo>& slots = linePlacementItems[lineIndex];
    if (!slots)
        slots = std::make_shared<LinePlacementInfo>(lineInfo);
    row.Init(lineInfo, startLength, startLength, stepDefine->objectPrefabs.front(), MaterialOf(lineIndex), slots,
             stepDefine->placementScale, negative);
    return &row;
}

void PlacementState::GenerateTo(int lineIndex, PlacementGenerator& row, float targetLength) {
    const float before = row.endLength();
    if (row.GenerateTo(targetLength, MaterialOf(lineIndex)) > 0)
        Common::PlaySoundEffect(placeSound);
    const Vec3 head = cakeRoot->GeneratedObject()->PointToWorld(row.headPosition());
    if (squeezeTool && !std::isnan(head.x))
        squeezeTool->Object().SetPosition(head);
    const float right = UpdateDrawLineRatio(currentIndex, std::abs(row.endLength() - before), *row.lineInfo);
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance()) {
        if (right > faceRatio)
            menu->PlayEmojiEffect(GameMenuViewModel::EmojiType::Nice, stepDefine);
        menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Nice, right);
        menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Bad, DrawTotalRatio() - right);
    }
}

void PlacementState::RepaintColor(int lineIndex, PlacementGenerator& row, float targetLength) {
    row.RepaintColor(targetLength, MaterialOf(lineIndex));
    if (squeezeTool)
        squeezeTool->Object().SetPosition(cakeRoot->GeneratedObject()->PointToWorld(
            Vec3(row.lineInfo->GetLerpTransformIncludeSegment(targetLength)[3])));
}

// An item change under way would hand dragging back to the bag after the step has gone.
Routine PlacementState::LeaveState() {
    Tweens::Kill(swapTweenId);
    BrightcaskHelper::LevelStepEnd(StepId(), IsBack() ? BrightcaskHelper::LevelStepEndType::ExitGame
                                                      : BrightcaskHelper::LevelStepEndType::FinishGame);
    co_await BaseLeave();
}

void PlacementState::RestartState() {
    BrightcaskHelper::LevelStepEnd(StepId(), BrightcaskHelper::LevelStepEndType::RestartGame);
    BrightcaskHelper::LevelStepStart(StepId());
    LineState::RestartState();
    for (const auto& object : placementCreateObjList)
        if (object)
            object->Destroy();
    placementCreateObjList.clear();
    linePlacementItems.clear();
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance()) {
        menu->RemoveStateStepList(stepDefine);
        menu->SetShowNextButton(false);
        menu->SetShowBackHomeButton(true);
        menu->SetShowRestartButton(true);
    }
}

VELMORA_COMPONENT(PlacementState);

} // namespace velmora
