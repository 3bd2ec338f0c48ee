#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "steps/tools/BaseTool.h"

#include <functional>

namespace velmora {

class CakeRoot;
class MeshRenderer;
class ProjectorPaintState;

/// The spray can of the paint step. While it is dragged it casts a ray from its nozzle along the nozzle's forward
/// direction, which only the cake's body stops; every frame the ray meets the body it plays the spray sound and has
/// the paint step spray there, and its mist shows. A scene object of the cake scene, living as long as it; the paint
/// step sets its cake and switches it on and off.
class ProjectorPaintTool : public BaseTool {
public:
    void Describe(Fields& fields) override;

    bool EnableDragParticle() const override { return raycasted && onDraggingTool; }
    /// Colours the mist and puts the paint's picture on the can's label.
    void SetToolAppearance(Color particleColor, const AssetRef<Texture>& modelTexture);
    /// Back to the can's look as authored.
    void ResetToolAppearance();
    bool IsDragging() const { return onDraggingTool; }

    Ref<CakeRoot> targetCake;
    Ref<MeshRenderer> modelRenderer;
    std::function<void()> OnDragEndCallBack;
    Ref<ProjectorPaintState> state;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void DragBegin(PointerEventData& eventData) override;
    void Dragging(PointerEventData* eventData, bool operation) override;
    void DragEnd() override;

private:
    static constexpr float rayLength = 3.f;
    static constexpr const char* spraySound = "P001:008";

    void StopSpray();

    bool onDraggingTool = false;
    bool raycasted = false;
    bool operation = false;
    Color originalColor = Color::white;
    AssetRef<Texture> originalTexture;
};

} // namespace velmora
