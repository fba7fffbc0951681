// The maze's floor. The picture has a square for each cell, whose middle gives the colour of a rounded tile and whose
// rim that of the joints. Dry tiles are matt, and painted ones jelly.
#include "flat_quad.glsl"

uniform vec4 _Cells = vec4(1, 1, 0, 0);
uniform vec4 _Floor;
uniform vec4 _Shine = vec4(0, 0, 1000, 1);  // a ring of light: the cell at its centre, its radius and its width

#ifdef FRAGMENT
void main() {
  vec2 place = vUv * _Cells.xy;
  vec2 cell = min(floor(place), _Cells.xy - 1.0);
  vec2 inCell = place - cell - 0.5;
  ivec2 square = textureSize(_MainTex, 0) / ivec2(_Cells.xy);
  vec4 tile = texelFetch(_MainTex, ivec2(cell) * square + square / 2, 0);
  vec3 joint = texelFetch(_MainTex, ivec2(cell) * square, 0).rgb;

  float wet = step(0.05, distance(tile.rgb, _Floor.rgb));
  float pixel = fwidth(place.x);
  float outside = length(max(abs(inCell) - 0.27, 0.0)) - 0.2 - 0.012 * wet;
  float rim = smoothstep(-0.14, 0.0, outside);

  vec3 color = tile.rgb * (1.0 + (0.12 + 0.5 * rim) * inCell.y * (1.0 - 0.35 * wet));
  float ring = abs(length(cell - _Shine.xy) - _Shine.z) / _Shine.w;
  float glint = length((inCell - vec2(-0.13, 0.23)) * vec2(0.42, 1.0));
  float gloss = 0.5 * (1.0 - smoothstep(0.07 - pixel, 0.07 + pixel, glint)) + 0.16 * smoothstep(-0.2, 0.5, inCell.y);
  color = mix(color, vec3(1), wet * gloss);
  color = mix(mix(joint, tile.rgb, 0.3 * wet), color, clamp(0.5 - outside / pixel, 0.0, 1.0));
  fragColor = vec4(mix(color, vec3(1), 0.75 * max(1.0 - ring, 0.0)), tile.a);
}
#endif
