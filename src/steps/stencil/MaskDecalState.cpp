/*
 * Runs both stencil steps on one state object. SetupStep stores the step's data, then the entry
 * either draws the stencil image and sweeps the sheet on, or shows the painted sheet and waits for
 * CoverUp. Each sweep's finish handler starts the next step. The enter step leaves behind the
 * stencil image, a copy of the paint and the cake's rotation, which the exit step reads, so it has
 * to run first; clear pictures stand in for missing textures. GenerateFinishedDecal uses the same
 * drawing passes without needing a state.
 */
#include "steps/stencil/MaskDecalState.h"

#include "cake/body/FinishedCakeReplay.h"
#include "cake/paint/PaintCommon.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/paint/ProjectorPaintState.h"

namespace velmora {
namespace {

constexpr const char* tipsKeyword = "TIPSANIMATION";

// Both stencil step types come here, so the type is read from the level again to tell laying from
// peeling.
BaseGameState* DispatchStencil(const AssetRef<LevelDefineAsset>& level, const Ref<DishRoot>& dish, int step) {
    MaskDecalState* state = Game::SwitchState<MaskDecalState>();
    if (state && level)
        state->SetupStep(level, dish, step,
                         level->steps[static_cast<size_t>(step)].stepType == StepType::MaskDecal_Enter);
    return state;
}

AssetRef<Texture> SceneStencilImage() {
    const MaskDecalState* stencil = Game::GetState<MaskDecalState>();
    return stencil ? stencil->OrigDecalTexture() : nullptr;
}

// The comma expression registers the handlers while this constant is initialised, and its last
// operand supplies the value. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool dispatched =
    (EnterGameState::RegisterStep(StepType::MaskDecal_Enter, &DispatchStencil),
     EnterGameState::RegisterStep(StepType::MaskDecal_Exit, &DispatchStencil),
     FinishedCakeReplay::generateFinishedDecal = &MaskDecalState::GenerateFinishedDecal,
     ProjectorPaintState::origDecalTexture = &SceneStencilImage, true);

// One pixel of a single colour samples alike everywhere, so it can replace a picture of any size.
// The attribute skips the destructor at exit.
const AssetRef<Texture>& ClearPicture() {
    [[clang::no_destroy]] static AssetRef<Texture> clear;
    if (!clear)
        clear = PaintCommon::GenerateTexture2D(PaintCommon::paintClearColor, 1);
    return clear;
}

/// Draws the stencil image of the first picture over the whole target, the top disc left open as in play. Without a
/// picture the stencil is open everywhere.
void DrawStencilImage(const AssetRef<RenderTexture>& target, const std::vector<DecalDefineAsset::DecalInfo>& decals,
                      CakeRoot& cake) {
    const ActiveTargetScope keep(target);
    if (decals.empty() || !decals.front().decal) {
        Graphics::Clear(target, Color::clear, false);
        return;
    }
    CakeUVGenerator& layout = cake.CakeUVGeneratInfo();
    // This material is shared with the finished cakes, so each call sets its inputs anew. The
    // colour keyword is set to on or off, so a reversed picture does not affect the next one
    // drawn.
    Material& material = *MaskDecalState::convertAssetToDecal();
    material.SetTexture("_OrgiTex", decals.front().decal);
    material.SetKeyword("CONVERTCOLOR", decals.front().reversalDecal);
    material.EnableKeyword("IGNORETOP");
    material.SetFloat("_IgnoreTopValue", layout.Layout().BandShare());
    material.SetTexture("_UVTex", layout.VertextUVTexture());
    material.SetTexture("_NormalTex", layout.NormalUVTexture());
    Graphics::Blit(nullptr, target, MaskDecalState::convertAssetToDecal());
}

void DrawPaintResult(const AssetRef<RenderTexture>& target, const AssetRef<Texture>& before,
                     const AssetRef<Texture>& after, const AssetRef<Texture>& stencil) {
    Material& material = *MaskDecalState::convertPaintResult();
    material.SetTexture("_OrgiPaintTex", before);
    material.SetTexture("_PaintTex", after);
    material.SetTexture("_DecalTex", stencil);
    Graphics::Blit(nullptr, target, MaskDecalState::convertPaintResult());
}

} // namespace

const AssetRef<Material>& MaskDecalState::convertAssetToDecal() {
    if (!_convertAssetToDecal)
        _convertAssetToDecal = Material::Create("Cake/MaskDecal/ConvertAssetToDecal");
    return _convertAssetToDecal;
}

const AssetRef<Material>& MaskDecalState::convertPaintResult() {
    if (!_convertPaintResult)
        _convertPaintResult = Material::Create("Cake/MaskDecal/ConvertPaintResult");
    return _convertPaintResult;
}

void MaskDecalState::Describe(Fields& fields) {
    fields("paintState", paintState);
    fields("maskController", maskController);
    fields("maskMaterial", maskMaterial);
}

void MaskDecalState::OnDestroy() {
    // The target exists only once SetupStep has run.
    if (decalRTexture)
        decalRTexture->Destroy();
}

void MaskDecalState::InitPaintData() {
    // SetupStep calls this for each step, but the target must be made only once: the sheet's
    // material is pointed at it when the sheet is laid, and the exit step draws into the same
    // target.
    if (loadedPaintData)
        return;
    convertPaintToDecal = Material::Create("Cake/MaskDecal/ConvertPaintToDecal");
    decalRTexture = RenderTexture::Create({.width = PaintCommon::pixelSize, .height = PaintCommon::pixelSize});
    loadedPaintData = true;
}

void MaskDecalState::SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex, bool enter) {
    InitPaintData();
    levelDefine = std::move(level);
    useDish = dish;
    step = stepIndex;
    // This points into the level's own list of steps, so it holds only while levelDefine keeps
    // that level and the list does not change. A level that is present needs a valid step index.
    stepDefine = levelDefine ? &levelDefine->steps[static_cast<size_t>(step)] : nullptr;
    isEnter = enter;
    CakeRoot* cake = Cake();
    if (cake && cake->BodyRenderer())
        cake->CakeUVGeneratInfo();
    meshFilter = cake ? cake->BodyRenderer() : nullptr;
    // The keyword stays off until the exit step has drawn the painted sheet.
    if (maskMaterial)
        maskMaterial->DisableKeyword(tipsKeyword);
}

