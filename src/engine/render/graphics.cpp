/*
 * Draws frames, single cameras and small pictures into render targets, and copies a frame to the
 * window. Batchers are filled and prepared first, and only then is the target bound and the
 * batcher flushed, since gathering may draw elsewhere and leave another target bound. Solid edges
 * are smoothed through a multisampled scratch target or, for camera passes on the software driver,
 * by reworking the finished pixels. Scratch targets come from one small cache shared by these
 * calls, so their content lasts only until the same size and sample count is asked for again.
 */
#include "engine/render/graphics.hpp"

#include <GLES3/gl31.h>

#include <algorithm>
#include <list>

#include "engine/assets/assets.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_state.hpp"
#include "engine/render/edge_smoothing.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/window/gl_context.hpp"

namespace engine::Graphics {
namespace {

constexpr int kSmoothingSamples = 4;
constexpr Color kLetterbox = Color::Hex(0x241a3d);

int lastFrameDrawCalls = 0;

// Working targets by size, the last used first. A window that is being resized would leave hundreds behind. Those that
// were not drawn to since the assets were last released go with the next release: a game's do not stay with the hub.
struct KeptTarget {
  int samples;
  RenderTexturePtr target;
  int lastUse;  // the count of the assets' releases then
};

std::list<KeptTarget>& KeptTargets() {
  static std::list<KeptTarget> kept;
  // A static's initialiser runs once, so the clean-up is registered once, on first use.
  static const bool isCache =
      (Assets::AddCache(
           [] { std::erase_if(kept, [](const KeptTarget& entry) { return entry.lastUse != Assets::Releases(); }); }),
       true);
  (void)isCache;
  return kept;
}

// Gives a target of exactly this size and sample count, with whatever picture it last held: the
// caller has to clear or cover it. Two requests alike get the same target, so a frame and its
// multisampled canvas stay apart only by their sample counts.
RenderTexturePtr Scratch(Vec2i size, int samples) {
  constexpr size_t kMostKept = 4;
  std::list<KeptTarget>& kept = KeptTargets();
  const auto found = std::ranges::find_if(
      kept, [&](const auto& entry) { return entry.samples == samples && Vec2i(entry.target->Size()) == size; });
  if (found != kept.end()) {
    // Moves the entry to the front without copying it, which keeps the list in order of use.
    kept.splice(kept.begin(), kept, found);
  } else {
    kept.push_front({samples, std::make_shared<RenderTexture>(size.x, size.y, TextureFormat::Rgba8, samples), 0});
    // The fifth target pushes out the one unused for longest. A caller that still holds its
    // pointer keeps it alive.
    if (kept.size() > kMostKept) kept.pop_back();
  }
  kept.front().lastUse = Assets::Releases();
  return kept.front().target;
}

View Sized(View view, const Texture& target) {
  view.targetSize = target.Size();
  return view;
}

// Fills the target with one quad, its corners given directly in clip space. `top` and `bottom` are
// vertex colours, so they run into each other over the height: this is how the sky gets its
// gradient.
void Cover(RenderTexture& target, const MaterialPtr& material, const TexturePtr& source, Color32 top, Color32 bottom) {
  const Vertex corners[] = {
      {{-1, -1, 0}, {0, 0}, bottom}, {{-1, 1, 0}, {0, 1}, top}, {{1, 1, 0}, {1, 1}, top}, {{1, -1, 0}, {1, 0}, bottom}};
  Batcher batcher(Sized({}, target));
  batcher.Quads(corners, source, material);
  batcher.Prepare();
  target.Bind(false);
  batcher.Flush(false);
}

MaterialPtr Covering(std::string_view shaderName) {
  MaterialPtr material = Material::Create(shaderName);
  // A covering quad must not leave its own depth for the meshes drawn after it.
  material->depthWrite = false;
  return material;
}

bool ClearsColor(const Camera& camera) {
  return camera.clear == Camera::Clear::Color || camera.clear == Camera::Clear::Sky;
}

// What one camera shows, gathered before any target is bound: gathering may draw thumbnails.
struct Pass {
  const Camera& camera;
  Batcher batcher;

