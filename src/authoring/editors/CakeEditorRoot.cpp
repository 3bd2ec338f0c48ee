/*
 * Previews a level's cake in the editor and lets its two outlines be edited through draggable
 * points. Refresh builds the body, and for the target shape also grows the cream and placement
 * lines and scatters the sprinkles, all under one generated object. The control points are
 * separate: loading them makes one handle per outline point, and each overlay draw sorts the
 * handles, writes their positions back into the level they were loaded from, and then draws the
 * outlines and the lines kept by the last refresh.
 */
#include "authoring/editors/CakeEditorRoot.h"

#include "authoring/preview/CakePreviewBody.h"
#include "cake/body/CakeMeshGenerator.h"
#include "cake/level/PlacementDefineAsset.h"
#include "cake/level/SprinkleDefineAsset.h"
#include "cake/level/SqueezeDefineAsset.h"
#include "cake/lines/FreeLoftingGenerator.h"
#include "cake/lines/LineGenerator.h"
#include "cake/lines/PlacementGenerator.h"
#include "cake/lines/SprinkleGenerator.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Color originColor{0.f, 1.f, 0.f, 1.f};
constexpr Color targetColor{1.f, 0.f, 0.f, 1.f};
constexpr std::array lineColors{Color::white, Color::black, Color{0.f, 0.f, 1.f, 1.f}, Color{1.f, 0.92f, 0.016f, 1.f}};
constexpr int fewestSegments = 3;

bool GrowsLines(StepType type) {
    return type == StepType::Placement || type == StepType::Squeeze;
}

} // namespace

VELMORA_COMPONENT(CakeEditorRoot);
VELMORA_COMPONENT(DecalEditorRoot);

void CakeEditorRoot::Describe(Fields& fields) {
    fields("cakeData", cakeData);
    fields("showTarget", showTarget);
    fields("cakeReplaceMaterial", cakeReplaceMaterial);
    fields("creamReplaceMaterial", creamReplaceMaterial);
    fields("layerHeight", layerHeight);
    fields.Require(layerHeight > 0.f, "layerHeight", "must be more than 0");
    fields("segmentNum", segmentNum);
    fields.Require(segmentNum >= fewestSegments, "segmentNum", "must be 3 or more");
    fields("showMultipleLayer", showMultipleLayer);
    fields.Command("Refresh", [this] { Refresh(); });
    fields.Command("ClearGeneratedObject", [this] { ClearGeneratedObject(); });
    fields.Command("ClearGeneratedObjectLine", [this] { ClearGeneratedObjectLine(); });
    fields.Command("LoadControlPoint", [this] { LoadControlPoint(); });
    fields.Command("ClearControlPoint", [this] { ClearControlPoint(); });
    fields.Command("LoadCakeMultipleLayer", [this] { LoadCakeMultipleLayer(); });
    fields.Command("ClearCakeMultipleLayer", [this] { ClearCakeMultipleLayer(); });
}

// Logs under the command's name and returns null when no level is set, so callers just test the
// result and leave.
LevelDefineAsset* CakeEditorRoot::RequireLevel(std::string_view command) const {
    if (!cakeData)
        Log::Error("{}: cakeData is null", command);
    return cakeData.Get();
}

void CakeEditorRoot::ClearGeneratedObject() {
    if (generatedObject)
        generatedObject->DestroyNow();
    generatedObject = nullptr;
}

// The two are cleared together because the names are keyed by the raw addresses of the lines that
// lineInfos holds.
void CakeEditorRoot::ClearGeneratedObjectLine() {
    lineInfos.clear();
    lineNameDic.clear();
}

