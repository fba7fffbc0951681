// Painting the toy: the brush and the stickers land on a canvas of the toy's own, through the painting surface.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "hub/paint/canvas.hpp"

namespace engine {
class Camera;
class UISprite;
struct RaycastHit;
}  // namespace engine

namespace PopIt {

using namespace engine;

class PopToy;

enum class Painter_BrushMode { PAINT = 0, DECAL = 1, TEXT = 2 };

class TexturePainter : public Single<TexturePainter> {
 public:
  static constexpr float kPixelsPerSize = 14;  // a brush of size 1 is this wide a radius on the canvas
  static constexpr float kRayLength = 200;
  static constexpr float kStickerShare = 1.f / 11;  // of the canvas's width, for a size of 1

  Handle<Camera> sceneCamera;
  Handle<Node> brushCursor;  // follows the pointer over the toy
  Handle<UISprite> cursorSprite;
  SpritePtr cursorPaint, cursorDecal, sticker;
  bool isActive = false, isActivity = false;
  Painter_BrushMode mode = Painter_BrushMode::PAINT;
  float brushSize = 1;
  Color brushColor{1, 0, 0, 1};
  int brushCounter = 0;
  int MAX_BRUSH_COUNT = 10000;
  bool saving = false;
  // What was laid since the last flattening, in order: brush marks and stickers over the base picture.
  struct Mark {
    Vec2 from, to;  // on the canvas; a sticker sits at `to`
    hub::Brush brush;
    std::shared_ptr<const Image> sticker;  // none for a brush mark
  };
  std::vector<Mark> marks;
  std::vector<size_t> decals;  // the stickers among the marks
  Vec3 ramkaPos, ramkaScale{1}, ramkaCursor;
  float rotZ = 0;

  void SetBrushMode(int brushMode);
  Painter_BrushMode GetBrushMode() const { return mode; }
  void SetBrushColor(Color col) { brushColor = col; }
  void SetBrushSize(float newBrushSize);
  void SetBrushSprite(SpritePtr sprite);
  void SetEraser();
  TexturePtr SaveTexture();
  void ShowCursor() { saving = false; }
  void DeleteCurrentDecal();
  // The last sticker, if any is left since the last flattening.
  const Mark* CurrentDecal() const { return decals.empty() ? nullptr : &marks[decals.back()]; }
  void EraseSome();
  void ClearAll();
  void RamkaDragger(Vec3 pos, Vec3 scale, float rot);
  // A brush mark or a sticker at a point of the canvas, by the current mode.
  void LayAt(Vec2 canvasPoint);

  // The toy that is painted now, and its canvas, made from the toy's own picture the first time.
  void Paint(Handle<PopToy> toy);
  hub::Canvas* CurrentCanvas() const { return canvas; }
  // Puts a picture kept from an earlier visit back on a newly made toy.
  void Restore(Handle<PopToy> toy, const std::string& name);
  // The pictures live in the data folder, one for each toy by its name. A file that does not decode gives none.
  // Flattens first, so that the file holds the picture as it stands.
  bool SaveMyTexByName(const std::string& name);
  static std::optional<Image> LoadTexFromFileByName(const std::string& name);
  static std::filesystem::path PicturePath(const std::string& name);
  // Numbered pictures, for the lab: the picture flattened and kept as "Tex" + index, and two frames later the
  // middle of the screen as "Shot" + index.
  bool SaveMyTex(int index);
  void LoadTexFromFile(int index);
  // A picture file as a texture; none when it is missing or does not decode.
  static TexturePtr LoadAsTexture2D(const std::filesystem::path& file);
  static TexturePtr LoadPortrait(const std::filesystem::path& file) { return LoadAsTexture2D(file); }
  // The same, letting go of the texture that it gave the last time.
  TexturePtr LoadAsTexture2Dopt(const std::filesystem::path& file);
  static bool SaveTexToFile(const Image& any, const std::filesystem::path& file) { return any.Save(file); }
  static bool SaveAsTexture2D(const Image& any, const std::filesystem::path& file) { return SaveTexToFile(any, file); }
  // An empty base with no marks over it, for the toy that is painted now.
  void LoadTexture();
  void LoadChanges() { LoadTexture(); }
  // The screen's middle, ¾ of its width square, two frames from now.
  void SaveScreenshot(std::filesystem::path file);
  TexturePtr anyT;

  void Update() override;

 private:
  void DoAction(const RaycastHit& hit);
  void Lay(const Mark& mark) const;
  // The base picture again, with the marks that are left over it.
  void LayAgain() const;
  void UpdateCursor(const RaycastHit* hit);
  Routine Flatten_Cor();
  static Routine Screenshot_Cor(std::filesystem::path file);
  std::map<Object*, std::shared_ptr<hub::Canvas>> canvases;  // by toy
  hub::Canvas* canvas = nullptr;
  std::optional<Vec2> strokeTip;  // where the finger's last brush mark ended
  SpritePtr stickerOf;            // the sticker whose pixels these are
  std::shared_ptr<const Image> stickerPixels;
  int stickerSide = 0;
};

class PopPainter : public Single<PopPainter> {
 public:
  Handle<PopToy> currentToy;
  Handle<TexturePainter> painter;
  Handle<Node> quad;          // the painting controls, shown while painting
  Handle<Node> gameControls;  // hidden meanwhile

  void StartPaint();
  void EndPaint();
};

}  // namespace PopIt
