// _Color times _MainTex times the vertex colour, in fog. Keyword: ALPHA_CLIP.
#include "surface.glsl"

#ifdef FRAGMENT
void main() {
  vec4 color = SurfaceColor();
  fragColor = vec4(Fogged(color.rgb, length(vToCamera)), color.a);
}
#endif
