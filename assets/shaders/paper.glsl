// Squared paper behind a flat stage, shaded from the top of the screen to its bottom.
#include "common.glsl"

uniform vec4 _Top = vec4(1, 1, 1, 1);
uniform vec4 _Bottom = vec4(1, 1, 1, 1);
uniform vec4 _Ruling = vec4(1, 1, 1, 0.5);

varying vec2 vSquares;
varying vec3 vColor;

#ifdef VERTEX
const float kSquaresPerUnit = 2.0;

void main() {
  vSquares = aPosition.xy * kSquaresPerUnit;
  gl_Position = uViewProjection * vec4(aPosition, 1);
  vColor = mix(_Bottom.rgb, _Top.rgb, gl_Position.y * 0.5 + 0.5);
}
#endif

#ifdef FRAGMENT
void main() {
  vec2 fromMiddle = abs(fract(vSquares) - 0.5);
  float line = clamp((max(fromMiddle.x, fromMiddle.y) - 0.468) * 45.0, 0.0, 1.0);
  fragColor = vec4(mix(vColor, _Ruling.rgb, line * _Ruling.a), 1);
}
#endif
