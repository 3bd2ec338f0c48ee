/*
 * Runs the paint step by drawing spray into two persistent layers that the cake body's materials
 * show, and by measuring how much of the cake is covered. SetupStep has to run first: it makes or
 * reuses the layers, binds them to the body and builds the coverage calculator the rest relies on.
 * EnterState then brings in the can, whose ray hits arrive at PaintColor, which draws, measures
 * and checks whether the step is finished. The selected paint drives the drawing, the measuring
 * and the can's look, so a change of item goes through one selection path. RestartState puts the
 * layers back to the snapshots taken at set-up.
 */
#include "steps/paint/ProjectorPaintState.h"

#include "cake/body/FinishedCakeReplay.h"
#include "cake/paint/PaintCommon.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tweens.h"
#include "flow/game/EnterGameState.h"
#include "flow/settings/GameConfig.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/RegisterStepState.h"
#include "steps/StepReport.h"

namespace velmora {
namespace {

// Switched on for the paint pass when the colour has a texture and off for a flat colour; the
// sparkle pass keeps it off.
constexpr const char* customColorKeyword = "USE_CUSTOMCOLORTEX";
/// A hit this close below the top's height is on the flat top.
constexpr float topTolerance = 0.001f;

// The bool exists so that its initialiser runs at program start and ties the Paint step type to
// this class.
[[maybe_unused]] const bool dispatched = RegisterStepState<ProjectorPaintState>(StepType::Paint);

// The comma expression stores the lambda in the replay's hook and then yields true, so the
// assignment happens during static initialisation.
[[maybe_unused]] const bool finisher = (FinishedCakeReplay::generateFinishedPaint =
                                            [](CakeRoot& cake, const PaintDefineAsset& paint, AssetRef<Texture>& shared) {
                                                ProjectorPaintState::GenerateFinishedPaintAsset(cake, paint, shared);
                                            },
                                        true);

GameMenuViewModel* Menu() {
    return GameMenuViewModel::Instance();
}

// DrawSpray copies both layers through one temporary made from the paint layer's descriptor, so
// the two have to stay the same size.
AssetRef<RenderTexture> MakeLayer() {
    return RenderTexture::Create({.width = PaintCommon::pixelSize, .height = PaintCommon::pixelSize});
}

// Null for a paint without colours; callers test for it before reading the entry.
const PaintDefineAsset::ChangableColorConfig* FirstColour(const PaintDefineAsset& paint) {
    return paint.paintColors.empty() ? nullptr : &paint.paintColors.front();
}

} // namespace

void ProjectorPaintState::Describe(Fields& fields) {
    fields("tool", tool);
    fields("sparkleTexture", sparkleTexture);
}

// Both layers are null if the object goes before its first SetupStep, hence the checks.
void ProjectorPaintState::OnDestroy() {
    if (paintTexture)
        paintTexture->Destroy();
    if (sparklePaintTexture)
        sparklePaintTexture->Destroy();
}

// The order matters. The layers must exist before PrepareLayers reads them and before
// SetCakeMaterials binds them, stepDefine must be set before the items are listed, and the ratio
// calculator comes last because it needs the paints and the UV texture.
void ProjectorPaintState::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) {
    levelDefine = std::move(level);
    step = stepIndex;
    stepDefine = &levelDefine->steps[static_cast<size_t>(step)];
    useDish = dish;
    cakeRoot = useDish ? useDish->cakeRoot : nullptr;
    if (tool)
        tool->targetCake = cakeRoot;
    meshFilter = cakeRoot ? cakeRoot->BodyRenderer() : nullptr;
    // The composed textures were built over the previous step's snapshot, which PrepareLayers is
    // about to replace, so they can't be carried over.
    targetTextureDic.clear();
    InitPaintData();
    PrepareLayers();
    paintColors.clear();
    // An item that is not a paint may leave a null entry here. The entry is kept so that positions
    // still match the step's item list, and later loops test for null.
    if (const auto* items = SelectableItems())
        for (const AssetRef<Asset>& item : *items)
            paintColors.push_back(item.As<PaintDefineAsset>());
    for (const AssetRef<PaintDefineAsset>& paint : paintColors)
        if (paint)
            paint->ResetPaintData();
    selectPaintAsset = paintColors.empty() ? nullptr : paintColors.front();
    RefreshSelectCorrect();
    if (cakeRoot) {
        CakeUVGenerator& layout = cakeRoot->CakeUVGeneratInfo();
        uvTexture = layout.VertextUVTexture();
        normalTexture = layout.NormalUVTexture();
    }
    SetCakeMaterials();
    EnsureCollider();
    NewRatioCalculator();
}

