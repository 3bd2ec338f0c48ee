// The stencil sheet: a thin sheet of glossy plastic with the stencil image as its picture, "_MainTex" in the paint
// square, invisible where it is open. TIPSANIMATION runs a soft light along it and lets it breathe, to say that it
// is ready to be peeled.
#pragma queue 3000
#pragma blend alpha
#pragma depth lessequal keep
#pragma cull off
#pragma default _Wrap 0.6
#pragma default _Gloss 0.85
#pragma default _Highlight 0.7
#pragma default _Rim 0.3
#pragma default _TipsSpeed 0.9
#pragma keywords LOW_QUALITY TIPSANIMATION
#include "Include/Lighting"

#ifdef VERTEX
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 paintUV;
void main() {
    vec4 world = ModelMatrix() * vec4(a_position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(transpose(inverse(mat3(ModelMatrix()))) * a_normal);
    paintUV = a_uv0;
    gl_Position = engine_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _TipsSpeed;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 paintUV;
out vec4 fragColor;
void main() {
    vec4 sheet = texture(_MainTex, paintUV);
    // The image is coarse beside the screen: a narrow edge through its blend between pixels keeps the cut-outs round.
    float edge = fwidth(sheet.a) * 0.75 + 0.02;
    sheet.a = smoothstep(0.5 - edge, 0.5 + edge, sheet.a);
    if (sheet.a < 0.01)
        discard;
    vec3 toEye = normalize(engine_CameraPosition - worldPosition);
    vec3 normal = normalize(worldNormal);
    // Seen from behind, as while it flies, the sheet is lit from its other side.
    if (dot(normal, toEye) < 0.0)
        normal = -normal;
    vec3 lit = ShadeSurface(sheet.rgb, normal, toEye, vec3(1.0));
    float alpha = sheet.a;
#ifdef TIPSANIMATION
    float phase = fract(engine_Time * _TipsSpeed * 0.5);
    float band = worldPosition.x * 0.35 + worldPosition.y * 0.25 + 0.8 - phase * 2.2;
    float sheen = exp(-band * band * 60.0);
    lit += vec3(1.0, 0.98, 0.92) * sheen * 0.55;
    alpha *= 0.9 + 0.1 * sin(engine_Time * 4.0);
#endif
    fragColor = vec4(lit, alpha);
}
#endif
