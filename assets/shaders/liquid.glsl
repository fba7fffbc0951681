// Water, from a picture of the whole view in which the drops' blobs have added up: its alpha is how much water there
// is, and its colour is theirs times that.
#include "common.glsl"

uniform sampler2D _MainTex;

varying vec2 vUv;
varying vec2 vUvToLight;
varying vec2 vWorld;

#ifdef VERTEX
const vec2 kToLight = vec2(-0.03, 0.075);  // world units: also how deep the bright rim is

vec2 FieldUv(vec2 world) { return (uViewProjection * vec4(world, 0, 1)).xy * 0.5 + 0.5; }

void main() {
  vWorld = aPosition.xy;
  vUv = FieldUv(vWorld);
  vUvToLight = FieldUv(vWorld + kToLight);
  gl_Position = uViewProjection * vec4(aPosition, 1);
}
#endif

#ifdef FRAGMENT
const float kSurface = 0.28;

void main() {
  vec4 field = texture(_MainTex, vUv);
  float depth = field.a - kSurface;
  float pixel = fwidth(field.a) + 0.002;
  float cover = clamp(depth / pixel + 0.5, 0.0, 1.0);
  vec3 color = field.rgb / max(field.a, 0.01);

  // Light plays in the depths, gathers under the surface, and leaves a darker line at the very edge.
  vec2 wave = sin(vWorld.yx * vec2(9, 7) + uTime * vec2(1.7, -1.3));
  float ripple = sin(vWorld.x * 8.0 + wave.x * 1.3) * sin(vWorld.y * 11.0 + wave.y * 1.3);
  color += 0.07 * smoothstep(0.2, 0.9, ripple) * smoothstep(0.2, 0.4, depth);
  float rim = 1.0 - smoothstep(kSurface - 0.04, kSurface + 0.06, texture(_MainTex, vUvToLight).a);
  color = mix(color, vec3(1), 0.55 * rim);
  color = mix(field.rgb / max(field.a, 0.01) * 0.82, color, smoothstep(0.8, 2.2, depth / pixel));
  fragColor = vec4(color, cover * 0.94);
}
#endif
