// Glossy toy plastic: _Color times _MainTex times the vertex colour, in wrapped light. Keyword: ALPHA_CLIP.
#define SURFACE_VERTEX
#include "surface.glsl"

uniform float _Glossiness = 0.5;
uniform float _Metallic = 0.0;
uniform float _Rim = 0.3;
uniform vec4 _EmissionColor = vec4(0, 0, 0, 1);

// What the light and the material make of the highlights, the same over a whole draw: worked out for each vertex, it
// spares the software driver that work on every pixel. The exposure, the glint's power, and the weights of the glint
// and of the broad lobe.
flat varying vec4 vShine;

#ifdef VERTEX
void SurfaceVertex() {
  // A bright ambient light, which a game may inherit from the hub, must not bleach its colours.
  float exposure = min(1.0, 1.04 / (uAmbient.g * 1.44 + uLightColor.g * 0.5));
  float strength = min(uLightColor.g * 1.6, 1.0);
  vShine = vec4(exposure, 4.0 + 36.0 * _Glossiness * _Glossiness, min(_Glossiness * 1.4, 0.9) * strength,
                0.25 * _Glossiness * strength);
}
#endif

#ifdef FRAGMENT
// Close to pow(x, power), at a fraction of its cost on the software driver.
float Lobe(float x, float power) {
  float lobe = max(1.0 - (1.0 - x) * power * 0.25, 0.0);
  lobe *= lobe;
  return lobe * lobe;
}

void main() {
  vec4 base = SurfaceColor();
  float range = length(vToCamera);
  vec3 toCamera = vToCamera / range;
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);

  // Shade deepens the colour and leans to violet; it never turns grey.
  float sun = smoothstep(-0.55, 0.9, dot(normal, uLightDirection));
  vec3 shade = base.rgb * mix(base.rgb, vec3(0.95, 0.9, 1.1), 0.6);
  vec3 light = uAmbient * (1.36 + 0.08 * normal.y) + uLightColor * (0.5 * sun);
  vec3 color = mix(shade, base.rgb, sun) * light * vShine.x;

  vec3 mirrored = reflect(-toCamera, normal);
  float sky = smoothstep(-0.25, 0.55, mirrored.y);
  if (_Metallic > 0.0) color = mix(color, base.rgb * mix(base.rgb * 0.6, vec3(1.15), sky), _Metallic);

  float facing = dot(mirrored, uLightDirection);
  float glint = smoothstep(0.25, 0.6, Lobe(facing, vShine.y));
  float edge = 1.0 - clamp(dot(normal, toCamera), 0.0, 1.0);
  float shine = vShine.z * glint + vShine.w * Lobe(facing, 3.0);
  shine = min(shine + _Rim * edge * edge * edge * (0.5 + 0.5 * sky), 1.0);

  // Glass shows its highlights and its edges in full.
  float alpha = base.a + (uOpacity - base.a) * shine * min(base.a * 6.0, 1.0);
  fragColor = vec4(Fogged(mix(color, vec3(1), shine) + _EmissionColor.rgb, range), alpha);
}
#endif
