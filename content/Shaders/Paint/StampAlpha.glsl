// Paints only the alpha of a layer, from the picture's alpha through the stamp, leaving its colours.
#include "Paint/StampShape"
#pragma default _SampleTextureScale 1
#pragma default _SampleTextureBlend 1

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _SampleTexture;
uniform float _SampleTextureScale;
uniform float _SampleTextureBlend;
uniform vec4 _ControlColor;
void main() {
    vec4 painted = texture(_MainTex, uv);
    float sampled = mix(1.0, texture(_SampleTexture, uv * _SampleTextureScale).a, _SampleTextureBlend);
    float cover = BrushShape(BrushCoord()) * _ControlColor.a * sampled;
    fragColor = vec4(painted.rgb, mix(painted.a, 1.0, cover));
}
#endif
