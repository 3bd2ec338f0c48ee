// How a stencil's picture lies on the cake: wrapped round the side in square tiles of "_DecalTile" cake units, a
// whole number of them round each ring, so that the pattern keeps its size on every tier and meets itself at the
// seam; the top disc takes the picture flat. A stencil image is the sheet: its colour where the sheet is closed, with
// alpha 1, and nothing where it is open, so that its alpha says how closed the stencil is.
#include "Cake/PaintSpace"

vec2 StencilCoordinates(vec3 cakePosition, bool onTop, float tile) {
    if (onTop)
        return cakePosition.xz / tile;
    float radius = length(cakePosition.xz);
    float repeats = max(1.0, floor(6.2831855 * radius / tile + 0.5));
    float turn = atan(cakePosition.x, cakePosition.z) / 6.2831855 + 0.5;
    return vec2(turn * repeats, cakePosition.y / tile);
}

// How closed the stencil is at a point of the paint square, from the image.
float StencilClosed(vec4 stencilImage) {
    return stencilImage.a;
}
