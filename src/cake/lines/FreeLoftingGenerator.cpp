/*
 * Builds the mesh of a cream tube by sweeping a cross-section along a guide line, one slice at a
 * time. Init must come first: it sets up the colours and the section's texture coordinates and
 * makes the first slice; GenerateTo then grows the tube towards a target, and Combine takes in a
 * second tube. Vertices stay in the order they were made, while sliceLengthIndex and the triangle
 * list run in order along the line, which is how the ends of the tube are found again. Positions
 * are reshaped in working arrays, and WriteMesh hands them to the mesh.
 */
#include "cake/lines/FreeLoftingGenerator.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "flow/settings/GameConfig.h"

namespace velmora {
namespace {

/// The pointed start and tip of a tube.
constexpr float tipScale = 0.01f;
/// Tubes with fewer slices are all taper.
constexpr int fullTubeSlices = 10;
/// The head of a tube that has gone past half the ring closes it when the finger comes round near its start.
constexpr float closingLap = 0.5f;
constexpr float closingReach = 0.33f;
/// An open line's last slice is left out this close to the end.
constexpr float endMargin = 0.01f;
/// A merge closes the ring when the head comes this close to a whole lap.
constexpr float combineLapMargin = 0.01f;

// Used wherever a caller passes no gradient, so the rest of the code need not test for null.
const Gradient whiteGradient;

float Fraction(float x) {
    return x - std::floor(x);
}

} // namespace

void FreeLoftingGenerator::Init(std::shared_ptr<const LineInfo> line, AssetRef<SectionDefineAsset> section,
                                float startLength, float endLength, AssetRef<Material> material,
                                SqueezeColorfulType colorMode, const Gradient* gradient, float colorCoef,
                                bool growBackward) {
    lineInfo = std::move(line);
    sectionDefineAsset = std::move(section);
    // The tube starts with no length; the GenerateTo at the end of Init does the growing, so the
    // slices before endLength come from the same code as later growth.
    _startLength = _endLength = startLength;
    colorfualType = colorMode;
    negative = growBackward;
    segmentColorCoef = colorCoef;
    // Round the section on a plain ring, the colour runs once round the whole ring.
    const auto& pattern = lineInfo->segmentDefineAsset;
    totalSegmentLength = pattern && lineInfo->IsClosed() ? pattern->totalLength() : lineInfo->totalLength;
    SetGradient(gradient);

    const auto& points = sectionDefineAsset->pointInfos;
    // Texture coordinate of each section point by distance round the section: gaps of 1 and 3 give
    // 0, 1 and 4, then 0, 0.25 and 1.
    uvSlice.assign(points.size(), 0.f);
    for (size_t i = 1; i < points.size(); ++i)
        uvSlice[i] = uvSlice[i - 1] + glm::distance(points[i - 1].position, points[i].position);
    // The last entry holds the whole distance and is divided last, so the entries before it still
    // see the undivided sum.
    for (float& v : uvSlice)
        v = uvSlice.back() > 0.f ? v / uvSlice.back() : 0.f;

    useSliceSpacing = pattern ? pattern->sliceSpacing : sliceSpacing;
    // GenerateSlice reads the gradient, the texture coordinates and the end length, so all of them
    // are set before this point. It makes a slice of full size, which the next call shrinks to a
    // point.
    GenerateSlice(startLength);
    UpdateSlice(0, tipScale);
    currentMesh = Mesh::Create(Object().name);
    auto& renderer = Object().GetOrAdd<MeshRenderer>();
    renderer.mesh = currentMesh;
    renderer.materials = {std::move(material)};
    GenerateTo(endLength, gradient);
}

// Keeps copies, so the caller's gradient need not outlive the call.
void FreeLoftingGenerator::SetGradient(const Gradient* gradient) {
    _currentGradient = gradient ? *gradient : whiteGradient;
    _targetGradient = _currentGradient;
}

// The mode and coefficient are stored before growing, so the new slices use them; colours already
// written are left alone.
void FreeLoftingGenerator::GenerateTo(float target, const Gradient* gradient, SqueezeColorfulType colorMode,
                                      float colorCoef) {
    colorfualType = colorMode;
    segmentColorCoef = colorCoef;
    GenerateTo(target, gradient);
}

// Adds slices at a fixed spacing up to the target, then either closes the ring or reshapes the
// tapered end. On an open line the target is held within the line; a closed ring that has been
// finished ignores further calls.
void FreeLoftingGenerator::GenerateTo(float target, const Gradient* gradient) {
    const float total = lineInfo->totalLength;
    if (!lineInfo->IsClosed())
        target = negative ? std::max(target, 0.f) : std::min(target, total);
    else if (finishLoop)
        return;
    if (GameConfig::enableRepaint || !_targetGradient || *_targetGradient != (gradient ? *gradient : whiteGradient))
        SetGradient(gradient);

    // Taken before growth: slices from here on may still have the taper of the last call and need
    // their size set again.
    const int firstChanging = std::max(0, totalSlice - startEndSlice);
    const float step = negative ? -useSliceSpacing : useSliceSpacing;
    const auto s = static_cast<uint32_t>(SectionSize());
    // The rest shorter than one spacing gets no slice of its own. From 0 with a spacing of 0.025
    // and a target of 0.06, slices are made at 0.025 and 0.05, and ShapeTapers then draws the last
    // one at 0.06.
    while (negative ? endLength() + step > target : endLength() + step < target) {
        // The end moves first because GenerateSlice takes its length colour from endLength().
        SetEndLength(endLength() + step);
        GenerateSlice(endLength());
        const auto newest = static_cast<uint32_t>(currentVertices.size()) - s;
        if (negative) {
            // Growing backward, the new slice is the lower one, so its triangles go to the front
            // and the list stays in order along the line. An empty list means that only slice 0
            // existed, hence vertex 0.
            const int upper = GetSliceIndex(currentIndexes, IndexPosition::LineBottomFirst);
            std::vector<uint32_t> join;
            AppendJoin(join, newest, upper < 0 ? 0 : static_cast<uint32_t>(upper));
            currentIndexes.insert(currentIndexes.begin(), join.begin(), join.end());
        } else {
            // Growing forward, the join goes on the end of the list, from the slice that was
            // topmost until now.
            const int lower = GetSliceIndex(currentIndexes, IndexPosition::LineTopFirst);
            AppendJoin(currentIndexes, lower < 0 ? 0 : static_cast<uint32_t>(lower), newest);
        }
    }

    // Closing the ring has already set full size and written the mesh, so tapering here would
    // pinch the seam again.
    if (CloseRingIfDone(firstChanging, target))
        return;
    if (!lineInfo->IsClosed()) {
        // Ends the tube once less than one spacing plus the margin is left: on a line of length 1
        // with a spacing of 0.025, forward growth finishes when the end passes 0.965.
        const bool atEnd =
            negative ? endLength() - useSliceSpacing < endMargin : endLength() + useSliceSpacing > total - endMargin;
        if (atEnd) {
            SetEndLength(negative ? 0.f : total);
            finished = true;
        }
    }
    ShapeTapers(firstChanging, target);
    WriteMesh();
}

// A ring closes when one more slice would complete the lap, or when at least half is done and the
// target lies a little ahead of the start. On a ring of length 3 started at 0.5, the second case
// needs 1.5 of growth and a target between 0.5 and 1.49.
bool FreeLoftingGenerator::CloseRingIfDone(int firstChanging, float target) {
    if (!lineInfo->IsClosed())
        return false;
    const float total = lineInfo->totalLength;
    const float gone = endLength() - startLength();
    const float ahead = target - startLength();
    const bool lapDone = gone + useSliceSpacing >= total;
    const bool cameRound = gone >= closingLap * total && ahead > 0.f && ahead < closingReach * total;
    if (!lapDone && !cameRound)
        return false;
    // The taper of the last call lies inside the ring now, when this call grew by more than a slice.
    for (int k = firstChanging; k < totalSlice; ++k)
        UpdateSlice(ConvertSliceLengthIndex(k), 1.f);
    EndLoop();
    return true;
}

// Sets the scale of the slices that may have changed, counted in growth order. Short tubes rise to
// the middle and fall again: six slices get 0, d, 2d, 2d, d and the tip scale. With twelve, those
// up to 6 are full size, 7 to 10 get 4d, 3d, 2d and d, and 11 is the tip.
void FreeLoftingGenerator::ShapeTapers(int firstChanging, float target) {
    const int n = totalSlice;
    const float d = startEndSliceDelta();
    if (n < fullTubeSlices) {
        const int half = n / 2;
        for (int k = 0; k < half; ++k)
            UpdateSlice(ConvertSliceLengthIndex(k), d * static_cast<float>(k));
        for (int k = half; k <= n - 2; ++k)
            UpdateSlice(ConvertSliceLengthIndex(k), d * static_cast<float>(n - 1 - k));
    } else {
        for (int k = firstChanging; k <= n - 6; ++k)
            UpdateSlice(ConvertSliceLengthIndex(k), 1.f);
        for (int k = 1; k <= 4; ++k)
            UpdateSlice(ConvertSliceLengthIndex(n - 1 - k), d * static_cast<float>(k));
    }
    // The tip is drawn at the target itself, so it follows between slice positions. Its entry in
    // sliceLength stays, and a later call puts the slice back there once it is no longer the tip.
    UpdateSlice(ConvertSliceLengthIndex(n - 1), tipScale, target);
}

// Appends one block of vertices, colours and texture coordinates at full size; UpdateSlice does
// the tapering afterwards.
void FreeLoftingGenerator::GenerateSlice(float length) {
    const Color lengthColor = GetCurLengthColor(endLength());
    const float total = lineInfo->totalLength;
    float wrapped = length;
    // Brings the length back onto the line: 3.1 on a ring of 3 becomes 0.1. The test for a
    // positive total keeps the loop from running forever on a line without length.
    while (total > 0.f && wrapped > total)
        wrapped -= total;
    while (total > 0.f && wrapped < 0.f)
        wrapped += total;
    const Mat4 frame = FrameAt(wrapped);
    const auto& points = sectionDefineAsset->pointInfos;
    for (size_t i = 0; i < points.size(); ++i) {
        currentVertices.push_back(MultiplyPoint(frame, points[i].position));
        const Color color =
            colorfualType == SqueezeColorfulType::Horizontal ? GetCurSliceColor(static_cast<int>(i)) : lengthColor;
        currentColors.push_back(color * points[i].ambient);
        // Uses the unwrapped length, so the texture runs on past the seam instead of jumping back.
        currentUV.push_back({length / lineInfo->segmentScale, uvSlice[i]});
    }
    const int slice = totalSlice++;
    sliceLength.push_back(wrapped);
    // Block numbers follow creation, while this queue follows the line: three slices grown
    // backward are listed as 2, 1, 0.
    if (negative)
        sliceLengthIndex.push_front(slice);
    else
        sliceLengthIndex.push_back(slice);
}

void FreeLoftingGenerator::UpdateSlice(int block, float scale) {
    UpdateSlice(block, scale, sliceLength[static_cast<size_t>(block)]);
}

// Rebuilds the positions from the section rather than from the current vertices, so repeated
// scaling does not add up. Colours and texture coordinates stay as they were.
void FreeLoftingGenerator::UpdateSlice(int block, float scale, float length) {
    const Mat4 frame = FrameAt(length);
    const auto& points = sectionDefineAsset->pointInfos;
    const size_t first = static_cast<size_t>(block) * points.size();
    for (size_t i = 0; i < points.size(); ++i)
        currentVertices[first + i] = MultiplyPoint(frame, points[i].position * scale);
}

// Here k counts from the start of the tube towards its growing tip. A backward tube lists its
// slices as 2, 1, 0, so k = 0 reads the back of the queue and gives block 0.
int FreeLoftingGenerator::ConvertSliceLengthIndex(int k) const {
    return sliceLengthIndex[static_cast<size_t>(negative ? totalSlice - 1 - k : k)];
}

// Reads the first vertex of an end slice out of the triangle list, which works only while the list
// is in order along the line and built by AppendJoin. Gives -1 for a tube of one slice, which has
// no triangles.
int FreeLoftingGenerator::GetSliceIndex(std::span<const uint32_t> indexes, IndexPosition position) const {
    if (indexes.empty())
        return -1;
    // The number of indexes in one join. With four section points it is 18; the last join starts
    // 18 from the end with the lower slice's first vertex, and the upper slice's first vertex sits
    // two places later.
    const int block = 6 * (SectionSize() - 1);
    const int count = static_cast<int>(indexes.size());
    switch (position) {
    case IndexPosition::LineTopFirst:
        return static_cast<int>(indexes[static_cast<size_t>(std::max(count - block + 2, 0))]);
    case IndexPosition::SliceTopFirst:
        return static_cast<int>(indexes[static_cast<size_t>(std::max(count - block, 0))]);
    case IndexPosition::LineBottomFirst:
    case IndexPosition::SliceBottomFirst: return static_cast<int>(indexes.front());
    }
    return -1;
}

// Joins two slices with two triangles for each gap between neighbouring section points, both wound
// the same way. The last point is not joined to the first, so the section stays open.
// GetSliceIndex relies on this order of indexes.
void FreeLoftingGenerator::AppendJoin(std::vector<uint32_t>& indexes, uint32_t lower, uint32_t upper) const {
    for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(SectionSize()); ++i)
        indexes.insert(indexes.end(), {lower + i, lower + i + 1, upper + i, upper + i + 1, upper + i, lower + i + 1});
}

