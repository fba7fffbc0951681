// Glossy toys in their vertex colours, lit from the camera's upper left as the slime is.
// With SUNK the far side and the outline fade, as if the slime had closed over them.
#include "common.glsl"
#include "camera_space.glsl"

varying vec3 vNormal;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  mat3 toView = ToCameraSpace();
  vNormal = toView * (uNormalMatrix * aNormal);
  float height = (toView * (world.xyz - uModel[3].xyz)).z / length(uModel[0].xyz);
  vColor = vec4(aColor.rgb, smoothstep(-0.55, 0.05, height));
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() {
  vec3 normal = normalize(vNormal);
  float light = dot(normal, kStudioLight) * 0.5 + 0.5;
  vec3 color = mix(vColor.rgb * vColor.rgb * vec3(0.6, 0.5, 0.68), vColor.rgb * 1.08, smoothstep(0.25, 0.95, light));
  float glint = dot(normal, vec3(-0.29, 0.4, 0.87));
  color = mix(color, vec3(1.0), 0.75 * smoothstep(0.955, 0.985, glint) + 0.25 * smoothstep(0.7, 1.0, glint));
  color += vColor.rgb * 0.3 * smoothstep(0.55, 1.0, dot(normal.xy, vec2(0.6, -0.8)));
  fragColor = vec4(color, 1.0);
#ifdef SUNK
  fragColor.a = vColor.a * smoothstep(-0.25, 0.35, normal.z);
#endif
}
#endif
