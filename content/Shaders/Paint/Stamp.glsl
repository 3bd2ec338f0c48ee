// Lays the brush's colour "_ControlColor" over the painted texture, as much as the shape and the colour's alpha say.
#include "Paint/StampShape"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _ControlColor;
void main() {
    vec4 painted = texture(_MainTex, uv);
    float cover = BrushShape(BrushCoord()) * _ControlColor.a;
    fragColor = vec4(mix(painted.rgb, _ControlColor.rgb, cover), mix(painted.a, 1.0, cover));
}
#endif
