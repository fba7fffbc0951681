// A sprite moved in hue, saturation and value: the hue turns by _Hue (a whole turn is 1), saturation and value are
// scaled. Greyed-out buttons and recoloured pieces keep their shading this way, where a tint would only darken them.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Hue = 0.0;
uniform float _Saturation = 1.0;
uniform float _Value = 1.0;

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = FadedColor();
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
vec3 ToHsv(vec3 c) {
  vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}

vec3 ToRgb(vec3 c) {
  vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
  return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

void main() {
  vec4 texel = texture(_MainTex, vUv, -0.4) * vColor;  // the tint is moved too
  vec3 hsv = ToHsv(texel.rgb);
  hsv.x = fract(hsv.x + _Hue);
  hsv.y = clamp(hsv.y * _Saturation, 0.0, 1.0);
  hsv.z = clamp(hsv.z * _Value, 0.0, 1.0);
  fragColor = vec4(ToRgb(hsv), texel.a);
}
#endif
