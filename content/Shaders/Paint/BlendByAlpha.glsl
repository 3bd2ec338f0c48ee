// Shows the effect layer "_DstTex" over the base layer by the effect's own alpha.
#include "Paint/Pass"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _DstTex;
void main() {
    vec4 base = texture(_MainTex, uv);
    vec4 effect = texture(_DstTex, uv);
    fragColor = vec4(mix(base.rgb, effect.rgb, effect.a), 1.0);
}
#endif
