// The look of a painted test object: the warm shop light over "_MainTex", bent by the normal map "_BumpMap", with
// a stronger highlight where the effect layer "_FxMask" lies.
#pragma default _Color 1 1 1 1
#pragma default _Wrap 0.5
#pragma default _Gloss 0.35
#pragma default _Highlight 0.4
#pragma default _Rim 0.18
#pragma default _BumpStrength 1
#include "Include/Lighting"

#ifdef VERTEX
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 worldTangent;
out vec2 uv;
void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_position, 1.0);
    worldPosition = world.xyz;
    mat3 turn = transpose(inverse(mat3(model)));
    worldNormal = normalize(turn * a_normal);
    vec3 side = abs(a_normal.y) > 0.99 ? vec3(1.0, 0.0, 0.0) : normalize(cross(vec3(0.0, 1.0, 0.0), a_normal));
    worldTangent = normalize(mat3(model) * side);
    uv = a_uv0;
    gl_Position = engine_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BumpMap;
uniform sampler2D _FxMask;
uniform vec4 _Color;
uniform float _BumpStrength;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 worldTangent;
in vec2 uv;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(_MainTex, uv) * _Color;
    vec3 normal = normalize(worldNormal);
    vec3 tangent = normalize(worldTangent - normal * dot(worldTangent, normal));
    vec3 bitangent = cross(normal, tangent);
    vec3 bent = texture(_BumpMap, uv).xyz * 2.0 - 1.0;
    // A texture that was never set reads white, which means no bend rather than a tilt.
    if (all(greaterThan(bent, vec3(0.99))))
        bent = vec3(0.0, 0.0, 1.0);
    bent.xy *= _BumpStrength;
    normal = normalize(tangent * bent.x + bitangent * bent.y + normal * max(bent.z, 0.05));
    vec3 toEye = normalize(engine_CameraPosition - worldPosition);
    vec3 lit = ShadeSurface(albedo.rgb, normal, toEye, vec3(1.0));
    // An effect layer that was never set reads white, which means none rather than sheen everywhere.
    float sheen = texture(_FxMask, uv).a;
    sheen = sheen > 0.999 ? 0.0 : sheen;
    lit += sheen * 0.25 * pow(max(dot(reflect(-toEye, normal), normalize(vec3(0.3, 0.8, -0.5))), 0.0), 12.0);
    fragColor = vec4(lit, 1.0);
}
#endif
