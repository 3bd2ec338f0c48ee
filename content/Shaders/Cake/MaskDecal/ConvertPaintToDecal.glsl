// The stencil sheet carrying the paint that lies on it: the paint layer where the sheet is closed, nothing where it
// is open, so that the cake's own paint shows through the openings.
#pragma blend off
#include "FullScreen"
#include "Cake/MaskDecal/StencilSpace"

#ifdef FRAGMENT
uniform sampler2D _PaintTex;
uniform sampler2D _DecalTex;
void main() {
    vec4 paint = texture(_PaintTex, uv);
    vec4 stencil = texture(_DecalTex, uv);
    fragColor = vec4(mix(stencil.rgb, paint.rgb, paint.a), StencilClosed(stencil));
}
#endif
