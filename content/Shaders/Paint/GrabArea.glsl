// Copies the brush-shaped area of "_MainTex" around "_PaintUV" into the target, which then carries it as a brush.
#include "Paint/Pass"
#pragma default _BrushScale 0.1

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _Brush;
uniform vec4 _PaintUV;
uniform float _BrushScale;
uniform float _BrushRotate;
void main() {
    float turn = radians(_BrushRotate);
    mat2 returned = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    vec2 source = clamp(_PaintUV.xy + returned * (uv - 0.5) * _BrushScale, 0.0, 1.0);
    fragColor = vec4(texture(_MainTex, source).rgb, texture(_Brush, uv).a);
}
#endif
