// Copies the sample pixels of the paint coverage grid into a target of one pixel per cell, so that measuring reads
// back a hundred pixels rather than the whole paint texture. "_Grid" holds the first sample pixel and the step between
// samples, in pixels.
#pragma depth always keep
#pragma cull off

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Grid;
out vec4 fragColor;
void main() {
    ivec2 cell = ivec2(gl_FragCoord.xy);
    ivec2 pixel = ivec2(_Grid.xy) + cell * ivec2(_Grid.zw);
    fragColor = texelFetch(_MainTex, pixel, 0);
}
#endif
