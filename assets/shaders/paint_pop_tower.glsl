// The towers beside paint pop's causeway. They are plain boxes, stood corner to the camera, whose round edges are
// painted here: real ones would be slivers, which are dear on the software driver. A vertex's normal is its place on
// a tower that is 1 wide, from the middle of the top.
#include "common.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec3 vPlace;
varying vec2 vFade;  // into the deep, into the fog

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  vPlace = aNormal;
  vFade = vec2(-(world.y + 2.6) / 7.0, (distance(uCameraPosition, world.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x));
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
const float kRound = 0.1;
const vec3 kShade = vec3(0.61, 0.6, 0.85), kDeep = vec3(0.35, 0.35, 0.41);

void main() {
  vec3 normal = normalize(vPlace - clamp(vPlace, vec3(kRound - 0.5, -99, kRound - 0.5), vec3(0.5, 0, 0.5) - kRound));
  vec3 lit = mix(kShade, vec3(1), clamp(0.35 + normal.y - 0.32 * (normal.x + normal.z), 0.0, 1.0));
  vec2 fade = clamp(vFade, 0.0, 1.0);
  fragColor = vec4(mix(mix(lit, kDeep, fade.x) * _Color.rgb, uFogColor.rgb, fade.y), 1);
}
#endif
