// The maze's outline as candy rails. The picture is the outline's mask in relief: see rail_relief.hpp.
#include "flat_quad.glsl"

uniform sampler2D _Pattern;

#ifdef FRAGMENT
const vec2 kTiles = vec2(460, 760) / 20.0;
const float kEdge = 0.34;  // of the softened mask
const vec3 kShadow = vec3(0.12, 0.06, 0.28);

void main() {
  vec4 relief = textureLod(_MainTex, vUv, 0.0);
  vec3 pattern = textureLod(_Pattern, vUv * kTiles, 1.0).rgb;
  float blur = 55.0 * fwidth(vUv.x);
  float top = smoothstep(kEdge - blur, kEdge + blur, relief.r);
  float side = smoothstep(kEdge - blur, kEdge + blur, relief.b);

  float light = relief.g * 2.0 - 1.0;
  vec3 color = mix(pattern, vec3(1), max(light, 0.0) * 0.7) * (1.0 + min(light, 0.0) * vec3(0.22, 0.27, 0.12));
  color = mix(pattern * vec3(0.66, 0.6, 0.8), color, top);
  float solid = max(top, side);
  float alpha = mix(relief.a * 0.55, 1.0, solid);
  fragColor = vec4(mix(kShadow, color, solid / max(alpha, 0.001)), alpha);
}
#endif
