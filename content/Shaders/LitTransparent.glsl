// The shop's light on a surface that lets what lies behind it show through, such as glass.
#pragma queue 3000
#pragma blend alpha
#pragma depth lessequal keep
#include "Lit"
