// Drags what the brush picked up ("_GrabTex") over the texture along "_Direction", by "_FillAmount".
#include "Paint/StampShape"
#pragma keywords PAINT_COLOR_BLEND_USE_BRUSH

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _GrabTex;
uniform vec4 _ControlColor;
uniform vec4 _Direction;
uniform vec4 _LastPaintUV;
uniform float _FillAmount;
void main() {
    vec4 painted = texture(_MainTex, uv);
    vec2 brushUV = BrushCoord();
    float cover = BrushShape(brushUV) * _FillAmount;
#ifdef PAINT_COLOR_BLEND_USE_BRUSH
    vec4 carried = texture(_GrabTex, brushUV);
#else
    vec4 carried = _ControlColor;
#endif
    fragColor = mix(painted, carried, cover * carried.a);
}
#endif
