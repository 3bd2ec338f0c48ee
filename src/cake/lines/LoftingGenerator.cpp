/*
 * Sweeps a cross-section along a guide line and grows the tube as the target length advances. Init
 * comes first, since it sets the pattern scale and startLength. While the tube is short,
 * GenerateTo redraws both caps; once the start cap is full it stays put, and body rings are
 * appended behind an end cap that is redrawn with each slice. generatedLength marks where the body
 * meets the end cap. On a closed line, reaching the total length reshapes both caps so that they
 * meet.
 */
#include "cake/lines/LoftingGenerator.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

/// A tube shorter than both caps together is all caps.
constexpr float capRingSpacing = 0.03f;
constexpr float capTipScale = 0.1f;
constexpr float shortestTube = 0.001f;

} // namespace

void LoftingGenerator::Init(std::shared_ptr<const LineInfo> line, AssetRef<SectionDefineAsset> section, float length,
                            AssetRef<Material> material, Color color) {
    lineInfo = std::move(line);
    sectionDefineAsset = std::move(section);
    useMaterial = std::move(material);
    startColor = color;
    layeredColors.fill(color);
    const auto& pattern = lineInfo->segmentDefineAsset;
    if (!pattern || pattern->pointInfos.size() < 2) {
        Log::Error("{}: a lofted tube needs a line with a segment pattern", Object().name);
        return;
    }
    const float patternLength = pattern->totalLength();
    if (lineInfo->IsClosed()) {
        // A whole number of patterns has to fit a loop, or the pattern would break at the seam. A
        // pattern of 2 on a loop of 9.2 gives 4.6, rounded to 5 repeats of 1.84, so the scale is
        // about 1.087. Line lengths are multiplied by it to get pattern lengths and divided by it
        // to go back.
        const float repeats = std::max(std::round(lineInfo->totalLength / patternLength), 1.f);
        segmentLengthScale = patternLength / (lineInfo->totalLength / repeats);
    }
    // The body starts at the first pattern point past the start cap.
    const int last = static_cast<int>(pattern->pointInfos.size()) - 1;
    float base = 0.f;
    for (currentIndex = 0;; ++currentIndex) {
        if (currentIndex == last) {
            base += PatternZ(last - 1) / segmentLengthScale;
            currentIndex = 0;
        }
        // With pattern points at 0, 0.05, 0.15 and 0.3, scale 1 and a cap of 0.12, the body starts
        // at 0.15. currentIndex stays on that point, so the first slice takes the step that
        // follows it.
        startLength = base + PatternZ(currentIndex) / segmentLengthScale;
        if (startLength >= startEndLength)
            break;
    }
    GenerateTo(length);
}

float LoftingGenerator::PatternZ(int index) const {
    return lineInfo->segmentDefineAsset->pointInfos[static_cast<size_t>(index)].position.z;
}

void LoftingGenerator::GenerateTo(float target) {
    // Also makes the call do nothing before Init has supplied a line.
    if (target < shortestTube || !lineInfo || !lineInfo->segmentDefineAsset)
        return;
    if (startEnd)
        UpdateStartEndMesh(target);
    // Each slice advances by one pattern step, so one call with a distant target adds as many
    // rings as it takes to come within a cap's length of it.
    while (generatedLength + startEndLength < target)
        GenerateNextSlice(target);
    // Slices only extend the arrays of the current part, so the mesh is uploaded once here, after
    // the last of them.
    if (current.mesh)
        Write(current, true);
    if (lineInfo->IsClosed() && target >= lineInfo->totalLength)
        FinishCaps(target);
}

// Overwrites one ring, beginning at start; the arrays must already have room for it. The section
// is shrunk about its own origin before the line's and the pattern's frames place it. Null colors
// leaves the ring's colours as they are.
void LoftingGenerator::UpdateVertices(float length, float scale, std::vector<Vec3>& vertices, size_t start,
                                      std::vector<Color>* colors, Color color) const {
    const Mat4 frame = lineInfo->GetLerpTransform(length) *
                       lineInfo->segmentDefineAsset->GetLerpTransform(segmentLengthScale * length, 1.f);
    const auto& points = sectionDefineAsset->pointInfos;
    for (size_t i = 0; i < points.size(); ++i) {
        vertices[start + i] = MultiplyPoint(frame, points[i].position * scale);
        if (colors)
            (*colors)[start + i] = color;
    }
}

