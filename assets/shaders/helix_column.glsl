// The helix tower's column: a stick of rock whose spiral shows it turning.
#include "common.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Spacing = 1.0;  // of the rings

varying vec4 vSurface;  // place in the spiral, light, gloss, distance

#ifdef VERTEX
void main() {
  // Only the spiral turns. The few sides stand still, so that the outline does not ripple.
  vec4 world = vec4(aPosition.x, (uModel * vec4(aPosition, 1)).y, aPosition.z, 1);
  float turn = atan(uModel[2].x, uModel[2].z) / 6.2831853;
  float sun = 0.5 + 0.5 * dot(normalize(world.xz), normalize(vec2(-0.5, -0.85)));
  vSurface = vec4((aUv.x + turn) * 3.0 + world.y * 2.0 / _Spacing, sun * sun, smoothstep(0.96, 1.0, sun), uCameraPosition.y - world.y);
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() {
  vec3 base = mix(_Color.rgb, vec3(1), smoothstep(0.24, 0.26, abs(fract(vSurface.x) - 0.5)) * 0.8);
  vec3 color = mix(base * mix(_Color.rgb, vec3(0.78, 0.72, 0.95), 0.7), base, vSurface.y);
  fragColor = vec4(mix(mix(color, vec3(1), vSurface.z * 0.35), uFogColor.rgb, smoothstep(3.5, 12.0, vSurface.w) * 0.8), 1);
}
#endif