// SetupStep runs for each paint step, but the layers are made once: making them again would throw
// away the paint of the earlier steps.
void ProjectorPaintState::InitPaintData() {
    if (loadedPaintData)
        return;
    paintTexture = MakeLayer();
    sparklePaintTexture = MakeLayer();
    sparklePaintTexture->wrap = WrapMode::Repeat;
    paintCakeMaterial = Material::Create("Cake/ProjectorPaint");
    sparklePaintCakeMaterial = Material::Create("Cake/SparkleProjectorPaint");
    loadedPaintData = true;
}

// The level's first paint step starts on clear layers; a later one keeps the earlier work, and a stencil laid just
// before counts as paint that was there already.
void ProjectorPaintState::PrepareLayers() {
    // With steps cream, paint, paint the search stops at index 1. Set-up of step 1 clears the
    // layers, while set-up of step 2 finds 1 != 2 and takes snapshots instead.
    int firstPaint = -1;
    for (size_t i = 0; i < levelDefine->steps.size() && firstPaint < 0; ++i)
        if (levelDefine->steps[i].stepType == StepType::Paint)
            firstPaint = static_cast<int>(i);
    if (firstPaint == step) {
        PaintCommon::ClearRenderTexture(paintTexture, clearColor);
        PaintCommon::ClearRenderTexture(sparklePaintTexture, blackColor);
        preStepPaint = nullptr;
        preStepSparklePaint = nullptr;
    } else {
        // Copies, not references: the layers go on changing under the spray, while RestartState
        // and GetTargetColorTexture need them as they were at the start of the step.
        preStepPaint = PaintCommon::GenerateTexture2D(paintTexture);
        preStepSparklePaint = PaintCommon::GenerateTexture2D(sparklePaintTexture);
    }
    const bool afterStencil =
        step >= 1 && levelDefine->steps[static_cast<size_t>(step - 1)].stepType == StepType::MaskDecal_Enter;
    if (afterStencil && origDecalTexture) {
        if (const AssetRef<Texture> decal = origDecalTexture()) {
            PaintCommon::DrawOverlay(paintTexture, decal);
            // The snapshot is taken again after the stencil is drawn, so that a restart keeps the
            // stencil. This also gives the level's first paint step a paint snapshot, while its
            // sparkle snapshot stays null.
            preStepPaint = PaintCommon::GenerateTexture2D(paintTexture);
        }
    }
}

void ProjectorPaintState::SetCakeMaterials() {
    if (!meshFilter)
        return;
    // One sparkle texture serves the whole step: the first found among the paints' first colours.
    // Sparkle on a paint's later colours is not looked at.
    AssetRef<Texture> sparkleTarget;
    for (const AssetRef<PaintDefineAsset>& paint : paintColors) {
        const auto* first = paint ? FirstColour(*paint) : nullptr;
        if (first && first->sparkleTexture) {
            sparkleTarget = first->sparkleTexture;
            break;
        }
    }
    for (const AssetRef<Material>& material : meshFilter->materials) {
        if (!material)
            continue;
        if (selectPaintAsset && selectPaintAsset->useBlendSmooth)
            material->SetFloat("_BlendSmooth", selectPaintAsset->blendSmooth);
        material->SetTexture("_PaintTex", paintTexture);
        material->SetTexture("_SparklePaintTex", sparklePaintTexture);
        // The step's own sparkle texture is the default, and a paint that brings one replaces it
        // just below.
        material->SetTexture("_SparkleTargetTex", sparkleTexture);
        if (sparkleTarget) {
            material->SetTexture("_SparkleTargetTex", sparkleTarget);
            material->SetFloat("_SparkleSpeed", 0.f);
        }
    }
}

// The body's mesh changes while the knife cuts, so the collider takes it as it stands now.
void ProjectorPaintState::EnsureCollider() {
    SceneObject* body = cakeRoot ? cakeRoot->GeneratedObject() : nullptr;
    if (!body)
        return;
    // Reuses the collider of an earlier step if the body has one. The can's ray looks for this
    // component on the same object, so without it no spray would land.
    cakeCollider = &body->GetOrAdd<MeshCollider>();
    if (meshFilter && meshFilter->mesh)
        cakeCollider->SetMesh(meshFilter->mesh);
}

