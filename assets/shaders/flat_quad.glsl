// The vertex stage of a widget that has a fragment stage of its own.
#include "common.glsl"

uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  gl_Position = PlacedPosition();
}
#endif
