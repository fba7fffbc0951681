// Reading the fluid's grids. A driver need not filter 32-bit floats, so it is done by hand.

float Cell(sampler2D field, ivec2 cell) {
  return texelFetch(field, clamp(cell, ivec2(0), textureSize(field, 0) - 1), 0).x;
}

// `place` is in cells, with whole numbers at their centres.
float Between(sampler2D field, vec2 place) {
  ivec2 cell = ivec2(floor(place));
  vec2 t = place - vec2(cell);
  return mix(mix(Cell(field, cell), Cell(field, cell + ivec2(1, 0)), t.x),
             mix(Cell(field, cell + ivec2(0, 1)), Cell(field, cell + ivec2(1, 1)), t.x), t.y);
}

// How much of the finger a point feels. Lengths are in screen heights; an exponent of 150 is a fingertip's width.
float Falloff(vec2 offset, float exponent) {
  return exp(-min(dot(offset, offset) * exponent * 4.0, 60.0));
}
