// The cake's body, in full: see Cake/CakeBody.
#include "Cake/CakeBody"