// Bridges the newest block to the first one, gives both ends full size and writes the mesh. After
// this finishLoop is set, and GenerateTo leaves the ring alone.
void FreeLoftingGenerator::EndLoop() {
    const auto s = static_cast<uint32_t>(SectionSize());
    AppendJoin(currentIndexes, static_cast<uint32_t>(currentVertices.size()) - s, 0);
    SetEndLength(startLength() + lineInfo->totalLength);
    // Half the slices at most, so that the indexes stay inside a short tube.
    const int m = std::min(startEndSlice, totalSlice / 2);
    for (int j = 0; j <= m; ++j) {
        UpdateSlice(j, 1.f);
        UpdateSlice(totalSlice - 1 - j, 1.f);
    }
    WriteMesh();
    finished = true;
    finishLoop = true;
}

// Takes a copy of the other tube's slices into this one and moves the end on to the other's. Both
// need the same number of section points, since the join is laid out with this tube's section. The
// order of steps matters: the tapers go before the vertices are copied, and the offsets are taken
// before the counts grow.
void FreeLoftingGenerator::Combine(FreeLoftingGenerator& other) {
    const bool lowerFirst = _startLength < other._endLength;
    const bool forward = !negative || lowerFirst;
    Log::Info("{} {} {}", negative, lowerFirst, forward);
    RemoveMeetingTapers(other, forward);

    std::deque<int> shifted;
    // The other tube's blocks will follow this one's: with 10 slices here, its block 0 becomes 10.
    for (const int slice : other.sliceLengthIndex)
        shifted.push_back(slice + totalSlice);
    sliceLengthIndex.insert(negative ? sliceLengthIndex.begin() : sliceLengthIndex.end(), shifted.begin(),
                            shifted.end());
    // Must run before the vertices are appended, because it shifts the other's indexes by the
    // current vertex count.
    MergeTriangles(other);

    const int oldTotal = totalSlice;
    currentVertices.insert(currentVertices.end(), other.currentVertices.begin(), other.currentVertices.end());
    currentColors.insert(currentColors.end(), other.currentColors.begin(), other.currentColors.end());
    sliceLength.insert(sliceLength.end(), other.sliceLength.begin(), other.sliceLength.end());
    totalSlice += other.totalSlice;
    AdoptHead(other);

    // The merged tube may now cover the whole ring: on a ring of 3, a length above 2.99 closes it.
    if (lineInfo->IsClosed() && endLength() - startLength() > lineInfo->totalLength - combineLapMargin)
        EndLoop();
    else
        WriteMesh();
    if (GameConfig::enableRepaint)
        for (int block = oldTotal; block < oldTotal + startEndSlice; ++block)
            RepaintColor(block, GetCurLengthColor(endLength()));
}

