// Pours liquid into the height map: its colour "_Color" into RGB and its thickness into alpha, as much as the shape,
// the colour's alpha and "_BrushHeight" (tiled "_BrushHeightScale" times across the stamp) say.
#include "Paint/StampShape"
#pragma default _BrushHeightScale 1

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BrushHeight;
uniform float _BrushHeightScale;
uniform vec4 _Color;
void main() {
    vec4 painted = texture(_MainTex, uv);
    vec2 brushUV = BrushCoord();
    float cover = BrushShape(brushUV) * _Color.a;
    float thickness = cover * texture(_BrushHeight, fract(brushUV * _BrushHeightScale)).r;
    fragColor = vec4(mix(painted.rgb, _Color.rgb, cover), clamp(painted.a + thickness, 0.0, 1.0));
}
#endif