  Pass(const Camera& seenBy, const DrawList& list, const Texture& target)
      : camera(seenBy), batcher(Sized(seenBy.GetView(), target)) {
    list.DrawWorld(batcher, camera.cullingMask);
    batcher.Prepare();
  }

  bool WantsSmoothing() const { return camera.smoothEdges && batcher.HasSolidMeshes(); }

  // Takes whether the passes before left depth in the target, and returns what Flush reports, for
  // the next pass. Earlier depth counts only for a camera that clears nothing; for the others the
  // batcher is told that there is none.
  bool Draw(RenderTexture& target, bool hasDepth) {
    target.Bind(batcher.NeedsDepth());
    if (camera.clear == Camera::Clear::Color) ClearColor(camera.backgroundColor);
    if (camera.clear == Camera::Clear::Sky) {
      // One material serves every camera, since the colours travel in the vertices.
      static const MaterialPtr sky = Covering("sky");
      Cover(target, sky, nullptr, camera.skyColor, camera.backgroundColor);
    }
    return batcher.Flush(hasDepth && camera.clear == Camera::Clear::Nothing);
  }
};

// The software driver has no time to spare on a large picture, which needs it least.
bool CanSmooth(const Texture& target) {
  constexpr int kMostSoftwarePixels = 720 * 1280;
  return target.Format() == TextureFormat::Rgba8 &&
         (!IsSoftware() || target.Width() * target.Height() <= kMostSoftwarePixels);
}

// The software driver's pictures lie in main memory, so they are quickly taken out and put back.
void SmoothAfterwards(RenderTexture& target) {
  static Image picture;
  // The picture is kept between calls and made anew only when the size changes.
  if (Vec2i(picture.Width(), picture.Height()) != Vec2i(target.Size()))
    picture = Image(target.Width(), target.Height());
  target.Bind(false);
  glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  SmoothEdges(picture);
  glBindTexture(GL_TEXTURE_2D, target.Upload());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.Pixels().data());
}

// `blank` is what lies under a first camera that does not clear; without it, the target's old picture.
void DrawPasses(std::list<Pass>& passes, RenderTexture& target, std::optional<Color> blank) {
  const bool clears = !passes.empty() && ClearsColor(passes.front().camera);
  // Smoothing needs a canvas that starts from a known colour. If the first camera does not clear
  // and there is no `blank`, the target's old picture has to stay, and a scratch canvas would not
  // contain it.
  const bool smooths = (clears || blank) && CanSmooth(target) && std::ranges::any_of(passes, &Pass::WantsSmoothing);
  // Null on the software driver, which draws straight into the target and smooths it afterwards.
  const RenderTexturePtr smooth = smooths && !IsSoftware() ? Scratch(target.Size(), kSmoothingSamples) : nullptr;
  RenderTexture& canvas = smooth ? *smooth : target;
  if (!clears && blank) Clear(canvas, *blank);
  bool hasDepth = false;
  for (Pass& pass : passes) hasDepth = pass.Draw(canvas, hasDepth);
  if (smooths) smooth ? smooth->ResolveTo(target) : SmoothAfterwards(target);
}

void DrawAlone(const Camera& camera, const DrawList& list, RenderTexture& target) {
  std::list<Pass> passes;
  passes.emplace_back(camera, list, target);
  DrawPasses(passes, target, std::nullopt);
}

void BeginDrawing() {
  // The context comes first: the queued deletions are driver calls.
  RequireGlContext();
  GpuObject::DeleteReleased();
}

// Cameras with a target texture are drawn on the way through the sorted list, before anything is
// drawn into the frame, so the frame can show their new pictures. The rest are gathered together
// with the overlays, then drawn. The result is a scratch target, to be used before the next frame
// is drawn.
RenderTexturePtr DrawFrame(Vec2i size) {
  BeginDrawing();
  const long callsBefore = TotalDrawCalls();
  // At least one pixel each way, as a minimised window may ask for none.
  const RenderTexturePtr frame = Scratch(glm::max(size, 1), 1);
  const DrawList list;

  std::vector<Handle<Camera>> cameras = Camera::AllEnabled(), onScreen;
  // Stable, so cameras of equal order keep the order in which AllEnabled lists them.
  std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return camera->order; });
  for (const auto& camera : cameras) {
    if (camera->targetTexture) {
      DrawAlone(*camera, list, *camera->targetTexture);
      continue;
    }
    // With a clearing camera at order 0, one that keeps the picture at 1 and another clearing one
    // at 2, only the last is drawn.
    if (ClearsColor(*camera)) onScreen.clear();  // it would wipe out their work
    onScreen.push_back(camera);
  }

  std::list<Pass> passes;
  for (const auto& camera : onScreen) passes.emplace_back(*camera, list, *frame);
  View screen = Sized(View::Flat(kScreenSize / 2.f), *frame);
  screen.overlay = true;
  Batcher overlays(screen);
  list.DrawOverlays(overlays);
  overlays.Prepare();

  DrawPasses(passes, *frame, kLetterbox);
  // The passes are smoothed and resolved by now, so the overlays go onto the finished frame and
  // keep their own edges.
  frame->Bind(overlays.NeedsDepth());
  overlays.Flush(false);
  // A difference of running totals, so it includes cameras with target textures and whatever was
  // drawn while gathering.
  lastFrameDrawCalls = static_cast<int>(TotalDrawCalls() - callsBefore);
  return frame;
}

}  // namespace

