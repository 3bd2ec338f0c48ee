// Where a brush stamp falls: "_PaintUV" is its centre, "_BrushScale" its size as a share of the texture and
// "_BrushRotate" its turn in degrees. Outside the stamp the shape is 0.
#include "Paint/Pass"
#pragma default _BrushScale 0.1

#ifdef FRAGMENT
uniform vec4 _PaintUV;
uniform float _BrushScale;
uniform float _BrushRotate;
uniform sampler2D _Brush;

vec2 BrushCoord() {
    float turn = radians(_BrushRotate);
    vec2 offset = (uv - _PaintUV.xy) / max(_BrushScale, 1e-4);
    mat2 unturn = mat2(cos(turn), -sin(turn), sin(turn), cos(turn));
    return unturn * offset + 0.5;
}

bool InsideStamp(vec2 brushUV) {
    return all(greaterThanEqual(brushUV, vec2(0.0))) && all(lessThanEqual(brushUV, vec2(1.0)));
}

float BrushShape(vec2 brushUV) {
    return InsideStamp(brushUV) ? texture(_Brush, brushUV).a : 0.0;
}
#endif
