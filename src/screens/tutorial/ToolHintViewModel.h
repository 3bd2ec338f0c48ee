#pragma once

#include "engine/core/Math.h"
#include "engine/ui/binding/ViewModel.h"

namespace velmora {

/// What the tool hint shows of the dragged tool: how far its hold-to-prepare has charged, and where its working point
/// is. One per cake scene, living as long as it; the drag tools write it, the view binds it as "ToolHintViewModel".
class ToolHintViewModel : public ViewModel {
public:
    float ToolAvailable() const { return toolAvailable; }
    /// Also announces, at every write, whether the tool is in use, that is charged above nothing.
    void SetToolAvailable(float available);
    Vec3 ToolTriggerPos() const { return toolTriggerPos; }
    void SetToolTriggerPos(Vec3 position) { Set(toolTriggerPos, position, "ToolTriggerPos"); }

    static inline Ref<ToolHintViewModel> instance;

protected:
    void Publish(PropertyTable& properties) override;
    void OnCreate() override { instance = this; }
    void OnStart() override { RegisterSource(); }

private:
    float toolAvailable = 0.f;
    Vec3 toolTriggerPos{0.f};
};

} // namespace velmora
