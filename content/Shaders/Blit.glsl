// Copies "_MainTex" over the whole target.
#pragma default _Color 1 1 1 1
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
uniform vec4 _Color;
in vec2 uv;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, uv) * _Color;
}
#endif
