#pragma once

#include "cake/level/SectionDefineAsset.h"
#include "cake/level/SqueezeDefineAsset.h"
#include "cake/lines/LineFragment.h"
#include "engine/render/Mesh.h"

#include <deque>

namespace velmora {

/// Piped cream: the cross-section swept along a guide line slice by slice as the piping bag moves. Both ends taper
/// over five slices, the tip sits on the finger, and a tube that goes once round a ring joins its end to its start.
/// Two tubes that meet on a line are merged into one. Lives on an object of its own ("Lofting" and the line's number)
/// under the cake's body; the mesh and its colours belong to it.
class FreeLoftingGenerator : public LineFragment {
public:
    enum class IndexPosition { LineTopFirst = 0, LineBottomFirst = 1, SliceTopFirst = 2, SliceBottomFirst = 3 };

    /// A missing gradient colours the tube white.
    void Init(std::shared_ptr<const LineInfo> line, AssetRef<SectionDefineAsset> section, float startLength,
              float endLength, AssetRef<Material> material, SqueezeColorfulType colorMode, const Gradient* gradient,
              float colorCoef, bool growBackward);
    /// Grows the head toward the target. A new gradient colours the slices made from now on.
    void GenerateTo(float target, const Gradient* gradient);
    void GenerateTo(float target, const Gradient* gradient, SqueezeColorfulType colorMode, float colorCoef);
    /// Takes in a tube on the same line that this one's head has met; the caller then destroys the other.
    void Combine(FreeLoftingGenerator& other);
    void RepaintColor(int slice, Color color);
    /// Cream is recoloured slice by slice as it is merged, never over a length.
    void RepaintColor(float /*length*/, const Gradient* /*gradient*/) {}
    /// Cream is never painted over.
    bool CheckCanRepaint(float /*checkLength*/) const override { return false; }

    const AssetRef<Mesh>& CurrentMesh() const { return currentMesh; }
    int TotalSlice() const { return totalSlice; }
    bool FinishLoop() const { return finishLoop; }

    static inline float sliceSpacing = 0.025f;
    static inline int startEndSlice = 5; ///< Slices in each tapered end.
    static float startEndSliceDelta() { return 1.f / static_cast<float>(startEndSlice - 1); }

    AssetRef<SectionDefineAsset> sectionDefineAsset;
    SqueezeColorfulType colorfualType = SqueezeColorfulType::None;
    std::vector<Vec3> currentVertices; ///< One block of section points per slice, in the order made.
    std::vector<Color> currentColors;
    std::vector<Vec2> currentUV;
    std::vector<uint32_t> currentIndexes;
    float useSliceSpacing = sliceSpacing;
    std::vector<float> sliceLength;   ///< Where each slice stands, wrapped into the line.
    std::deque<int> sliceLengthIndex; ///< Slice numbers in order along the line.
    std::vector<float> uvSlice;       ///< v of each section point.
    float segmentColorCoef = 1.f;
    float totalSegmentLength = 0.f;

private:
    int SectionSize() const { return static_cast<int>(sectionDefineAsset->pointInfos.size()); }
    Mat4 FrameAt(float length) const { return lineInfo->GetLerpTransformIncludeSegment(length); }
    void SetGradient(const Gradient* gradient);
    void GenerateSlice(float length);
    void UpdateSlice(int block, float scale);
    void UpdateSlice(int block, float scale, float length);
    int ConvertSliceLengthIndex(int k) const;
    int GetSliceIndex(std::span<const uint32_t> indexes, IndexPosition position) const;
    void AppendJoin(std::vector<uint32_t>& indexes, uint32_t lower, uint32_t upper) const;
    bool CloseRingIfDone(int firstChanging, float target);
    void ShapeTapers(int firstChanging, float target);
    void EndLoop();
    void RemoveMeetingTapers(FreeLoftingGenerator& other, bool forward);
    void MergeTriangles(const FreeLoftingGenerator& other);
    void AdoptHead(const FreeLoftingGenerator& other);
    Color GetCurLengthColor(float length) const;
    Color GetCurSliceColor(int point) const;
    void WriteMesh();

    Gradient _currentGradient;
    std::optional<Gradient> _targetGradient;
    AssetRef<Mesh> currentMesh;
    int totalSlice = 0;
    bool finishLoop = false;
};

} // namespace velmora
