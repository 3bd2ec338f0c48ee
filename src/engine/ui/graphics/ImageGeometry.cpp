/*
 * Turns a rectangle and a picture's frame into quads and polygons of a UiMesh, keeping nothing
 * between calls. Simple shapes are one quad and sliced ones up to nine. Filled shapes start from
 * the four corners of the whole picture and are cut by ClipPolygon, once for a straight fill and
 * twice for each wedge of a radial one. Angles are in degrees, counter-clockwise from the right,
 * with y pointing up.
 */
#include "engine/ui/graphics/ImageGeometry.h"

#include <array>

namespace velmora::ImageGeometry {
namespace {

constexpr float quarterTurn = 90.f;

std::vector<UiVertex> Corners(const Box2& rect, const Box2& uv, Color color) {
    return {{{rect.min, 0.f}, color, uv.min},
            {{rect.min.x, rect.max.y, 0.f}, color, {uv.min.x, uv.max.y}},
            {{rect.max, 0.f}, color, uv.max},
            {{rect.max.x, rect.min.y, 0.f}, color, {uv.max.x, uv.min.y}}};
}

/// Three cuts along one axis: the two borders, shrunk together when they overlap.
std::array<float, 4> Cuts(float low, float high, float lowBorder, float highBorder) {
    const float room = high - low;
    const float borders = lowBorder + highBorder;
    // Borders 8 and 12 in a room from 0 to 10 shrink by 0.5 and give the cuts 0, 4, 4, 10, which
    // meet but do not cross. Asking for borders above zero avoids a division by zero when the room
    // is negative.
    const float shrink = borders > room && borders > 0.f ? room / borders : 1.f;
    return {low, low + lowBorder * shrink, high - highBorder * shrink, high};
}

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Bottom: return -90.f;
    case FillOrigin::Right: return 0.f;
    case FillOrigin::Top: return 90.f;
    case FillOrigin::Left: return 180.f;
    }
    return 0.f;
}

/// Keeps the part of the polygon between two directions from the centre, counter-clockwise from `low` to `high`, which
/// are at most a quarter turn apart, so that the wedge is convex.
void ClipWedge(std::vector<UiVertex>& polygon, Vec2 centre, float low, float high) {
    const Vec2 lowDirection = Direction(low);
    const Vec2 highDirection = Direction(high);
    // Both normals point out of the wedge: for 0 to 90 degrees they are (0, -1) and (-1, 0), so
    // what lies below or left of the centre is cut away.
    const Vec2 lowNormal{lowDirection.y, -lowDirection.x};
    const Vec2 highNormal{-highDirection.y, highDirection.x};
    ClipPolygon(polygon, lowNormal, glm::dot(lowNormal, centre));
    ClipPolygon(polygon, highNormal, glm::dot(highNormal, centre));
}

void AddRadial(UiMesh& mesh, const std::vector<UiVertex>& corners, Vec2 centre, const Fill& fill) {
    const float sweep = Clamp01(fill.amount) * 360.f;
    const float start = StartAngle(fill.origin);
    // An amount of 0.3 sweeps 108 degrees, in wedges of 90 and 18. Clockwise from the top they
    // span 0 to 90 and -18 to 0, since ClipWedge wants the lower angle first whichever way the
    // fill turns.
    for (float done = 0.f; done < sweep; done += quarterTurn) {
        const float step = std::min(quarterTurn, sweep - done);
        const float low = fill.clockwise ? start - done - step : start + done;
        std::vector<UiVertex> wedge = corners;
        ClipWedge(wedge, centre, low, low + step);
        mesh.AddPolygon(wedge);
    }
}

} // namespace

void AddSimple(UiMesh& mesh, const Box2& rect, const Frame& frame, Color color) {
    mesh.AddQuad(rect, frame.uv, color);
}

void AddSliced(UiMesh& mesh, const Box2& rect, const Frame& frame, Color color, float pixelsPerUnit, bool fillCenter) {
    const Vec4 border = frame.border / pixelsPerUnit;
    const std::array<float, 4> xs = Cuts(rect.min.x, rect.max.x, border.x, border.z);
    const std::array<float, 4> ys = Cuts(rect.min.y, rect.max.y, border.y, border.w);
    const Vec2 uvPerPixel = frame.uv.Size() / frame.size;
    // Texture cuts use the borders before any shrinking, so a shrunk corner still shows its whole
    // part of the picture. A border of 16 in a picture 64 wide cuts at a quarter of the uv width.
    const std::array<float, 4> us{frame.uv.min.x, frame.uv.min.x + frame.border.x * uvPerPixel.x,
                                  frame.uv.max.x - frame.border.z * uvPerPixel.x, frame.uv.max.x};
    const std::array<float, 4> vs{frame.uv.min.y, frame.uv.min.y + frame.border.y * uvPerPixel.y,
                                  frame.uv.max.y - frame.border.w * uvPerPixel.y, frame.uv.max.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool centre = row == 1 && column == 1;
            const Box2 piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if ((centre && !fillCenter) || piece.Size().x <= 0.f || piece.Size().y <= 0.f)
                continue;
            mesh.AddQuad(piece, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
        }
}

void AddFilled(UiMesh& mesh, const Box2& rect, const Frame& frame, Color color, const Fill& fill) {
    const float amount = Clamp01(fill.amount);
    if (amount <= 0.f)
        return;
    std::vector<UiVertex> corners = Corners(rect, frame.uv, color);
    if (fill.method == FillMethod::Radial) {
        AddRadial(mesh, corners, rect.Center(), fill);
        return;
    }
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    const bool fromLow = fill.origin == FillOrigin::Left || fill.origin == FillOrigin::Bottom;
    Vec2 normal{};
    normal[axis] = fromLow ? 1.f : -1.f;
    const float edge =
        fromLow ? rect.min[axis] + rect.Size()[axis] * amount : rect.max[axis] - rect.Size()[axis] * amount;
    // The offset changes sign with the normal: a quarter of 0 to 100 filled from the right has
    // normal -1, edge 75 and offset -75, which keeps x from 75 up.
    ClipPolygon(corners, normal, fromLow ? edge : -edge);
    mesh.AddPolygon(corners);
}

Box2 PreserveAspect(const Box2& rect, Vec2 pictureSize) {
    if (pictureSize.x <= 0.f || pictureSize.y <= 0.f)
        return rect;
    const Vec2 size = rect.Size();
    // The tighter axis decides: a 50 by 50 picture in 200 by 100 has scales 4 and 2, so it becomes
    // 100 by 100.
    const float scale = std::min(size.x / pictureSize.x, size.y / pictureSize.y);
    const Vec2 half = pictureSize * scale * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

} // namespace velmora::ImageGeometry