// Starts the measure from nothing, both for a new step and for a restart. Without a cake, a UV
// texture or paints the calculator is null, and spraying then draws without being measured.
void ProjectorPaintState::NewRatioCalculator() {
    if (!cakeRoot || !uvTexture || paintColors.empty()) {
        paintRatioCalculator.reset();
        return;
    }
    const int last = static_cast<int>(paintColors.size()) - 1;
    // The clamp keeps the index inside the list: with three paints a preferred index of 5 gives 2,
    // and -1 gives 0.
    const AssetRef<PaintDefineAsset>& target =
        paintColors[static_cast<size_t>(Clamp(stepDefine->preferredIndex, 0, last))];
    const CakeUVLayout& layout = cakeRoot->CakeUVGeneratInfo().Layout();
    paintRatioCalculator =
        std::make_unique<PaintRatioCalculator>(cakeRoot.Get(), *uvTexture, target, layout.Width(), layout.SideLength());
}

// Compares against the unclamped preferred index, so an index outside the list matches no listed
// paint even though the calculator still gets a target.
void ProjectorPaintState::RefreshSelectCorrect() {
    selectCorrect = IndexOfItem(selectPaintAsset.Get()) == stepDefine->preferredIndex;
}

Routine ProjectorPaintState::EnterState() {
    StepReport::Start(StepId());
    if (tool) {
        tool->Object().SetLocalPosition(parkedPosition);
        tool->Object().SetActive(true);
    }
    // Cleared before PushTool because the bar may call OnSelectSelectableItem from within it,
    // which sets the flag and keeps the fallback below from starting a second can flight.
    selectedOnEnter = false;
    if (GameMenuViewModel* menu = Menu())
        menu->PushTool(this);
    // The bar selects its first item as it is built; without a bar the step does.
    if (!selectedOnEnter && !paintColors.empty() && paintColors.front())
        OnSelectSelectableItem(paintColors.front());
    // The callback holds a bare this; LeaveState takes it off the tool again.
    if (tool && GameConfig::enableAutoNextInPaint)
        tool->OnDragEndCallBack = [this] { OnDragEndCheck(); };
    autoComplete = false;
    co_await NextFrame();
}

void ProjectorPaintState::OnSelectSelectableItem(const AssetRef<Asset>& item) {
    const auto paint = item.As<PaintDefineAsset>();
    if (!paint)
        return;
    // Selection changes at once, before the can has flown out. Dragging is switched off by
    // ChangeToolModel meanwhile, and the can's look follows when it is out at its parked place.
    selectedOnEnter = true;
    selectPaintAsset = paint;
    RefreshSelectCorrect();
    ChangeToolModel();
}

void ProjectorPaintState::ChangePaintAsset(const AssetRef<PaintDefineAsset>& data) {
    if (!data)
        return;
    selectPaintAsset = data;
    RefreshSelectCorrect();
}

void ProjectorPaintState::ChangeToolModel() {
    // A quick second choice must stop the first flight, or two chains would move the same can and
    // the older one could allow dragging too early.
    modelSequence.Kill();
    if (!tool)
        return;
    tool->SetAllowDrag(false);
    SceneObject& can = tool->Object();
    Ref<ProjectorPaintState> self = this;
    // Out in 0.1 s, new look while parked, back in 0.5 s, then dragging is allowed. The look is
    // read from the current selection when the call runs, not when the chain is built. EnterState
    // parks the can first, so the first selection uses the same flight to bring it in.
    modelSequence = Tweens::Chain(*this)
                        .Then(Tweens::LocalMove(can, parkedPosition, swapOutTime))
                        .ThenCall([self] {
                            Common::PlaySoundEffect("Common:fly");
                            if (self)
                                self->RefreshToolAppearance();
                        })
                        .Then(Tweens::LocalMove(can, Vec3(0.f), swapInTime))
                        .ThenCall([self] {
                            if (self && self->tool)
                                self->tool->SetAllowDrag(true);
                        });
}

void ProjectorPaintState::RefreshToolAppearance() {
    if (tool && selectPaintAsset)
        tool->SetToolAppearance(selectPaintAsset->GetParticleColor(), selectPaintAsset->modelTexture);
}

