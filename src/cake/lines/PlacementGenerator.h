#pragma once

#include "cake/lines/LineFragment.h"
#include "cake/lines/LinePlacementInfo.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectTemplate.h"

namespace velmora {

/// Places decorations along a guide line as the finger passes: a copy of the step's template in every slot it
/// reaches, facing along the line, growing from nothing to full size while the finger crosses the slot. Lives on an
/// object of its own ("Placement" and the line's number) under the cake's body; the placed objects are its children.
class PlacementGenerator : public LineFragment {
public:
    /// The placement step's material for a line; the step sets this while it runs.
    using CurrentPaintColor = AssetRef<Material> (*)(const LineInfo& line);

    /// Without a slot set the fragment makes its own.
    void Init(std::shared_ptr<const LineInfo> line, float startLength, float endLength, AssetRef<ObjectTemplate> prefab,
              const AssetRef<Material>& material, std::shared_ptr<LinePlacementInfo> slots, float scale,
              bool growBackward);
    /// Grows the head toward the target and answers how many objects were made.
    int GenerateTo(float target, const AssetRef<Material>& material);
    void RepaintColor(float length, const AssetRef<Material>& material);
    /// Over the start of the slot being filled, rising as it fills.
    Vec3 headPosition() const override;
    bool CheckCanRepaint(float checkLength) const override;

    static inline float placementHeight = 0.25f;
    static inline CurrentPaintColor currentPaintColor = nullptr;

    AssetRef<ObjectTemplate> usePrefab;
    float placementScale = 1.f;
    std::shared_ptr<LinePlacementInfo> placementInfo;

private:
    float ClampPlacementStartLength(float length) const;
    float ClampLength(float length) const;
    void PlaceObject(LinePlacementInfo::PlacementInfo& slot, const Mat4& frame, const AssetRef<Material>& material);
};

} // namespace velmora
