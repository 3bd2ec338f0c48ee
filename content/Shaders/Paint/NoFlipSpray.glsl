// Sprays from a nozzle onto the object: each texel of the paint texture finds its surface point and normal in the
// bakes "_UVTex" and "_NormalTex", looks at it from the nozzle ("_PaintMatrix" takes the object's space into the
// nozzle's, which sprays along "_TriggerDirec") and takes paint if it lies in the cone and faces the nozzle.
// "_PaintInfo" holds the least alpha that counts, then the cone's width at unit distance and its reach.
#include "Paint/Pass"
#include "Cake/PaintSpace"
#pragma keywords USE_CUSTOMCOLORTEX

#ifdef FRAGMENT
uniform sampler2D _UVTex;
uniform sampler2D _NormalTex;
uniform sampler2D _OriginTex;
uniform sampler2D _ColorTex;
uniform vec4 _Color;
uniform vec4 _PaintInfo;
uniform vec4 _TriggerDirec;
uniform mat4 _PaintMatrix;

float Spray(vec3 nozzlePoint, vec3 nozzleNormal) {
    float along = dot(nozzlePoint, _TriggerDirec.xyz);
    float reach = _PaintInfo.w;
    float width = max(along * _PaintInfo.z, 1e-4);
    float across = length(nozzlePoint - _TriggerDirec.xyz * along);
    if (along <= 0.0 || along > reach || across > width || dot(nozzleNormal, nozzlePoint) >= 0.0)
        return 0.0;
    return (1.0 - across / width) * (1.0 - along / reach);
}

void main() {
    vec4 origin = texture(_OriginTex, uv);
    vec4 bakedPoint = texelFetch(_UVTex, ivec2(uv * vec2(textureSize(_UVTex, 0))), 0);
    if (bakedPoint.a == 0.0) {
        fragColor = origin;
        return;
    }
    vec3 point = (_PaintMatrix * vec4(DecodePaintPosition(bakedPoint), 1.0)).xyz;
    vec3 normal = mat3(_PaintMatrix) * DecodePaintNormal(texelFetch(_NormalTex, ivec2(uv * vec2(textureSize(_NormalTex, 0))), 0));
#ifdef USE_CUSTOMCOLORTEX
    vec4 paint = texture(_ColorTex, uv);
#else
    vec4 paint = _Color;
#endif
    float cover = Spray(point, normal) * paint.a;
    fragColor = cover < _PaintInfo.x || cover <= 0.0 ? origin : vec4(mix(origin.rgb, paint.rgb, cover), 1.0);
}
#endif
