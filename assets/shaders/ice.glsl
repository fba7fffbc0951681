// The ice plate and its loose pieces. See ice/looks/ice_mesh.cpp for what their vertices carry:
// aExtra is whiteness, share of the frost picture, density and alpha; aColor is "loose", and the time it shows at.
// It covers the screen, so all that can be is worked out at the vertices. FREEZING is for a plate that comes or goes.
#include "common.glsl"

varying vec2 vPlace;    // In the picture.
varying vec4 vBare;     // The colour where the picture is black,
varying vec4 vFrosted;  // and where it is white.
varying vec4 vRime;     // The thick frost at a plate's edges; clear on a loose piece.
#ifdef FREEZING
varying vec2 vSweep;  // How far the frost has come; 1 if it brings this plate, -1 if it hides it.
#endif

#ifdef VERTEX
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _BareColor = vec4(0.6, 0.8, 1, 0.5);
uniform float _Covered = 0.0;

// The picture covers only as much of the plate as the camera sees.
const vec2 kSeen = vec2(5.3, 9.42);

vec4 Ice(float white, vec3 frost) {
  vec3 shade = pow(_BareColor.rgb, vec3(5.0)) * vec3(0.5, 0.55, 0.68);
  vec3 color = white < 0.0 ? mix(_BareColor.rgb, shade, -white) : mix(_BareColor.rgb, frost, white);
  return vec4(color, mix(_BareColor.a, 1.0, clamp(max(white * 0.95, aExtra.z), 0.0, 1.0)));
}

void main() {
  bool isLoose = aColor.r > 0.5;
  float alpha = aExtra.a * clamp((uTime - aColor.g) * 40.0 + 1.0, 0.0, 1.0);
  // A piece melts: slowly at first, so that it can be played with. A plate grows in from the edges instead.
  if (isLoose) alpha *= _Color.a * (2.0 - _Color.a);
  vec3 frost = isLoose ? _Color.rgb : _Color.rgb / max(_Color.a, 0.001);

  vPlace = aPosition.xz / kSeen + 0.5;
  vRime = isLoose ? vec4(0) : vec4(mix(frost, vec3(1), 0.3), alpha);
  vBare = Ice(aExtra.x, frost) * vec4(1, 1, 1, alpha);
  vFrosted = Ice(aExtra.x + aExtra.y, frost) * vec4(1, 1, 1, alpha);
#ifdef FREEZING
  vSweep = _Covered > 0.0 ? vec2(_Covered, -1.0) : vec2(_Color.a, 1.0);
#endif
  gl_Position = PlacedPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// A plate frosts over thickly towards the screen's edges, as a window does, and is clearer in the middle, where the
// slime under it shows as itself.
vec4 Rimed(vec4 color, float picture) {
  vec2 fromMiddle = (vPlace - 0.5) * vec2(2.0, 1.5);
  float rime = smoothstep(0.45, 1.0, length(fromMiddle) + picture * 0.25);
  // A loose piece has no rime, and keeps its colour.
  float isPlate = step(0.001, vRime.a);
  vec4 clearer = vec4(color.rgb, color.a * mix(1.0, mix(0.4, 1.0, rime), isPlate));
  return mix(clearer, vRime, rime * 0.9 * isPlate);
}

void main() {
#ifdef HAS_MainTex
  float picture = texture(_MainTex, vPlace).r;
#else
  const float picture = 0.0;
#endif
#ifdef FREEZING
  // Frost runs in from the edges, along its own crystals first, behind a white front.
  vec2 fromMiddle = vPlace - 0.5;
  float age = vSweep.x * 1.6 - 0.95 + dot(fromMiddle, fromMiddle) * 1.3 + picture * 0.3;
  float laid = picture * mix(1.0, 0.5, vRime.a) + clamp(0.6 - age * 1.1, 0.0, 0.5) * max(vSweep.y, 0.0);
  fragColor = Rimed(mix(vBare, vFrosted, laid), picture);
  fragColor.a *= 0.5 + vSweep.y * (clamp(age * 9.0, 0.0, 1.0) - 0.5);
#else
  // Only half of the picture is laid on a plate, or its crystals would be taken for the slime's own pattern.
  fragColor = Rimed(mix(vBare, vFrosted, picture * mix(1.0, 0.5, vRime.a)), picture);
#endif
}
#endif
