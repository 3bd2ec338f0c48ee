/*
 * Makes fresh paint run by stepping a height texture on each late update while the flow is on. It
 * works on the textures of the colour, normal and height canvases of the same object.
 * `OnPaintStart` turns the flow on and notes the time and the colour; `StartFliud` then moves the
 * height and redraws colour and normals from it. With `performanceOptimize` set, the flow ends
 * once `fluidProcessStopTime` has passed since the press.
 */
#include "authoring/canvas/FliudPaintCanvas.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace velmora {
namespace {

/// What a normal map holds before its own picture is copied into a stand-in.
constexpr Color standInNormal{0.5f, 0.5f, 0.5f, 0.5f};

} // namespace

VELMORA_COMPONENT(FliudPaintCanvas);

void FliudPaintCanvas::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("useMainTextureFluid", useMainTextureFluid);
    fields("useNormalMapFluid", useNormalMapFluid);
    fields("alpha", alpha);
    fields("flowDirection", flowDirection);
    fields("flowingForce", flowingForce);
    fields("easeOfDripping", easeOfDripping);
    fields("influenceOfNormal", influenceOfNormal);
    fields("horizontalSpread", horizontalSpread);
    fields("normalScaleFactor", normalScaleFactor);
    fields("AdhesionBorder", AdhesionBorder);
    fields("colorSynthesis", colorSynthesis);
    fields("performanceOptimize", performanceOptimize);
    fields("fluidProcessStopTime", fluidProcessStopTime);
}

void FliudPaintCanvas::OnCreate() {
    // The sibling canvases are looked up before the base class runs its virtual set-up steps. Each
    // may be null, and the flow steps test for that.
    standardCanvas = Object().Get<StandardPaintCanvas>();
    normalCanvas = Object().Get<NormalPaintCanvas>();
    heightCanvas = Object().Get<HeightPaintCanvas>();
    ADrawCanvas::OnCreate();
}

void FliudPaintCanvas::SetupPaintMaterails() {
    paintHeightDripMaterial = CopyMaterial(heightDripPath);
    height2Normal = CopyMaterial(height2NormalPath);
    height2Color = CopyMaterial(height2ColorPath);
    invertAlpha = CopyMaterial(inverAlphtMatPath);
    singleColorFill = CopyMaterial(singleColorFillPath);
}

void FliudPaintCanvas::OnStart() {
    // Null when the object has no renderer or no material; the flow still runs then, but binds no
    // textures.
    targetMat = SharedMaterial();
    StopFluid();
}

void FliudPaintCanvas::OnPaintStart(IBrush& brush, Vec2 /*uv*/) {
    auto* stamp = dynamic_cast<ABrush*>(&brush);
    if (!Enable() || !stamp)
        return;
    // A new press during a flow restarts its clock.
    enabledFluid = true;
    lastPaintedTime = Time::Now();
    stamp->SetColorBlending(ABrush::ColorBlendType::UseColor);
    // The colour is taken at the press, so a change to the brush reaches the flow only with the
    // next press.
    lastPaintedColor = stamp->Color();
}

void FliudPaintCanvas::OnLateUpdate() {
    // Without this setting there is no time limit here, and a flow once started goes on with each
    // update.
    if (performanceOptimize) {
        if (!enabledFluid)
            return;
        // With a stop time of 5, a press at 10 flows up to 15. The first update after that runs
        // `StopFluid`, and clearing the flag keeps the alpha pass from being repeated on every
        // later one.
        if (Time::Now() - lastPaintedTime > fluidProcessStopTime) {
            StopFluid();
            enabledFluid = false;
            return;
        }
    }
    if (enabledFluid)
        StartFliud();
}

void FliudPaintCanvas::StartFliud() {
    // The height texture drives everything else, so without it nothing flows.
    if (!heightCanvas || !heightCanvas->paintHeightTexture)
        return;
    // The height moves first, because the colour and normal steps read it and would otherwise lag
    // one step behind.
    SetDrip();
    Drip();
    if (useMainTextureFluid)
        FlowIntoColor();
    // The textures are bound below only when the normals flow too; otherwise the material keeps
    // the ones it has.
    if (!useNormalMapFluid)
        return;
    FlowIntoNormal();
    if (targetMat) {
        targetMat->SetTexture("_MainTex", standardCanvas ? standardCanvas->paintMainTexture : nullptr);
        targetMat->SetTexture("_BumpMap", normalCanvas ? normalCanvas->paintNormalTexture : nullptr);
        targetMat->SetTexture("_ParallaxMap", heightCanvas->paintHeightTexture);
    }
}

