// The cake's body. A tier is sponge or icing by its material: "_Pores" sets how much sponge texture shows, "_FillColor"
// and "_FillHeight" the band of filling at the bottom of each tier (the second UV set holds the height above the
// tier's bottom), and "_Gloss" with "_Highlight" the satin of icing. Paint lies over it from "_PaintTex" in the first
// UV set, and where "_SparklePaintTex" is lit, stars of "_SparkleTargetTex" twinkle over the paint. LIGHT_BODY leaves
// out the sponge and the highlight, for small machines.
#pragma default _Color 1 0.965 0.914 1
#pragma default _FillColor 1 0.5 0.65 1
#pragma default _FillHeight 0
#pragma default _Pores 0
#pragma default _PoreScale 95
#pragma default _Wrap 0.55
#pragma default _Gloss 0.5
#pragma default _Highlight 0.3
#pragma default _Rim 0.15
#pragma default _SparkleSpeed 0
#pragma keywords LOW_QUALITY
#include "Include/Lighting"

#ifdef VERTEX
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 cakePosition;
out vec3 cakeNormal;
out vec2 paintUV;
out vec2 tierHeight;
out vec4 tint;
void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(transpose(inverse(mat3(model))) * a_normal);
    cakePosition = a_position;
    cakeNormal = a_normal;
    paintUV = a_uv0;
    tierHeight = a_uv1;
    tint = a_color;
    gl_Position = engine_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _FillColor;
uniform float _FillHeight;
uniform float _Pores;
uniform float _PoreScale;
uniform sampler2D _PaintTex;
uniform sampler2D _SparklePaintTex;
uniform sampler2D _SparkleTargetTex;
uniform float _SparkleSpeed;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 cakePosition;
in vec3 cakeNormal;
in vec2 paintUV;
in vec2 tierHeight;
in vec4 tint;
out vec4 fragColor;

float Hash(vec3 cell) {
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

// Smooth value noise: soft blobs about one cell across.
float Noise(vec3 p) {
    vec3 cell = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(mix(Hash(cell), Hash(cell + vec3(1, 0, 0)), f.x), mix(Hash(cell + vec3(0, 1, 0)), Hash(cell + vec3(1, 1, 0)), f.x), f.y);
    float b = mix(mix(Hash(cell + vec3(0, 0, 1)), Hash(cell + vec3(1, 0, 1)), f.x), mix(Hash(cell + vec3(0, 1, 1)), Hash(cell + vec3(1, 1, 1)), f.x), f.y);
    return mix(a, b, f.z);
}

// Glitter lies in cells of cake space, some of which hold a star; a star's size in its cell.
const float glitterCell = 0.05;
const float glitterShare = 0.4;
const float starSize = 0.7;

// Glitter over sparkling paint: a star in some cells, laid flat on the surface and twinkling in a rhythm of its own.
// The cells are in cake space, so that stars keep their shape wherever the paint square stretches.
vec3 Glitter(vec2 square, vec3 position, vec3 normal) {
    float sparkle = texture(_SparklePaintTex, square).r;
    if (sparkle < 0.004)
        return vec3(0.0);
    vec3 grid = position / glitterCell + vec3(_SparkleSpeed * engine_Time, 0.0, 0.0);
    vec3 cell = floor(grid);
    float chance = Hash(cell + 0.37);
    if (chance > glitterShare)
        return vec3(0.0);
    vec3 centre = 0.5 + (vec3(Hash(cell + 1.1), Hash(cell + 2.3), Hash(cell + 3.7)) - 0.5) * (1.0 - starSize);
    vec3 offset = grid - cell - centre;
    vec3 across = abs(normal.y) > 0.9 ? vec3(1.0, 0.0, 0.0) : normalize(cross(normal, vec3(0.0, 1.0, 0.0)));
    vec3 along = cross(across, normal);
    vec2 local = vec2(dot(offset, across), dot(offset, along)) / starSize + 0.5;
    if (any(lessThan(local, vec2(0.0))) || any(greaterThan(local, vec2(1.0))))
        return vec3(0.0);
    float star = texture(_SparkleTargetTex, local).a;
    float rhythm = 2.0 + 3.0 * Hash(cell + 4.9);
    float twinkle = pow(0.5 + 0.5 * sin(engine_Time * rhythm + chance * 40.0), 4.0);
    return vec3(1.0, 0.97, 0.88) * star * twinkle * sparkle * 1.4;
}

void main() {
    vec3 albedo = _Color.rgb;
    vec3 normal = normalize(worldNormal);
    float occlusion = 1.0;
#ifndef LIGHT_BODY
    // Sponge: small dark pores among lighter crumb, with a little warm variation.
    float pore = Noise(cakePosition * _PoreScale);
    float fine = Noise(cakePosition * _PoreScale * 2.3 + 3.0);
    float crumb = Noise(cakePosition * _PoreScale * 0.3 + 7.0);
    float pores = (smoothstep(0.7, 0.86, pore) * 0.8 + smoothstep(0.72, 0.9, fine) * 0.5) * _Pores;
    albedo *= mix(1.0, 0.93 + 0.12 * crumb, _Pores);
    albedo = mix(albedo, albedo * vec3(0.78, 0.68, 0.58), clamp(pores, 0.0, 1.0));
    occlusion -= 0.12 * pores;
#endif
    // The filling between tiers, with a soft wavy edge and a shadow under the tier above.
    float edge = _FillHeight * (0.85 + 0.3 * Noise(cakePosition * 18.0));
    float fill = 1.0 - smoothstep(edge - 0.004, edge + 0.004, tierHeight.x);
    fill *= step(0.001, _FillHeight);
    albedo = mix(albedo, _FillColor.rgb, fill);
    occlusion *= mix(1.0, 0.82, fill * (1.0 - smoothstep(0.0, 0.015, tierHeight.x)));

    vec4 paint = texture(_PaintTex, paintUV);
    albedo = mix(albedo, paint.rgb, paint.a);

    vec3 toEye = normalize(engine_CameraPosition - worldPosition);
    vec3 lit = ShadeSurface(albedo, normal, toEye, tint.rgb * occlusion);
    fragColor = vec4(lit + Glitter(paintUV, cakePosition, normalize(cakeNormal)), 1.0);
}
#endif
