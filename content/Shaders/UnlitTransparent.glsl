#pragma queue 3000
#pragma blend alpha
#pragma depth lessequal keep
#include "Include/Unlit"
