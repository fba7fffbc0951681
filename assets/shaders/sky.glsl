// A camera's gradient.
#include "common.glsl"

varying vec4 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor;
  gl_Position = vec4(aPosition, 1);
}
#endif

#ifdef FRAGMENT
void main() { fragColor = vColor; }
#endif