void LoftingGenerator::UpdateStartEndMesh(float target) {
    if (!startCap.mesh) {
        startCap = CreateStartEndMesh("SegmentStart");
        endCap = CreateStartEndMesh("SegmentEnd");
    }
    const auto ring = [this](int index) { return static_cast<size_t>(index * SectionSize()); };
    // Too short for two full caps, so each takes half the length and the width grows with it. At a
    // target of 0.16 the rings are 0.02 apart and the middle is 0.667 wide. At 0.24 the spacing
    // reaches 0.03 and the width 1, the same shape the full-size branch starts from, so the tube
    // doesn't jump.
    if (target < 2.f * startEndLength) {
        generatedLength = target / 2.f;
        const float middle = target / startEndLength * 0.5f;
        const float step = target / 8.f;
        const float shrink = middle / 3.f;
        UpdateVertices(0.f, capTipScale, startCap.vertices, ring(0), nullptr, {});
        for (int i = 1; i <= 3; ++i) {
            const auto k = static_cast<float>(i);
            UpdateVertices(step * k, shrink * k, startCap.vertices, ring(i), nullptr, {});
            UpdateVertices(target / 2.f + step * k, middle - shrink * (k - 1.f), endCap.vertices, ring(i),
                           &endCap.colors, layeredColors[static_cast<size_t>(i)]);
        }
        UpdateVertices(target / 2.f, middle, startCap.vertices, ring(4), nullptr, {});
        UpdateVertices(target / 2.f, middle, endCap.vertices, ring(0), &endCap.colors, layeredColors[0]);
        UpdateVertices(target, capTipScale, endCap.vertices, ring(4), &endCap.colors, layeredColors[4]);
        Write(startCap, false);
        Write(endCap, true);
        return;
    }
    // The start cap's last ring follows the head until it reaches startLength, then stops there,
    // where the first body ring will lie.
    generatedLength = std::min(startLength, target - startEndLength);
    UpdateVertices(0.f, capTipScale, startCap.vertices, ring(0), nullptr, {});
    for (int i = 1; i <= 3; ++i)
        UpdateVertices(capRingSpacing * static_cast<float>(i), static_cast<float>(i) / 3.f, startCap.vertices, ring(i),
                       nullptr, {});
    UpdateVertices(generatedLength, 1.f, startCap.vertices, ring(4), nullptr, {});
    Write(startCap, false);
    UpdateEndMesh(target);
    if (target - startEndLength >= startLength) {
        startEnd = false;
        // Must run before any slice is taken: until now current has no mesh, and
        // generatedSegmentLength holds the largest float, which a slice would read as a full
        // segment to be written out.
        CreateNewSegment();
    }
}

void LoftingGenerator::UpdateEndMesh(float target) {
    std::shift_left(layeredColors.begin(), layeredColors.end(), 1);
    // The shift has moved the newest colour from index 4 to index 3; copying it back keeps it
    // feeding in. A colour given to SetColor needs four calls to reach index 0, the one body rings
    // take.
    layeredColors.back() = layeredColors[startEndSegment - 2];
    const auto ring = [this](int index) { return static_cast<size_t>(index * SectionSize()); };
    UpdateVertices(generatedLength, 1.f, endCap.vertices, ring(0), &endCap.colors, layeredColors[0]);
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<float>(i);
        // For a target of 1, these rings lie at 0.91, 0.94 and 0.97 with widths 1, 2/3 and 1/3,
        // ahead of the tip at 1.
        UpdateVertices(capRingSpacing * k + target - startEndLength, 1.f - (k - 1.f) / 3.f, endCap.vertices, ring(i),
                       &endCap.colors, layeredColors[static_cast<size_t>(i)]);
    }
    UpdateVertices(target, capTipScale, endCap.vertices, ring(4), &endCap.colors, layeredColors[4]);
    Write(endCap, true);
}

// Opens both caps to full width so that they no longer taper. The end cap's last ring goes to
// length 0, onto the start cap's first ring and in its colour, which closes the loop.
void LoftingGenerator::FinishCaps(float target) {
    const auto ring = [this](int index) { return static_cast<size_t>(index * SectionSize()); };
    for (int i = 0; i <= 3; ++i)
        UpdateVertices(capRingSpacing * static_cast<float>(i), 1.f, startCap.vertices, ring(i), nullptr, {});
    UpdateVertices(startLength, 1.f, startCap.vertices, ring(4), nullptr, {});
    UpdateVertices(generatedLength, 1.f, endCap.vertices, ring(0), &endCap.colors, layeredColors[0]);
    for (int i = 1; i <= 3; ++i)
        UpdateVertices(capRingSpacing * static_cast<float>(i) + target - startEndLength, 1.f, endCap.vertices, ring(i),
                       &endCap.colors, layeredColors[static_cast<size_t>(i)]);
    UpdateVertices(0.f, 1.f, endCap.vertices, ring(4), &endCap.colors, startColor);
    Write(startCap, false);
    Write(endCap, true);
}

