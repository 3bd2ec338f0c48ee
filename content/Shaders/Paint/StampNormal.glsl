// Bends the normal map toward the brush's "_BrushNormal", tiled "_NormalScale" times across the stamp, by
// "_NormalBlend" where the shape covers.
#include "Paint/StampShape"
#pragma default _NormalScale 1

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BrushNormal;
uniform float _NormalScale;
uniform float _NormalBlend;
void main() {
    vec4 painted = texture(_MainTex, uv);
    vec2 brushUV = BrushCoord();
    float cover = clamp(BrushShape(brushUV) * _NormalBlend, 0.0, 1.0);
    vec3 bent = texture(_BrushNormal, fract(brushUV * _NormalScale)).xyz * 2.0 - 1.0;
    vec3 normal = normalize(mix(painted.xyz * 2.0 - 1.0, normalize(bent), cover));
    fragColor = vec4(normal * 0.5 + 0.5, max(painted.a, cover));
}
#endif
