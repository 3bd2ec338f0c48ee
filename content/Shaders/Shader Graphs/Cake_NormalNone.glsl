// The cake's body for machines with little memory: no sponge pores and no highlight.
#define LIGHT_BODY
#ifndef LOW_QUALITY
#define LOW_QUALITY
#endif
#include "Cake/CakeBody"
