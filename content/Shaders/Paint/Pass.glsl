// What every paint pass shares: a full-screen pass that writes its colour as it is.
#pragma blend off
#include "FullScreen"
