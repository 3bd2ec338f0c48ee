// Covers the whole target with "_Color".
#include "Paint/Pass"

#ifdef FRAGMENT
uniform vec4 _Color;
void main() {
    fragColor = _Color;
}
#endif
