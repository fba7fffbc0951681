// Letters from a distance field. aExtra.x is the level that counts as the edge: lower swells them into an outline.
#include "common.glsl"

varying vec2 vUv;
varying vec4 vColor;
varying float vEdge;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = aColor;
  vEdge = aExtra.x;
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _LevelsPerUv;

void main() {
  float levelsPerPixel = length(dFdx(vUv)) * _LevelsPerUv;
  float covered = clamp((texture(_MainTex, vUv).r - vEdge) / levelsPerPixel + 0.5, 0.0, 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * covered);
}
#endif
