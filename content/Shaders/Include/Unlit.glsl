// Colour times texture times vertex colour, with no light.
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma instancing

#ifdef VERTEX
uniform vec4 _MainTex_ST;
out vec2 uv;
out vec4 tint;
void main() {
    uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    tint = a_color;
    gl_Position = engine_ViewProjection * ModelMatrix() * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 uv;
in vec4 tint;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, uv) * _Color * tint;
}
#endif
