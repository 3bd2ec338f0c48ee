// Gives the liquid of the height map ("_MainTex") its relief in the normal map "_BumpMap" wherever it is thicker
// than "_Border": the slope of the thickness, steeper by "_NormalScaleFactor".
#include "Paint/Pass"
#pragma default _NormalScaleFactor 1
#pragma default _Border 0.01

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _BumpMap;
uniform float _NormalScaleFactor;
uniform float _Border;
void main() {
    vec2 texel = _MainTex_TexelSize.xy;
    float left = texture(_MainTex, uv - vec2(texel.x, 0.0)).a;
    float right = texture(_MainTex, uv + vec2(texel.x, 0.0)).a;
    float below = texture(_MainTex, uv - vec2(0.0, texel.y)).a;
    float above = texture(_MainTex, uv + vec2(0.0, texel.y)).a;
    vec4 bump = texture(_BumpMap, uv);
    vec3 relief = normalize(vec3((left - right) * _NormalScaleFactor, (below - above) * _NormalScaleFactor, 0.25));
    float wet = step(_Border, texture(_MainTex, uv).a);
    fragColor = vec4(mix(bump.xyz, relief * 0.5 + 0.5, wet), bump.a);
}
#endif
