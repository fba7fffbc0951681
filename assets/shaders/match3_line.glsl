// A line across the match-three board (the chain being drawn): a soft ribbon in its colour ("_TintColor") with a
// bright core, and light running along it. uv.x goes across the line, uv.y along it, in pixels.
#include "common.glsl"

uniform float _Flow = 0.06;  // light waves a pixel
uniform float _Speed = 9.0;
uniform vec4 _TintColor = vec4(1, 1, 1, 1);  // the chain's colour

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = FadedColor() * _TintColor;
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  float across = abs(vUv.x - 0.5) * 2.0;
  float aa = fwidth(across) * 1.5 + 1e-4;
  float cover = 1.0 - smoothstep(1.0 - aa, 1.0, across);
  float core = pow(1.0 - across, 3.0);
  float wave = 0.5 + 0.5 * sin(vUv.y * _Flow - uTime * _Speed);
  vec3 color = mix(vColor.rgb, vec3(1), core * (0.45 + 0.35 * wave));
  fragColor = vec4(color, vColor.a * cover);
}
#endif
