// Draws the board that the controller plays, and turns drags on it into swaps. Pixels of the screen, from the board's
// centre; one cell is `cell` pixels.
#pragma once

#include <unordered_map>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"
#include "minigames/match3/content_animator.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/game_camera.hpp"
#include "minigames/match3/engine/line_mesh.hpp"
#include "minigames/match3/engine/slot_renderer.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace match3 {

using namespace engine;

// The flood's water moves towards its line five rows a second, whatever the frame rate.
inline constexpr float kFloodRowsASecond = 5;
// How high the water shows, in rows, one frame of `dt` seconds after `shown`; nothing shown yet (below 0) is the line.
float FloodShownRows(float shown, float line, float dt);

// The board's ground: one region mesh over every slot, framed, drawn by the region shader.
class RegionView : public Widget {
 public:
  RegionMesh mesh;
  Vec2 origin{0};   // where the board's (0, 0) corner lies, in pixels
  float scale = 1;  // pixels to a board unit
  MaterialPtr material;

  void Paint(Batcher& batcher) override;
};

// The walls on the board's cut edges, framed as the chips are, drawn by the wall shader.
class WallView : public Widget {
 public:
  BorderMesh mesh;
  Vec2 origin{0};
  float scale = 1;
  MaterialPtr material;

  void Paint(Batcher& batcher) override;
};

// A line over the board, in pixels, drawn by the line shader.
class LineView : public Widget {
 public:
  LineMesh mesh;
  MaterialPtr material;

  void Paint(Batcher& batcher) override;
};

class BoardView : public Component, public PointerHandler {
 public:
  static constexpr Vec2 kArea{680, 700};  // the most the board may cover

  float cell = 80;
  Vec2 origin{0};  // where the board's (0, 0) corner lies, in the view's pixels
  Handle<Node> cells, chips, flights, effects, scores;

  // Places the view over a new board and draws its slots, framed to fill `kArea`.
  void Reset(const Board& board);

  // The framing camera. The board shows as the camera frames it, displaced by where the camera stands against its
  // framed place; it takes no finger until it is framed.
  // Puts the camera at half the board's width in whole cells across and `y` up (in board units), off its place.
  void SetPosition(float y, float size);
  // Moves the camera to its framed place at `speed` cells a second; a move that runs is let finish first.
  void ShowField(float speed);
  // The same move on an eased tween of as long as `ShowField` would take; and a tween 5 units to the left in a second.
  void CamTweenForward(float speed);
  void CamTweenReverse();
  // 5 units to the left, slow at both ends.
  void Hide();
  bool IsCameraMoving() const { return camMove_ != CamMove::None; }
  // The board stands in its place, still: it may be played.
  bool IsFramed() const { return camMove_ == CamMove::None && camera_ == Vec2(0); }
  // Follows the board; called by the controller after each step.
  void Sync(const Board& board, float dt);
  void Clear();
  // The chip's "Landing": a squash as it comes to rest.
  void Landed(int chipId);
  // The dynamite's "Explosion", played on after the board has let it go.
  void Exploded(int chipId);
  // A line bomb's beams from a board point, one a bit of `sides` (right, top, left, bottom), `widen` cells wider on
  // either side; and a bomb's blast of `radius` cells.
  void Beam(const Board& board, Vec2 boardPoint, int sides, int widen, ItemColor color);
  void Explosion(Vec2 boardPoint, float radius, ItemColor color);
  // A chip's clips, while it is drawn: "Awake", "Press", "Unpress", "Flashing", "Landing", "Destroying", "Explosion".
  const ContentAnimator* ChipAnimator(int chipId) const;
  // A cell's obstacle jolts as it loses a layer or is hit.
  void Pulse(int slotIndex);
  // The slots' "Highlight" clip: a glow in each cell's colour that swells and breathes while it waits for a finger.
  // "Unlight" lets every glow die away.
  void Highlight(const Board& board, const std::vector<Int2>& cells);
  void Unlight();
  // The cells whose glow is lit, or still dying away.
  std::vector<Int2> LitCells() const;
  std::vector<Int2> GlowingCells() const;

  Vec2 ToPixels(Vec2 boardPoint) const { return origin + boardPoint / kSlotOffset * cell; }
  Vec2 ToBoard(Vec2 pixels) const { return (pixels - origin) / cell * kSlotOffset; }
  // The screen point (from the bottom left) of a point on the board.
  Vec2 ScreenPoint(Vec2 boardPoint) const;
  // For the scripted player: the screen point of a cell's centre.
  Vec2 CellScreenPoint(Int2 cell) const { return ScreenPoint(Board::SlotCenter(cell)); }

