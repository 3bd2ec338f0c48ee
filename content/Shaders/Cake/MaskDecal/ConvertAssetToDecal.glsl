// Makes the stencil image in the paint square from a stencil's picture, whose drawn parts are the openings that let
// paint through; CONVERTCOLOR turns that round. IGNORETOP leaves the top disc, the square's right of
// "_IgnoreTopValue", open, and so are the ledges between tiers: the stencil wraps the side only. "_UVTex" and
// "_NormalTex" are the cake's baked positions and normals in the square.
#pragma blend off
#pragma keywords CONVERTCOLOR IGNORETOP
#pragma default _IgnoreTopValue 1
#pragma default _DecalTile 1.35
#pragma default _SheetColor 0.5 0.85 0.76 1
#include "FullScreen"
#include "Cake/MaskDecal/StencilSpace"

#ifdef FRAGMENT
uniform sampler2D _OrgiTex;
uniform sampler2D _UVTex;
uniform sampler2D _NormalTex;
uniform float _IgnoreTopValue;
uniform float _DecalTile;
uniform vec4 _SheetColor;
// A surface that faces up more than this is a ledge.
const float ledgeFacing = 0.7;
void main() {
    ivec2 size = textureSize(_UVTex, 0);
    ivec2 pixel = clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1);
    vec4 baked = texelFetch(_UVTex, pixel, 0);
    bool onTop = uv.x > _IgnoreTopValue;
#ifdef IGNORETOP
    bool skipped = onTop || DecodePaintNormal(texelFetch(_NormalTex, pixel, 0)).y > ledgeFacing;
#else
    bool skipped = false;
#endif
    if (baked.a == 0.0 || skipped) {
        fragColor = vec4(0.0);
        return;
    }
    vec2 coordinates = StencilCoordinates(DecodePaintPosition(baked), onTop, _DecalTile);
    float open = texture(_OrgiTex, fract(coordinates)).a;
#ifdef CONVERTCOLOR
    open = 1.0 - open;
#endif
    fragColor = vec4(_SheetColor.rgb, 1.0 - open);
}
#endif