void LoftingGenerator::GenerateNextSlice(float target) {
    const float patternLength = lineInfo->segmentDefineAsset->totalLength();
    const int last = static_cast<int>(lineInfo->segmentDefineAsset->pointInfos.size()) - 1;
    // The length is counted only when a pattern is finished, so a mesh is cut at a pattern's end
    // and may exceed the maximum: with patterns of 0.4 it is cut after three, at 1.2.
    if (generatedSegmentLength > maxSegmentLength) {
        Write(current, true);
        Log::Info("Lofting:{} Start Segment", generatedLength);
        currentIndex = 0;
        // Runs before generatedLength advances, so the new mesh begins on the ring where the old
        // one ended and no gap opens.
        CreateNewSegment();
    }
    generatedLength += (PatternZ(currentIndex + 1) - PatternZ(currentIndex)) / segmentLengthScale;
    ++currentIndex;
    // Shifts the colours, so it must precede AddRing: the new body ring and the end cap's first
    // ring share a place and must share a colour.
    UpdateEndMesh(target);
    const auto previous = static_cast<uint32_t>(current.vertices.size()) - static_cast<uint32_t>(SectionSize());
    AddRing(current, generatedLength, layeredColors[0]);
    JoinRings(current.indexes, previous, previous + static_cast<uint32_t>(SectionSize()));
    if (currentIndex == last) {
        currentIndex = 0;
        generatedSegmentLength += patternLength / segmentLengthScale;
        Log::Info("Lofting:{} Finish Segment", generatedLength);
    }
}

void LoftingGenerator::CreateNewSegment() {
    current = {};
    // The caps are already in generatedObjects, so the first body mesh is named Segment2.
    current.mesh = Mesh::Create("Segment" + std::to_string(generatedObjects.size()));
    AddChild(current.mesh->name, current.mesh);
    generatedSegmentLength = 0.f;
    AddRing(current, generatedLength, layeredColors[0]);
    Write(current, true);
}

LoftingGenerator::Part LoftingGenerator::CreateStartEndMesh(std::string_view name) {
    Part cap;
    const auto size = static_cast<size_t>(SectionSize() * startEndSegment);
    // All five rings and the four bands between them are laid out once; later updates only
    // overwrite vertices in place, and the indexes stay valid.
    cap.vertices.assign(size, Vec3());
    cap.colors.assign(size, startColor);
    for (uint32_t k = 0; k + 1 < startEndSegment; ++k)
        JoinRings(cap.indexes, k * static_cast<uint32_t>(SectionSize()),
                  (k + 1) * static_cast<uint32_t>(SectionSize()));
    cap.mesh = Mesh::Create(std::string(name));
    AddChild(std::string(name), cap.mesh);
    Write(cap, true);
    return cap;
}

void LoftingGenerator::AddRing(Part& part, float length, Color color) const {
    const size_t start = part.vertices.size();
    part.vertices.resize(start + static_cast<size_t>(SectionSize()));
    part.colors.resize(part.vertices.size());
    UpdateVertices(length, 1.f, part.vertices, start, &part.colors, color);
}

// A section of n points gives n - 1 quads, and the last point isn't joined to the first, so a
// closed outline must end where it begins. With three points, rings at 0 and 3 start with
// triangles 0, 1, 3 and 4, 3, 1.
void LoftingGenerator::JoinRings(std::vector<uint32_t>& indexes, uint32_t earlier, uint32_t later) const {
    for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(SectionSize()); ++i)
        indexes.insert(indexes.end(),
                       {earlier + i, earlier + i + 1, later + i, later + i + 1, later + i, earlier + i + 1});
}

SceneObject& LoftingGenerator::AddChild(std::string name, const AssetRef<Mesh>& mesh) {
    SceneObject& child = SceneObject::Create(std::move(name), &Object());
    MeshRenderer& renderer = child.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {useMaterial};
    generatedObjects.emplace_back(child);
    return child;
}

// Without colours the mesh keeps those uploaded earlier, which is how the start cap holds its
// first colour.
void LoftingGenerator::Write(Part& part, bool withColors) {
    part.mesh->positions = part.vertices;
    if (withColors)
        part.mesh->colors = part.colors;
    part.mesh->normals.clear();
    part.mesh->SetSubmeshCount(1);
    part.mesh->SetTriangles(0, part.indexes);
    part.mesh->RecalculateNormals();
    part.mesh->Apply();
}

Vec3 LoftingGenerator::GetHeadPosition(float target) const {
    const Mat4 frame = lineInfo->GetLerpTransform(target) *
                       lineInfo->segmentDefineAsset->GetLerpTransform(segmentLengthScale * target, 1.f);
    return MultiplyPoint(frame, Vec3());
}

VELMORA_COMPONENT(LoftingGenerator);

} // namespace velmora