// Gives full size to the slices on both sides of the join, which would otherwise leave a pinch
// inside the merged tube. Going forward, these are the other's lowest slices and this tube's
// highest; otherwise the opposite ends.
void FreeLoftingGenerator::RemoveMeetingTapers(FreeLoftingGenerator& other, bool forward) {
    for (int j = 0; j <= std::min(startEndSlice, other.totalSlice / 2); ++j) {
        const int position = forward ? j : other.totalSlice - 1 - j;
        other.UpdateSlice(other.sliceLengthIndex[static_cast<size_t>(position)], 1.f);
    }
    for (int j = 0; j <= std::min(startEndSlice, totalSlice / 2); ++j) {
        const int position = forward ? totalSlice - 1 - j : j;
        UpdateSlice(sliceLengthIndex[static_cast<size_t>(position)], 1.f);
    }
}

void FreeLoftingGenerator::MergeTriangles(const FreeLoftingGenerator& other) {
    const auto ownVertices = static_cast<uint32_t>(currentVertices.size());
    std::vector<uint32_t> otherIndexes = other.currentIndexes;
    // With 40 vertices here, the other tube's vertex 0 becomes 40.
    for (uint32_t& index : otherIndexes)
        index += ownVertices;
    const std::vector<uint32_t>& lower = negative ? otherIndexes : currentIndexes;
    const std::vector<uint32_t>& upper = negative ? currentIndexes : otherIndexes;
    // A tube of one slice has no triangles to find its slice by: that slice is the tube's first vertex.
    const int top = GetSliceIndex(lower, IndexPosition::LineTopFirst);
    const int bottom = GetSliceIndex(upper, IndexPosition::LineBottomFirst);
    const uint32_t a = top >= 0 ? static_cast<uint32_t>(top) : negative ? ownVertices : 0;
    const uint32_t b = bottom >= 0 ? static_cast<uint32_t>(bottom) : negative ? 0 : ownVertices;
    Log::Info("Combine {} {}", a, b);
    // Lower part, bridge, upper part: this keeps the list in order along the line, so the next
    // growth or merge can find the ends in it.
    std::vector<uint32_t> merged = lower;
    AppendJoin(merged, a, b);
    merged.insert(merged.end(), upper.begin(), upper.end());
    currentIndexes = std::move(merged);
}

