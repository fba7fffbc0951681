// Every slime. It suits any mesh, and brings its own studio light, fixed to the camera.
// Vertex colours, white by default: red is open (not in a hollow), green lit, blue thick.
// GLITTER adds flakes, METAL the mirror and the rainbow sheen.
// With PLANAR_PATTERN the pattern lies in the mesh's x and z, and its texture coordinates serve _MainTex alone.
#include "common.glsl"
#include "camera_space.glsl"

varying vec2 vUv;
varying vec3 vNormal;  // Both in camera space.
varying vec3 vToEye;
varying vec3 vShade;
#ifdef PLANAR_PATTERN
varying vec2 vPictureUv;
#else
#define vPictureUv vUv
#endif

#ifdef VERTEX
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  mat3 toView = ToCameraSpace();
  vPictureUv = aUv;
#ifdef PLANAR_PATTERN
  vUv = aPosition.xz * 0.7 + 0.5;
#endif
  vNormal = toView * normalize(uNormalMatrix * aNormal);
  vToEye = toView * normalize(uCameraPosition - world.xyz);
  vShade = aColor.rgb;
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _BumpMap;  // A pattern: place in the palette, accent, slope in x and y.
uniform sampler2D _MainTex;
uniform sampler2D _DissolveMap;  // White where the colour has been kneaded in.
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _DissolveColor = vec4(0.7, 0.7, 0.7, 0);
uniform vec4 _EmissionColor = vec4(0.6, 0.6, 0.6, 1);
// Three bytes to a number: a software driver pays for every uniform at every pixel.
uniform vec4 _Palette;  // Its first four colours.
uniform vec4 _Finish;   // Its fifth; the accent; gloss, sharpness, depth; relief, glow, scale.
uniform float _Extras;  // Glitter, metal, sheen.

float Sat(float x) { return clamp(x, 0.0, 1.0); }

vec3 Unpack(float bytes) { return unpackUnorm4x8(uint(int(bytes))).rgb; }

vec3 Palette(float tone) {
  vec4 steps = clamp(tone * 4.0 - vec4(0.0, 1.0, 2.0, 3.0), 0.0, 1.0);
  vec3 low = mix(mix(Unpack(_Palette.x), Unpack(_Palette.y), steps.x), Unpack(_Palette.z), steps.y);
  return mix(mix(low, Unpack(_Palette.w), steps.z), Unpack(_Finish.x), steps.w);
}

vec3 Spectrum(float turn) { return abs(fract(turn + vec3(0.0, 0.33, 0.67)) * 2.0 - 1.0); }

// A lamp with rounded corners, as mirrored in the direction `ray`.
float SoftBox(vec2 ray, vec2 centre, vec2 halfSize, float blur) {
  vec2 d = (ray - centre) / halfSize;
  float cover = Sat((1.0 + blur - length(d * d)) * (0.5 / blur));
  return cover * cover;
}

