// The ice plate and its loose pieces. See ice/looks/ice_mesh.cpp for what their vertices carry:
// aExtra is whiteness, share of the frost picture, density and alpha; aColor is "loose", and the time it shows at.
#include "common.glsl"

varying vec2 vUv;
varying vec4 vInk;
varying vec3 vFrost;
varying vec3 vSweep;  // How far it has frozen over; 1 if that shows it, -1 if that hides it; place in the gleam.

#ifdef VERTEX
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Covered = 0.0;

// The picture covers only as much of the plate as the camera sees.
const vec2 kSeen = vec2(5.3, 9.42);

void main() {
  bool isLoose = aColor.r > 0.5;
  vUv = aPosition.xz / kSeen + 0.5;
  vInk = aExtra;
  vInk.a *= clamp((uTime - aColor.g) * 40.0 + 1.0, 0.0, 1.0);
  // A piece melts: slowly at first, so that it can be played with. A plate grows in from the edges instead.
  if (isLoose) vInk.a *= _Color.a * (2.0 - _Color.a);
  vFrost = isLoose ? _Color.rgb : _Color.rgb / max(_Color.a, 0.001);
  vSweep.xy = _Covered > 0.0 ? vec2(_Covered, -1.0) : vec2(isLoose ? 1.0 : _Color.a, 1.0);
  vSweep.z = aPosition.z * 0.8 - aPosition.x * 0.6 - 14.0 + mod(uTime * 4.0, 34.0);
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;  // Grey: black is bare ice, white is thick frost.
uniform vec4 _BareColor = vec4(0.6, 0.8, 1, 0.5);

void main() {
  float picture = texture(_MainTex, vUv).r;
  float gleam = max(1.0 - abs(vSweep.z), 0.0);
  float white = vInk.x + vInk.y * (picture + gleam * gleam * (0.08 + 0.3 * picture));

  // Frost runs in from the edges, along its own crystals first, behind a white front.
  vec2 fromMiddle = vUv - 0.5;
  float age = vSweep.x * 1.25 - 0.95 + dot(fromMiddle, fromMiddle) * 1.3 + picture * 0.3;
  age = vSweep.x * 0.55 + age - 0.1;
  float frozen = clamp(age * 9.0, 0.0, 1.0);
  white += clamp(0.7 - age * 1.5, 0.0, 1.0) * max(vSweep.y, 0.0);

  vec3 color = mix(_BareColor.rgb, vFrost, white);
  float alpha = mix(_BareColor.a, 1.0, clamp(max(white * 0.95, vInk.z), 0.0, 1.0));
  fragColor = vec4(color, alpha * vInk.a * (0.5 + vSweep.y * (frozen - 0.5)));
}
#endif
