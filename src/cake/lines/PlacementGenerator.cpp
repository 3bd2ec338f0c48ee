/*
 * Fills a line's slots with objects as the head moves from its start toward a target, forward or
 * backward. Init snaps the start to a slot boundary; GenerateTo then walks from slot to slot,
 * placing an object where none stands, finishing the slots it passes and partly scaling the one
 * where the target lies. On a closed line the head may run past the total length, so it is wrapped
 * before its slot is looked up. When slots are shared, an object found in one may come from
 * another generator.
 */
#include "cake/lines/PlacementGenerator.h"

#include "flow/settings/GameConfig.h"

namespace velmora {
namespace {

Vec3 PositionOf(const Mat4& frame) {
    return Vec3(frame[3]);
}

/// The segment pattern's scale, which the frame carries in its axes.
float ScaleOf(const Mat4& frame) {
    return glm::length(Vec3(frame[0]));
}

bool HasOtherMaterial(const MeshRenderer& renderer, const AssetRef<Material>& material) {
    return renderer.materials.empty() || renderer.materials[0] != material;
}

} // namespace

void PlacementGenerator::Init(std::shared_ptr<const LineInfo> line, float startLength, float endLength,
                              AssetRef<ObjectTemplate> prefab, const AssetRef<Material>& material,
                              std::shared_ptr<LinePlacementInfo> slots, float scale, bool growBackward) {
    // Has to come before line is moved from, as a new slot set is built from it.
    placementInfo = slots ? std::move(slots) : std::make_shared<LinePlacementInfo>(line);
    lineInfo = std::move(line);
    usePrefab = std::move(prefab);
    placementScale = scale;
    negative = growBackward;
    // Reads lineInfo and negative, so both must be set by now.
    _startLength = _endLength = ClampPlacementStartLength(startLength);
    if (!negative && endLength > _endLength)
        GenerateTo(endLength, material);
}

// With a total of 10, a closed line turns 10 into 0 and 23 into 3, while an open line keeps 10 as
// its end. Lengths below zero pass through unchanged, and a total of zero is caught first because
// the loops would never end.
float PlacementGenerator::ClampLength(float length) const {
    const float total = lineInfo->totalLength;
    if (total <= 0.f)
        return length;
    if (lineInfo->IsClosed())
        while (length >= total)
            length -= total;
    else
        while (length > total)
            length -= total;
    return length;
}

float PlacementGenerator::ClampPlacementStartLength(float length) const {
    const float spacing = lineInfo->placementSpacing;
    const float total = lineInfo->totalLength;
    // Rounds up to a slot boundary. At spacing 0.3 on a line of 1, 0.35 becomes 0.6. For 0.95 the
    // next boundary, 1.2, is past the end: a closed line starts at 0, an open one at 0.9 going
    // forward or at 1 going backward.
    const float slots = std::ceil(ClampLength(length) / spacing);
    if (spacing * slots <= total)
        return spacing * slots;
    if (lineInfo->IsClosed())
        return 0.f;
    return negative ? total : spacing * (slots - 1.f);
}

int PlacementGenerator::GenerateTo(float target, const AssetRef<Material>& material) {
    const float total = lineInfo->totalLength;
    const bool closed = lineInfo->IsClosed();
    if (!closed)
        target = negative ? std::max(target, 0.f) : std::min(target, total);
    LinePlacementInfo::PlacementInfo* slot = &placementInfo->GetPlacementInfo(ClampLength(endLength()));
    int made = 0;
    while (negative ? endLength() > target : endLength() < target) {
        float wrappedTarget = ClampLength(target);
        // Growing forward across the seam, the wrapped target falls behind the slot. On a loop of
        // 10 with the slot at 9, a target of 10.5 wraps to 0.5 and is raised to 10.5 again, to
        // compare with the slot's end.
        if (closed && wrappedTarget <= slot->placeLength)
            wrappedTarget += total;
        const float spacing = lineInfo->placementSpacing;
        const float step = slot->placeLength + spacing > total ? total - slot->placeLength : spacing;
        const Mat4 frame = lineInfo->GetLerpTransformIncludeSegment(slot->placeLength);
        if (!slot->target) {
            PlaceObject(*slot, frame, material);
            ++made;
        }
        if (GameConfig::enableRepaint && slot->meshRenderer && HasOtherMaterial(*slot->meshRenderer, material))
            slot->meshRenderer->materials = {material};

        float slotEnd = negative ? slot->placeLength : slot->placeLength + step;
        if (negative ? wrappedTarget > slotEnd : wrappedTarget < slotEnd) {
            // A slot that was once filled keeps its full size when a head stops in it again.
            if (!slot->complete)
                slot->SetScale(negative, placementScale * placementInfo->GetProgress(*slot, wrappedTarget, negative) *
                                             ScaleOf(frame));
            SetEndLength(target);
            break;
        }
        // Lifts the slot's end to the head's lap: on a loop of 10 with the head at 10.5, the first
        // slot's end of 1 becomes 11. Otherwise the head would drop back a lap.
        while (closed && !negative && slotEnd < endLength())
            slotEnd += total;
        slot->SetTargetScale(placementScale * ScaleOf(frame));
        slot->complete = true;
        // Rounding may leave the last slot's end a hair short of an open line's end: passing it ends the line.
        if (!closed && !negative && slot->index == placementInfo->maxIndex) {
            SetEndLength(total);
            break;
        }
        slot = &placementInfo->GetNextPlacementInfo(*slot, negative);
        SetEndLength(slotEnd);
    }
    return made;
}

// Sets no scale; GenerateTo does so right after, through slot.target. Without a material
// slot.meshRenderer stays null, and the repaint checks then pass over this slot.
void PlacementGenerator::PlaceObject(LinePlacementInfo::PlacementInfo& slot, const Mat4& frame,
                                     const AssetRef<Material>& material) {
    SceneObject& placed = usePrefab->Instantiate(&Object());
    placed.SetLocalPosition(PositionOf(frame));
    placed.SetLocalRotation(LookRotation(MultiplyVector(frame, axisZ), MultiplyVector(frame, axisY)));
    slot.target = placed;
    if (!material)
        return;
    if (MeshRenderer* renderer = placed.GetInChildren<MeshRenderer>(Inactive::Include)) {
        slot.meshRenderer = renderer;
        if (HasOtherMaterial(*renderer, material))
            renderer->materials = {material};
    }
}

void PlacementGenerator::RepaintColor(float length, const AssetRef<Material>& material) {
    const auto& slot = placementInfo->GetPlacementInfo(length);
    if (slot.meshRenderer && HasOtherMaterial(*slot.meshRenderer, material))
        slot.meshRenderer->materials = {material};
    // Moves on even if the slot had nothing to repaint.
    repaintStartLength = length;
}

Vec3 PlacementGenerator::headPosition() const {
    if (!lineInfo)
        return {};
    const float head = ClampLength(endLength());
    const auto& slot = placementInfo->GetPlacementInfo(head);
    const Mat4 frame = lineInfo->GetLerpTransformIncludeSegment(slot.placeLength);
    const float progress = placementInfo->GetProgress(slot, head, negative);
    // Half-way through a slot the head is 0.125 up the frame's Y axis, times any scale the frame
    // carries.
    return PositionOf(frame) + MultiplyVector(frame, axisY) * progress * placementHeight;
}

bool PlacementGenerator::CheckCanRepaint(float checkLength) const {
    if (!LineFragment::CheckCanRepaint(checkLength) || !currentPaintColor)
        return false;
    const auto& slot = placementInfo->GetPlacementInfo(checkLength);
    const auto& next = placementInfo->GetNextPlacementInfo(slot, negative);
    // Both this slot and the next in the growing direction need a renderer, but a different
    // material on either one is enough.
    if (!slot.meshRenderer || !next.meshRenderer)
        return false;
    const AssetRef<Material> current = currentPaintColor(*lineInfo);
    return HasOtherMaterial(*slot.meshRenderer, current) || HasOtherMaterial(*next.meshRenderer, current);
}

VELMORA_COMPONENT(PlacementGenerator);

} // namespace velmora
