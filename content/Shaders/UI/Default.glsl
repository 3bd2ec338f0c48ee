// Interface graphics: the picture times the vertex colour, blended over what lies behind. Depth is tested but not
// written, so that a model standing in front of a camera canvas hides it, and both sides of a flipped element show.
#pragma queue 3000
#pragma blend alpha
#pragma depth lessequal keep
#pragma cull off
#include "Include/Unlit"