// The entry runs as a routine of the state's own, so that leaving can end it wherever it is.
Routine MaskDecalState::EnterState() {
    // The handle holds a single routine, so an entry still running is stopped before it is
    // replaced.
    entry.Stop();
    entry = StartRoutine(Entry());
    co_await entry;
}

Routine MaskDecalState::Entry() {
    co_await Seconds(enterPause);
    if (Cake()) {
        co_await useDish->AccountShow(turnTime, turnCount);
        // The cake has to be at rest before its rotation is saved or restored and before the sheet
        // is fitted to it.
        useDish->SetRotateSpeed(0.f);
        HoldCakeUnderSheet();
    }
    if (isEnter) {
        // Only the step's first item is used. If it is missing, or its list of pictures is empty,
        // an empty list goes on to InitDecalTexture and the whole sheet is open.
        const SelectableItems* items = stepDefine ? stepDefine->SelectItems() : nullptr;
        const auto decal = items && !items->empty() ? items->front().As<DecalDefineAsset>() : nullptr;
        if (!decal || decal->decals.empty())
            Log::Warning("{}: the stencil step {} has no stencil picture; it lays an open sheet",
                         levelDefine ? levelDefine->name : "", step);
        InitDecalTexture(decal ? decal->decals : std::vector<DecalDefineAsset::DecalInfo>{});
        if (!LaySheet()) {
            // Without its sheet the stencil still reaches the paint, so that the level goes on.
            Log::Error("{}: the stencil step {} has no sheet to lay", levelDefine ? levelDefine->name : "", step);
            // Called by hand in place of the sweep's end: it saves the paint and starts the next
            // step. Returning right after keeps this entry from changing the menu button once that
            // step has been started.
            MaskController_OnMoveFinishCallback();
            co_return;
        }
    } else {
        // LeaveState hides the sheet, so it has to be shown again before the player can peel it.
        ShowSheet(true);
        DrawPaintedDecalTexture();
        if (maskMaterial)
            maskMaterial->EnableKeyword(tipsKeyword);
    }
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        menu->SetShowCoverUpButton(!isEnter);
}

bool MaskDecalState::LaySheet() {
    // Everything is checked before the sheet is shown or a handler added, so a false result leaves
    // nothing to undo.
    if (!maskController || !maskController->originGO || !maskController->targetGO || !meshFilter || !maskMaterial)
        return false;
    ShowSheet(true);
    maskController->OnMoveFinishCallback.Add(this, &MaskDecalState::MaskController_OnMoveFinishCallback);
    // The fit must come before Init, which fixes the sheet's world points from the origin object's
    // transform at that moment.
    FitSheetToCake();
    maskController->Init(*meshFilter, false);
    maskMaterial->SetTexture("_MainTex", decalRTexture);
    // The material can only be set after Init, which creates the renderer and the mesh whose parts
    // are counted.
    maskController->SetMaskMaterial(maskMaterial);
    maskController->SetToTargetPos();
    // The origin layout lies on the cake, so laying the sheet runs the move backwards, from target
    // to origin, and CoverUp runs it forwards.
    maskController->StartMove(false);
    return true;
}

