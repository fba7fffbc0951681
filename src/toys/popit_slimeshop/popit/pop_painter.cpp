/*
 * Turns touches on a 3D toy into paint on that toy's own canvas and keeps the pictures as PNG
 * files. While painting is on, Update casts a ray from the first finger, DoAction maps the hit to
 * a canvas point, and LayAt draws a mark there and records it in `marks`. Recorded marks can be
 * taken back by laying the rest over the base again, until SaveTexture makes the picture the new
 * base and drops them. PopPainter opens and closes a painting session around this, choosing the
 * canvas first and pausing the game meanwhile.
 */
#include "toys/popit_slimeshop/popit/pop_painter.hpp"

#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/paint/mesh_painter.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"

namespace PopIt {

// A number outside the enum is pulled to its nearest end: 7 becomes TEXT and -1 becomes PAINT.
void TexturePainter::SetBrushMode(int brushMode) {
  mode = static_cast<Painter_BrushMode>(std::clamp(brushMode, 0, 2));
  if (brushCursor) brushCursor->SetLocalEulerAngles({0, 0, mode == Painter_BrushMode::PAINT ? 0.f : -90.f});
  if (cursorSprite) cursorSprite->sprite = mode == Painter_BrushMode::PAINT ? cursorPaint : cursorDecal;
}

void TexturePainter::SetBrushSize(float newBrushSize) {
  // The floor keeps the radius above zero: at 0.1 a brush mark has a radius of 14 × 0.1 = 1.4
  // canvas pixels.
  brushSize = std::max(newBrushSize, 0.1f);
  if (brushCursor) brushCursor->SetLocalScale(brushSize);
}

void TexturePainter::SetBrushSprite(SpritePtr sprite) {
  sticker = sprite;
  cursorDecal = sprite;
  if (cursorSprite && mode != Painter_BrushMode::PAINT) cursorSprite->sprite = sprite;
}

// The eraser is a white brush, so it covers the picture and does not bring the base back.
// Flattening here puts the marks made so far out of reach of EraseSome and DeleteCurrentDecal.
void TexturePainter::SetEraser() {
  SetBrushMode(static_cast<int>(Painter_BrushMode::PAINT));
  brushColor = {1, 1, 1, 1};
  SaveTexture();
}

TexturePtr TexturePainter::SaveTexture() {
  brushCounter = 0;
  strokeTip.reset();
  if (!canvas) {
    marks.clear();
    decals.clear();
    return nullptr;
  }
  // Flattening: the picture as it stands becomes the base, and the marks go.
  canvas->Reset(canvas->GetTexture()->Pixels());
  marks.clear();
  decals.clear();
  // The painter comes in as a handle parameter and is tested after the wait, since it may be gone
  // by then. ShowCursor is what clears `saving`.
  StartRoutine(
      [](Handle<TexturePainter> self) -> Routine {
        co_await Seconds(0.1f);
        if (self) self->ShowCursor();
      }(this),
      "cursor");
  return canvas->GetTexture();
}

// `decals` holds rising indices into `marks`, so its last entry is the largest, and erasing that
// mark leaves the other indices right. With stickers at 1 and 3, mark 3 goes and 1 still fits.
void TexturePainter::DeleteCurrentDecal() {
  if (decals.empty()) return;
  marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(decals.back()));
  decals.pop_back();
  strokeTip.reset();
  LayAgain();
}

// Takes back up to ten of the newest marks: 25 leave 15, 4 leave none. The indices of stickers cut
// off this way must go too, or CurrentDecal would read past the end of `marks`.
void TexturePainter::EraseSome() {
  const size_t erased = std::min<size_t>(10, marks.size());
  marks.resize(marks.size() - erased);
  std::erase_if(decals, [&](size_t index) { return index >= marks.size(); });
  brushCounter -= static_cast<int>(erased);
  // The tip may belong to a mark just removed, so the next brush mark starts a stroke of its own.
  strokeTip.reset();
  LayAgain();
}

