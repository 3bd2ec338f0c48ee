// Ends a run of liquid: the colours stay, the thickness goes, so that the next press starts on a dry surface.
#include "Paint/Pass"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb, 0.0);
}
#endif
