// Copies "_MainTex" over the whole target.
#pragma default _Color 1 1 1 1
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    fragColor = texture(_MainTex, uv) * _Color;
}
#endif
