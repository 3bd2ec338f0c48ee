/*
 * Makes handles from two assets, writes the handles back into them, and lofts a preview tube from
 * the result. Refresh goes from assets to handles. The way back has two routes: a moved handle
 * writes its own point through its event, while RefreshScenePoint, run at every overlay pass,
 * rebuilds the lists from the children and writes a whole asset when its handle count changed.
 * Both loft commands go through StartTube, which replaces the previous tube.
 */
#include "authoring/editors/LineEditorRoot.h"

#include "cake/lines/FreeLoftingGenerator.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

// The name alone decides the kind. RefreshScenePoint takes every handle without this prefix as a
// section handle, so a copied or renamed handle must keep the prefix to stay in the pattern.
bool IsSegmentHandle(const SceneObject& object) {
    return object.name.starts_with(LineEditorRoot::segmentPrefix);
}

} // namespace

VELMORA_COMPONENT(LineEditorRoot);

void LineEditorRoot::Describe(Fields& fields) {
    fields("segmentDefineAsset", segmentDefineAsset);
    fields("sectionDefineAsset", sectionDefineAsset);
    fields("testLineInfo", testLineInfo);
    fields("showMaterial", showMaterial);
    fields("materialAsset", materialAsset);
    fields("squeezeAsset", squeezeAsset);
    fields("autoRefreshAssetData", autoRefreshAssetData);
    fields.Command("Refresh", [this] { Refresh(); });
    fields.Command("RefreshScenePoint", [this] { RefreshScenePoint(true); });
    fields.Command("Lofting", [this] { Lofting(); });
    fields.Command("LoftingNormal", [this] { LoftingNormal(); });
    fields.Command("Clear", [this] { Clear(); });
}

void LineEditorRoot::DestroyHandles(std::vector<Ref<ControlPoint>>& handles) {
    // A handle that was already removed by hand leaves an empty reference here, which is skipped.
    for (const Ref<ControlPoint>& handle : handles)
        if (handle)
            handle->Object().DestroyNow();
    handles.clear();
}

void LineEditorRoot::Refresh() {
    DestroyHandles(segmentControlPoints);
    // The source is held apart from segmentDefineAsset, so picking another asset in the panel does
    // not make the present handles write into it; the switch happens here, together with the new
    // handles.
    segmentSource = segmentDefineAsset;
    if (segmentSource)
        MakeSegmentHandles();
    DestroyHandles(sectionControlPoints);
    sectionSource = sectionDefineAsset;
    if (sectionSource)
        MakeSectionHandles();
    // Handles that match their assets have nothing to write.
    lastSegmentPointCount = static_cast<int>(segmentControlPoints.size());
    lastSectionPointCount = static_cast<int>(sectionControlPoints.size());
}

void LineEditorRoot::MakeSegmentHandles() {
    const auto& points = segmentSource->pointInfos;
    for (size_t index = 0; index < points.size(); ++index) {
        SceneObject& object = SceneObject::Create(fmt::format("{}{}", segmentPrefix, index), &Object());
        object.SetPosition(points[index].position);
        object.SetRotation(points[index].rotation);
        auto& handle = object.Add<ControlPoint>();
        handle.index = static_cast<int>(index);
        handle.color = Color::white;
        handle.transformChangedEvent.Add(this, &LineEditorRoot::OnSegmentChanged);
        segmentControlPoints.push_back(handle);
    }
}

void LineEditorRoot::MakeSectionHandles() {
    const auto& points = sectionSource->pointInfos;
    for (size_t index = 0; index < points.size(); ++index) {
        SceneObject& object = SceneObject::Create(fmt::format("{}{}", sectionPrefix, index), &Object());
        object.SetPosition(points[index].position);
        // The normal goes in as the up direction because WriteSection reads it back from the
        // handle's up axis.
        object.SetRotation(LookRotation(axisZ, points[index].normal));
        auto& handle = object.Add<ControlPoint>();
        handle.index = static_cast<int>(index);
        handle.color = Color::black;
        handle.transformChangedEvent.Add(this, &LineEditorRoot::OnSectionChanged);
        sectionControlPoints.push_back(handle);
    }
}

void LineEditorRoot::RefreshScenePoint(bool forceRefreshData) {
    std::vector<Ref<ControlPoint>> segments;
    std::vector<Ref<ControlPoint>> sections;
    for (const auto& child : Object().Children()) {
        // The preview tube is a child as well, but it carries no ControlPoint and is passed over.
        auto* handle = child->Get<ControlPoint>();
        if (!handle)
            continue;
        const bool segment = IsSegmentHandle(*child);
        std::vector<Ref<ControlPoint>>& list = segment ? segments : sections;
        // The index is the place within the handle's own list, in child order: children Segment0,
        // Section0, Segment1 get 0, 0 and 1. Removing a handle therefore shifts the indices after
        // it.
        handle->index = static_cast<int>(list.size());
        // This runs at every overlay pass, so without the check a handle would gain another
        // subscription each time. Handles added by hand come without one and get it here.
        if (handle->ChangeEventIsNull())
            handle->transformChangedEvent.Add(this, segment ? &LineEditorRoot::OnSegmentChanged
                                                            : &LineEditorRoot::OnSectionChanged);
        list.push_back(handle);
    }
    segmentControlPoints = std::move(segments);
    sectionControlPoints = std::move(sections);
    const int segmentCount = static_cast<int>(segmentControlPoints.size());
    // A changed count rewrites all points, not just the new one, since the indices may have
    // shifted: with the second of three handles gone, the third now stands for point 1. Plain
    // moves leave the count alone and arrive through OnSegmentChanged.
    if (segmentSource && (forceRefreshData || (autoRefreshAssetData && segmentCount != lastSegmentPointCount))) {
        lastSegmentPointCount = segmentCount;
        // WriteSegment indexes both lists without a check, so the asset must have one point per
        // handle first.
        segmentSource->pointInfos.assign(segmentControlPoints.size(), {});
        for (int index = 0; index < segmentCount; ++index)
            WriteSegment(index);
    }
    const int sectionCount = static_cast<int>(sectionControlPoints.size());
    if (sectionSource && (forceRefreshData || (autoRefreshAssetData && sectionCount != lastSectionPointCount))) {
        lastSectionPointCount = sectionCount;
        // Points that stay keep their shading; only new ones start at 1.
        sectionSource->pointInfos.resize(sectionControlPoints.size());
        for (int index = 0; index < sectionCount; ++index)
            WriteSection(index);
    }
}

