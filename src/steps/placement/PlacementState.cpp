/*
 * Lays rows of decorations along the cake's lines, on top of the line drawing that LineState
 * provides. The base's line handling is served by CreateLineFragment, GenerateTo and RepaintColor,
 * which make a row, lengthen it and recolour it with the selected decoration. Rows on the same
 * line share one slot record, and the objects made in a step are remembered so that a restart can
 * remove them.
 */
#include "steps/placement/PlacementState.h"

#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/RegisterStepState.h"

#include <cmath>

namespace velmora {
namespace {

constexpr const char* placeSound = "P001:005";

[[maybe_unused]] const bool dispatched = RegisterStepState<PlacementState>(StepType::Placement);

} // namespace

void PlacementState::OnCreate() {
    LineState::OnCreate();
    // The generator asks for its material through this static hook, so it needs no reference to
    // the state.
    PlacementGenerator::currentPaintColor = &CurrentPaintColorOfState;
}

void PlacementState::OnDestroy() {
    // Clears the hook only while it still points here, so a function set by someone else is left
    // in place.
    if (PlacementGenerator::currentPaintColor == &CurrentPaintColorOfState)
        PlacementGenerator::currentPaintColor = nullptr;
    LineState::OnDestroy();
}

AssetRef<Material> PlacementState::CurrentPaintColorOfState(const LineInfo& lineInfo) {
    // A static function has no object, so the running state is looked up; without one the material
    // is null.
    const PlacementState* state = Game::GetState<PlacementState>();
    return state ? state->GetCurrentPaintColor(lineInfo) : nullptr;
}

AssetRef<Material> PlacementState::GetCurrentPaintColor(const LineInfo& lineInfo) const {
    return MaterialOf(lineInfo.lineIndex);
}

AssetRef<Material> PlacementState::MaterialOf(int lineIndex) const {
    return selectMaterialData ? selectMaterialData->GetMaterial(lineIndex) : nullptr;
}

void PlacementState::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) {
    LineState::SetupStep(std::move(level), dish, stepIndex);
    // The slot records belong to the previous step's lines, and line indices repeat from step to
    // step.
    linePlacementItems.clear();
}

Routine PlacementState::EnterState() {
    StepReport::Start(StepId());
    co_await NextFrame();
    // Only the list is emptied and the objects stay on the cake, so a restart removes this step's
    // rows and not those of earlier ones.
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
    if (stepDefine)
        currentIndex = IndexOfItem(selectMaterialData.Get());
}

void PlacementState::RefreshToolAppearance(int index) {
    if (squeezeTool && selectMaterialData)
        squeezeTool->SetToolAppearance(selectMaterialData->GetParticleColor(index), selectMaterialData->ModelTexture());
}

void PlacementState::OnSelectSelectableItem(const AssetRef<Asset>& item) {
    auto* decoration = dynamic_cast<PlacementDefineAsset*>(item.Get());
    // Choosing the decoration already in use does nothing, which spares a needless tool swap.
    if (!decoration || decoration == selectMaterialData.Get())
        return;
    selectMaterialData = decoration;
    ChangeToolModel();
    RefreshSelectCorrectState();
}

// After an item change the bag shows the new decoration's first colour step until a row is made.
void PlacementState::ChangeToolModel() {
    Ref<PlacementState> self = this;
    SwapToolModel([self] { self->RefreshToolAppearance(0); });
}

// Returns null without a body, a decoration or a prefab, before anything has been created.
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
    // The first row on a line makes the record and later rows on that line get the same one, so
    // they can see which slots are taken.
    std::shared_ptr<LinePlacementInfo>& slots = linePlacementItems[lineIndex];
    if (!slots)
        slots = std::make_shared<LinePlacementInfo>(lineInfo);
    // Start and end are both startLength, so the row begins empty and GenerateTo makes it grow.
    row.Init(lineInfo, startLength, startLength, stepDefine->objectPrefabs.front(), MaterialOf(lineIndex), slots,
             stepDefine->placementScale, negative);
    return &row;
}

void PlacementState::GenerateTo(int lineIndex, PlacementGenerator& row, float targetLength) {
    const float before = row.endLength();
    if (row.GenerateTo(targetLength, MaterialOf(lineIndex)) > 0)
        Common::PlaySoundEffect(placeSound);
    const Vec3 head = cakeRoot->GeneratedObject()->PointToWorld(row.headPosition());
    // The head can be NaN; the tool then stays where it is.
    if (squeezeTool && !std::isnan(head.x))
        squeezeTool->Object().SetPosition(head);
    // The absolute value counts growth either way: an end moving from 2.0 to 1.7 adds 0.3, just as
    // one moving to 2.3 does.
    ReactToGrowth(UpdateDrawLineRatio(currentIndex, std::abs(row.endLength() - before), *row.lineInfo));
}

// Adds nothing to the drawn ratio, since the row gets no longer. The tool follows the line itself,
// whose position is the matrix's fourth column.
void PlacementState::RepaintColor(int lineIndex, PlacementGenerator& row, float targetLength) {
    row.RepaintColor(targetLength, MaterialOf(lineIndex));
    if (squeezeTool)
        squeezeTool->Object().SetPosition(cakeRoot->GeneratedObject()->PointToWorld(
            Vec3(row.lineInfo->GetLerpTransformIncludeSegment(targetLength)[3])));
}

void PlacementState::RestartState() {
    StepReport::Restart(StepId());
    LineState::RestartState();
    // A reference may be empty if its object has already gone, hence the test. The slot records
    // are dropped too, or new rows would find slots of destroyed items.
    for (const auto& object : placementCreateObjList)
        if (object)
            object->Destroy();
    placementCreateObjList.clear();
    linePlacementItems.clear();
    ResetMenuForRestart();
}

VELMORA_COMPONENT(PlacementState);

} // namespace velmora
