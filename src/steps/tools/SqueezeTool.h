#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "steps/tools/BaseTool.h"

#include <functional>

namespace velmora {

class MeshRenderer;

/// The piping bag of the cream and placement steps. While dragged and free it asks its line step, each frame, whether
/// its nozzle has found a line; once attached, the step moves it along the line and the finger no longer does. It
/// shows the selected item's look. A scene object of the cake scene, one per line step, living as long as the scene.
class SqueezeTool : public BaseTool {
public:
    using DetachEvent = Event<>;

    void Describe(Fields& fields) override;

    bool EnableDragParticle() const override { return attached; }
    /// Lets go of the line, back to where the finger last had the bag.
    void Detach();
    void SetToolAppearance(Color particleColor, const AssetRef<Texture>& modelTexture);
    void ResetToolAppearance();
    bool IsAttached() const { return attached; }

    Ref<MeshRenderer> modelRenderer;
    /// Set by the line step: true when the nozzle, at that world point, now works on a line.
    std::function<bool(Vec3)> attachedDetectFunction;
    /// A drag ended while the bag was on a line.
    DetachEvent detachEvent;
    Event<> beginDragEvent;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void DragBegin(PointerEventData& eventData) override;
    void Dragging(PointerEventData* eventData, bool operation) override;
    void DragEnd() override;

private:
    Vec3 cachedPos{0.f};
    Color originalColor = Color::white;
    AssetRef<Texture> originalTexture;
};

} // namespace velmora
