// One frame of the can's spray over the sparkle layer: white where sparkling paint lands, black where other paint
// covers it, so that the layer says where the cake glitters.
#pragma blend off
#include "FullScreen"
#include "Cake/Spray"

#ifdef FRAGMENT
uniform vec4 _Color;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 origin = texelFetch(_OriginTex, pixel, 0);
    float amount = clamp(SprayWeight(pixel) * _PaintInfo.x, 0.0, 1.0);
    fragColor = SprayOver(origin, vec4(_Color.rgb, 1.0), amount);
}
#endif