// Goes back to the base of the last flattening, not to a white canvas; LoadTexture is the one that
// blanks it.
void TexturePainter::ClearAll() {
  brushCounter = 0;
  marks.clear();
  decals.clear();
  strokeTip.reset();
  LayAgain();
}

void TexturePainter::RamkaDragger(Vec3 pos, Vec3 scale, float rot) {
  ramkaPos = pos;
  ramkaScale = scale;
  rotZ = rot;
}

// Draws from the values stored in the mark, so a later change of colour, size or sticker does not
// alter what LayAgain redraws.
void TexturePainter::Lay(const Mark& mark) const {
  if (mark.sticker) {
    canvas->Stamp(mark.to, *mark.sticker);
  } else {
    hub::Stroke stroke{.tip = mark.from};
    canvas->Paint(stroke, mark.to, mark.brush);
  }
}

void TexturePainter::LayAgain() const {
  if (!canvas) return;
  canvas->Clear();
  for (const Mark& mark : marks) Lay(mark);
}

// Draws the mark at once and then records it, so that LayAgain can repeat it. Outside PAINT mode
// nothing happens until a sticker has been set.
void TexturePainter::LayAt(Vec2 canvasPoint) {
  if (saving || !canvas) return;
  Mark mark{.to = canvasPoint};
  if (mode == Painter_BrushMode::PAINT) {
    mark.brush = {.color = Color32(brushColor), .radius = kPixelsPerSize * brushSize, .strength = 0.08f};
    // A mark that would jump across the atlas starts afresh; a tap leaves a dot, run in from a little way off.
    const Vec2 size = canvas->Size();
    // Dividing by the canvas size turns the step into a share of each side: 128 pixels across a
    // 512 wide canvas count as 0.25.
    if (strokeTip && glm::length((canvasPoint - *strokeTip) / size) > hub::MeshPainter::kLongestStep) strokeTip.reset();
    mark.from = strokeTip.value_or(canvasPoint - Vec2(mark.brush.radius / 2, 0));
    strokeTip = canvasPoint;
  } else if (sticker) {
    // A sticker of size 1 is about a bubble across, whatever its picture's own size.
    const int side = std::max(8, RoundToInt(canvas->Size().x * kStickerShare * brushSize));
    // The pixels are read and resized again only when the sticker or its side changes. Marks share
    // the image, and older marks keep theirs when a new one replaces it here.
    if (!stickerPixels || stickerOf != sticker || stickerSide != side) {
      const Image picture = sticker->ReadPixels();
      const float scale = static_cast<float>(side) / std::max(picture.Width(), picture.Height());
      stickerPixels = std::make_shared<const Image>(picture.Resized(std::max(1, RoundToInt(picture.Width() * scale)),
                                                                    std::max(1, RoundToInt(picture.Height() * scale))));
      stickerOf = sticker;
      stickerSide = side;
    }
    mark.sticker = stickerPixels;
    // Has to come before the push into `marks`, while the size is still the index this mark will
    // get.
    decals.push_back(marks.size());
  } else {
    return;
  }
  Lay(mark);
  marks.push_back(std::move(mark));
  // The next marks are as opaque as twice the brush's size.
  brushColor.a = std::min(1.0f, brushSize * 2);
}

// Canvases are kept by toy, so coming back to one finds its earlier painting. `canvas` merely
// points at what the map owns; erasing the entry would leave it dangling.
void TexturePainter::Paint(Handle<PopToy> toy) {
  if (!marks.empty()) SaveTexture();  // the marks belong to the canvas they were laid on
  canvas = nullptr;
  if (!toy) return;
  auto& kept = canvases[&*toy];
  if (!kept) {
    kept = std::make_shared<hub::Canvas>();
    const TexturePtr own = toy->defaultTextures.empty() ? nullptr : toy->defaultTextures.front();
    kept->Reset(own ? own->Pixels() : Image(512, 256, Color32{255, 255, 255}));
  }
  canvas = kept.get();
}

