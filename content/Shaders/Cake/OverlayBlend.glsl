// Lays a picture over a paint texture: where the picture is opaque it covers the paint, and the paint's own cover
// grows with it.
#pragma blend alpha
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
uniform sampler2D _MainTex;
in vec2 uv;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, uv);
}
#endif
