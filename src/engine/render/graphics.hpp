#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"
#include "engine/render/resources.hpp"
#include "engine/render/view.hpp"

namespace engine {

class Batcher;
class Camera;

// Drawing proper. Only these calls need a graphics context, and they make one if there is none.
namespace Graphics {

// A frame: the cameras with target textures, the other cameras, then the overlays. `viewport` is the part of the
// window, in its pixels, that the picture fills.
void DrawToWindow(int width, int height, Rect viewport);
void DrawOffscreen(int width,
                   int height);  // returns when the picture is finished
Image Capture(int width, int height);
int DrawCalls();  // of the last frame
bool IsSoftware();

// One camera alone, whatever its own target.
void DrawCamera(const Camera& camera, RenderTexture& target);
// Clears a target and draws into it what `draw` hands the batcher: a thumbnail needs no scene.
void Draw(RenderTexture& target, const View& view, Color background, const std::function<void(Batcher&)>& draw);
void Clear(RenderTexture& target, Color color);
// Covers a target with a material. Its shader gets aPosition in -1..1 and aUv in 0..1, identity matrices, and `source`,
// if there is one, as _MainTex.
void Blit(const MaterialPtr& material, RenderTexture& target, const TexturePtr& source = {});
void Copy(const TexturePtr& source, RenderTexture& target);

}  // namespace Graphics
}  // namespace engine
