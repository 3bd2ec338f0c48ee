/*
 * Pipes cream onto the cake as swept tubes, one object per line fragment, in the look of the
 * selected cream. Entering picks the first item, and a later pick changes the tool's look and the
 * index that progress is counted under. A fragment starts at no length in CreateLineFragment,
 * GenerateTo lengthens it and reports the growth, and ResolveContact merges two that meet. The
 * line shown last sets the tool's colour, and the list of created objects lets a restart remove
 * the step's cream.
 */
#include "steps/squeeze/SqueezeState.h"

#include "engine/core/Log.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/RegisterStepState.h"

namespace velmora {
namespace {

constexpr const char* creamSound = "P001:004";

// Initialising this constant registers the state for its step type; nothing reads the value
// afterwards.
[[maybe_unused]] const bool dispatched = RegisterStepState<SqueezeState>(StepType::Squeeze);

} // namespace

Routine SqueezeState::EnterState() {
    StepReport::Start(StepId());
    co_await NextFrame();
    // The list is emptied without destroying its objects, so cream from an earlier step stays on
    // the cake and a restart removes only what was piped since this entry.
    squeezeStateCreateObjList.clear();
    const auto* items = SelectableItems();
    // No items, or a first item of another type, leaves the selection null; CreateLineFragment
    // then returns null and no cream is made.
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

// Has to run after each change of selection, because GenerateTo passes this index on with the
// growth it reports.
void SqueezeState::RefreshSelectCorrectState() {
    if (stepDefine)
        selectIndex = IndexOfItem(selectMaterialData.Get());
}

void SqueezeState::RefreshToolAppearance() {
    if (squeezeTool && selectMaterialData)
        squeezeTool->SetToolAppearance(selectMaterialData->GetParticleColor(currentIndex),
                                       selectMaterialData->ModelTexture());
}

// The early return spares the tool a refresh on every growth step of the same line.
void SqueezeState::ShowLine(int lineIndex) {
    if (lineIndex == currentIndex)
        return;
    currentIndex = lineIndex;
    RefreshToolAppearance();
}

const Gradient* SqueezeState::GradientOf(int lineIndex) const {
    return selectMaterialData ? selectMaterialData->GetSectionGradient(lineIndex) : nullptr;
}

const Gradient* SqueezeState::GetCurrentPaintColor(const LineInfo& lineInfo) const {
    return GradientOf(lineInfo.lineIndex);
}

// Picking the cream already in use does nothing, so the tool is not swapped for the same look.
void SqueezeState::OnSelectSelectableItem(const AssetRef<Asset>& item) {
    auto* cream = dynamic_cast<SqueezeDefineAsset*>(item.Get());
    if (!cream || cream == selectMaterialData.Get())
        return;
    selectMaterialData = cream;
    ChangeToolModel();
    RefreshSelectCorrectState();
}

void SqueezeState::ChangeToolModel() {
    // The callback reads the selection when it runs, not when the swap was asked for, so the tool
    // takes on the latest pick.
    Ref<SqueezeState> self = this;
    SwapToolModel([self] { self->RefreshToolAppearance(); });
}

// Each line takes the colour step of its own place among the step's lines, as the finished cake shows it.
FreeLoftingGenerator* SqueezeState::CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo,
                                                       float startLength, bool negative) {
    SceneObject* body = cakeRoot ? cakeRoot->GeneratedObject() : nullptr;
    if (!body || !selectMaterialData || !stepDefine->sectionDefineAsset || !stepDefine->sectionDefineAsset->CanSweep())
        return nullptr;
    ShowLine(lineIndex);
    SceneObject& object = SceneObject::Create("Lofting" + std::to_string(lineIndex), body);
    object.ResetLocalPose();
    // Listed as soon as it exists, so that RestartState can find the object even if the fragment
    // never grows.
    squeezeStateCreateObjList.emplace_back(&object);
    auto& tube = object.Add<FreeLoftingGenerator>();
    const SqueezeDefineAsset& cream = *selectMaterialData;
    // Start and end are both startLength, so the tube has no length until GenerateTo moves its
    // end.
    tube.Init(lineInfo, stepDefine->sectionDefineAsset, startLength, startLength, cream.mainMaiteral,
              cream.colorfulType, GradientOf(lineIndex), cream.segmentColorCoef, negative);
    return &tube;
}

void SqueezeState::GenerateTo(int lineIndex, FreeLoftingGenerator& tube, float targetLength) {
    if (!selectMaterialData)
        return;
    ShowLine(lineIndex);
    const SqueezeDefineAsset& cream = *selectMaterialData;
    const float before = tube.endLength();
    tube.GenerateTo(targetLength, GradientOf(lineIndex), cream.colorfulType, cream.segmentColorCoef);
    // The head position is local to the generated cake body, so it is turned into world space
    // before the tool is placed there.
    if (squeezeTool)
        squeezeTool->Object().SetPosition(cakeRoot->GeneratedObject()->PointToWorld(tube.headPosition()));
    // The absolute difference counts growth in either direction along the line: an end going from
    // 2.0 to 1.7 adds 0.3, just as one going from 2.0 to 2.3 does.
    ReactToGrowth(UpdateDrawLineRatio(selectIndex, std::abs(tube.endLength() - before), *tube.lineInfo));
    Common::PlaySoundEffect(creamSound);
}

void SqueezeState::ResolveContact(int /*lineIndex*/, FreeLoftingGenerator& baseFragment,
                                  FreeLoftingGenerator& contactFragment) {
    // The contact fragment's cream is merged first, then the fragment is dropped from the
    // bookkeeping, and only then is its object destroyed, since both earlier calls still use it.
    baseFragment.Combine(contactFragment);
    RemoveFragment(contactFragment);
    contactFragment.Object().Destroy();
}

// A cream tube never allows a repaint, so play never comes here.
void SqueezeState::RepaintColor(int lineIndex, FreeLoftingGenerator& tube, float corveredLength) {
    ShowLine(lineIndex);
    tube.RepaintColor(corveredLength, GradientOf(lineIndex));
    if (squeezeTool)
        squeezeTool->Object().SetPosition(cakeRoot->GeneratedObject()->PointToWorld(
            Vec3(tube.lineInfo->GetLerpTransformIncludeSegment(corveredLength)[3])));
    Common::PlaySoundEffect(creamSound);
}

void SqueezeState::RestartState() {
    StepReport::Restart(StepId());
    LineState::RestartState();
    // Fragments merged away in ResolveContact are destroyed but stay in this list, so each
    // reference is tested before use.
    for (const auto& object : squeezeStateCreateObjList)
        if (object)
            object->Destroy();
    squeezeStateCreateObjList.clear();
    ResetMenuForRestart();
}

VELMORA_COMPONENT(SqueezeState);

} // namespace velmora
