#pragma once

#include "authoring/editors/ControlPoint.h"
#include "cake/level/MateiralDefineAsset.h"
#include "cake/level/SectionDefineAsset.h"
#include "cake/level/SegmentDefineAsset.h"
#include "cake/level/SqueezeDefineAsset.h"
#include "cake/lines/LineInfo.h"

#include <optional>

namespace velmora {
class FreeLoftingGenerator;
} // namespace velmora

namespace velmora {

/// Edits a segment pattern and a cream section with handles, its own children: white "Segment" handles for the
/// pattern's points and black "Section" handles for the section's, and lofts a preview tube along a test line with
/// them. The handles write only into the assets that they were made from. It lives in a designer's scene.
class LineEditorRoot : public Component, public IOverlayDrawer {
public:
    void Describe(Fields& fields) override;
    void OnDrawOverlay() override;

    /// New handles from the two assets; it writes nothing into them.
    void Refresh();
    /// Takes up handles added or removed by hand, and writes all of them when forced or when a count changed.
    void RefreshScenePoint(bool forceRefreshData);
    void Lofting();
    void LoftingNormal();
    void Clear();
    void OnSegmentChanged(int index);
    void OnSectionChanged(int index);

    /// The assets that the handles came from, which they edit.
    const AssetRef<SegmentDefineAsset>& HandlesSegment() const { return segmentSource; }
    const AssetRef<SectionDefineAsset>& HandlesSection() const { return sectionSource; }

    static constexpr std::string_view segmentPrefix = "Segment";
    static constexpr std::string_view sectionPrefix = "Section";

    AssetRef<SegmentDefineAsset> segmentDefineAsset;
    AssetRef<SectionDefineAsset> sectionDefineAsset;
    std::optional<LineInfo> testLineInfo;
    AssetRef<Material> showMaterial;
    AssetRef<MateiralDefineAsset> materialAsset;
    AssetRef<SqueezeDefineAsset> squeezeAsset;
    bool autoRefreshAssetData = true;
    std::vector<Ref<ControlPoint>> segmentControlPoints;
    std::vector<Ref<ControlPoint>> sectionControlPoints;
    Ref<SceneObject> generatedObject;
    int lastSegmentPointCount = 0;
    int lastSectionPointCount = 0;

protected:
    void OnStart() override { Refresh(); }

private:
    void MakeSegmentHandles();
    void MakeSectionHandles();
    static void DestroyHandles(std::vector<Ref<ControlPoint>>& handles);
    void WriteSegment(int index);
    void WriteSection(int index);
    /// The test line with the pattern, under a new "Lofting" object; null, logged, when something is missing.
    FreeLoftingGenerator* StartTube(std::string_view command);

    AssetRef<SegmentDefineAsset> segmentSource;
    AssetRef<SectionDefineAsset> sectionSource;
};

} // namespace velmora