// The turn ends within a frame or two of the front, so the cake is put back where the sheet was laid, so that the
// painted sheet lies exactly over the paint beneath it.
void MaskDecalState::HoldCakeUnderSheet() {
    // The enter step saves the rotation and the exit step puts it back. With none saved, the cake
    // stays as the turn left it.
    SceneObject& cake = useDish->cakeRoot->Object();
    if (isEnter)
        laidRotation = cake.LocalRotation();
    else if (laidRotation)
        cake.SetLocalRotation(*laidRotation);
}

// The sheet is built from the cake as it stands, so that its picture lies over the paint layer's.
void MaskDecalState::FitSheetToCake() {
    SceneObject* origin = maskController->originGO.Get();
    if (!origin)
        return;
    const SceneObject& body = meshFilter->Object();
    origin->SetPosition(body.Position());
    origin->SetRotation(body.Rotation());
    const Vec3 parentScale = origin->Parent() ? origin->Parent()->WorldScale() : Vec3(1.f);
    // Dividing by the parent's scale turns a world size into a local one. A body scale of 2 under
    // a parent scale of 4 gives 2 * 1.025 / 4 = 0.5125, which is 2.05 in the world.
    origin->SetLocalScale(body.WorldScale() * sheetScale / parentScale);
}

void MaskDecalState::InitDecalTexture(const std::vector<DecalDefineAsset::DecalInfo>& decals) {
    if (CakeRoot* cake = Cake())
        DrawStencilImage(decalRTexture, decals, *cake);
    // A separate copy is kept because the exit step draws the painted sheet over decalRTexture,
    // while the peel still needs the plain stencil image.
    origDecalTexture = PaintCommon::GenerateTexture2D(decalRTexture);
}

void MaskDecalState::ShowSheet(bool show) {
    if (maskController)
        maskController->Object().SetActive(show);
}

void MaskDecalState::MaskController_OnMoveFinishCallback() {
    // The peel ends through the same callback list. Left in place, this handler would run again
    // then, overwrite the saved paint and start a step a second time.
    if (maskController)
        maskController->OnMoveFinishCallback.Remove(this, &MaskDecalState::MaskController_OnMoveFinishCallback);
    // The copy must be taken before the next step starts, as spraying changes the layer itself.
    UpdateToPaintTexture();
    EnterGameState::NextStep(levelDefine, useDish, step);
}

// Paint left in the layer by an abandoned attempt at this level is no earlier paint of this one.
void MaskDecalState::UpdateToPaintTexture() {
    const AssetRef<RenderTexture> layer = PaintLayer();
    origPaintTexture = layer && PaintComesFirst()
                           ? PaintCommon::GenerateTexture2D(layer)
                           : PaintCommon::GenerateTexture2D(PaintCommon::paintClearColor, clearPaintSize);
}

bool MaskDecalState::PaintComesFirst() const {
    if (!levelDefine)
        return false;
    const auto& steps = levelDefine->steps;
    // Only the steps before this one are searched. With step at 3 those are 0 to 2, so the paint
    // step that follows the stencil does not count.
    const auto end = steps.begin() + std::min(step, static_cast<int>(steps.size()));
    return std::any_of(steps.begin(), end, [](const velmora::StepDefine& s) { return s.stepType == StepType::Paint; });
}

AssetRef<RenderTexture> MaskDecalState::PaintLayer() const {
    return paintState ? paintState->PainTexture() : nullptr;
}

void MaskDecalState::DrawPaintedDecalTexture() {
    const AssetRef<RenderTexture> layer = PaintLayer();
    const ActiveTargetScope keep(decalRTexture);
    // A missing layer or stencil image is replaced by the clear picture, so neither input keeps a
    // texture from an earlier draw.
    convertPaintToDecal->SetTexture("_PaintTex", layer ? AssetRef<Texture>(layer) : ClearPicture());
    convertPaintToDecal->SetTexture("_DecalTex", origDecalTexture ? origDecalTexture : ClearPicture());
    Graphics::Blit(nullptr, decalRTexture, convertPaintToDecal);
}