void CakeEditorRoot::Refresh() {
    ClearGeneratedObject();
    const LevelDefineAsset* level = RequireLevel("Refresh");
    if (!level)
        return;
    // These two are static members of the mesh generator, not settings of this object. They must
    // be set before Build, and they stay in force for whatever is built later.
    CakeMeshGenerator::layerHeight = layerHeight;
    CakeMeshGenerator::segmentNum = segmentNum;
    const CakePreviewBody body =
        CakePreviewBody::Build(Object(), *level, showTarget ? level->targetShape : level->originShape);
    generatedObject = body.object;
    // One material fills all submeshes, the replacement if there is one and otherwise the level's
    // own.
    body.renderer->materials.assign(static_cast<size_t>(body.mesh->SubmeshCount()),
                                    cakeReplaceMaterial ? cakeReplaceMaterial : level->cakeMateial);
    ClearGeneratedObjectLine();
    if (!showTarget)
        return;
    // Looked up over all steps before the loop, so a sprinkle step gets the same flag whether the
    // line steps stand before or after it.
    const bool offset =
        std::ranges::any_of(level->steps, [](const StepDefine& step) { return GrowsLines(step.stepType); });
    // Passed by reference through all the steps, so the index in a line's name keeps counting
    // across them.
    int lineCount = 0;
    for (size_t index = 0; index < level->steps.size(); ++index) {
        const StepDefine& step = level->steps[index];
        if (GrowsLines(step.stepType))
            GrowLines(step, static_cast<int>(index), body.controlPositions, body.controlNormals, lineCount);
        else if (step.stepType == StepType::Sprinkle)
            Scatter(step, body.controlPositions, offset);
    }
}

void CakeEditorRoot::GrowLines(const StepDefine& step, int stepIndex, const std::vector<Vec3>& positions,
                               const std::vector<Vec3>& normals, int& lineCount) {
    // Counts the lines made by earlier elements of this step, so the colour index runs on:
    // elements that make 3 and 2 lines use 0, 1, 2 and then 3, 4.
    int colorStep = 0;
    for (size_t element = 0; element < step.lines.size(); ++element) {
        std::vector<LineInfo> made = LineGenerator::Generate(positions, normals, step.lines[element]);
        for (size_t index = 0; index < made.size(); ++index) {
            auto line = std::make_shared<LineInfo>(std::move(made[index]));
            line->elementIndex = static_cast<int>(element);
            line->lineIndex = static_cast<int>(index);
            // The name gives the step, the element, the line within the element and the running
            // count: "step0, element1, line0, index3 " is the fourth line of the refresh if
            // element 0 made three.
            lineNameDic[line.get()] =
                fmt::format("step{}, element{}, line{}, index{} ", stepIndex, element, index, lineCount++);
            lineInfos.push_back(line);
            // As a child of the generated object, the holder goes away with it at the next
            // refresh.
            SceneObject& holder = SceneObject::Create(lineNameDic[line.get()], generatedObject.Get());
            holder.ResetLocalPose();
            const int lineColor = colorStep + static_cast<int>(index);
            if (step.stepType == StepType::Squeeze) {
                const AssetRef<SqueezeDefineAsset> squeeze =
                    step.GetPreferredSqueezeAsset(line->elementIndex, line->lineIndex);
                // Without a cream the holder stays empty, yet the line is already in lineInfos and
                // is still drawn by the overlay. The remaining lines carry on.
                if (!squeeze) {
                    Log::Error("Refresh: step {} has no preferred cream for line {}", stepIndex, index);
                    continue;
                }
                const Gradient* gradient = squeeze->GetSectionGradient(lineColor);
                auto& tube = holder.Add<FreeLoftingGenerator>();
                tube.Init(line, step.sectionDefineAsset, 0.f, line->totalLength,
                          creamReplaceMaterial ? creamReplaceMaterial : squeeze->mainMaiteral, squeeze->colorfulType,
                          gradient, squeeze->segmentColorCoef, false);
                // Init sets the tube up for the whole line, and this call then generates it up to
                // the full length.
                tube.GenerateTo(line->totalLength, gradient);
            } else {
                const AssetRef<PlacementDefineAsset> placement =
                    step.GetPreferredPlacementAsset(line->elementIndex, line->lineIndex);
                // Both a placement and at least one prefab are needed, because the first prefab is
                // used as the template below.
                if (!placement || step.objectPrefabs.empty()) {
                    Log::Error("Refresh: step {} has no preferred placement or template for line {}", stepIndex, index);
                    continue;
                }
                holder.Add<PlacementGenerator>().Init(line, 0.f, line->totalLength, step.objectPrefabs.front(),
                                                      placement->GetMaterial(lineColor), nullptr, 1.f, false);
            }
        }
        // Added after the inner loop, as lineColor there already adds the line's own index.
        colorStep += static_cast<int>(made.size());
    }
}

