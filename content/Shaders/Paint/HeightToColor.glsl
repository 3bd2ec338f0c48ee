// Shows the liquid of the height map ("_MainTex") in the colour map "_ColorMap" wherever it is thicker than
// "_Border", by "_Alpha"; elsewhere the colour map stays.
#include "Paint/Pass"
#pragma default _Alpha 1
#pragma default _Border 0.01

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _ColorMap;
uniform float _Alpha;
uniform float _Border;
void main() {
    vec4 liquid = texture(_MainTex, uv);
    vec4 colour = texture(_ColorMap, uv);
    float wet = step(_Border, liquid.a) * clamp(_Alpha, 0.0, 1.0);
    fragColor = vec4(mix(colour.rgb, liquid.rgb, wet), colour.a);
}
#endif
