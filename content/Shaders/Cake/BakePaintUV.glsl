// Draws the cake body over the paint square by its first UV set, each pixel holding the cake-space point there.
#pragma blend off
#pragma depth always keep
#pragma cull off
#include "Cake/PaintSpace"

#ifdef VERTEX
out vec3 cakePosition;
void main() {
    cakePosition = a_position;
    gl_Position = vec4(a_uv0 * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 cakePosition;
out vec4 fragColor;
void main() {
    fragColor = EncodePaintPosition(cakePosition);
}
#endif
