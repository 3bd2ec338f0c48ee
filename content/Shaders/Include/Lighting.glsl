// The shop's light, shared by the lit shaders. The key light wraps past the terminator, so forms read round; the side
// away from it takes on the shade colour, lifted by a sky and ground ambient, so shadow is tinted and never grey.
#ifdef FRAGMENT
uniform float _Wrap;
uniform float _Gloss;
uniform float _Highlight;
uniform float _Rim;

vec3 ShadeSurface(vec3 albedo, vec3 normal, vec3 toEye, vec3 occlusion) {
    vec3 toLight = normalize(engine_KeyLightDirection);
    float wrapped = clamp((dot(normal, toLight) + _Wrap) / (1.0 + _Wrap), 0.0, 1.0);
    float key = wrapped * wrapped * (3.0 - 2.0 * wrapped);
    vec3 ambient = mix(engine_AmbientGround, engine_AmbientSky, normal.y * 0.5 + 0.5);
    vec3 light = mix(engine_ShadeColor, engine_KeyLightColor, key) * 0.9 + ambient;
    vec3 color = albedo * light * occlusion;
#ifndef LOW_QUALITY
    vec3 halfway = normalize(toLight + toEye);
    float power = mix(8.0, 64.0, _Gloss);
    float highlight = pow(max(dot(normal, halfway), 0.0), power) * _Highlight * key;
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * _Rim;
    // The rim is the sky's light caught at the edge: pale, and never the key light's warm colour.
    vec3 rimColor = mix(vec3(1.0), engine_AmbientSky * 4.0, 0.3);
    color += (engine_KeyLightColor * highlight + rimColor * rim) * occlusion;
#endif
    return color;
}
#endif
