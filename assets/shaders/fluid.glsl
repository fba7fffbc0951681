// The fluid's picture. With CARRY, the pass that moves it along the flow and adds dye; without, the one that shows it.
#include "flat_quad.glsl"

#ifdef FRAGMENT
#ifdef CARRY
#include "fluid_field.glsl"

uniform sampler2D _VelocityField_1;
uniform sampler2D _VelocityField_2;
uniform vec2 _ForceOrigin;
uniform float _ForceExponent;
uniform float _DeltaTime;
uniform vec4 _Dye;

// The cells along the walls are held still across them; the paint over them goes with the next cells in, or on a
// coarse grid it would stand as a seam a cell wide.
vec2 Velocity() {
  vec2 size = vec2(textureSize(_VelocityField_1, 0));
#ifdef FILTERS_FLOATS
  vec2 place = clamp(vUv, 1.5 / size, 1.0 - 1.5 / size);
  return vec2(textureLod(_VelocityField_1, place, 0.0).x, textureLod(_VelocityField_2, place, 0.0).x);
#else
  vec2 place = clamp(vUv * size - 0.5, vec2(1.0), size - 2.0);
  return vec2(Between(_VelocityField_1, place), Between(_VelocityField_2, place));
#endif
}

void main() {
  vec2 aspect = vec2(uTargetSize.x / uTargetSize.y, 1);
  vec3 color = textureLod(_MainTex, vUv - Velocity() * _DeltaTime / aspect, 0.0).rgb;
  float dye = smoothstep(0.35, 0.6, Falloff((vUv - 0.5) * aspect - _ForceOrigin, _ForceExponent));
  fragColor = vec4(mix(color, _Dye.rgb, dye * _Dye.a), 1);
}
#else
// Lighter paint is taken to lie higher, which gives every streak a lit edge and a shaded one, as in wet enamel.
void main() {
  vec3 color = textureLod(_MainTex, vUv, 0.0).rgb;
  vec3 towardsLight = textureLod(_MainTex, vUv + vec2(-0.005, 0.0035), 0.0).rgb;
  float slope = dot(color - towardsLight, vec3(0.35, 0.45, 0.2));
  color = mix(vec3(dot(color, vec3(0.33))), color, 1.15);  // mixing greys it
  fragColor = vec4(color * (1.0 + clamp(slope * 1.3, -0.22, 0.1)) + smoothstep(0.03, 0.3, slope) * 0.45, 1);
}
#endif
#endif
