// A coloured outline round a look: the mesh pushed out along its normals and drawn from behind.
#include "common.glsl"

uniform vec4 _OutlineColor = vec4(1, 1, 1, 1);
uniform float _OutlineWidth = 0.04;

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition + aNormal * _OutlineWidth, 1);
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
void main() { fragColor = vec4(_OutlineColor.rgb, _OutlineColor.a * uOpacity); }
#endif