// Works in the body's local space, so the turning of the cake doesn't change the result. Without a
// cake or body it returns a default Vec2, which looks like a real position to the caller.
Vec2 ProjectorPaintState::GetUV(Vec3 worldPos) const {
    if (!cakeRoot || !cakeRoot->GeneratedObject())
        return {};
    const Vec3 point = cakeRoot->GeneratedObject()->PointToLocal(worldPos);
    const CakeUVGenerator& layout = cakeRoot->CakeUVGeneratInfo();
    const std::vector<Vec3>& profile = layout.Layout().controlPositions;
    // The last profile point gives the top's height: if it is at 0.5, a local y of 0.499 or more
    // counts as top and anything lower as side.
    const bool onTop = !profile.empty() && point.y >= profile.back().y - topTolerance;
    return layout.GetPointUV(point, onTop, false);
}

// Called by the can for a frame in which its ray hits. Drawing comes before measuring, as the
// calculator may be handed the layer that was just sprayed.
void ProjectorPaintState::PaintColor(Vec3 worldPos, const SceneObject& triggerTF) {
    if (!selectPaintAsset || !paintTexture)
        return;
    const PaintDefineAsset::ChangableColorConfig* colour = selectPaintAsset->GetPaintData();
    if (!colour)
        return;
    DrawSpray(*colour, triggerTF);
    if (paintRatioCalculator) {
        const Vec2 uv = GetUV(worldPos);
        // The layer is passed along only when the step began with no earlier paint and the colour
        // is not hollow.
        if (preStepPaint || colour->isHollow)
            paintRatioCalculator->PaintUV(uv, selectPaintAsset);
        else
            paintRatioCalculator->PaintUV(uv, selectPaintAsset, paintTexture);
    }
    selectPaintAsset->UpdatePaintData(Time::Delta());
    if (!paintRatioCalculator)
        return;
    // Next depends on the paint ratio, whereas LeaveState records the step by the correct ratio:
    // 0.35 painted with 0.1 correct shows the button but does not complete the step in the bar.
    if (paintRatioCalculator->GetPaintRatio() > nextRatio)
        if (GameMenuViewModel* menu = Menu())
            menu->SetShowNextButton(true);
    CheckAutoComplete();
    React();
}

// Two passes over whole layers, each reading a copy of what it rewrites, through one pooled texture.
void ProjectorPaintState::DrawSpray(const PaintDefineAsset::ChangableColorConfig& colour,
                                    const SceneObject& triggerTF) {
    const AssetRef<Texture> colourTex = GetTargetColorTexture(colour);
    paintCakeMaterial->SetKeyword(customColorKeyword, static_cast<bool>(colourTex));
    const ActiveTargetScope keep(RenderTexture::Active());
    const AssetRef<RenderTexture> copy = RenderTexture::GetTemporary(paintTexture->Descriptor());
    // The shader needs the layer's old content, and a texture can't be read reliably while it is
    // the render target, so it reads this copy.
    Graphics::Blit(paintTexture, copy);
    RenderTexture::SetActive(paintTexture);
    paintCakeMaterial->SetColor("_Color", colour.color);
    paintCakeMaterial->SetTexture("_ColorTex", colourTex);
    paintCakeMaterial->SetTexture("_OriginTex", copy);
    SetSprayProperties(*paintCakeMaterial, triggerTF);
    // A paint with neither texture nor colour, such as one that only sparkles, leaves the paint
    // layer as it was; the sparkle pass still runs.
    if (colourTex || colour.color != blackColor)
        Graphics::Blit(nullptr, paintTexture, paintCakeMaterial);

    RenderTexture::SetActive(nullptr);
    Graphics::Clear(copy, blackColor, false);
    Graphics::Blit(sparklePaintTexture, copy);
    RenderTexture::SetActive(sparklePaintTexture);
    sparklePaintCakeMaterial->DisableKeyword(customColorKeyword);
    // The sparkle pass runs for plain paints too, with black in place of white, so the layer is
    // also written where no sparkle is sprayed.
    sparklePaintCakeMaterial->SetColor("_Color", colour.sparkleTexture ? Color::white : Color::black);
    sparklePaintCakeMaterial->SetTexture("_OriginTex", copy);
    SetSprayProperties(*sparklePaintCakeMaterial, triggerTF);
    Graphics::Blit(nullptr, sparklePaintTexture, sparklePaintCakeMaterial);
    RenderTexture::ReleaseTemporary(copy);
}