// Moves the end of this tube to the other's and appends its texture coordinates. The shift matches
// GenerateSlice: with a lap of 3 and a segmentScale of 0.5, a slice at 0.1 goes from 0.2 to 6.2,
// the same as length 3.1.
void FreeLoftingGenerator::AdoptHead(const FreeLoftingGenerator& other) {
    const float total = lineInfo->totalLength;
    if (other.endLength() < endLength()) {
        // The other tube lies past the seam: its lengths, and its texture, run on by a lap.
        SetEndLength(negative ? other._startLength : other.endLength() + total);
        for (const Vec2& uv : other.currentUV)
            currentUV.push_back(uv + Vec2(total / lineInfo->segmentScale, 0.f));
    } else {
        SetEndLength(other.endLength());
        currentUV.insert(currentUV.end(), other.currentUV.begin(), other.currentUV.end());
    }
}

void FreeLoftingGenerator::RepaintColor(int slice, Color color) {
    const size_t s = sectionDefineAsset->pointInfos.size();
    // The second bound covers a slice past the end, which Combine asks for when the other tube has
    // fewer than startEndSlice slices.
    for (size_t i = static_cast<size_t>(slice) * s; i < static_cast<size_t>(slice + 1) * s && i < currentColors.size();
         ++i)
        currentColors[i] = color;
    currentMesh->colors = currentColors;
    currentMesh->Apply();
}

