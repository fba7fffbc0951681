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
// The material's values come by way of the vertices: a software driver pays for every uniform at every pixel.
flat varying vec3 vFirstColor, vStep1, vStep2, vStep3, vStep4;  // The palette, from one colour to the next.
flat varying vec3 vAccent, vTint;
flat varying vec4 vCoat;    // Gloss, blur, its steepness, depth.
flat varying vec4 vGrain;   // Relief, glow, how bright the glow is, scale.
flat varying vec4 vExtras;  // Glitter, metal, sheen, the twinkle's clock.

#ifdef VERTEX
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _EmissionColor = vec4(0.6, 0.6, 0.6, 1);
uniform vec4 _Palette[5];
uniform vec4 _Accent;
uniform vec4 _Coat;    // Gloss, sharpness, depth.
uniform vec4 _Grain;   // Relief, glow, scale.
uniform vec4 _Extras;  // Glitter, metal, sheen.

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

  vFirstColor = _Palette[0].rgb;
  vStep1 = _Palette[1].rgb - _Palette[0].rgb;
  vStep2 = _Palette[2].rgb - _Palette[1].rgb;
  vStep3 = _Palette[3].rgb - _Palette[2].rgb;
  vStep4 = _Palette[4].rgb - _Palette[3].rgb;
  vAccent = _Accent.rgb;
  vTint = _Color.rgb;
  float blur = mix(5.0, 0.28, _Coat.y);
  vCoat = vec4(_Coat.x, 1.0 + blur, 0.5 / blur, _Coat.z * 0.3);
  vGrain = vec4(_Grain.x * 2.0, _Grain.y * 0.75, 0.72 + 0.5 * _EmissionColor.r, _Grain.z * 2.0);
  vExtras = vec4(_Extras.xyz, uTime * 0.11);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _BumpMap;  // A pattern: place in the palette, accent, slope in x and y.
uniform sampler2D _MainTex;
uniform sampler2D _DissolveMap;  // White where the colour has been kneaded in.
uniform vec4 _DissolveColor = vec4(0.7, 0.7, 0.7, 0);

float Sat(float x) { return clamp(x, 0.0, 1.0); }

vec3 Palette(float tone) {
  vec4 steps = clamp(tone * 4.0 - vec4(0.0, 1.0, 2.0, 3.0), 0.0, 1.0);
  return vFirstColor + vStep1 * steps.x + vStep2 * steps.y + vStep3 * steps.z + vStep4 * steps.w;
}

vec3 Spectrum(float turn) { return abs(fract(turn + vec3(0.0, 0.33, 0.67)) * 2.0 - 1.0); }

// A lamp with rounded corners, as mirrored in the direction `ray`.
float SoftBox(vec2 ray, vec2 centre, vec2 halfSize, float sharpness) {
  vec2 d = (ray - centre) / halfSize;
  float cover = Sat((vCoat.y - length(d * d)) * vCoat.z * sharpness);
  return cover * cover;
}

// Three numbers in 0..1 that belong to a cell.
vec3 Chance(vec2 cell) {
  vec3 chance = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  return fract((chance.xxy + chance.yzz) * chance.zyx);
}

// One flake in each cell of a grid, tilted its own way: it flashes as the surface turns.
// Returns its brightness and a number to colour it by.
vec2 Flake(vec2 at, vec2 ray, float pixel) {
  vec3 chance = Chance(floor(at));
  float flash = abs(fract(chance.z * 7.0 + dot(ray, chance.xy * 3.0 - 1.5) + vExtras.w) * 2.0 - 1.0);
  flash *= flash;
  flash *= flash;
  float radius = (0.04 + 0.14 * chance.z * chance.z) * (0.7 + 0.55 * flash);
  float cover = Sat((radius - length(fract(at) - 0.22 - 0.56 * chance.xy)) / pixel + 0.5);
  return vec2(cover * (0.3 + 1.1 * flash) * Sat(1.5 - pixel * 3.0), chance.x + chance.z);
}

// Fine specks that lie deeper: out of focus, and too dim to flash. Most cells have none, or the eye would find rows.
float Dust(vec2 at) {
  vec3 chance = Chance(floor(at));
  vec2 offset = fract(at) - 0.22 - 0.56 * chance.xy;
  return Sat(1.0 - dot(offset, offset) * 21.0) * Sat(chance.z * 1.7 - 0.85);
}