void DrawToWindow(int width, int height, Rect viewport) {
  // The corners are rounded, not the size, so that the frame matches its place pixel for pixel:
  // from 10.4 to 110.6 becomes 10 to 111, a frame 101 wide.
  const Vec2i min = glm::round(viewport.Min()), max = glm::round(viewport.Max());
  const RenderTexturePtr frame = DrawFrame(max - min);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // Clears the whole window, which colours the bars around the viewport.
  ClearColor(kLetterbox);
  // Only the reading side changes; the window stays bound for drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame->Framebuffer());
  glBlitFramebuffer(0, 0, frame->Width(), frame->Height(), min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DrawOffscreen(int width, int height) {
  DrawFrame({width, height});
  glFinish();
}

Image Capture(int width, int height) {
  Image picture = DrawFrame({width, height})->Read();
  // Blending may leave any alpha in the frame, but a captured picture is to be solid.
  for (Color32& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

int DrawCalls() { return lastFrameDrawCalls; }

bool IsSoftware() {
  static const bool isSoftware = [] {
    // glGetString gives null without a current context.
    RequireGlContext();
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
  }();
  return isSoftware;
}

void DrawCamera(const Camera& camera, RenderTexture& target) {
  BeginDrawing();
  // Without a `blank`, a camera that does not clear draws over the target's old picture,
  // unsmoothed.
  DrawAlone(camera, DrawList(), target);
}

void Draw(RenderTexture& target, const View& view, Color background, const std::function<void(Batcher&)>& draw) {
  BeginDrawing();
  Batcher batcher(Sized(view, target));
  draw(batcher);
  batcher.Prepare();
  // Taken only after `draw` and Prepare are done, since a drawing nested in them could ask for the
  // same scratch target and overwrite it. Small targets are multisampled here on the software
  // driver too.
  const RenderTexturePtr smooth =
      batcher.HasSolidMeshes() && CanSmooth(target) ? Scratch(target.Size(), kSmoothingSamples) : nullptr;
  (smooth ? *smooth : target).Bind(batcher.NeedsDepth());
  ClearColor(background);
  batcher.Flush(false);
  if (smooth) smooth->ResolveTo(target);
}

void Clear(RenderTexture& target, Color color) {
  target.Bind(false);
  ClearColor(color);
}

void Blit(const MaterialPtr& material, RenderTexture& target, const TexturePtr& source) {
  BeginDrawing();
  Cover(target, material, source, kWhite, kWhite);
}

void Copy(const TexturePtr& source, RenderTexture& target) {
  static const MaterialPtr copying = Covering("sprite");
  Blit(copying, target, source);
}

}  // namespace engine::Graphics
