// What every full-screen pass shares: one quad over the whole target, its texture coordinates running as the target's.
#pragma depth always keep
#pragma cull off

#ifdef VERTEX
out vec2 uv;
void main() {
    uv = a_uv0;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 uv;
out vec4 fragColor;
#endif
