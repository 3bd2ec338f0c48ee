// The spray of the paint can, shared by the passes that paint the cake's layers. Each pixel of a layer stands for the
// cake point that the position bake holds there; the spray is a cylinder along the nozzle's forward axis, full out to
// the inner radius and fading to the outer one, that lands only on points in front of the nozzle whose surface faces
// it. Working on cake points rather than on the square, it paints across the side's seam and onto the top alike.
#include "Cake/PaintSpace"

uniform sampler2D _UVTex;
uniform sampler2D _NormalTex;
uniform sampler2D _OriginTex;
// Opacity one frame adds, unused, outer radius, inner radius.
uniform vec4 _PaintInfo;
uniform mat4 _PaintMatrix;
uniform mat4 _CakeToWorldMatrix;
uniform vec4 _TriggerDirec;

// As far as the tool's ray reaches.
const float sprayReach = 3.0;
// A surface turned this far toward the nozzle takes the spray in full.
const float fullFacing = 0.35;

float SprayWeight(ivec2 pixel) {
    vec4 encoded = texelFetch(_UVTex, pixel, 0);
    if (encoded.a == 0.0)
        return 0.0;
    vec3 cakePosition = DecodePaintPosition(encoded);
    vec3 nozzle = (_PaintMatrix * vec4(cakePosition, 1.0)).xyz;
    if (nozzle.z <= 0.0 || nozzle.z > sprayReach)
        return 0.0;
    float inner = min(_PaintInfo.w, _PaintInfo.z);
    float outer = max(_PaintInfo.z, inner + 0.001);
    float footprint = 1.0 - smoothstep(inner, outer, length(nozzle.xy));
    vec3 cakeNormal = DecodePaintNormal(texelFetch(_NormalTex, pixel, 0));
    vec3 worldNormal = normalize(mat3(_CakeToWorldMatrix) * cakeNormal);
    float facing = dot(worldNormal, -normalize(_TriggerDirec.xyz));
    return footprint * smoothstep(0.0, fullFacing, facing);
}

// One frame's spray of `paint` over `origin`: the opacity moves `amount` toward the paint's, as a pass of the brush
// adds a fixed opacity, and the colour takes the share of the opacity that is new.
vec4 SprayOver(vec4 origin, vec4 paint, float amount) {
    float alpha = origin.a < paint.a ? min(origin.a + amount, paint.a) : max(origin.a - amount, paint.a);
    float fresh = clamp(amount / max(alpha, 0.0001), 0.0, 1.0);
    return vec4(mix(origin.rgb, paint.rgb, fresh), alpha);
}