// A toy that already has a canvas keeps it, as that may be newer than the file. The entry is made
// after the picture has loaded, so a failed load does not block a later try.
void TexturePainter::Restore(Handle<PopToy> toy, const std::string& name) {
  if (!toy || canvases.contains(&*toy)) return;
  auto picture = LoadTexFromFileByName(name);
  if (!picture) return;
  auto& kept = canvases[&*toy];
  kept = std::make_shared<hub::Canvas>();
  kept->Reset(std::move(*picture));
  toy->ChooseSkin(1, kept->GetTexture());
}

std::filesystem::path TexturePainter::PicturePath(const std::string& name) {
  return Folders::Data() / "popit" / (name + ".png");
}

void TexturePainter::LoadTexFromFile(int index) {
  auto picture = LoadTexFromFileByName(fmt::format("Tex{}", index));
  if (!canvas) return;
  // A missing picture leaves an empty base; the marks since the last flattening stay over either.
  const Vec2 size = canvas->Size();
  canvas->Reset(picture ? std::move(*picture)
                        : Image(static_cast<int>(size.x), static_cast<int>(size.y), Color32{255, 255, 255}));
  LayAgain();
}

TexturePtr TexturePainter::LoadAsTexture2D(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return nullptr;
  auto picture = Image::Load(file);
  return picture ? Texture::From(std::move(*picture)) : nullptr;
}

TexturePtr TexturePainter::LoadAsTexture2Dopt(const std::filesystem::path& file) {
  anyT.reset();
  anyT = LoadAsTexture2D(file);
  return anyT;
}

void TexturePainter::LoadTexture() {
  brushCounter = 0;
  marks.clear();
  decals.clear();
  strokeTip.reset();
  if (!canvas) return;
  const Vec2 size = canvas->Size();
  canvas->Reset(Image(static_cast<int>(size.x), static_cast<int>(size.y), Color32{255, 255, 255}));
  LayAgain();
}

// The screenshot is only started here, so the result tells about the "Tex" file alone.
bool TexturePainter::SaveMyTex(int index) {
  SaveScreenshot(PicturePath(fmt::format("Shot{}", index)));
  return SaveMyTexByName(fmt::format("Tex{}", index));
}

void TexturePainter::SaveScreenshot(std::filesystem::path file) {
  StartRoutine(Screenshot_Cor(std::move(file)), "screenshot");
}

// Static and with the path by value, so that after its waits the coroutine depends on neither the
// painter nor the caller's string.
Routine TexturePainter::Screenshot_Cor(std::filesystem::path file) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  const int width = static_cast<int>(kScreenWidth), height = static_cast<int>(kScreenHeight);
  const int side = width * 3 / 4;
  const Image screen = Graphics::Capture(width, height);
  Image shot(side, side, Color32{0, 0, 0, 255});
  shot.Paste(screen.Cropped(width / 8, height / 4, width * 7 / 8, height * 3 / 4), 0, 0);
  std::filesystem::create_directories(file.parent_path());
  SaveTexToFile(shot, file);
}

bool TexturePainter::SaveMyTexByName(const std::string& name) {
  if (!canvas) return false;
  SaveTexture();
  return canvas->GetTexture()->Pixels().Save(PicturePath(name));
}

std::optional<Image> TexturePainter::LoadTexFromFileByName(const std::string& name) {
  const auto path = PicturePath(name);
  if (!std::filesystem::exists(path)) return std::nullopt;
  return Image::Load(path);
}

