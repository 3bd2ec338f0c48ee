// One frame of the can's spray over the whole paint layer, from its copy in "_OriginTex": in "_Color", or in the
// colour picture "_ColorTex", which lies in the paint square as the layer does, when USE_CUSTOMCOLORTEX is on.
#pragma blend off
#pragma keywords USE_CUSTOMCOLORTEX
#include "FullScreen"
#include "Cake/Spray"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform sampler2D _ColorTex;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 origin = texelFetch(_OriginTex, pixel, 0);
    vec4 paint = _Color;
#ifdef USE_CUSTOMCOLORTEX
    paint = texture(_ColorTex, uv);
#endif
    fragColor = SprayOver(origin, paint, clamp(SprayWeight(pixel) * _PaintInfo.x, 0.0, 1.0));
}
#endif
