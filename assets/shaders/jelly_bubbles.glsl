// The bubbles and sweets floating in the jelly: tinted by the skin, brighter towards the top.
#include "common.glsl"

uniform vec4 _Color_1 = vec4(1, 1, 1, 1);
uniform vec4 _Color_2 = vec4(1, 0.9, 0.6, 1);
uniform float Alpha_color_1 = 0.8;
uniform float Alpha_color_2 = 0.9;

varying vec3 vNormal;
varying vec3 vToCamera;
varying float vHeight;

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  vNormal = normalize(uNormalMatrix * aNormal);
  vToCamera = uCameraPosition - world.xyz;
  vHeight = clamp(aPosition.y / 0.8, 0.0, 1.0);  // in the jelly, whose top is at 0.8
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() {
  vec3 toCamera = normalize(vToCamera);
  vec3 normal = normalize(vNormal);
  float facing = clamp(dot(normal, toCamera), 0.0, 1.0);
  vec3 color = mix(_Color_1.rgb, _Color_2.rgb, vHeight);
  float glint = pow(max(dot(reflect(-toCamera, normal), uLightDirection), 0.0), 24.0);
  color = mix(color * (0.7 + 0.3 * facing), vec3(1), glint * 0.9 + pow(1.0 - facing, 2.0) * 0.3);
  fragColor = vec4(color, mix(Alpha_color_1, Alpha_color_2, vHeight) * uOpacity);
}
#endif
