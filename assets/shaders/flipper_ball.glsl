// The flipper ball's dress over the paint it has picked up: up to three colours, each on its own part of the ball and
// at its own strength, turning with the ball. aExtra.xy runs from -1 to 1 across the ball.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color_1 = vec4(1, 1, 1, 1);
uniform vec4 _Color_2 = vec4(1, 1, 1, 1);
uniform vec4 _Color_3 = vec4(1, 1, 1, 1);
uniform float _Color_1_power = 0.0;
uniform float _Color_2_power = 0.0;
uniform float _Color_3_power = 0.0;

varying vec2 vUv;
varying vec4 vColor;
varying vec2 vBall;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vBall = aExtra.xy;
  vColor = FadedColor();
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  vec4 texel = texture(_MainTex, vUv, -0.4);
  vec2 p = vBall;
  float inside = 1.0 - smoothstep(0.9, 1.0, length(p));
  // The first colour covers the ball, the second a lobe of it, the third a band across it.
  float lobe = smoothstep(-0.06, 0.06, p.x * 0.8 + p.y * 0.6 + 0.15);
  float band = 1.0 - smoothstep(0.18, 0.24, abs(p.y - 0.45 * p.x + 0.1));
  // A strength takes its part of the ball over from those under it; the weaker ones show as thinner coats.
  float coat2 = clamp(_Color_2_power / 0.6, 0.0, 1.0) * lobe;
  float coat3 = clamp(_Color_3_power / 0.3, 0.0, 1.0) * band;
  vec3 paint = mix(mix(_Color_1.rgb, _Color_2.rgb, coat2), _Color_3.rgb, coat3);
  float strength = max(max(clamp(_Color_1_power, 0.0, 1.0), coat2), coat3);
  float paintAlpha = strength * inside;
  // The dress is drawn over the paint.
  float alpha = texel.a + paintAlpha * (1.0 - texel.a);
  vec3 color = (texel.rgb * texel.a + paint * paintAlpha * (1.0 - texel.a)) / max(alpha, 1e-4);
  fragColor = vec4(color, alpha) * vColor;
}
#endif
