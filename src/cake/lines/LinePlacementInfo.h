#pragma once

#include "cake/lines/LineInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>

namespace velmora {

/// Divides a guide line into placement slots, one every `placementSpacing`, each holding at most one decoration.
/// The placement step shares one set among the fragments on a line, so that fragments growing toward each other fill
/// the same slots; it drops the set when it restarts or leaves. The objects belong to the fragments.
class LinePlacementInfo {
public:
    /// One slot: how far it has grown from each side, and its object once one is placed.
    struct PlacementInfo {
        /// Two fragments growing into the slot from both sides add their shares.
        void SetScale(bool negative, float ratio);
        void SetTargetScale(float ratio);

        int index = 0;
        float placeLength = 0.f; ///< Where the slot starts along the line.
        float negativeRatio = 0.f;
        float positiveRatio = 0.f;
        Ref<SceneObject> target;
        Ref<MeshRenderer> meshRenderer; ///< The object's first, once a material was given to it.
        bool complete = false;
    };

    /// Every line has at least one slot.
    explicit LinePlacementInfo(std::shared_ptr<const LineInfo> line);

    /// Lengths are not wrapped here: below the second slot is the first, beyond the last slot's start is the last.
    PlacementInfo& GetPlacementInfo(float length);
    float GetPlacedLength(float length) { return GetPlacementInfo(length).placeLength; }
    /// The slots form a ring in both directions.
    PlacementInfo& GetNextPlacementInfo(const PlacementInfo& slot, bool negative);
    /// How far the slot is filled at the length, growing forward or backward.
    float GetProgress(const PlacementInfo& slot, float length, bool negative) const;

    std::shared_ptr<const LineInfo> lineInfo;
    int maxIndex = 0;
    std::map<int, PlacementInfo> placementItems;
};

} // namespace velmora
