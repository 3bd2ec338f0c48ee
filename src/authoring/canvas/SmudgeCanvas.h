#pragma once

#include "authoring/canvas/ADrawCanvas.h"

namespace velmora::KR::VovidAraz {

/// A smudge tool that drags the paint under the brush along the pointer's movement. It is unfinished: it sets up only
/// its material and its starting picture, and painting through the canvas interface throws `std::logic_error`. The
/// steps that it has are public for whoever finishes it.
class SmudgeCanvas : public ADrawCanvas {
public:
    void Describe(Fields& fields) override;
    /// Throws: the smudge stroke is not written yet.
    void Paint(IBrush& brush, Vec2 uv) override;

    /// Smudges once at the coordinate; true when it did.
    bool PaintUVDirect(Vec2 uv);
    void CopyTextureToMainTex();
    void SetPaintSmudgeData(Vec2 uv);
    /// Picks up the brush-shaped area around the coordinate into `brushGrabTexture`.
    void BrushGrab(Vec2 uv);
    void Grab(Vec2 uv);

    static constexpr std::string_view smudgeMatPath = "Paint/Materials/Smudge";
    static constexpr std::string_view grabAreaMatPath = "Paint/Materials/GrabArea";
    /// How much of what the brush carries each smudge lays down.
    static constexpr float fillAmount = 0.9f;

    AssetRef<Texture> mainTexture;
    AssetRef<RenderTexture> paintMainTexture;
    AssetRef<RenderTexture> grabTexture;
    AssetRef<RenderTexture> brushGrabTexture;
    AssetRef<Texture> copyMainText;
    AssetRef<Texture> brushTexture;
    float brushScale = 0.1f;
    float brushRotateAngle = 0.f;
    Color brushColor = Color::white;
    AssetRef<Material> paintSmudgeMaterial;
    Vec2 lastUV{0.f};
    Vec2 lastPos{0.f}; ///< Screen pixels.

protected:
    /// In place of the base's set-up, which would throw.
    void OnCreate() override;
    void SetupRenderTextures() override;
    /// Throws: the smudge stroke is not written yet.
    void SetupPaintMaterails() override;
};

} // namespace velmora::KR::VovidAraz

namespace velmora {
using KR::VovidAraz::SmudgeCanvas;
} // namespace velmora