void ProjectorPaintState::SetSprayProperties(Material& material, const SceneObject& triggerTF) const {
    const Vec2 range = selectPaintAsset->paintRange;
    const Mat4 cakeToWorld = cakeCollider ? cakeCollider->Object().WorldMatrix() : Mat4(1.f);
    material.SetTexture("_NormalTex", normalTexture);
    material.SetTexture("_UVTex", uvTexture);
    // The range goes in swapped, y in the third component and x in the fourth; the shader has to
    // read them in that order.
    material.SetVector("_PaintInfo", {selectPaintAsset->paintMinAlpha, 0.f, range.y, range.x});
    // Read from right to left: a point of the cake goes to world space and from there into the
    // nozzle's space, where the spray's shape is tested.
    material.SetMatrix("_PaintMatrix", glm::inverse(triggerTF.WorldMatrix()) * cakeToWorld);
    material.SetMatrix("_CakeToWorldMatrix", cakeToWorld);
    material.SetVector("_TriggerDirec", Vec4(triggerTF.Forward(), 0.f));
}

// On a later paint step a patterned paint shows the earlier work through its clear parts.
AssetRef<Texture> ProjectorPaintState::GetTargetColorTexture(const PaintDefineAsset::ChangableColorConfig& colour) {
    // Without earlier paint, or for a flat colour, there is nothing to compose. A null result
    // tells DrawSpray and PaintCompleteTarget to use a plain colour.
    if (!preStepPaint || !colour.colorTexture)
        return colour.colorTexture;
    // Composed once per colour and then reused, since this is asked for on each sprayed frame. The
    // key is the colour's address, and a new entry starts null. A restart may keep the entries
    // because the snapshot under them stays the same.
    auto& composed = targetTextureDic[&colour];
    if (!composed)
        composed = PaintCommon::DrawOverlayToNew(preStepPaint, colour.colorTexture);
    return composed;
}

// Fills in the last gaps before the step ends by itself. The selected paint must not be null; both
// callers have checked that.
void ProjectorPaintState::PaintCompleteTarget() {
    const PaintDefineAsset::ChangableColorConfig* colour = selectPaintAsset->GetPaintData();
    const PaintDefineAsset::ChangableColorConfig* first = FirstColour(*selectPaintAsset);
    if (!colour || !first)
        return;
    if (const AssetRef<Texture> texture = GetTargetColorTexture(*colour))
        PaintCommon::DrawOverlay(paintTexture, texture);
    else
        PaintCommon::ClearRenderTexture(paintTexture, first->color);
    if (first->sparkleTexture)
        PaintCommon::DrawOverlay(sparklePaintTexture, first->sparkleTexture);
}

void ProjectorPaintState::CheckAutoComplete() {
    if (!GameConfig::enableAutoNextInPaint || autoComplete)
        return;
    // Dereferenced without a test because PaintColor returns earlier when there is no calculator.
    const PaintRatioCalculator& ratio = *paintRatioCalculator;
    const float own = ratio.GetCurAssetPaintRatio(selectPaintAsset);
    // Coverage must pass 0.99 in either case. With the paint's own ratio at 0.95, the strict 0.98
    // fails, but its own coverage of 0.992 lets the step end; at 0.98 own coverage it would go on.
    if (ratio.GetCoveredRatio() > autoCovered &&
        (own > autoOwn || (own > autoOwnLoose && ratio.GetCurAssetCoveredRatio(selectPaintAsset) > autoOwnCovered))) {
        // Set before NextStep so that neither this check nor the one at the drag's end can move
        // the level on twice.
        autoComplete = true;
        PaintCompleteTarget();
        EnterGameState::NextStep(levelDefine, useDish, step);
    }
}

void ProjectorPaintState::React() {
    GameMenuViewModel* menu = Menu();
    if (!menu)
        return;
    // With 0.7 painted and 0.5 correct, the right paint reports Nice with 0.5 and 0.2, and a wrong
    // one reports Bad with 0.2 and 0.5: the share that fits the emoji comes first.
    const float correct = paintRatioCalculator->GetCorrectRatio();
    const float painted = paintRatioCalculator->GetPaintRatio();
    using Emoji = GameMenuViewModel::EmojiType;
    if (selectCorrect) {
        menu->PlayEmojiEffect(Emoji::Nice, stepDefine);
        menu->PlayOverlayableGameProcessEmojiEffect(Emoji::Nice, correct, painted - correct);
    } else {
        menu->PlayEmojiEffect(Emoji::Bad, stepDefine);
        menu->PlayOverlayableGameProcessEmojiEffect(Emoji::Bad, painted - correct, correct);
    }
}

// Letting go of the can is met with lower limits than spraying: 0.92 own and 0.96 covered end the
// step here, though CheckAutoComplete would still wait.
void ProjectorPaintState::OnDragEndCheck() {
    if (autoComplete || !paintRatioCalculator || !selectPaintAsset)
        return;
    if (paintRatioCalculator->GetCurAssetPaintRatio(selectPaintAsset) > dragEndOwn &&
        paintRatioCalculator->GetCoveredRatio() > dragEndCovered) {
        autoComplete = true;
        PaintCompleteTarget();
        EnterGameState::NextStep(levelDefine, useDish, step);
    }
}