  bool KeepsDrag() const override { return true; }
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  struct ChipLook {
    Handle<Node> node;
    Handle<UISprite> body, mark;
    ChipKind kind;
    ItemColor color;
    ContentAnimator animator;
    bool isPressed = false, isFlashing = false, isDestroying = false, isExploding = false;
    float press = 0, pressFrom = 0;  // how far it has swollen under the finger; where its press clip began
    Handle<Label> counter;           // a dynamite's moves left
    int counted = -1;
  };
  // What lies in a slot besides its chip: the ground under it (dirt), glass, and a block over it.
  struct SlotLook {
    Handle<UISprite> ground, glass, block;
    Handle<Label> counter;  // a lock's
    std::string groundName, glassName, blockName;
    int counted = -1;
    float pulse = 0;  // dies away from 1
  };

  void SyncCamera(float dt);
  Vec2 CameraShift() const { return -camera_ * (cell / kSlotOffset); }  // in pixels, the board against its place
  void SyncObstacles(const Board& board, float dt);
  void SyncLights(float dt);
  void SyncWindow(const Board& board);
  void SyncChain(const Board& board);
  // On a tapped board at rest, each group that would leave a bomb shows that bomb's picture on its chips.
  void SyncHelpers(const Board& board);

  // Starts the clips that the chip's state asks for and draws it as they stand.
  void Draw(ChipLook& look, const Chip& chip, const Board& board, float dt) const;
  // An exploded dynamite's last moments: whether it still shows.
  static bool DrawExplosion(ChipLook& look, float dt);
  ChipLook MakeChip(const Chip& chip);
  Handle<Node> MakeFlight(const Flight& flight);

  std::unordered_map<int, ChipLook> chips_;
  // A strike's look, which leaves its "OnAwake" puff where it set out and its "OnDeath" puff where it lands.
  std::unordered_map<int, Handle<Node>> flights_;
  std::vector<SlotLook> slotLooks_;
  // A slot's glow, by its clips "Highlight" and "Unlight".
  struct Light {
    Handle<UISprite> glow;
    bool isLit = false;
    float level = 0, from = 0, age = 0;  // how far it is lit; where its clip began
    ContentAnimator animator;
  };
  std::unordered_map<Int2, Light> lights_;
  Handle<Node> lightLayer_;
  std::vector<Handle<UISprite>> shellLooks_, bearLooks_;
  // What lies still in a cell: rivers, water, holders and teleports, with the cell each stands on.
  struct ModifierLook {
    Handle<UISprite> sprite;
    Int2 cell;
    Vec2 offset{0};  // from the cell's centre, in cells
  };
  std::vector<ModifierLook> modifierLooks_;
  // Water and rivers are regions of their own over the ground, framed as the board is.
  std::vector<Handle<RegionView>> waterRegions_;
  // So are the obstacles that cover several cells as one piece: dirt (a region for each of its three layers, the
  // deeper over the shallower), ice and the undead blocker. Each is built again when its cells change.
  enum class Overlay { Dirt1, Dirt2, Dirt3, Ice, Undead, kCount };
  struct OverlayRegion {
    Handle<RegionView> view;
    std::vector<Int2> cells;
  };
  std::vector<OverlayRegion> overlays_;
  void SyncOverlays(const Board& board);
  Handle<UISprite> flood_;
  std::vector<Handle<UISprite>> helpers_;
  int helpersFor_ = -1;    // the step of the board they were shown for
  float floodShown_ = -1;  // rows, as the water rises towards its line
  Handle<Node> grounds_, blocks_, chainLine_;
  Handle<RegionView> region_;
  Handle<WallView> walls_;
  std::optional<Area> regionArea_;  // the window the region is built over
  std::vector<Handle<UISprite>> chainPieces_;
  Handle<LineView> chainThread_;
  int chainColorShown_ = -1;  // the chain's colour that the line and the backdrop show; -1 for none
  std::unordered_map<std::string, MaterialPtr> helperMaterials_;
  std::optional<Vec2> pressed_;  // where the drag began, on the board
  std::optional<Int2> pressedCell_;
  float deepShift_ = 0;  // pixels the board is moved up by, for a deep window
  enum class CamMove { None, Framing, Tween, Hiding };
  CamMove camMove_ = CamMove::None;
  Vec2 framedCamera_{0};              // the framed camera's place, in board units
  Area framedArea_{};                 // the cells it frames
  Vec2 camera_{0};                    // the camera against its framed place, in board units
  float camSpeed_ = 0;                // of a framing move, board units a second
  std::optional<float> pendingShow_;  // a framing move asked for while another ran
  Vec2 tweenFrom_{0}, tweenTo_{0};
  float tweenTime_ = 0, tweenLength_ = 1;
  float deepTarget_ = 0;
};

// Moves its sprite's colours in hue, saturation and value when it is made, then goes.
class HSVSprite : public Component {
 public:
  float hue = 0, saturation = 1, value = 1;

  void Start() override;
};

SpritePtr ChipSprite(ChipKind kind, ItemColor color);
// The picture of what a collection goal collects.
SpritePtr TargetSprite(std::string_view name);
Color DisplayColor(ItemColor color);

}  // namespace match3
