// The steps of a stable fluid, on a grid whose cells are 1 / its height across. Speeds are screen heights a second.
#ifdef COMPUTE
#include "fluid_field.glsl"

layout(local_size_x = 8, local_size_y = 8) in;
#define OUTPUT(n) layout(r32f, binding = n) uniform highp writeonly image2D
#define HERE ivec2(gl_GlobalInvocationID.xy)
const ivec2 kRight = ivec2(1, 0), kUp = ivec2(0, 1);

uniform float Time;
uniform float DeltaTime;
uniform float Alpha;
uniform float Beta;
uniform vec2 ForceOrigin;
uniform vec2 ForceVector;
uniform float ForceExponent;
uniform sampler2D U_in_1;
uniform sampler2D U_in_2;
uniform sampler2D W_in_1;
uniform sampler2D W_in_2;
uniform sampler2D P_in;
uniform sampler2D X1_in;
uniform sampler2D B1_in;

#ifdef ADVECT
OUTPUT(0) W_out_1;
OUTPUT(1) W_out_2;
void main() {
  vec2 velocity = vec2(Cell(U_in_1, HERE), Cell(U_in_2, HERE));
  vec2 cameFrom = vec2(HERE) - velocity * DeltaTime * float(textureSize(U_in_1, 0).y);
  imageStore(W_out_1, HERE, vec4(Between(U_in_1, cameFrom)));
  imageStore(W_out_2, HERE, vec4(Between(U_in_2, cameFrom)));
}
#endif

#ifdef FORCE
OUTPUT(0) W_out_1;
OUTPUT(1) W_out_2;
void main() {
  vec2 size = vec2(textureSize(W_in_1, 0));
  vec2 push = ForceVector * Falloff((vec2(HERE) + 0.5 - size * 0.5) / size.y - ForceOrigin, ForceExponent);
  imageStore(W_out_1, HERE, vec4(Cell(W_in_1, HERE) + push.x));
  imageStore(W_out_2, HERE, vec4(Cell(W_in_2, HERE) + push.y));
}
#endif

#ifdef PSETUP
OUTPUT(0) DivW_out;
OUTPUT(1) P_out;
void main() {
  float outflow = Cell(W_in_1, HERE + kRight) - Cell(W_in_1, HERE - kRight) +
                  Cell(W_in_2, HERE + kUp) - Cell(W_in_2, HERE - kUp);
  imageStore(DivW_out, HERE, vec4(outflow * 0.5 * float(textureSize(W_in_1, 0).y)));
  imageStore(P_out, HERE, vec4(0));
}
#endif

#ifdef JACOBI1
OUTPUT(0) X1_out;
void main() {
  float around = Cell(X1_in, HERE - kRight) + Cell(X1_in, HERE + kRight) + Cell(X1_in, HERE - kUp) + Cell(X1_in, HERE + kUp);
  imageStore(X1_out, HERE, vec4((around + Alpha * texelFetch(B1_in, HERE, 0).x) / Beta));
}
#endif

#ifdef JACOBI4
// Four steps at once; B1_in is the result of the first four. They spread a cell binomially along both diagonals, and
// the walls reflect.
OUTPUT(0) X1_out;
float Mirrored(ivec2 cell) {
  ivec2 inside = min(max(cell, -1 - cell), 2 * textureSize(X1_in, 0) - 1 - cell);
  return texelFetch(X1_in, inside, 0).x;
}
float Diagonal(int shift) {
  ivec2 middle = HERE + ivec2(shift), along = ivec2(1, -1);
  return Mirrored(middle - 2 * along) + Mirrored(middle + 2 * along) +
         4.0 * (Mirrored(middle - along) + Mirrored(middle + along)) + 6.0 * Mirrored(middle);
}
void main() {
  float spread = Diagonal(-2) + Diagonal(2) + 4.0 * (Diagonal(-1) + Diagonal(1)) + 6.0 * Diagonal(0);
  imageStore(X1_out, HERE, vec4(spread / 256.0 + texelFetch(B1_in, HERE, 0).x));
}
#endif

#ifdef PFINISH
OUTPUT(0) U_out_1;
OUTPUT(1) U_out_2;
void main() {
  ivec2 size = textureSize(P_in, 0);
  vec2 slope = vec2(Cell(P_in, HERE + kRight) - Cell(P_in, HERE - kRight), Cell(P_in, HERE + kUp) - Cell(P_in, HERE - kUp));
  vec2 velocity = vec2(Cell(W_in_1, HERE), Cell(W_in_2, HERE)) - slope * 0.5 * float(size.y);
  // Nothing flows through the walls.
  velocity *= vec2(greaterThan(HERE, ivec2(0))) * vec2(lessThan(HERE, size - 1));
  imageStore(U_out_1, HERE, vec4(velocity.x));
  imageStore(U_out_2, HERE, vec4(velocity.y));
}
#endif
#endif
