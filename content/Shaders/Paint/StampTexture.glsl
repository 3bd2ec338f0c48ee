// Lays a picture through the stamp: "_SampleTexture", tiled "_SampleTextureScale" times over the texture, mixed with
// the brush colour by "_SampleTextureBlend". Alpha keeps where anything was laid, for the blend that shows it.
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
    vec4 sampled = texture(_SampleTexture, uv * _SampleTextureScale);
    vec3 laid = mix(_ControlColor.rgb, sampled.rgb, _SampleTextureBlend);
    float cover = BrushShape(BrushCoord()) * _ControlColor.a;
    fragColor = vec4(mix(painted.rgb, laid, cover), max(painted.a, cover));
}
#endif
