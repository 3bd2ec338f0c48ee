// Draws the cake body over the paint square by its first UV set, each pixel holding the cake-space normal there.
#pragma blend off
#pragma depth always keep
#pragma cull off
#include "Cake/PaintSpace"

#ifdef VERTEX
out vec3 cakeNormal;
void main() {
    cakeNormal = a_normal;
    gl_Position = vec4(a_uv0 * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 cakeNormal;
out vec4 fragColor;
void main() {
    fragColor = EncodePaintNormal(cakeNormal);
}
#endif
