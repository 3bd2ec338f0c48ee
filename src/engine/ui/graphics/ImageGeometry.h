#pragma once

#include "engine/ui/graphics/UiMesh.h"

/// The shapes that an image can take in its rectangle, as pure functions of the rectangle and the picture.
namespace velmora::ImageGeometry {

/// What the shapes need of a picture: its size in pixels, where it lies in its texture, and the borders that
/// stretching leaves alone (left, bottom, right, top, in pixels).
struct Frame {
    Vec2 size{1.f};
    Box2 uv{{0.f, 0.f}, {1.f, 1.f}};
    Vec4 border;
};

enum class FillMethod { Horizontal, Vertical, Radial };
/// Where a fill starts: the left or bottom edge for a straight fill (the right or top one for `End`), or for a radial
/// fill the direction from the centre.
enum class FillOrigin { Bottom, Right, Top, Left };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    /// For straight fills only `Left` and `Bottom` count as the start; the others fill from the far edge.
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.f;
    bool clockwise = true;
};

/// The whole picture stretched over the rectangle.
void AddSimple(UiMesh& mesh, const Box2& rect, const Frame& frame, Color color);
/// Corners kept at their size (in units of `pixelsPerUnit` pixels) and sides stretched along one axis. Borders that
/// do not fit shrink together, so that a small rectangle still shows whole corners.
void AddSliced(UiMesh& mesh, const Box2& rect, const Frame& frame, Color color, float pixelsPerUnit = 1.f,
               bool fillCenter = true);
/// The part of the simple shape that a fill of this amount uncovers.
void AddFilled(UiMesh& mesh, const Box2& rect, const Frame& frame, Color color, const Fill& fill);

/// The rectangle's largest part, centred, that has the picture's proportions.
Box2 PreserveAspect(const Box2& rect, Vec2 pictureSize);

} // namespace velmora::ImageGeometry