void main() {
  vec4 pattern = texture(_BumpMap, vUv * vGrain.w);
  vec3 normal = normalize(vNormal - vec3((pattern.ba - 0.502) * vGrain.x * (0.3 + 0.7 * vShade.b), 0.0));
  float facing = dot(normal, vToEye);
  vec3 ray = 2.0 * facing * normal - vToEye;

  vec3 picture = vec3(1.0);
#ifdef HAS_MainTex
  picture = texture(_MainTex, vPictureUv).rgb;
#endif
  vec3 tint = vTint * picture;
#ifdef HAS_DissolveMap
  vec3 unmixed = _DissolveColor.rgb * mix(vec3(1.0), picture, _DissolveColor.a);
  tint = mix(unmixed, tint, texture(_DissolveMap, vUv).r);
#endif
  vec3 dye = mix(Palette(pattern.r), vAccent, pattern.g);
  // Where a tinted slime's pattern is darker, its colour is richer instead of greyer.
  vec3 albedo = tint * dye * mix(tint, vec3(1.0), Sat(dye.g * 4.0 - 3.0));

  // Light that goes deep comes back more saturated: it has passed through the dye again.
  float light = (dot(normal, kStudioLight) * 0.56 + 0.54) * (0.7 + 0.3 * vShade.g) * (0.72 + 0.28 * vShade.r);
  float peak = max(albedo.r, max(albedo.g, albedo.b));
  vec3 hue = albedo * (1.0 / (peak + 0.001));
  // A dark yellow would look burnt, so yellows deepen to amber instead.
  float yellow = Sat(hue.r * hue.g - hue.b) * 0.28;
  vec3 deep = albedo * (0.1 + 0.9 * hue * hue) * (vec3(0.74, 0.55, 0.72) + vec3(yellow, yellow, 0.0));
  vec3 color = mix(deep * Sat(0.68 + light * 1.2), albedo, Sat(light * 1.5 - 0.4));
  vec3 pale = 0.3 + 0.7 * albedo;
  color += (1.0 - color) * (Sat(light - 0.88) * 1.9 + (1.0 - vShade.b) * 0.2) * pale;
  // In a clear slime the light gathers on the far side of every bump.
  color += albedo * (Sat(-dot(normal.xy, kStudioLight.xy) * 1.5 - 0.15) * vCoat.w * (0.4 + 0.6 * vShade.g));

#ifdef METAL
  float bands = 0.5 + 0.5 * sin(ray.y * 6.0 - ray.x * 3.5 + 3.0 * ray.x * ray.y + 0.6);
  float room = Sat(0.3 + 0.2 * ray.y + 0.6 * bands * bands) * (0.55 + 0.45 * vShade.r);
  vec3 mirrored = mix(deep * 0.5, albedo, Sat(room * 1.9 - 0.15)) + Sat(room - 0.6) * 1.5 * pale;
  color = mix(color, mirrored, vExtras.y);
  vec3 rainbow = Spectrum(facing * 1.3 + ray.x * 0.55 + ray.y * 0.4 + pattern.r * 0.4) - 0.5;
  color += rainbow * (0.42 * vExtras.z * (0.3 + 0.7 * color.g));
#endif
  color = mix(color, albedo * vGrain.z, vGrain.y * peak * peak);

#ifdef GLITTER
  vec2 spread = fwidth(vUv);
  float pixel = max(spread.x, spread.y);
  vec2 near = Flake(vUv * 58.0 + 17.0, ray.xy, pixel * 58.0);
  vec2 below = mat2(0.8, 0.6, -0.6, 0.8) * (vUv + normal.xy * 0.008);
  color += pale * (Dust(below * 112.0 + 90.0) * Sat(1.1 - pixel * 260.0) * vExtras.x);
  color = mix(color, 0.85 + 0.4 * Spectrum(near.y), Sat(near.x * vExtras.x) * (0.5 + 0.5 * vShade.r));
#endif

  vec2 diagonal = vec2(ray.x + ray.y, ray.y - ray.x) * 0.7071;
  float key = SoftBox(diagonal, vec2(0.08, 0.70), vec2(0.46, 0.17), 1.0) * Sat(diagonal.y * 2.2 - 0.85);
  float fill = SoftBox(diagonal, vec2(0.15, -0.82), vec2(0.54, 0.09), 0.4);
  float haze = Sat(dot(ray, kStudioLight));
  haze *= haze;
  haze *= haze;
  // A hollow mirrors more slime, not the room: its rim stays rich instead of turning grey.
  float rim = 1.0 - Sat(facing);
  float lamps = (key + 0.26 * fill) * Sat(ray.z * 3.0 + 2.2) * (0.6 + 0.4 * vShade.g);
  float shine = lamps + 0.2 * haze * haze + 0.3 * rim * rim * rim * vShade.r * vShade.g;
  fragColor = vec4(mix(color, vec3(1.0), Sat(shine * vCoat.x)), 1.0);
}
#endif
