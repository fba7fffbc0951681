// The hint picture a chip shows when its group would leave a bomb: the picture "_Tex" (its place in the atlas
// "_Rect", which the quad's uv spans) shrunk inside the quad, with a white outline and a soft shadow that keep their
// width in pixels at any "_Size".
#include "common.glsl"

uniform sampler2D _Tex;
uniform vec4 _Rect = vec4(0, 0, 1, 1);
uniform vec4 _Size = vec4(32, 32, 0, 0);  // pixels
uniform float _Outline = 2.5;             // pixels

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = (aUv - _Rect.xy) / max(_Rect.zw - _Rect.xy, vec2(1e-6));
  vColor = FadedColor();
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
float Alpha(vec2 uv) {
  if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) return 0.0;
  return texture(_Tex, mix(_Rect.xy, _Rect.zw, uv)).a;
}

void main() {
  // The picture fills the quad less the outline, so that the outline is never cut.
  vec2 margin = _Outline * 2.0 / max(_Size.xy, vec2(1.0));
  vec2 uv = (vUv - margin) / (1.0 - 2.0 * margin);
  vec4 picture = texture(_Tex, mix(_Rect.xy, _Rect.zw, clamp(uv, 0.0, 1.0)));
  picture.a *= Alpha(uv);
  vec2 px = (1.0 - 2.0 * margin) / max(_Size.xy, vec2(1.0)) * _Outline;
  float around = 0.0;
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * 0.785398;
    around = max(around, Alpha(uv + vec2(cos(a), sin(a)) * px));
  }
  float shadow = Alpha(uv + vec2(-0.5, 1.0) * px) * 0.35;
  vec4 back = vec4(vec3(1.0), around);
  back = mix(vec4(0.0, 0.0, 0.0, shadow), back, around);
  // The tint is the picture's own; the outline stays white.
  vec4 color = mix(back, vec4(picture.rgb * vColor.rgb, 1.0), picture.a);
  fragColor = vec4(color.rgb, color.a * vColor.a);
}
#endif
