// How the paint layout's bakes store a cake-space point in 8-bit colour: ten bits for each coordinate over a box that
// holds any cake, the top eight in red, green and blue and the lowest two of each in alpha, which also carries a set
// bit so that it is never 0 where the cake is. A step is 4 mm of a 4-unit box, finer than a paint pixel, so a sprayed
// edge shows no steps. Read the bakes with texelFetch: blending packed values between pixels gives nonsense.
const vec3 paintSpaceOrigin = vec3(-2.0, -0.5, -2.0);
const float paintSpaceSize = 4.0;
const float paintSpaceSteps = 1023.0;

vec4 EncodePaintPosition(vec3 position) {
    uvec3 q = uvec3(clamp((position - paintSpaceOrigin) / paintSpaceSize, 0.0, 1.0) * paintSpaceSteps + 0.5);
    uvec3 high = q >> 2u;
    uvec3 low = q & 3u;
    uint alpha = 64u | (low.x << 4u) | (low.y << 2u) | low.z;
    return vec4(vec3(high), float(alpha)) / 255.0;
}

vec3 DecodePaintPosition(vec4 encoded) {
    uvec4 bytes = uvec4(encoded * 255.0 + 0.5);
    uvec3 low = uvec3((bytes.a >> 4u) & 3u, (bytes.a >> 2u) & 3u, bytes.a & 3u);
    vec3 q = vec3((bytes.rgb << 2u) | low);
    return paintSpaceOrigin + q / paintSpaceSteps * paintSpaceSize;
}

vec4 EncodePaintNormal(vec3 normal) {
    return vec4(normalize(normal) * 0.5 + 0.5, 1.0);
}

vec3 DecodePaintNormal(vec4 encoded) {
    return normalize(encoded.rgb * 2.0 - 1.0);
}
