// Grows the baked layout a few pixels outward, so that the edges of the band and the disc are painted too when the
// paint texture is sampled between pixels. An empty pixel takes the nearest covered one, copied whole.
#pragma depth always keep
#pragma cull off

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 fragColor;
const int reach = 3;
void main() {
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    fragColor = texelFetch(_MainTex, pixel, 0);
    float nearest = 1e9;
    for (int y = -reach; y <= reach && fragColor.a == 0.0; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            ivec2 at = clamp(pixel + ivec2(x, y), ivec2(0), size - 1);
            vec4 found = texelFetch(_MainTex, at, 0);
            float distance = float(x * x + y * y);
            if (found.a > 0.0 && distance < nearest) {
                nearest = distance;
                fragColor = found;
            }
        }
    }
}
#endif
