// Colour times texture times vertex colour, added to what lies behind it: glows and sparkles.
#pragma queue 3000
#pragma blend additive
#pragma depth lessequal keep
#include "Include/Unlit"
