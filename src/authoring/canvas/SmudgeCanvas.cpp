/*
 * Smudges paint by carrying it from one call to the next. `PaintUVDirect` hands the brush, the
 * pointer's movement and the last grab to the smudge material, runs it over `paintMainTexture`,
 * then has `BrushGrab` refill `brushGrabTexture` for the following call. `lastUV` and `lastPos`
 * hold the state between calls, so the order of these steps matters.
 */
#include "authoring/canvas/SmudgeCanvas.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"

#include <stdexcept>

namespace velmora::KR::VovidAraz {
namespace {

constexpr float degreesPerRadian = 57.29578f;

[[noreturn]] void NotImplemented() {
    throw std::logic_error("SmudgeCanvas: not implemented");
}

} // namespace

VELMORA_COMPONENT(SmudgeCanvas);

void SmudgeCanvas::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("mainTexture", mainTexture);
    fields("copyMainText", copyMainText);
    fields("brushTexture", brushTexture);
    fields("brushScale", brushScale);
    fields("brushRotateAngle", brushRotateAngle);
    fields("brushColor", brushColor);
}

// A material that is already assigned is kept. `lastPos` starts at the present pointer position,
// so the first movement isn't measured from (0, 0).
void SmudgeCanvas::OnCreate() {
    if (!paintSmudgeMaterial)
        paintSmudgeMaterial = CopyMaterial(smudgeMatPath);
    CopyTextureToMainTex();
    lastPos = Input::MousePosition();
}

void SmudgeCanvas::SetupRenderTextures() {
    paintMainTexture = MakePaintTexture(mainTexture, Color::white);
}

void SmudgeCanvas::SetupPaintMaterails() {
    NotImplemented();
}

void SmudgeCanvas::Paint(IBrush& /*brush*/, Vec2 /*uv*/) {
    NotImplemented();
}

void SmudgeCanvas::CopyTextureToMainTex() {
    if (paintMainTexture && copyMainText)
        Graphics::Blit(copyMainText, paintMainTexture);
}

void SmudgeCanvas::SetPaintSmudgeData(Vec2 uv) {
    if (!paintSmudgeMaterial)
        return;
    Material& material = *paintSmudgeMaterial;
    material.SetVector("_PaintUV", Vec4(uv, 0.f, 0.f));
    material.SetTexture("_Brush", brushTexture);
    material.SetFloat("_BrushScale", brushScale);
    material.SetColor("_ControlColor", brushColor);
    // The direction is the pointer's movement since the last call, at length one: from (100, 100)
    // to (103, 104) it is (3, 4), which becomes (0.6, 0.8). A pointer that hasn't moved gives
    // zero, since normalizing a zero vector would divide by zero.
    const Vec2 moved = Input::MousePosition() - lastPos;
    const Vec2 direction = glm::length(moved) > 0.f ? glm::normalize(moved) : Vec2(0.f);
    material.SetVector("_Direction", Vec4(direction, 0.f, 0.f));
    brushRotateAngle = glm::dot(Vec2(1.f, 0.f), direction) * degreesPerRadian;
    Log::Info("SmudgeCanvas: rotation {}", brushRotateAngle);
    material.SetFloat("_BrushRotate", brushRotateAngle);
    material.SetFloat("_FillAmount", fillAmount);
    // `lastUV` still holds the previous smudge's coordinate here, because `PaintUVDirect` updates
    // it only after the pass.
    material.SetVector("_LastPaintUV", Vec4(lastUV, 0.f, 0.f));
    material.SetTexture("_GrabTex", brushGrabTexture);
    material.EnableKeyword(COLOR_BLEND_USE_BRUSH);
    // Taken last, so that the next call measures from here. `Grab` comes through here too, so a
    // grab between two smudges restarts the movement that the second one sees.
    lastPos = Input::MousePosition();
}

bool SmudgeCanvas::PaintUVDirect(Vec2 uv) {
    SetPaintSmudgeData(uv);
    PaintPass(paintMainTexture, paintSmudgeMaterial);
    lastUV = uv;
    BrushGrab(uv);
    return true;
}

void SmudgeCanvas::BrushGrab(Vec2 uv) {
    if (!paintMainTexture || !brushGrabTexture)
        return;
    const AssetRef<Material> grab = Assets::Load<Material>(grabAreaMatPath);
    if (!grab)
        return;
    grab->SetVector("_PaintUV", Vec4(uv, 0.f, 0.f));
    grab->SetTexture("_Brush", brushTexture);
    grab->SetFloat("_BrushScale", brushScale);
    grab->SetFloat("_BrushRotate", brushRotateAngle);
    // Clamping keeps a brush that reaches over an edge from picking up paint from the opposite
    // one, as a repeating texture would. The earlier mode is put back, so the change lasts for
    // this blit only.
    const WrapMode wrap = paintMainTexture->wrap;
    paintMainTexture->wrap = WrapMode::Clamp;
    Graphics::Blit(paintMainTexture, brushGrabTexture, grab);
    paintMainTexture->wrap = wrap;
}

// The smudged result goes through a temporary texture into `grabTexture`, so `paintMainTexture`
// itself stays as it was. The material's values and `lastPos` change even when a texture is
// missing and nothing is grabbed.
void SmudgeCanvas::Grab(Vec2 uv) {
    SetPaintSmudgeData(uv);
    if (!paintMainTexture || !grabTexture)
        return;
    AssetRef<RenderTexture> grabbed =
        RenderTexture::GetTemporary(paintMainTexture->Width(), paintMainTexture->Height());
    Graphics::Blit(paintMainTexture, grabbed, paintSmudgeMaterial);
    Graphics::Blit(grabbed, grabTexture);
    RenderTexture::ReleaseTemporary(grabbed);
}

} // namespace velmora::KR::VovidAraz
