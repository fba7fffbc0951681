// A shape to trace, drawn over the slime: a groove with a dot every so often.
// The texture holds how near a line (alpha) and a dot (red) are, so the edges stay sharp however it is stretched.
#include "flat_quad.glsl"

#ifdef FRAGMENT
uniform vec4 _Color = vec4(1, 1, 1, 1);

float Within(float nearness, float edge) { return clamp((nearness - edge) * 20.0, 0.0, 1.0); }

void main() {
  vec4 near = texture(_MainTex, vUv);
  if (near.a < 0.01) discard;
  vec3 groove = mix(vec3(0.23, 0.16, 0.39), vec3(0.48, 0.35, 0.93), clamp(near.a * 2.2 - 0.9, 0.0, 1.0));
  vec3 color = mix(_Color.rgb, groove, Within(near.a, 0.36) * (1.0 - Within(near.r, 0.66)));
  fragColor = vec4(color, max(Within(near.a, 0.24), near.a * 1.4) * _Color.a);
}
#endif
