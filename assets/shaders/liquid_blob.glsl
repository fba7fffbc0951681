// One drop's share of the water: a soft blob on a quad whose uv runs from -1 to 1. See liquid.glsl.
#include "common.glsl"

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1);
}
#endif

#ifdef FRAGMENT
const float kPeak = 0.45;  // low enough for a crowd of blobs to add up evenly

void main() {
  float falloff = max(0.0, 1.0 - dot(vUv, vUv));
  fragColor = vec4(vColor.rgb, kPeak * falloff * falloff);
}
#endif
