// The floor of a station in paint pop: the disk's bed, and a groove for each wall. As rings of triangles they would be
// dear on the software driver.
#include "common.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _Bed = vec4(0, 0, 0, 1);
uniform vec4 _Groove = vec4(0, 0, 0, 1);
uniform vec4 _Radii;  // of the bed, of the two grooves' middles, and half a groove's width

varying vec3 vPlace;  // x and z, and the distance from the camera

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  vPlace = vec3(aPosition.xz, distance(uCameraPosition, world.xyz));
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() {
  float radius = length(vPlace.xy);
  vec2 inside = vec2(_Radii.x - radius, _Radii.w - min(abs(radius - _Radii.y), abs(radius - _Radii.z)));
  vec2 cover = clamp(inside / (fwidth(radius) + 1e-4) + 0.5, 0.0, 1.0);
  fragColor = vec4(Fogged(mix(mix(_Color.rgb, _Groove.rgb, cover.y), _Bed.rgb, cover.x), vPlace.z), 1);
}
#endif