void MaskDecalState::CoverUp() {
    // Without a built sheet there is no sweep whose end could start the next step, so the paint is
    // merged and the step ended here.
    if (!maskController || !maskController->IsBuilt()) {
        SubDecalTextureFromPaint();
        EnterGameState::NextStep(levelDefine, useDish, step);
        return;
    }
    ShowSheet(true);
    maskController->OnMoveFinishCallback.Add(this, &MaskDecalState::MaskController_OnMoveFinishCallback_CoverUp);
    if (maskMaterial)
        maskMaterial->DisableKeyword(tipsKeyword);
    maskController->StartMove(true);
    // Hiding the button at once keeps a second tap from restarting the peel and adding the handler
    // twice.
    if (GameMenuViewModel* menu = GameMenuViewModel::Instance())
        menu->SetShowCoverUpButton(false);
    // The layer is rewritten in the same call that starts the peel, so the sheet uncovers paint
    // that is already final.
    SubDecalTextureFromPaint();
}

void MaskDecalState::SubDecalTextureFromPaint() {
    const AssetRef<RenderTexture> layer = PaintLayer();
    if (!layer)
        return;
    const int size = PaintCommon::pixelSize;
    // The layer is both an input and the target of the merge, so its sprayed state is read from a
    // temporary copy, released once the drawing is done.
    const AssetRef<RenderTexture> copy = RenderTexture::GetTemporary(size, size);
    {
        const ActiveTargetScope keep(layer);
        Graphics::Blit(layer, copy);
        DrawPaintResult(layer, origPaintTexture ? origPaintTexture : ClearPicture(), copy,
                        origDecalTexture ? origDecalTexture : ClearPicture());
    }
    RenderTexture::ReleaseTemporary(copy);
}

void MaskDecalState::MaskController_OnMoveFinishCallback_CoverUp() {
    // Only CoverUp adds this handler, on the controller itself, so the controller needs no null
    // check here.
    maskController->OnMoveFinishCallback.Remove(this, &MaskDecalState::MaskController_OnMoveFinishCallback_CoverUp);
    EnterGameState::NextStep(levelDefine, useDish, step);
}

// Leaving in the middle, by Back-home, ends the entry and the move, so that nothing of this attempt carries on.
Routine MaskDecalState::LeaveState() {
    entry.Stop();
    if (maskController) {
        // The handlers go before the move is stopped, so that stopping it cannot start the next
        // step.
        maskController->OnMoveFinishCallback.RemoveAll(this);
        maskController->StopMove();
    }
    ShowSheet(false);
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    if (menu)
        menu->PushTool(nullptr);
    if (useDish)
        useDish->ResetSpeed();
    if (menu)
        menu->SetShowCoverUpButton(false);
    co_await BaseGameState::LeaveState();
}

void MaskDecalState::GenerateFinishedDecal(CakeRoot& cakeRoot, const DecalDefineAsset& decalAsset,
                                           const PaintDefineAsset& paintAsset, AssetRef<Texture>& baseTex) {
    cakeRoot.CakeUVGeneratInfo();
    // The texture is both input and result: a null one starts out clear, while one that already
    // holds paint keeps it as the layer beneath this stencil.
    if (!baseTex)
        baseTex = PaintCommon::GenerateTexture2D(PaintCommon::paintClearColor, PaintCommon::pixelSize);
    const AssetRef<RenderTexture> temporary = RenderTexture::GetTemporary(baseTex->Width(), baseTex->Height());
    {
        const ActiveTargetScope keep(temporary);
        DrawStencilImage(temporary, decalAsset.decals, cakeRoot);
        // The stencil is copied out because the temporary target is used again below for the
        // merged result.
        const AssetRef<Texture> stencil = PaintCommon::GenerateTexture2D(temporary);
        // The spray goes onto a clone, since the merge needs the untouched base as well. Without
        // paint data the clone stays equal to the base.
        const AssetRef<Texture> painted = PaintCommon::CloneTexture2D(baseTex);
        if (const PaintDefineAsset::ChangableColorConfig* colour = paintAsset.GetPaintData()) {
            if (!colour->colorTexture)
                PaintCommon::ClearTexture(*painted, colour->color);
            else
                PaintCommon::DrawOverlay(painted, colour->colorTexture);
        }
        Graphics::Clear(temporary, PaintCommon::paintClearColor, false);
        DrawPaintResult(temporary, baseTex, painted, stencil);
        // The result is copied back into the same texture object, so it is there for the materials
        // below and for a further stencil.
        PaintCommon::CopyToTexture(*baseTex, temporary);
    }
    RenderTexture::ReleaseTemporary(temporary);
    if (const MeshRenderer* body = cakeRoot.BodyRenderer())
        for (const AssetRef<Material>& material : body->materials) {
            if (!material)
                continue;
            // Materials keep their own smoothing value unless the paint asks for another.
            if (paintAsset.useBlendSmooth)
                material->SetFloat("_BlendSmooth", paintAsset.blendSmooth);
            material->SetTexture("_PaintTex", baseTex);
        }
}

VELMORA_COMPONENT(MaskDecalState);

} // namespace velmora