// One colour for a whole slice. Horizontal mode gives white here, because GetCurSliceColor colours
// each point instead.
Color FreeLoftingGenerator::GetCurLengthColor(float length) const {
    switch (colorfualType) {
    case SqueezeColorfulType::Horizontal: return Color::white;
    case SqueezeColorfulType::Vertical: {
        const float total = lineInfo->totalLength;
        const float along = length > total ? length - total : length;
        // On a line of length 2 with a coefficient of 3, length 1 gives 1.5 and so the middle of
        // the gradient.
        return _currentGradient.Evaluate(Fraction(along / total * segmentColorCoef));
    }
    case SqueezeColorfulType::None: break;
    }
    return _currentGradient.Evaluate(0.f);
}

Color FreeLoftingGenerator::GetCurSliceColor(int point) const {
    if (colorfualType != SqueezeColorfulType::Horizontal)
        return GetCurLengthColor(endLength());
    // Divides by the number of points, so with eight points, point 2 lies a quarter of the way
    // round. The share of the end length added below turns the colours as the tube grows, giving a
    // spiral.
    const float round = static_cast<float>(point) / static_cast<float>(SectionSize());
    return _currentGradient.Evaluate(Fraction(segmentColorCoef * (_endLength / totalSegmentLength) + round));
}

// Hands over the complete arrays each time. Normals are worked out from the triangles, so
// positions and triangles must be set first.
void FreeLoftingGenerator::WriteMesh() {
    currentMesh->positions = currentVertices;
    currentMesh->colors = currentColors;
    currentMesh->uv0 = currentUV;
    currentMesh->normals.clear();
    currentMesh->SetSubmeshCount(1);
    currentMesh->SetTriangles(0, currentIndexes);
    currentMesh->RecalculateNormals();
    currentMesh->Apply();
}

VELMORA_COMPONENT(FreeLoftingGenerator);

} // namespace velmora
