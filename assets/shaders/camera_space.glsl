// For shaders whose light is fixed to the camera: x is right, y up, z towards the eye.
const vec3 kStudioLight = vec3(-0.42, 0.58, 0.70);

mat3 ToCameraSpace() {
  mat4 rows = transpose(uViewProjection);
  vec3 right = normalize(rows[0].xyz);
  vec3 up = normalize(rows[1].xyz);
  return transpose(mat3(right, up, cross(up, right)));
}
