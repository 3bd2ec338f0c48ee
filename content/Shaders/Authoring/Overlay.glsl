// The overlay's lines and spheres: flat colours over everything, so that handles inside a cake stay visible.
#pragma depth always keep
#pragma cull off
#pragma queue 3900

#ifdef VERTEX
out vec4 tint;
void main() {
    tint = a_color;
    gl_Position = engine_ViewProjection * ModelMatrix() * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 tint;
out vec4 fragColor;
void main() {
    fragColor = tint;
}
#endif
