#include "steps/squeeze/SqueezeState.h"

#include "engine/core/Log.h"
#include "engine/scene/Tweens.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {
namespace {

constexpr const char* swapTweenId = "ReplaceToolModel";
constexpr Vec3 swapOutPosition{5.f, 0.f, 0.f};

BaseGameState* DispatchSqueeze(const AssetRef<LevelDefineAsset>& level, const Ref<DishRoot>& dish, int step) {
    SqueezeState* state = Game::SwitchState<SqueezeState>();
    if (state)
        state->SetupStep(level, dish, step);
    return state;
}

[[maybe_unused]] const bool dispatched = (EnterGameState::RegisterStep(StepType::Squeeze, &DispatchSqueeze), true);

} // namespace

Routine SqueezeState::EnterState() {
    BrightcaskHelper::LevelStepStart(StepId());
    co_await NextFrame();
    squeezeStateCreateObjList.clear();
    const auto* items = SelectableItems();
    selectMaterialData = items && !items->empty() ? dynamic_cast<SqueezeDefineAsset*>(items->front().Get()) : nullptr;
    RefreshSelectCorrectState();
    currentIndex = 0;
    RefreshToolAppearance();
    // Without its cross-section the cream has no shape to sweep, so the bag pipes nothing.
    if (stepDefine && !(stepDefine->sectionDefineAsset && stepDefine->sectionDefineAsset->CanSweep()) && levelDefine)
        Log::Error("{}: a cream step has no sectionDefineAsset of two points, so it pipes no cream", levelDefine->name);
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        menu->PushTool(this);
    co_await BaseEnter();
}

void SqueezeState::RefreshSelectCorrectState() {
    selectIndex = -1;
    const auto* items = SelectableItems();
    if (!items)
        return;
    for (size_t i = 0; i < items->size(); ++i)
        if ((*items)[i].Get() == selectMaterialData.Get()) {
            selectIndex = static_cast<int>(i);
            return;
        }
}

void SqueezeState::RefreshToolAppearance() {
    if (squeezeTool && selectMaterialData)
        squeezeTool->SetToolAppearance(selectMaterialData->GetParticleColor(currentIndex),
                                       selectMaterialData->ModelTexture());
}

void SqueezeState::ShowLine(int lineIndex) {
    if (lineIndex == currentIndex)
        return;
    currentIndex = lineIndex;
    RefreshToolAppearance();
}

void SqueezeState::OnSelectSelectableItem(const AssetRef<Asset>& item) {
    auto* cream = dynamic_cast<SqueezeDefineAsset*>(item.Get());
    if (!cream || cream == selectMaterialData.Get())
        return;
    selectMaterialData = cream;
    ChangeToolModel();
    RefreshSelectCorrectState();
}

void SqueezeState::ChangeToolModel() {
    Tweens::Kill(swapTweenId);
    if (!squeezeTool)
        return;
    squeezeTool->SetAllowDrag(false);
    SceneObject& tool = squeezeTool->Object();
    Ref<SqueezeState> self = this;
    Tweens::Chain(*this)
        .Then(Tweens::LocalMove(tool, swapOutPosition, swapOutTime))
        .ThenCall([self] {
            Common::PlaySoundEffect("Common:fly");
            if (self)
                self->RefreshToolAppearance();
        })
        .Then(Tweens::LocalMove(tool, Vec3(0.f), swapInTime))
        .ThenCall([self] {
            if (self && self->squeezeTool)
                self->squeezeTool->SetAllowDrag(true);
        })
        .WithId(swapTweenId);
}

FreeLoftingGenerator* SqueezeState::CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo,
                                                       float startLength, bool negative) {
    SceneObject* body = cakeRoot ? cakeRoot->GeneratedObject() : nullptr;
    if (!body || !selectMaterialData || !stepDefine->sectionDefineAsset || !stepDefine->sectionDefineAsset->CanSweep())
        return nullptr;
    ShowLine(lineIndex);
    SceneObject& object = SceneObject::Create("Lofting" + std::to_string(lineIndex), body);
    object.ResetLocalPose();
    squeezeStateCreateObjList.emplace_back(&object);
    auto& tube = object.Add<FreeLoftingGenerator>();
    const SqueezeDefineAsset& cream = *selectMaterialData;
    tube.Init(lineInfo, stepDefine->sectionDefineAsset, startLength, startLength, cream.mainMaiteral,
              cream.colorfulType, cream.GetSectionGradient(lineInfo->lineIndex), cream.segmentColorCoef, negative);
    return &tube;
}

void SqueezeState::GenerateTo(int lineIndex, FreeLoftingGenerator& tube, float targetLength) {
    if (!selectMaterialData)
        return;
    ShowLine(lineIndex);
    const SqueezeDefineAsset& cream = *selectMaterialData;
    const float before = tube.endLength();
    tube.GenerateTo(targetLength, cream.GetSectionGradient(tube.lineInfo->lineIndex), cream.colorfulType,
                    cream.segmentColorCoef);
    if (squeezeTool)
        squeezeTool->Object().SetPosition(cakeRoot->GeneratedObject()->PointToWorld(tube.headPosition()));
    const float right = UpdateDrawLineRatio(selectIndex, std::abs(tube.endLength() - before), *tube.lineInfo);
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance()) {
        if (right > faceRatio)
            menu->PlayEmojiEffect(GameMenuViewModel::EmojiType::Nice, stepDefine);
        menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Nice, right);
        menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Bad, DrawTotalRatio() - right);
    }
    Common::PlaySoundEffect("P001:004");
}

void SqueezeState::ResolveContact(int /*lineIndex*/, FreeLoftingGenerator& baseFragment,
                                  FreeLoftingGenerator& contactFragment) {
    baseFragment.Combine(contactFragment);
    RemoveFragment(contactFragment);
    contactFragment.Object().Destroy();
}

// An item change under way would hand dragging back to the bag after the step has gone.
Routine SqueezeState::LeaveState() {
    Tweens::Kill(swapTweenId);
    BrightcaskHelper::LevelStepEnd(StepId(), IsBack() ? BrightcaskHelper::LevelStepEndType::ExitGame
                                                      : BrightcaskHelper::LevelStepEndType::FinishGame);
    co_await BaseLeave();
}

void SqueezeState::RestartState() {
    BrightcaskHelper::LevelStepEnd(StepId(), BrightcaskHelper::LevelStepEndType::RestartGame);
    BrightcaskHelper::LevelStepStart(StepId());
    LineState::RestartState();
    for (const auto& object : squeezeStateCreateObjList)
        if (object)
            object->Destroy();
    squeezeStateCreateObjList.clear();
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance()) {
        menu->RemoveStateStepList(stepDefine);
        menu->SetShowNextButton(false);
        menu->SetShowBackHomeButton(true);
        menu->SetShowRestartButton(true);
    }
}

VELMORA_COMPONENT(SqueezeState);

} // namespace velmora