// One flake in each cell of a grid, tilted its own way: it flashes as the surface turns.
// Returns its brightness and a number to colour it by.
vec2 Flake(vec2 at, vec2 ray, float pixel) {
  vec3 chance = fract(floor(at).xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  float flash = abs(fract(chance.z * 7.0 + dot(ray, chance.xy * 3.0 - 1.5) + uTime * 0.11) * 2.0 - 1.0);
  flash *= flash;
  flash *= flash;
  float radius = (0.05 + 0.15 * chance.z * chance.z) * (0.75 + 0.45 * flash);
  float cover = Sat((radius - length(fract(at) - 0.22 - 0.56 * chance.xy)) / pixel + 0.5);
  return vec2(cover * (0.3 + 0.9 * flash) * Sat(1.5 - pixel * 3.0), chance.x + chance.z);
}

// Fine specks that lie deeper: out of focus, and too dim to flash.
float Dust(vec2 at) {
  vec2 cell = floor(at);
  vec2 chance = fract(fract(cell * 0.1031 + cell.yx * 0.2173) * (cell.yx * 1.37 + 33.33));
  vec2 offset = fract(at) - 0.25 - 0.5 * chance;
  return Sat(1.0 - dot(offset, offset) * 22.0) * fract(chance.x * 9.0) * 0.7;
}

void main() {
  vec3 coat = Unpack(_Finish.z);
  vec3 grain = Unpack(_Finish.w);
  vec3 extras = Unpack(_Extras);
  float gloss = coat.r, sharpness = coat.g, depth = coat.b;
  float relief = grain.r * 4.0, glow = grain.g, scale = grain.b * 8.5;
  float glitter = extras.r, metal = extras.g, sheen = extras.b;

  vec4 pattern = texture(_BumpMap, vUv * scale);
  vec3 normal = normalize(vNormal - vec3((pattern.ba - 0.502) * relief * (0.3 + 0.7 * vShade.b), 0.0));
  float facing = dot(normal, vToEye);
  vec3 ray = 2.0 * facing * normal - vToEye;

  vec3 tint = _Color.rgb;
  vec3 picture = vec3(1.0);
#ifdef HAS_MainTex
  picture = texture(_MainTex, vPictureUv).rgb;
#endif
  tint *= picture;
#ifdef HAS_DissolveMap
  vec3 unmixed = _DissolveColor.rgb * mix(vec3(1.0), picture, _DissolveColor.a);
  tint = mix(unmixed, tint, texture(_DissolveMap, vUv).r);
#endif
  vec3 dye = mix(Palette(pattern.r), Unpack(_Finish.y), pattern.g);
  // Where a tinted slime's pattern is darker, its colour is richer instead of greyer.
  vec3 albedo = mix(tint * tint * dye, tint * dye, Sat(dye.g * 4.0 - 3.0));

  // Light that goes deep comes back more saturated: it has passed through the dye again.
  float light = (dot(normal, kStudioLight) * 0.56 + 0.54) * (0.7 + 0.3 * vShade.g) * (0.62 + 0.38 * vShade.r);
  float peak = max(albedo.r, max(albedo.g, albedo.b));
  vec3 hue = albedo / (peak + 0.001);
  vec3 deep = albedo * (0.12 + 0.88 * hue * hue) * vec3(0.68, 0.53, 0.68);
  float lit = Sat(light * 1.5 - 0.4);
  vec3 color = mix(deep * Sat(0.62 + light * 1.3), albedo, lit);
  color += (1.0 - color) * (Sat(light - 0.88) * 1.9 + (1.0 - vShade.b) * 0.2) * (0.3 + 0.7 * albedo);
  // In a clear slime the light gathers on the far side of every bump.
  color += albedo * Sat(-dot(normal.xy, kStudioLight.xy) * 1.5 - 0.15) * depth * 0.3 * (0.4 + 0.6 * vShade.g);

#ifdef METAL
  float bands = 0.5 + 0.5 * sin(ray.y * 6.0 - ray.x * 3.5 + 3.0 * ray.x * ray.y + 0.6);
  float room = Sat(0.3 + 0.2 * ray.y + 0.6 * bands * bands) * (0.55 + 0.45 * vShade.r);
  vec3 mirrored = mix(deep * 0.55, albedo, Sat(room * 1.9 - 0.15)) + Sat(room - 0.6) * 1.5 * (0.3 + 0.7 * albedo);
  color = mix(color, mirrored, metal);
  color += (Spectrum(facing * 1.3 + ray.x * 0.55 + ray.y * 0.4 + pattern.r * 0.4) - 0.5) * 0.42 * sheen * (0.3 + 0.7 * color.g);
#endif
  color = mix(color, albedo * (0.72 + 0.5 * _EmissionColor.r), glow * peak * peak * 0.75);

#ifdef GLITTER
  vec2 spread = fwidth(vUv);
  float pixel = max(spread.x, spread.y);
  vec2 near = Flake(vUv * 58.0 + 17.0, ray.xy, pixel * 58.0);
  color += (albedo * 0.5 + 0.3) * Dust((vUv + normal.xy * 0.008) * 96.0) * Sat(1.3 - pixel * 300.0) * glitter;
  color = mix(color, 0.85 + 0.4 * Spectrum(near.y), Sat(near.x * glitter) * (0.5 + 0.5 * vShade.r));
#endif

  float blur = mix(5.0, 0.28, sharpness);
  vec2 diagonal = vec2(ray.x + ray.y, ray.y - ray.x) * 0.7071;
  float key = SoftBox(diagonal, vec2(0.08, 0.70), vec2(0.46, 0.17), blur) * Sat(diagonal.y * 2.2 - 0.85);
  float fill = SoftBox(diagonal, vec2(0.15, -0.82), vec2(0.5, 0.08), blur + 0.3);
  float haze = Sat(dot(ray, kStudioLight));
  haze *= haze;
  haze *= haze;
  float rim = 1.0 - Sat(facing);
  float shine = (key + 0.26 * fill) * Sat(ray.z * 3.0 + 2.2) * (0.6 + 0.4 * vShade.g) + 0.2 * haze * haze + 0.3 * rim * rim * rim;
  fragColor = vec4(mix(color, vec3(1.0), Sat(shine * gloss)), 1.0);
}
#endif