void CakeEditorRoot::Scatter(const StepDefine& step, const std::vector<Vec3>& positions, bool offset) {
    // The cast gives null when the preferred item is of another asset type, and the step is then
    // reported and left out.
    const AssetRef<SprinkleDefineAsset> sprinkle = step.PreferredItem().As<SprinkleDefineAsset>();
    if (!sprinkle) {
        Log::Error("Refresh: the preferred item of a sprinkle step is no sprinkle");
        return;
    }
    SprinkleGenerator::GenerateSprinkles(*generatedObject, positions, sprinkleCount, sprinkle->objectPrefabs,
                                         sprinkle->scaleRange, offset);
}

void CakeEditorRoot::LoadControlPoint() {
    // Existing parents are reused, so loading again replaces the handles without adding a second
    // pair of parents.
    if (!originalPointContent)
        originalPointContent = SceneObject::Create("OriginalPoints", &Object());
    if (!targetPointContent)
        targetPointContent = SceneObject::Create("TargetPoints", &Object());
    for (auto* handles : {&originalControlPoints, &targetControlPoints}) {
        // The old handles are destroyed before new ones are made; left in place, they would count
        // as children of the parents and be read back as outline points.
        for (const Ref<ControlPoint>& handle : *handles)
            if (handle)
                handle->Object().DestroyNow();
        handles->clear();
    }
    // Set before the level is checked, so with no level it becomes null and the overlay writes
    // nothing back.
    handlesLevel = cakeData;
    LevelDefineAsset* level = RequireLevel("LoadControlPoint");
    if (!level)
        return;
    MakeHandles(*originalPointContent, level->originShape, originColor, &CakeEditorRoot::OnOriginalPointChanged,
                originalControlPoints);
    MakeHandles(*targetPointContent, level->targetShape, targetColor, &CakeEditorRoot::OnTargetPointChanged,
                targetControlPoints);
}

void CakeEditorRoot::MakeHandles(SceneObject& parent, const std::vector<Vec2>& profile, Color color, Callback callback,
                                 std::vector<Ref<ControlPoint>>& handles) {
    for (size_t index = 0; index < profile.size(); ++index) {
        SceneObject& object = SceneObject::Create(std::to_string(index), &parent);
        // An outline point (x, y) becomes the local position (x, y, 0), with the point's index as
        // the object's name.
        object.SetLocalPosition(Vec3(profile[index], 0.f));
        auto& handle = object.Add<ControlPoint>();
        handle.index = static_cast<int>(index);
        handle.color = color;
        handle.transformChangedEvent.Add(this, callback);
        handles.push_back(handle);
    }
}

// Destroying the parents takes the handle objects along, so the lists only need emptying here.
void CakeEditorRoot::ClearControlPoint() {
    for (Ref<SceneObject>* parent : {&originalPointContent, &targetPointContent}) {
        if (*parent)
            (*parent)->DestroyNow();
        *parent = nullptr;
    }
    originalControlPoints.clear();
    targetControlPoints.clear();
    handlesLevel = nullptr;
}

void CakeEditorRoot::LoadCakeMultipleLayer() {
    // Just sets the flag; the tier lines themselves are drawn in OnDrawOverlay.
    if (RequireLevel("LoadCakeMultipleLayer"))
        showMultipleLayer = true;
}

void CakeEditorRoot::SortHandles(std::vector<Ref<ControlPoint>>& handles) const {
    // A handle deleted by hand would otherwise sort as a null.
    std::erase_if(handles, [](const Ref<ControlPoint>& handle) { return !handle; });
    // Orders the points from top to bottom, and from small to large x at equal height: (2, 1), (1,
    // 3), (0, 3) become (0, 3), (1, 3), (2, 1).
    std::ranges::sort(handles, [](const Ref<ControlPoint>& a, const Ref<ControlPoint>& b) {
        const Vec3 first = a->Object().Position();
        const Vec3 second = b->Object().Position();
        return first.y != second.y ? first.y > second.y : first.x < second.x;
    });
    // The child order is made to match the sorted list, because WriteBack reads the children in
    // order when it rebuilds that list.
    for (size_t index = 0; index < handles.size(); ++index)
        handles[index]->Object().SetSiblingIndex(static_cast<int>(index));
}

