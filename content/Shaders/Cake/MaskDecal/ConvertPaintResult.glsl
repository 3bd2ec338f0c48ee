// The paint once the stencil is peeled: the new paint where the stencil was open, the paint from before the stencil
// where it was closed. Blended with their colours weighted by their cover, so that a soft edge between clear and
// painted does not pale.
#pragma blend off
#include "FullScreen"
#include "Cake/MaskDecal/StencilSpace"

#ifdef FRAGMENT
uniform sampler2D _OrgiPaintTex;
uniform sampler2D _PaintTex;
uniform sampler2D _DecalTex;
void main() {
    vec4 before = texture(_OrgiPaintTex, uv);
    vec4 after = texture(_PaintTex, uv);
    float open = 1.0 - StencilClosed(texture(_DecalTex, uv));
    float cover = mix(before.a, after.a, open);
    vec3 colour = mix(before.rgb * before.a, after.rgb * after.a, open);
    fragColor = cover > 0.0 ? vec4(colour / cover, cover) : vec4(mix(before.rgb, after.rgb, open), 0.0);
}
#endif
