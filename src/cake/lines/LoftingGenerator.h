#pragma once

#include "cake/level/SectionDefineAsset.h"
#include "cake/lines/LineInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <array>
#include <limits>
#include <memory>

namespace velmora {

/// A tube lofted along a line that has a segment pattern, its rings at the pattern's points, cut into mesh objects
/// of about one unit of length, with two caps of their own that move with the head. The cream step uses the simpler
/// `FreeLoftingGenerator`; this one is kept for patterned work. It owns the objects it makes, as its children.
class LoftingGenerator : public Component {
public:
    void Init(std::shared_ptr<const LineInfo> line, AssetRef<SectionDefineAsset> section, float length,
              AssetRef<Material> material, Color color);
    /// The colour of the rings from now on; it travels through the end cap.
    void SetColor(Color color) { layeredColors.back() = color; }
    void GenerateTo(float target);
    Vec3 GetHeadPosition(float target) const;

    static inline float maxSegmentLength = 1.f;
    static inline float startEndLength = 0.12f;
    static constexpr int startEndSegment = 5; ///< Rings in each cap.

    std::shared_ptr<const LineInfo> lineInfo;
    AssetRef<SectionDefineAsset> sectionDefineAsset;
    AssetRef<Material> useMaterial;
    float segmentLengthScale = 1.f;
    float generatedLength = 0.f;
    std::vector<Ref<SceneObject>> generatedObjects;
    float startLength = 0.f; ///< Where the body begins, behind the start cap.
    Color startColor = Color::white;

private:
    struct Part {
        AssetRef<Mesh> mesh;
        std::vector<Vec3> vertices;
        std::vector<Color> colors;
        std::vector<uint32_t> indexes;
    };

    int SectionSize() const { return static_cast<int>(sectionDefineAsset->pointInfos.size()); }
    float PatternZ(int index) const;
    void UpdateVertices(float length, float scale, std::vector<Vec3>& vertices, size_t start,
                        std::vector<Color>* colors, Color color) const;
    void UpdateStartEndMesh(float target);
    void UpdateEndMesh(float target);
    void FinishCaps(float target);
    void GenerateNextSlice(float target);
    void CreateNewSegment();
    Part CreateStartEndMesh(std::string_view name);
    void AddRing(Part& part, float length, Color color) const;
    void JoinRings(std::vector<uint32_t>& indexes, uint32_t earlier, uint32_t later) const;
    SceneObject& AddChild(std::string name, const AssetRef<Mesh>& mesh);
    static void Write(Part& part, bool withColors);

    Part current;
    Part startCap;
    Part endCap;
    float generatedSegmentLength = std::numeric_limits<float>::max();
    int currentIndex = 0;
    bool startEnd = true;
    std::array<Color, startEndSegment> layeredColors;
};

} // namespace velmora