void CakeEditorRoot::WriteBack(std::vector<Ref<ControlPoint>>& handles, SceneObject& parent, std::vector<Vec2>& profile,
                               Callback callback) {
    const int children = parent.ChildCount();
    // A mismatch means that handles were added or removed by hand. Deleting one of five leaves 4
    // handles and 4 children against 5 profile points; duplicating one gives 6 children against 5
    // handles. Either way the list is rebuilt from the children and the profile takes its size.
    if (static_cast<int>(handles.size()) != children || handles.size() != profile.size()) {
        handles.clear();
        for (int index = 0; index < children; ++index) {
            auto* handle = parent.Child(index).Get<ControlPoint>();
            if (!handle)
                continue;
            handle->index = static_cast<int>(handles.size());
            // A handle that already has a listener is not given a second one, which would run the
            // callback twice per change.
            if (handle->ChangeEventIsNull())
                handle->transformChangedEvent.Add(this, callback);
            handles.push_back(handle);
        }
        // An outline with no points would leave the level without a cake.
        if (handles.empty())
            return;
        // Only sets the size; the loop below fills in the positions.
        profile.assign(handles.size(), Vec2(0.f));
    }
    for (size_t index = 0; index < handles.size(); ++index)
        profile[index] = Vec2(InEditorSpace(handles[index]->Object(), parent));
}

Vec3 CakeEditorRoot::InEditorSpace(const SceneObject& handle, const SceneObject& parent) {
    // Through the local poses, so that a handle that has not moved gives back exactly the point it was made from.
    return parent.LocalPosition() + parent.LocalRotation() * (parent.LocalScale() * handle.LocalPosition());
}

void CakeEditorRoot::OnDrawOverlay() {
    LevelDefineAsset* level = cakeData.Get();
    if (!level)
        return;
    // The handles write to handlesLevel and not to cakeData, so choosing another level while
    // handles are loaded does not overwrite its outlines with theirs.
    if (originalPointContent && targetPointContent && handlesLevel) {
        SortHandles(originalControlPoints);
        SortHandles(targetControlPoints);
        WriteBack(originalControlPoints, *originalPointContent, handlesLevel->originShape,
                  &CakeEditorRoot::OnOriginalPointChanged);
        WriteBack(targetControlPoints, *targetPointContent, handlesLevel->targetShape,
                  &CakeEditorRoot::OnTargetPointChanged);
    }
    // From here on the overlay only reads. Since the write-back is done, a handle moved on the
    // loaded level shows in the outline of the same draw.
    const Vec3 origin = Object().Position();
    if (showMultipleLayer)
        for (const float height : level->cakeLayer)
            Overlay::Line(origin + Vec3(-tierLineHalfWidth, height, 0.f),
                          origin + Vec3(tierLineHalfWidth, height, 0.f));
    DrawOutline(level->originShape, originColor);
    DrawOutline(level->targetShape, targetColor);
    DrawLines();
}

void CakeEditorRoot::DrawOutline(const std::vector<Vec2>& profile, Color color) const {
    if (profile.empty())
        return;
    const Vec3 origin = Object().Position();
    // The outline is closed along the axis: it goes from the origin up to the first point's
    // height, through the profile and back. A profile of (1, 2), (1, 0) gives (0, 0), (0, 2), (1,
    // 2), (1, 0), (0, 0).
    std::vector<Vec3> points{origin, origin + Vec3(0.f, profile.front().y, 0.f)};
    for (const Vec2& point : profile)
        points.push_back(origin + Vec3(point, 0.f));
    points.push_back(origin);
    Overlay::Polyline(points, color);
}

void CakeEditorRoot::DrawLines() const {
    for (size_t index = 0; index < lineInfos.size(); ++index) {
        const LineInfo& line = *lineInfos[index];
        // The colours repeat when there are more lines than colours: with four of them, the line
        // at index 4 gets the first colour again.
        const Color color = lineColors[index % lineColors.size()];
        Vec3 previous(0.f);
        for (int sample = 0; sample < lineSamples; ++sample) {
            // Dividing by one less than the sample count puts the last sample at the line's end: 5
            // samples on a length of 8 fall at 0, 2, 4, 6 and 8.
            const float length = line.totalLength * static_cast<float>(sample) / static_cast<float>(lineSamples - 1);
            const Mat4 frame = line.GetLerpTransformIncludeSegment(length);
            const Vec3 position(frame[3]);
            // The first sample has no predecessor, so it just sets previous. Later ones draw the
            // piece from the sample before and a tick along the frame's second column.
            if (sample > 0) {
                Overlay::Line(previous, position, color);
                Overlay::Line(position, position + Vec3(frame[1]) * tickLength, color);
            }
            previous = position;
        }
        Overlay::Polyline(line.pointList, color);
    }
}

} // namespace velmora
