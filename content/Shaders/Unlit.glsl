#include "Include/Unlit"
