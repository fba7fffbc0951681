// A gradient that is multiplied over a slime's thumbnail. It keeps within the thumbnail's round corners.
#include "common.glsl"

uniform sampler2D _MainTex;

varying vec2 vUv;
varying float vStrength;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vStrength = aColor.a * uOpacity;
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
const float kCorner = 0.14;
const float kShown = 0.72;  // of the gradient: about what a bowl shows

void main() {
  float outside = length(max(abs(vUv - 0.5) - (0.5 - kCorner), 0.0)) - kCorner;
  float cover = clamp(0.5 - outside / fwidth(vUv.x), 0.0, 1.0);
  fragColor = vec4(mix(vec3(1), texture(_MainTex, 0.5 + (vUv - 0.5) * kShown).rgb, cover * vStrength), 1);
}
#endif