void LineEditorRoot::WriteSegment(int index) {
    const SceneObject& handle = segmentControlPoints[static_cast<size_t>(index)]->Object();
    SegmentDefineAsset::PointInfo& point = segmentSource->pointInfos[static_cast<size_t>(index)];
    point.position = handle.Position();
    point.rotation = handle.Rotation();
}

void LineEditorRoot::WriteSection(int index) {
    const SceneObject& handle = sectionControlPoints[static_cast<size_t>(index)]->Object();
    SectionDefineAsset::PointInfo& point = sectionSource->pointInfos[static_cast<size_t>(index)];
    point.position = handle.Position();
    point.normal = handle.Up();
}

void LineEditorRoot::OnSegmentChanged(int index) {
    // An event can arrive while the lists differ in length, hence the smaller size as the bound.
    // With four handles and three points, index 3 is ignored here, and the next RefreshScenePoint
    // that sees the new count writes it.
    if (autoRefreshAssetData && segmentSource && index >= 0 &&
        static_cast<size_t>(index) < std::min(segmentSource->pointInfos.size(), segmentControlPoints.size()))
        WriteSegment(index);
}

void LineEditorRoot::OnSectionChanged(int index) {
    if (autoRefreshAssetData && sectionSource && index >= 0 &&
        static_cast<size_t>(index) < std::min(sectionSource->pointInfos.size(), sectionControlPoints.size()))
        WriteSection(index);
}

void LineEditorRoot::OnDrawOverlay() {
    // Must come before the drawing, which dereferences each handle: the lists may still refer to
    // ones removed since the last pass.
    RefreshScenePoint(false);
    for (const auto* handles : {&segmentControlPoints, &sectionControlPoints})
        for (size_t index = 1; index < handles->size(); ++index)
            Overlay::Line((*handles)[index - 1]->Object().Position(), (*handles)[index]->Object().Position(),
                          (*handles)[index - 1]->color);
}

void LineEditorRoot::Clear() {
    if (generatedObject)
        generatedObject->DestroyNow();
    generatedObject = nullptr;
}

FreeLoftingGenerator* LineEditorRoot::StartTube(std::string_view command) {
    // The old tube goes before the check, so a failed command leaves no outdated preview behind.
    Clear();
    if (segmentControlPoints.empty() || sectionControlPoints.empty() || !testLineInfo || !segmentSource ||
        !sectionSource) {
        Log::Error("{}: needs segment and section handles, their assets and a test line", command);
        return nullptr;
    }
    segmentSource->Remap();
    // Set before the callers copy the test line, so that their copy carries the pattern that the
    // handles edit.
    testLineInfo->segmentDefineAsset = segmentSource;
    SceneObject& tube = SceneObject::Create("Lofting", &Object());
    tube.ResetLocalPose();
    generatedObject = tube;
    return &tube.Add<FreeLoftingGenerator>();
}

void LineEditorRoot::Lofting() {
    // Checked before StartTube, so a missing asset here leaves the earlier tube standing.
    if (!squeezeAsset || !materialAsset) {
        Log::Error("Lofting: needs the squeeze and material assets");
        return;
    }
    FreeLoftingGenerator* tube = StartTube("Lofting");
    if (!tube)
        return;
    const Gradient* gradient = squeezeAsset->GetSectionGradient(0);
    // The tube gets its own copy of the line, so later edits of the test line's fields do not
    // reach a tube already built. It spans the line from 0 to its total length.
    tube->Init(std::make_shared<LineInfo>(*testLineInfo), sectionSource, 0.f, testLineInfo->totalLength,
               squeezeAsset->mainMaiteral, squeezeAsset->colorfulType, gradient, materialAsset->segmentColorCoef,
               false);
    tube->GenerateTo(testLineInfo->totalLength, gradient);
}

void LineEditorRoot::LoftingNormal() {
    FreeLoftingGenerator* tube = StartTube("LoftingNormal");
    if (!tube)
        return;
    // With no gradient, no colour type and a coefficient of 0, this preview needs neither the
    // squeeze nor the material asset.
    tube->Init(std::make_shared<LineInfo>(*testLineInfo), sectionSource, 0.f, testLineInfo->totalLength, showMaterial,
               SqueezeColorfulType::None, nullptr, 0.f, false);
    tube->GenerateTo(testLineInfo->totalLength, nullptr);
}

} // namespace velmora
