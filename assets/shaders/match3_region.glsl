// The match-three board's regions: inside (aExtra.xy = (-1, 0)) a soft checkerboard of the cells for the board, or
// the look of an obstacle's layer, tiled by the uv in cells; on the border the frame's art, drawn here from its place
// in a grid of 4 by 3 tiles: outer corners, inner corners and straight strips, each from the region's side outward.
#include "common.glsl"

uniform vec4 _Light = vec4(0.98, 0.96, 1.0, 0.92);
uniform vec4 _Dark = vec4(0.91, 0.87, 0.99, 0.92);
uniform vec4 _Rim = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _Edge = vec4(0.62, 0.5, 0.93, 1.0);
uniform float _Pattern = 0.0;  // inside: 0 the cells' checkerboard, 1 dirt's crumbs, 2 ice's frost, 3 stone blocks

varying vec2 vCell;
varying vec2 vArt;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vCell = aUv;
  vArt = aExtra.xy;
  vColor = FadedColor();
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
// How far a point of the tile lies from the region, 0 at its side and 1 at the frame's outer edge.
float Reach(vec2 tile, vec2 p) {
  vec2 q = 1.0 - p;
  int column = int(tile.x), row = int(tile.y);
  if (row == 0) {  // outer corners, round
    if (column == 0) return length(p);
    if (column == 1) return length(vec2(q.x, p.y));
    if (column == 2) return length(q);
    return length(vec2(p.x, q.y));
  }
  if (row == 1) {  // inner corners, in a notch
    if (column == 0) return min(p.x, p.y);
    if (column == 1) return min(q.x, p.y);
    if (column == 2) return min(q.x, q.y);
    return min(p.x, q.y);
  }
  if (column == 0) return p.x;  // the strips: right, top, left, bottom
  if (column == 1) return p.y;
  if (column == 2) return q.x;
  return q.y;
}

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// The inside of an obstacle's region, which runs on across its cells as one piece.
vec4 Inside(vec2 p) {
  if (_Pattern < 1.5) {  // dirt: crumbs of many sizes, lit from above, strewn over blotches of two browns
    vec2 g = p * 6.0;
    vec2 id = floor(g);
    vec2 at = fract(g) - 0.5 - (vec2(Hash(id), Hash(id + 3.1)) - 0.5) * 0.5;
    float r = 0.1 + 0.16 * Hash(id + 7.7);
    float crumb = step(0.45, Hash(id + 1.3)) * (1.0 - smoothstep(r - 0.04, r + 0.03, length(at)));
    float lit = clamp(0.5 - at.y / r * 0.6, 0.0, 1.0);
    vec2 b = floor(p * 1.6), t = smoothstep(0.0, 1.0, fract(p * 1.6));
    float blotch = mix(mix(Hash(b), Hash(b + vec2(1, 0)), t.x), mix(Hash(b + vec2(0, 1)), Hash(b + 1.0), t.x), t.y);
    vec4 ground = mix(_Light, _Dark, 0.25 + 0.45 * blotch);
    vec4 grain = mix(_Dark * vec4(0.72, 0.72, 0.72, 1.0), _Rim, lit * 0.55);
    return mix(ground, grain, crumb);
  }
  if (_Pattern < 2.5) {  // ice: light sheets with streaks of frost across them
    float streak = smoothstep(0.92, 1.0, sin((p.x + p.y) * 5.2)) + 0.5 * smoothstep(0.96, 1.0, sin((p.x - p.y) * 9.0));
    float sheet = 0.5 + 0.5 * sin(p.x * 0.9 - p.y * 1.3);
    return mix(mix(_Dark, _Light, sheet), _Rim, clamp(streak, 0.0, 1.0) * 0.8);
  }
  // stone: blocks laid in courses, each row shifted by half, with dark joints
  vec2 q = vec2(p.x * 2.0 + 0.5 * mod(floor(p.y * 2.0), 2.0), p.y * 2.0);
  vec2 f = fract(q);
  float joint = 1.0 - smoothstep(0.04, 0.1, min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y)));
  vec4 block = mix(_Light, _Dark, 0.3 + 0.5 * Hash(floor(q)) + 0.3 * f.y);
  return mix(block, _Edge, joint * 0.85);
}

void main() {
  if (vArt.x < 0.0 && _Pattern > 0.5) {
    fragColor = Inside(vCell) * vColor;
    return;
  }
  if (vArt.x < 0.0) {
    vec2 cell = floor(vCell);
    float checker = mod(cell.x + cell.y, 2.0);
    vec2 inCell = fract(vCell) - 0.5;
    float glow = 1.0 - 0.18 * dot(inCell, inCell);
    vec4 color = mix(_Light, _Dark, checker);
    fragColor = vec4(color.rgb * glow, color.a) * vColor;
    return;
  }
  vec2 grid = vArt * vec2(4.0, 3.0);
  vec2 tile = min(floor(grid), vec2(3.0, 2.0));
  float reach = Reach(tile, clamp(grid - tile, 0.0, 1.0));
  float aa = fwidth(reach) * 1.2 + 1e-4;
  vec4 color = mix(_Rim, _Edge, smoothstep(0.62 - aa, 0.62 + aa, reach));
  color.a *= 1.0 - smoothstep(1.0 - 2.0 * aa, 1.0, reach);
  fragColor = color * vColor;
}
#endif
