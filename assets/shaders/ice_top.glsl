// The top of a plate that has frozen: a picture of it as large as the target, and a gleam that crosses it now and then.
// Without a picture it only writes depth.
#include "common.glsl"

#ifdef HAS_MainTex
varying float vFromGleam;
#endif

#ifdef VERTEX
void main() {
#ifdef HAS_MainTex
  vFromGleam = aPosition.z * 0.8 - aPosition.x * 0.6 - 14.0 + mod(uTime * 4.0, 34.0);
#endif
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
#ifdef HAS_MainTex
  vec3 ice = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
  float gleam = max(1.0 - abs(vFromGleam), 0.0);
  fragColor = vec4(mix(ice, vec3(1.05), gleam * gleam * ice.r * 0.45), 1.0);
#else
  fragColor = vec4(1.0);
#endif
}
#endif
