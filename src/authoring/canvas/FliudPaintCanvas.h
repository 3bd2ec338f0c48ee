#pragma once

#include "authoring/canvas/HeightPaintCanvas.h"
#include "authoring/canvas/NormalPaintCanvas.h"
#include "authoring/canvas/StandardPaintCanvas.h"

namespace velmora {

/// Makes what the height canvas holds run over the surface like a liquid, and shows it in the colour and normal
/// canvases beside it on the same object. A press starts the flow; with `performanceOptimize` it stops a while after
/// the last press, and the liquid then dries: its colour stays in the colour map and the height map is left without
/// thickness, so that the next press starts from a dry surface. It paints nothing itself.
class FliudPaintCanvas : public ADrawCanvas {
public:
    enum class ColorSynthesis { Add = 0, Overwrite = 1 };

    void Describe(Fields& fields) override;
    void OnPaintStart(IBrush& brush, Vec2 uv) override;
    void Paint(IBrush& /*brush*/, Vec2 /*uv*/) override {}

    /// One step of the flow: drip, then colour, then relief.
    void StartFliud();
    void StopFluid();
    void InvertAlpha(const AssetRef<RenderTexture>& texture);
    void SingleColorFill(const AssetRef<RenderTexture>& texture, Color color);

    static constexpr std::string_view heightDripPath = "Paint/Materials/HeightDrip";
    static constexpr std::string_view inverAlphtMatPath = "Paint/Materials/DryLiquid";
    static constexpr std::string_view height2NormalPath = "Paint/Materials/HeightToNormal";
    static constexpr std::string_view height2ColorPath = "Paint/Materials/HeightToColor";
    static constexpr std::string_view singleColorFillPath = "Paint/Materials/Fill";
    static constexpr std::string_view COLOR_SYNTHESIS_ADD = "COLOR_SYNTHESIS_ADD";
    static constexpr std::string_view COLOR_SYNTHESIS_OVERWRITE = "COLOR_SYNTHESIS_OVERWRITE";
    /// The size of the stand-in for a sibling canvas that has no paint texture.
    static constexpr int standInSize = 1024;

    AssetRef<Material> paintHeightDripMaterial;
    AssetRef<Material> invertAlpha;
    AssetRef<Material> height2Normal;
    AssetRef<Material> height2Color;
    AssetRef<Material> singleColorFill;
    bool useMainTextureFluid = true;
    bool useNormalMapFluid = true;
    float alpha = 1.f;
    Vec2 flowDirection{0.f, 1.f}; ///< Down the picture as it is authored, from its top row.
    float flowingForce = 1.f;
    float easeOfDripping = 1.f;
    float influenceOfNormal = 1.f;
    float horizontalSpread = 0.01f;
    float normalScaleFactor = 1.f;
    float AdhesionBorder = 0.01f;
    ColorSynthesis colorSynthesis = ColorSynthesis::Overwrite;
    bool performanceOptimize = true;
    float fluidProcessStopTime = 5.f; ///< Seconds after the last press.
    Ref<StandardPaintCanvas> standardCanvas;
    Ref<NormalPaintCanvas> normalCanvas;
    Ref<HeightPaintCanvas> heightCanvas;
    Color lastPaintedColor;
    AssetRef<Material> targetMat;
    bool enabledFluid = false;
    float lastPaintedTime = 0.f;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void SetupRenderTextures() override {}
    void SetupPaintMaterails() override;

private:
    void SetDrip();
    void Drip();
    void FlowIntoColor();
    void FlowIntoNormal();
    /// Runs the material over the texture through a pooled copy, as a stamp does.
    static void Pass(const AssetRef<RenderTexture>& texture, const AssetRef<Material>& material);
    static AssetRef<RenderTexture> StandIn();
};

} // namespace velmora
