// A slime that shows a picture: a gradient, a painting or a photo.
#define TEXTURED
#include "slime.glsl"
