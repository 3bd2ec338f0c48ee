// Lays a picture over a paint texture: where the picture is opaque it covers the paint, and the paint's own cover
// grows with it.
#pragma blend alpha
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
    fragColor = texture(_MainTex, uv);
}
#endif
