// Lines and trails, with smooth edges. aExtra.x runs from -1 to 1 across the band.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Softness = 0.0;  // the share of the half width over which it fades

varying vec3 vUvAndAcross;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUvAndAcross = vec3(aUv, aExtra.x);
  vColor = aColor * _Color;
  gl_Position = uViewProjection * vec4(aPosition, 1);
}
#endif

#ifdef FRAGMENT
void main() {
  float across = vUvAndAcross.z;
  fragColor = vColor;
  fragColor.a *= clamp((1.0 - abs(across)) / (max(fwidth(across), _Softness) + 1e-5), 0.0, 1.0);
#ifdef HAS_MainTex
  fragColor *= texture(_MainTex, vUvAndAcross.xy);
#endif
}
#endif
