// One step of liquid running over the height map (colour in RGB, thickness in alpha). "_FlowDirection" points down
// the picture as it is authored, from its top row, and "_ScaleFactor" is how many texels the liquid runs per step.
// Liquid thinner than the adhesion threshold stays put; above it, "_Viscosity" says how readily it moves on, and what
// moves leaves a little of itself behind, so that a run thins as it goes and stops. "_HorizontalSpread" lets some come
// from the texels beside the one upstream. With a normal map, the slope that it shows turns the flow sideways by
// "_InfluenceOfNormal", so that liquid runs round the bumps of the surface.
#include "Paint/Pass"
#pragma keywords COLOR_SYNTHESIS_ADD COLOR_SYNTHESIS_OVERWRITE NORMAL_STEERING
#pragma default _FlowDirection 0 1 0 0
#pragma default _ScaleFactor 1
#pragma default _Viscosity 1
#pragma default _HorizontalSpread 0.01

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _FlowDirection;
uniform float _ScaleFactor;
uniform float _Viscosity;
uniform float _HorizontalSpread;
uniform float _InfluenceOfNormal;
uniform vec4 _FixedColor;
uniform sampler2D _NormalMap;

const float adhesion = 0.05;
const float leftBehind = 0.03;

float Outflow(float thickness) {
    return thickness * clamp((thickness - adhesion) * _Viscosity * 4.0, 0.0, 1.0) * (1.0 - leftBehind);
}

void main() {
    vec2 down = vec2(_FlowDirection.x, -_FlowDirection.y);
#ifdef NORMAL_STEERING
    vec2 slope = texture(_NormalMap, uv).xy * 2.0 - 1.0;
    vec2 steered = down + slope * clamp(_InfluenceOfNormal, 0.0, 1.0);
    down = dot(steered, steered) > 1e-6 ? normalize(steered) * length(down) : down;
#endif
    vec2 step = down * _MainTex_TexelSize.xy * max(_ScaleFactor, 0.0);
    vec2 side = vec2(-down.y, down.x) * _MainTex_TexelSize.xy;
    vec4 here = texture(_MainTex, uv);
    vec4 above = texture(_MainTex, uv - step);
    vec4 beside = 0.5 * (texture(_MainTex, uv - step + side) + texture(_MainTex, uv - step - side));
    above = mix(above, beside, clamp(_HorizontalSpread, 0.0, 1.0));
    float inflow = Outflow(above.a);
    float thickness = clamp(here.a - Outflow(here.a) + inflow, 0.0, 1.0);
    float share = thickness > 0.0 ? inflow / thickness : 0.0;
#ifdef COLOR_SYNTHESIS_OVERWRITE
    vec3 colour = inflow > 0.0 ? mix(here.rgb, _FixedColor.rgb, clamp(share * 4.0, 0.0, 1.0)) : here.rgb;
#else
    vec3 colour = clamp(here.rgb + above.rgb * share, 0.0, 1.0);
#endif
    fragColor = vec4(colour, thickness);
}
#endif