void FliudPaintCanvas::SetDrip() {
    if (!paintHeightDripMaterial)
        return;
    Material& drip = *paintHeightDripMaterial;
    drip.SetFloat("_ScaleFactor", flowingForce);
    drip.SetFloat("_Viscosity", easeOfDripping);
    drip.SetFloat("_HorizontalSpread", horizontalSpread);
    drip.SetFloat("_InfluenceOfNormal", influenceOfNormal);
    // Only the direction counts: (0, -3) becomes (0, -1), and the strength comes from
    // `flowingForce`. A zero vector stays zero, since normalizing it would divide by zero.
    const Vec2 direction = glm::length(flowDirection) > 0.f ? glm::normalize(flowDirection) : Vec2(0.f);
    drip.SetVector("_FlowDirection", Vec4(direction, 0.f, 0.f));
    drip.SetColor("_FixedColor", lastPaintedColor);
    // The names are copied first, so that the loop does not walk the set that it is changing. All
    // keywords go off on each step, or the last step's synthesis mode or steering would remain
    // after a setting changed; the ones wanted now must therefore be enabled after the loop.
    const std::vector<std::string> enabled(drip.Keywords().begin(), drip.Keywords().end());
    for (const std::string& keyword : enabled)
        drip.DisableKeyword(keyword);
    drip.EnableKeyword(colorSynthesis == ColorSynthesis::Overwrite ? COLOR_SYNTHESIS_OVERWRITE : COLOR_SYNTHESIS_ADD);
    // Only a real normal map may steer the flow: an unset one would read as a steep slope.
    if (normalCanvas && normalCanvas->normalTexture) {
        drip.SetTexture("_NormalMap", normalCanvas->normalTexture);
        drip.EnableKeyword("NORMAL_STEERING");
    }
}

void FliudPaintCanvas::Drip() {
    Pass(heightCanvas->paintHeightTexture, paintHeightDripMaterial);
}

void FliudPaintCanvas::FlowIntoColor() {
    AssetRef<RenderTexture> destination = standardCanvas ? standardCanvas->paintMainTexture : nullptr;
    if (!destination) {
        destination = StandIn();
        if (standardCanvas && standardCanvas->mainTexture)
            Graphics::Blit(standardCanvas->mainTexture, destination);
    }
    if (!height2Color)
        return;
    // The material reads the present colours from the destination while its source is the height.
    // That is why the result goes to a pooled texture first, and why `PaintPass`, which takes
    // source and target as one, does not fit.
    height2Color->SetTexture("_ColorMap", destination);
    height2Color->SetTexture("_BaseColor", destination);
    height2Color->SetFloat("_Alpha", alpha);
    height2Color->SetFloat("_Border", AdhesionBorder);
    AssetRef<RenderTexture> flowed = RenderTexture::GetTemporary(destination->Width(), destination->Height());
    Graphics::Blit(heightCanvas->paintHeightTexture, flowed, height2Color);
    Graphics::Blit(flowed, destination);
    RenderTexture::ReleaseTemporary(flowed);
}

void FliudPaintCanvas::FlowIntoNormal() {
    AssetRef<RenderTexture> destination = normalCanvas ? normalCanvas->paintNormalTexture : nullptr;
    if (!destination) {
        destination = StandIn();
        // The fill comes before the copy, so it remains only where there is no normal picture to
        // cover it.
        SingleColorFill(destination, standInNormal);
        if (normalCanvas && normalCanvas->normalTexture)
            Graphics::Blit(normalCanvas->normalTexture, destination);
    }
    if (!height2Normal)
        return;
    height2Normal->SetTexture("_BumpMap", destination);
    height2Normal->SetFloat("_NormalScaleFactor", normalScaleFactor);
    height2Normal->SetFloat("_Border", AdhesionBorder);
    // As with the colour, the material reads the destination's normals, so the result is drawn
    // elsewhere and copied back.
    AssetRef<RenderTexture> flowed = RenderTexture::GetTemporary(destination->Width(), destination->Height());
    Graphics::Blit(heightCanvas->paintHeightTexture, flowed, height2Normal);
    Graphics::Blit(flowed, destination);
    RenderTexture::ReleaseTemporary(flowed);
}

void FliudPaintCanvas::StopFluid() {
    // Runs at the start and again when a flow times out, and does nothing without a height
    // texture.
    if (heightCanvas && heightCanvas->paintHeightTexture)
        InvertAlpha(heightCanvas->paintHeightTexture);
}

void FliudPaintCanvas::InvertAlpha(const AssetRef<RenderTexture>& texture) {
    Pass(texture, invertAlpha);
}

void FliudPaintCanvas::SingleColorFill(const AssetRef<RenderTexture>& texture, Color color) {
    // The colour must be in the material before the pass. If the material did not load, the pass
    // is skipped and the texture keeps what it had.
    if (singleColorFill)
        singleColorFill->SetColor("_Color", color);
    Pass(texture, singleColorFill);
}

void FliudPaintCanvas::Pass(const AssetRef<RenderTexture>& texture, const AssetRef<Material>& material) {
    PaintPass(texture, material);
}

AssetRef<RenderTexture> FliudPaintCanvas::StandIn() {
    // Nothing keeps it: the step works on it and lets it go, as there is no canvas to show it.
    return RenderTexture::Create({standInSize, standInSize, TextureFormat::Rgba8});
}

} // namespace velmora
