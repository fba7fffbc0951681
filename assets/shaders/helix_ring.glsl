// A slice of a ring of the helix tower. Its mesh is flat-faced; the round wall, the bevel and the shade by the column
// are painted here. HAZARD stripes it, FINISH chequers it.
#include "common.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Height = 0.24;
uniform float _ColumnRadius = 0.4;

varying vec3 vLocal;
varying vec4 vFace;  // how much it is the top, its light, its gloss, its fog

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  bool isWall = dot(aNormal.xz, aPosition.xz) > 0.5;
  vec3 normal = normalize(uNormalMatrix * (isWall ? vec3(aPosition.x, 0, aPosition.z) : aNormal));
  float sun = 0.5 + 0.5 * dot(normal, normalize(vec3(-0.55, 0.3, -0.8)));
  float fog = clamp((distance(uCameraPosition, world.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  vLocal = aPosition;
  vFace = vec4(step(0.5, aNormal.y), isWall ? sun : sun * 0.6, isWall ? smoothstep(0.9, 1.0, sun) : 0.0, fog * 0.8);
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() {
  float radius = length(vLocal.xz);
  float height = vLocal.y / _Height + 0.5;
  vec3 base = _Color.rgb;
#ifdef HAZARD
  float stripe = abs(fract((vLocal.x + vLocal.y - vLocal.z) * 4.5) - 0.5);
  base = mix(base, base * base * 0.62, smoothstep(0.21, 0.29, stripe));
#endif
#ifdef FINISH
  float spokes = sin(atan(vLocal.z, vLocal.x) * 18.0);
  float chequer = spokes * sin((radius - _ColumnRadius) * 21.0) * vFace.x;
  base = mix(base, vec3(1), smoothstep(0.0, 0.1, chequer));
#endif
  // Shade deepens the colour and leans to violet.
  vec3 shade = base * mix(base, vec3(0.8, 0.72, 0.98), 0.55) * 0.88;

  vec3 top = mix(shade, base, 0.35 + 0.65 * smoothstep(_ColumnRadius - 0.05, _ColumnRadius + 0.24, radius));
  top = mix(top, vec3(1), 0.08 * radius + 0.36 * smoothstep(0.92, 0.99, radius));
  vec3 wall = mix(shade * 0.9, base, vFace.y * vFace.y * (0.15 + 0.6 * height));
  wall = mix(wall, vec3(1), smoothstep(0.8, 1.0, height) * 0.3 + vFace.z * 0.3 * smoothstep(0.35, 0.7, height));

  fragColor = vec4(mix(mix(wall, top, vFace.x), uFogColor.rgb, vFace.w), _Color.a);
}
#endif
