// The match-three board's regions, from their atlases: inside (aExtra.xy = (-1, 0)) the region's fill, repeated
// across the cells by the uv in cells; on the border the frame's art, where aExtra.xy points into the frame's atlas.
#include "common.glsl"

uniform sampler2D _MainTex;   // the frame's atlas
uniform sampler2D _Fill;      // the inside, which repeats
uniform float _FillCells = 1.0;  // cells that one repeat of the fill covers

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
void main() {
  if (vArt.x < 0.0) {
    fragColor = texture(_Fill, vCell / _FillCells) * vColor;
    return;
  }
  fragColor = texture(_MainTex, vArt) * vColor;
}
#endif
