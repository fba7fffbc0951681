// Colours the thumbnail of a white slime as a dye would: richer in the hollows, and with its shine left white.
#define PLAIN_VERTEX
#include "common.glsl"

uniform sampler2D _MainTex;

#ifdef FRAGMENT
void main() {
  vec4 texel = texture(_MainTex, vUv, -0.4);
  vec3 tint = vColor.rgb;
  vec3 deep = tint * (0.2 + 0.8 * tint * tint) * vec3(0.7, 0.62, 0.76);
  vec3 color = mix(deep, tint, smoothstep(0.36, 0.86, texel.g));
  fragColor = vec4(mix(color, vec3(1), 0.75 * smoothstep(0.86, 1.0, texel.g)), texel.a * vColor.a);
}
#endif
