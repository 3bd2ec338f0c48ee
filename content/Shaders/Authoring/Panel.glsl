// The designers' panel: positions in window pixels from the top left, "_ScreenSize" wide and high, clipped to
// "_ClipRect" (left, top, right, bottom in the same pixels).
#pragma blend alpha
#pragma depth always keep
#pragma cull off
#pragma queue 4000

#ifdef VERTEX
uniform vec4 _ScreenSize;
out vec2 uv;
out vec4 tint;
out vec2 pixel;
void main() {
    uv = a_uv0;
    tint = a_color;
    pixel = a_position.xy;
    gl_Position = vec4(a_position.x / _ScreenSize.x * 2.0 - 1.0, 1.0 - a_position.y / _ScreenSize.y * 2.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;
in vec2 uv;
in vec4 tint;
in vec2 pixel;
out vec4 fragColor;
void main() {
    if (pixel.x < _ClipRect.x || pixel.y < _ClipRect.y || pixel.x > _ClipRect.z || pixel.y > _ClipRect.w)
        discard;
    fragColor = texture(_MainTex, uv) * tint;
}
#endif
