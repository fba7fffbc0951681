// Every shader includes this first, and then holds both stages: #ifdef VERTEX and #ifdef FRAGMENT. One that defines
// PLAIN_VERTEX before it holds only its fragment stage, and is given vUv and vColor as the vertex brings them.
// The engine adds the version, the precision and a #define for each of the material's keywords.
//
// A material's properties are uniforms, one to a line, which may be given a default: "= vec4(1, 1, 1, 1)".
// Arrays are of vec4. Colours are as they are shown, with straight alpha.

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;  // what is batched arrives in world space
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra;
#endif

#ifdef FRAGMENT
#define varying in
out vec4 fragColor;
#endif

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform vec2 uTargetSize;  // pixels
uniform float uOpacity;    // of a mesh in a fading panel
uniform float uTime;       // scaled seconds

#ifdef VERTEX
// Where a vertex lands on the screen. What is batched arrives in world space, under the identity.
vec4 PlacedPosition() { return uViewProjection * (uModel * vec4(aPosition, 1)); }
// The vertex's own colour, in a panel that may be fading.
vec4 FadedColor() { return aColor * vec4(1, 1, 1, uOpacity); }
#endif

vec3 Fogged(vec3 color, float distanceFromCamera) {
  float depth = clamp((distanceFromCamera - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  return mix(color, uFogColor.rgb, depth * uFogColor.a);
}

#ifdef PLAIN_VERTEX
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = FadedColor();
  gl_Position = PlacedPosition();
}
#endif
#endif
