// Sugar pieces: lit as everything in the shop, with a glint that flashes now and then on each piece, in a rhythm of
// its own, so that a heap of sprinkles sparkles. "_Sparkle" sets the glint's strength.
#pragma default _Color 1 1 1 1
#pragma default _Wrap 0.5
#pragma default _Gloss 0.35
#pragma default _Highlight 0.4
#pragma default _Rim 0.18
#pragma default _Sparkle 1
#pragma keywords LOW_QUALITY
#pragma instancing
#include "Include/Lighting"

#ifdef VERTEX
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 tint;
flat out float phase;
void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(transpose(inverse(mat3(model))) * a_normal);
    tint = a_color;
    phase = fract(sin(dot(model[3].xyz, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    gl_Position = engine_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Sparkle;
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 tint;
flat in float phase;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(worldNormal);
    vec3 toEye = normalize(engine_CameraPosition - worldPosition);
    vec3 lit = ShadeSurface(_Color.rgb, normal, toEye, tint.rgb);
    // The glint sits where the key light's reflection would, widened so that a small piece shows it.
    vec3 halfway = normalize(normalize(engine_KeyLightDirection) + toEye);
    float facet = pow(max(dot(normal, halfway), 0.0), 12.0);
    float twinkle = pow(0.5 + 0.5 * sin(engine_Time * (2.5 + 3.0 * phase) + phase * 40.0), 14.0);
    lit += vec3(1.0, 0.98, 0.92) * facet * twinkle * _Sparkle;
    fragColor = vec4(lit, _Color.a * tint.a);
}
#endif
