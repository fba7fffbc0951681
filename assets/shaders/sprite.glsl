// Sprites, widgets and particles. The keyword ALPHA_CLIP makes the picture's outline that of a stencil mask;
// PLAIN reads no picture.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = FadedColor() * _Color;
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
const float kSharpen = -0.4;  // prefers the larger mip level

void main() {
#ifdef PLAIN
  vec4 texel = vec4(1);
#else
  vec4 texel = texture(_MainTex, vUv, kSharpen);
#endif
#ifdef ALPHA_CLIP
  if (texel.a < 0.5) discard;
#endif
  fragColor = texel * vColor;
}
#endif
