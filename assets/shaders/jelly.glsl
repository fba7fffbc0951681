// The jelly: clear, two-toned from its foot to its top, with a soft-box highlight, a fresnel rim, and a glow that
// deepens where the jelly is thick. _InsideMassMatrix takes a point of the world into the uncut jelly's space, so the
// tones stay put as pieces are cut away. SECTION draws the cut faces: denser, with a wet sheen. PLAIN leaves out the inner glow and the highlights. A skin may wear a
// pattern, _MainTex: its white lightens the jelly where it is opaque, laid from three sides in the same space.
#include "common.glsl"

uniform vec4 _Color_1 = vec4(0.35, 0.95, 0.6, 1);
uniform vec4 _Color_2 = vec4(0.1, 0.7, 0.9, 1);
uniform float Alpha_color_1 = 0.75;
uniform float Alpha_color_2 = 0.9;
uniform mat4 _InsideMassMatrix;
uniform sampler2D _MainTex;
uniform float _PatternScale = 1.2;
uniform float _PatternStrength = 0.6;

varying vec3 vNormal;
varying vec3 vToCamera;
varying vec3 vInside;

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  vNormal = normalize(uNormalMatrix * aNormal);
  vToCamera = uCameraPosition - world.xyz;
  vInside = (_InsideMassMatrix * world).xyz;
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() {
  float range = length(vToCamera);
  vec3 toCamera = vToCamera / range;
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float height = clamp(vInside.y / 0.8, 0.0, 1.0);
  vec3 tone = mix(_Color_1.rgb, _Color_2.rgb, smoothstep(0.0, 1.0, height));
  float alpha = mix(Alpha_color_1, Alpha_color_2, height);
#ifdef HAS_MainTex
  vec3 side = abs(normal);
  side /= side.x + side.y + side.z;
  vec3 at = vInside * _PatternScale;
  float pattern = texture(_MainTex, at.zy).a * side.x + texture(_MainTex, at.xz).a * side.y +
                  texture(_MainTex, at.xy).a * side.z;
  tone = mix(tone, vec3(1), pattern * _PatternStrength);
  alpha = min(alpha + pattern * 0.1, 1.0);
#endif

  float facing = clamp(dot(normal, toCamera), 0.0, 1.0);
  float rim = pow(1.0 - facing, 3.0);
  float sun = 0.55 + 0.45 * dot(normal, uLightDirection);
  // Light gathers inside: the middle glows, the edges deepen.
  vec3 inner = tone * (0.72 + 0.5 * facing) * (0.85 + 0.3 * sun);
  vec3 deep = tone * tone * 0.7;
  vec3 color = mix(deep, inner, facing);
#ifdef SECTION
  color = mix(tone * 0.95, vec3(1), 0.14 + 0.04 * sin(vInside.x * 40.0 + vInside.z * 31.0));
  alpha = min(alpha + 0.15, 1.0);
#endif
#ifdef PLAIN
  // Plain: the tones under the sun alone, no glow within and no highlights.
  fragColor = vec4(Fogged(tone * (0.6 + 0.4 * sun), range), clamp(alpha + rim * 0.2, 0.0, 1.0) * uOpacity);
  return;
#endif
  // A soft box over the left shoulder, and a small sharp glint.
  vec3 mirrored = reflect(-toCamera, normal);
  float box = smoothstep(0.75, 0.95, dot(mirrored, normalize(vec3(-0.4, 0.8, -0.45))));
  float glint = pow(max(dot(mirrored, uLightDirection), 0.0), 60.0);
  color = mix(color, vec3(1), box * 0.55 + glint * 0.8 + rim * 0.35);
  alpha = clamp(alpha + rim * 0.3 + box * 0.3, 0.0, 1.0) * uOpacity;
  fragColor = vec4(Fogged(color, range), alpha);
}
#endif