// The item change's flight would bring the can back and hand it dragging after the step has gone.
Routine ProjectorPaintState::LeaveState() {
    modelSequence.Kill();
    // From here on a drag that ends must not run OnDragEndCheck, which could ask for another next
    // step while this one is leaving.
    if (tool)
        tool->OnDragEndCallBack = nullptr;
    StepReport::EndHaptic();
    StepReport::End(StepId());
    if (tool) {
        tool->SetAllowDrag(false);
        tool->BackToOrigin();
        tool->ResetToolAppearance();
    }
    if (GameMenuViewModel* bar = Menu()) {
        bar->PushTool(nullptr);
        if (paintRatioCalculator && paintRatioCalculator->GetCorrectRatio() > correctRatio)
            bar->CompleteStateStep(stepDefine);
    }
    if (tool) {
        // The can stays active until it has flown out, as switching it off earlier would make it
        // vanish in place. The advert is asked for only after that.
        co_await Tweens::LocalMove(tool->Object(), parkedPosition, leaveTime);
        tool->Object().SetActive(false);
    }
    StepReport::AskForStepEndAdvert(levelDefine.Get(), step);
}

void ProjectorPaintState::RestartState() {
    StepReport::Restart(StepId());
    if (GameMenuViewModel* menu = Menu()) {
        menu->SetShowNextButton(false);
        menu->RemoveStateStepList(stepDefine);
    }
    for (const AssetRef<PaintDefineAsset>& paint : paintColors)
        if (paint)
            paint->ResetPaintData();
    // Goes back to the start of this step, not to an empty cake. The two layers are tested
    // separately, because a stencil before the first paint step leaves only the paint snapshot.
    if (preStepPaint)
        PaintCommon::ClearRenderTexture(paintTexture, preStepPaint);
    else
        PaintCommon::ClearRenderTexture(paintTexture, clearColor);
    if (preStepSparklePaint)
        PaintCommon::ClearRenderTexture(sparklePaintTexture, preStepSparklePaint);
    else
        PaintCommon::ClearRenderTexture(sparklePaintTexture, blackColor);
    NewRatioCalculator();
}

void ProjectorPaintState::GenerateFinishedPaintAsset(CakeRoot& cakeRoot, const PaintDefineAsset& asset,
                                                     AssetRef<Texture>& baseTex) {
    cakeRoot.CakeUVGeneratInfo();
    const PaintDefineAsset::ChangableColorConfig* colour = asset.GetPaintData();
    const PaintDefineAsset::ChangableColorConfig* first = FirstColour(asset);
    if (!colour || !first)
        return;
    // The caller's reference is filled on the first call and drawn on by later ones, so the order
    // of paints counts: a flat colour wipes what lies there, a textured one is laid over it.
    if (!baseTex)
        baseTex = Texture::Create(PaintCommon::pixelSize, PaintCommon::pixelSize);
    if (!colour->colorTexture)
        PaintCommon::ClearTexture(*baseTex, first->color);
    else
        PaintCommon::DrawOverlay(baseTex, colour->colorTexture);
    const AssetRef<Texture> sparkle =
        first->sparkleTexture ? PaintCommon::CloneTexture2D(first->sparkleTexture) : nullptr;
    MeshRenderer* renderer = cakeRoot.BodyRenderer();
    if (!renderer)
        return;
    for (const AssetRef<Material>& material : renderer->materials) {
        if (!material)
            continue;
        if (asset.useBlendSmooth)
            material->SetFloat("_BlendSmooth", asset.blendSmooth);
        // The same rule as in DrawSpray: a paint with neither texture nor colour leaves the body's
        // paint texture alone and adds just its sparkle.
        if (colour->colorTexture || colour->color != blackColor)
            material->SetTexture("_PaintTex", baseTex);
        if (sparkle) {
            material->SetTexture("_SparklePaintTex", sparkle);
            material->SetTexture("_SparkleTargetTex", first->sparkleTexture);
        }
    }
    if (sparkle)
        if (GameMenuViewModel* menu = GameMenuViewModel::instance.Get())
            menu->SetBubbleDynamicEnable(true);
}

VELMORA_COMPONENT(ProjectorPaintState);

} // namespace velmora
