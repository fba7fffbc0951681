// The part that lit.glsl and unlit.glsl share: a mesh with a colour and perhaps a texture.
#include "common.glsl"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

varying vec4 vColor;
varying vec3 vNormal;
varying vec3 vToCamera;
varying vec2 vUv;

#ifdef VERTEX
#ifdef SURFACE_VERTEX
void SurfaceVertex();  // what the including shader works out once a vertex rather than once a pixel
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  vColor = FadedColor() * _Color;
  vNormal = uNormalMatrix * aNormal;
  vToCamera = uCameraPosition - world.xyz;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = uViewProjection * world;
#ifdef SURFACE_VERTEX
  SurfaceVertex();
#endif
}
#endif

#ifdef FRAGMENT
vec4 SurfaceColor() {
  vec4 color = vColor;
#ifdef HAS_MainTex
  color *= texture(_MainTex, vUv);
#endif
#ifdef ALPHA_CLIP
  if (color.a < 0.5) discard;
#endif
  return color;
}
#endif
