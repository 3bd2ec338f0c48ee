// The look of everything that stands in the shop: a warm key light that wraps round the form, shade tinted by the
// light's shade colour and never grey, a soft highlight and a faint rim. Vertex colours carry baked occlusion.
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma default _Wrap 0.5
#pragma default _Gloss 0.35
#pragma default _Highlight 0.4
#pragma default _Rim 0.18
#pragma keywords LOW_QUALITY
#pragma instancing
#include "Include/Lighting"

#ifdef VERTEX
uniform vec4 _MainTex_ST;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out vec4 tint;
void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(transpose(inverse(mat3(model))) * a_normal);
    uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    tint = a_color;
    gl_Position = engine_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
in vec4 tint;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(_MainTex, uv) * _Color;
    vec3 normal = normalize(worldNormal);
    vec3 toEye = normalize(engine_CameraPosition - worldPosition);
    vec3 lit = ShadeSurface(albedo.rgb, normal, toEye, tint.rgb);
    fragColor = vec4(lit, albedo.a * tint.a);
}
#endif
