// The match-three board's walls, from a strip of three tiles: an upright bar, a lying bar and a round cap where a run
// ends. A bar is rounded across, lit along its top, and edged darker; uv is in the strip.
#define PLAIN_VERTEX
#include "common.glsl"

uniform vec4 _Fill = vec4(0.55, 0.38, 0.95, 1.0);
uniform vec4 _Shine = vec4(0.85, 0.78, 1.0, 1.0);
uniform vec4 _Edge = vec4(0.28, 0.16, 0.58, 1.0);

#ifdef FRAGMENT
void main() {
  float strip = vUv.x * 3.0;
  float tile = min(floor(strip), 2.0);
  vec2 p = vec2(strip - tile, vUv.y) * 2.0 - 1.0;  // -1 to 1 in the tile
  // across: 0 on the bar's middle line, 1 at its side; light: from below to above
  float across = tile == 0.0 ? abs(p.x) : tile == 1.0 ? abs(p.y) : length(p);
  float light = tile == 0.0 ? -p.x : p.y;
  float aa = fwidth(across) * 1.5 + 1e-4;
  float cover = 1.0 - smoothstep(1.0 - aa, 1.0, across);
  vec3 color = mix(_Fill.rgb, _Shine.rgb, clamp(0.6 * light + 0.4 * (1.0 - across * across), 0.0, 1.0));
  color = mix(color, _Edge.rgb, smoothstep(0.62, 0.95, across));
  fragColor = vec4(color, cover) * vColor;
}
#endif
