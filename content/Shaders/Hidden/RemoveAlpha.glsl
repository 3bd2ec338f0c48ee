// Makes a photo opaque: adding full alpha leaves the colours as they are.
#pragma blend additive
#pragma depth always keep
#pragma cull off

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main() {
    fragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
#endif
