// The match-three board's region: inside (aExtra.xy = (-1, 0)) a soft checkerboard of the cells, tiled by the uv in
// cells; on the border the frame's art, drawn here from its place in a grid of 4 by 3 tiles: outer corners, inner
// corners and straight strips, each from the region's side outward.
#include "common.glsl"

uniform vec4 _Light = vec4(0.98, 0.96, 1.0, 0.92);
uniform vec4 _Dark = vec4(0.91, 0.87, 0.99, 0.92);
uniform vec4 _Rim = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _Edge = vec4(0.62, 0.5, 0.93, 1.0);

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

void main() {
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