// PAINT lays a mark in each frame that the finger stays on the toy. DECAL lays one sticker when
// the finger lifts, so it can be dragged into place first.
void TexturePainter::Update() {
  if (!isActive || !sceneCamera || !canvas) {
    UpdateCursor(nullptr);
    return;
  }
  if (!Input::PointerHeld() && !Input::PointerReleased()) {
    UpdateCursor(nullptr);
    return;
  }
  const auto& fingers = Input::Fingers();
  if (fingers.empty()) return;
  const Finger& finger = fingers.front();
  // A finger that a control took paints nothing.
  if (UIInput::HasTaken(finger.id)) {
    isActivity = false;
    UpdateCursor(nullptr);
    return;
  }
  ramkaCursor = Vec3(finger.position, 0);
  const RaycastHit hit =
      Physics::Raycast(sceneCamera->ScreenPointToRay(finger.position), kRayLength, MaskOfLayer(kIgnoreRaycastLayer));
  const bool onSurface = hit && hit.triangleIndex >= 0;
  // Decided at the press: a finger that lands beside the toy and slides onto it does not paint.
  if (Input::PointerPressed()) isActivity = onSurface;
  if (Input::PointerReleased()) {
    if (mode == Painter_BrushMode::DECAL && onSurface) DoAction(hit);
    isActivity = false;
    strokeTip.reset();
    UpdateCursor(onSurface ? &hit : nullptr);
    return;
  }
  if (mode == Painter_BrushMode::PAINT && isActivity) {
    if (onSurface) {
      DoAction(hit);
    } else {
      // Leaving the toy breaks the stroke, so coming back on draws no line across the gap.
      strokeTip.reset();
    }
  }
  UpdateCursor(onSurface && isActivity ? &hit : nullptr);
}

void TexturePainter::DoAction(const RaycastHit& hit) {
  if (saving) return;
  if (canvas) {
    if (const auto at = hub::CanvasPointOfHit(hit, canvas->Size())) LayAt(*at);
  }
  // A press that misses counts too.
  if (++brushCounter >= MAX_BRUSH_COUNT) {
    saving = true;
    UpdateCursor(nullptr);
    StartRoutine(Flatten_Cor(), "flatten");
  }
}

Routine TexturePainter::Flatten_Cor() {
  co_await Seconds(0.1f);
  SaveTexture();
}

void TexturePainter::UpdateCursor(const RaycastHit* hit) {
  if (!brushCursor) return;
  if (!hit || saving || !sceneCamera) {
    brushCursor->SetActive(false);
    return;
  }
  const Vec3 screen = sceneCamera->WorldToScreenPoint(hit->point);
  brushCursor->SetActive(true);
  // Shifts the origin so that a hit seen at screen point (360, 640) puts the cursor at (0, 0).
  brushCursor->SetLocalPosition({screen.x - 360, screen.y - 640, 0});
}

void PopPainter::StartPaint() {
  const auto engine = PopEngine::Instance;
  if (!engine || !engine->currentToy || !painter) return;
  currentToy = engine->currentToy;
  // Must run before CurrentCanvas is read, as it picks the canvas whose texture becomes the skin.
  painter->Paint(currentToy);
  if (const auto canvas = painter->CurrentCanvas()) currentToy->ChooseSkin(1, canvas->GetTexture());
  painter->isActive = true;
  if (quad) quad->SetActive(true);
  if (gameControls) gameControls->SetActive(false);
  engine->isActive = false;
  engine->HideTipSwipe();
}

void PopPainter::EndPaint() {
  // A second call does nothing, so the game is not switched back on twice.
  if (!painter || !painter->isActive) return;
  painter->isActive = false;
  painter->SaveTexture();
  // The picture stays the toy's skin, in this visit and the next, and its shelf shows it; saving it flattens it again,
  // which changes nothing.
  if (currentToy) {
    const auto shop = PopShop::Instance;
    for (const auto& item : shop ? shop->popToysItems : std::vector<Handle<PopToyItem>>{}) {
      if (item->myToy != currentToy) continue;
      if (painter->SaveMyTexByName(item->GetName())) {
        item->ShowKeptPicture();
      } else {
        Log::Error("The painting of {} could not be kept", item->GetName());
      }
    }
  }
  if (quad) quad->SetActive(false);
  if (gameControls) gameControls->SetActive(true);
  if (const auto engine = PopEngine::Instance) {
    engine->isActive = true;
    // The hint was put away for the painting: it comes back if every bubble is still pressed.
    if (currentToy && currentToy->poppedBalls >= static_cast<int>(currentToy->popBalls.size())) engine->ShowTipSwipe();
  }
}

}  // namespace PopIt
