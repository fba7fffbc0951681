#include "minigames/match3/board_view.hpp"

#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/chip_animation_event.hpp"
#include "minigames/match3/colored_background.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/widgets.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {
namespace {

constexpr float kChipFill = 0.9f;  // of a cell
constexpr float kAwakeSeconds = 0.18f;
constexpr float kExplosionSeconds = 0.3f;
constexpr float kPi = 3.14159265f;

// A chip's clips, by the names the board asks for. One layer each, but for the press and its release, which replace
// each other, and the two ends.
// A slot's: its glow swells in, and dies away.
const std::vector<ContentAnimator::Clip>& LightClips() {
  static const std::vector<ContentAnimator::Clip> clips{{.name = "Highlight", .length = 0.25f},
                                                        {.name = "Unlight", .length = 0.2f}};
  return clips;
}

const std::vector<ContentAnimator::Clip>& ChipClips() {
  static const std::vector<ContentAnimator::Clip> clips{
      {.name = "Awake", .length = kAwakeSeconds, .layer = 0},
      {.name = "Press", .length = 0.1f, .layer = 1},
      {.name = "Unpress", .length = 0.1f, .layer = 1},
      {.name = "Flashing", .length = 2 * kPi / 9, .loop = true, .layer = 2},
      {.name = "Landing", .length = 0.2f, .layer = 3},
      {.name = "Destroying", .length = kDestroyingSeconds + 0.05f, .layer = 4},
      // A dynamite's last moments, after the board has let it go: at their end the clip takes its chip away.
      {.name = "Explosion", .length = kExplosionSeconds, .layer = 4, .events = {{kExplosionSeconds, "DestroyIt", ""}}},
  };
  return clips;
}
constexpr float kFrameCells = 0.16f;     // the rim round the board
constexpr float kBackdropAlpha = 0.32f;  // of the chain's colour over the sky

// The unit that the board's edge pieces are built in, the project's cell size; they are scaled back to the cells.
float EdgeUnit() {
  return Project::Instance && Project::Instance->slot_offset > 0 ? Project::Instance->slot_offset : kSlotOffset;
}

std::string_view ColorName(ItemColor color) {
  switch (color) {
    case ItemColor::Red: return "red";
    case ItemColor::Green: return "green";
    case ItemColor::Blue: return "blue";
    case ItemColor::Yellow: return "yellow";
    case ItemColor::Purple: return "purple";
    default: return "orange";
  }
}

// A region's look: its frame's atlas, and the fill that repeats inside it every `fillCells` cells.
MaterialPtr RegionMaterial(std::string_view frame, std::string_view fill, float fillCells) {
  MaterialPtr material = Material::ForSprites("match3_region");
  material->SetTexture("_MainTex", LoadTexture(fmt::format("match3/frame_{}", frame)));
  material->SetTexture("_Fill", LoadTexture(fmt::format("match3/fill_{}", fill)));
  material->SetFloat("_FillCells", fillCells);
  return material;
}

Handle<UISprite> AddSprite(Handle<Node> parent, std::string name, SpritePtr sprite, Vec2 size) {
  return parent->AddChild(std::move(name))->Add<UISprite>([&](UISprite& s) {
    s.sprite = std::move(sprite);
    s.size = size;
  });
}

}  // namespace

Color DisplayColor(ItemColor color) {
  switch (color) {
    case ItemColor::Red: return Color::Hex(0xff4d64);
    case ItemColor::Green: return Color::Hex(0x4fd046);
    case ItemColor::Blue: return Color::Hex(0x3d95ff);
    case ItemColor::Yellow: return Color::Hex(0xffc61f);
    case ItemColor::Purple: return Color::Hex(0xa65cf5);
    case ItemColor::Orange: return Color::Hex(0xff8a2e);
    default: return kWhite;
  }
}

SpritePtr ChipSprite(ChipKind kind, ItemColor color) {
  if (kind == ChipKind::Stone) return LoadSprite("match3/stone");
  if (IsColorBombKind(kind)) return LoadSprite("match3/color_bomb");
  if (kind == ChipKind::Lava) return LoadSprite("match3/lava");
  if (kind == ChipKind::Pearl) return LoadSprite("match3/pearl");
  if (kind == ChipKind::GrayBomb || kind == ChipKind::CrossGrayBomb) return LoadSprite("match3/gray_bomb");
  if (kind == ChipKind::Ingredient) return LoadSprite("match3/ingredient");
  return LoadSprite(fmt::format("match3/chip_{}", ColorName(color)));
}

SpritePtr TargetSprite(std::string_view name) {
  if (name == kIce) return LoadSprite("match3/ice");
  if (name == kDirt) return LoadSprite("match3/dirt_3");
  if (name == kGlass) return LoadSprite("match3/glass_3");
  if (name == kSandwich) return LoadSprite("match3/sandwich_3");
  if (name == kShell) return LoadSprite("match3/shell");
  if (name == kGummyBear) return LoadSprite("match3/bear");
  if (name == kLockBlock) return LoadSprite("match3/lock");
  if (name == "LifeBuoyChip") return LoadSprite("match3/flood");
  if (name == "TimerGoal") return LoadSprite("match3/timer");
  if (const std::optional<ChipKind> kind = ChipKindByName(name)) return ChipSprite(*kind, ItemColor::Red);
  return LoadSprite("match3/stone");
}

void HSVSprite::Start() {
  if (const auto sprite = node->Get<UISprite>()) {
    sprite->material = Material::ForSprites("match3_hsv");
    sprite->material->SetFloat("_Hue", hue);
    sprite->material->SetFloat("_Saturation", saturation);
    sprite->material->SetFloat("_Value", value);
  }
  Destroy();
}

namespace {

// A mesh of the board's in the widget's colour, its points placed `origin + point * scale` in the widget's pixels;
// `extras` (the region's second uv set) may be empty.
void PaintMesh(Batcher& batcher, const Widget& widget, const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
               const std::vector<Vec2>& extras, const std::vector<uint32_t>& triangles, Vec2 origin, float scale,
               const MaterialPtr& material) {
  if (triangles.empty()) return;
  const Mat4& transform = widget.node->LocalToWorld();
  const Color32 color(widget.color);
  std::vector<Vertex> vertices(positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = Vec3(transform * Vec4(origin + positions[i] * scale, 0, 1));
    vertices[i].uv = uvs[i];
    if (!extras.empty()) vertices[i].extra = Vec4(extras[i], 0, 0);
    vertices[i].color = color;
  }
  batcher.Triangles(vertices, triangles, {}, material);
}

}  // namespace

void RegionView::Paint(Batcher& batcher) {
  PaintMesh(batcher, *this, mesh.positions, mesh.uv1, mesh.uv2, mesh.triangles, origin, scale, material);
}

Vec2 BoardView::ScreenPoint(Vec2 boardPoint) const {
  // The view lies straight under its screen, whose centre is the screen's.
  return kScreenSize / 2.f + Vec2(node->LocalPosition()) + CameraShift() + ToPixels(boardPoint);
}

void BoardView::SetPosition(float y, float /*size*/) {
  // The size is the framed one whenever the board shows: only the place tells.
  camMove_ = CamMove::None;
  pendingShow_.reset();
  camera_ = WaitingPosition(framedArea_, y) - framedCamera_;
  SyncCamera(0);
}

void BoardView::ShowField(float speed) {
  if (camMove_ != CamMove::None) {
    pendingShow_ = speed;
    return;
  }
  camMove_ = CamMove::Framing;
  camSpeed_ = speed * kSlotOffset;
}

void BoardView::CamTweenForward(float speed) {
  Log::Info("FieldArea.main: {} x {} at {}, {}", kArea.x, kArea.y, node->LocalPosition().x, node->LocalPosition().y);
  camMove_ = CamMove::Tween;
  tweenFrom_ = camera_;
  tweenTo_ = Vec2(0);
  tweenTime_ = 0;
  tweenLength_ = std::max(0.05f, Length(camera_) / std::max(1e-3f, speed * kSlotOffset));
}

void BoardView::CamTweenReverse() {
  camMove_ = CamMove::Tween;
  tweenFrom_ = camera_;
  tweenTo_ = camera_ - Vec2(5, 0);
  tweenTime_ = 0;
  tweenLength_ = 1;
}

void BoardView::Hide() {
  camMove_ = CamMove::Hiding;
  tweenFrom_ = camera_;
  tweenTo_ = camera_ - Vec2(5, 0);
  tweenTime_ = 0;
}

void BoardView::SyncCamera(float dt) {
  switch (camMove_) {
    case CamMove::None: break;
    case CamMove::Framing:
      camera_ = StepTowards(camera_, Vec2(0), dt * camSpeed_);
      if (camera_ == Vec2(0)) camMove_ = CamMove::None;
      break;
    case CamMove::Tween:
      tweenTime_ = std::min(tweenLength_, tweenTime_ + dt);
      camera_ = Lerp(tweenFrom_, tweenTo_, Eased(Ease::InOutQuad, tweenTime_ / tweenLength_));
      if (tweenTime_ >= tweenLength_) camMove_ = CamMove::None;
      break;
    case CamMove::Hiding:
      tweenTime_ = HideTime(tweenTime_, dt);
      camera_ = Lerp(tweenFrom_, tweenTo_, tweenTime_);
      if (tweenTime_ >= 1) camMove_ = CamMove::None;
      break;
  }
  if (camMove_ == CamMove::None && pendingShow_) ShowField(*std::exchange(pendingShow_, std::nullopt));
  const Vec3 shift(CameraShift(), 0);
  for (const auto& layer : {cells, chips, flights, effects, scores}) {
    if (layer) layer->SetLocalPosition(shift);
  }
}

void BoardView::Clear() {
  chainLine_ = {};
  chainColorShown_ = -1;
  region_ = {};
  walls_ = {};
  chainPieces_.clear();
  modifierLooks_.clear();
  waterRegions_.clear();
  overlays_.clear();
  helpers_.clear();
  helpersFor_ = -1;
  flood_ = {};
  floodShown_ = -1;
  chips_.clear();
  flights_.clear();
  slotLooks_.clear();
  lights_.clear();
  lightLayer_ = {};
  shellLooks_.clear();
  bearLooks_.clear();
  for (const auto& layer : {cells, chips, flights, effects, scores}) {
    if (layer) layer->DestroyChildren();
  }
}

void BoardView::Landed(int chipId) {
  if (const auto it = chips_.find(chipId); it != chips_.end()) it->second.animator.Play("Landing");
}

void BoardView::Exploded(int chipId) {
  if (const auto it = chips_.find(chipId); it != chips_.end()) {
    it->second.isExploding = true;
    it->second.animator.Play("Explosion");
  }
}

const ContentAnimator* BoardView::ChipAnimator(int chipId) const {
  const auto it = chips_.find(chipId);
  return it == chips_.end() ? nullptr : &it->second.animator;
}

void BoardView::Beam(const Board& board, Vec2 boardPoint, int sides, int widen, ItemColor color) {
  if (!effects) return;
  // Each beam runs to the edge of play on its side, as the wave does.
  const Area area = board.ActiveArea();
  const Int2 at{FloorToInt(boardPoint.x / kSlotOffset), FloorToInt(boardPoint.y / kSlotOffset)};
  std::vector<Side> list;
  std::vector<float> lengths;
  for (const auto& [bit, side, cells] : {std::tuple{0, Side::Right, area.Right() - at.x},
                                         {1, Side::Top, area.Up() - at.y},
                                         {2, Side::Left, at.x - area.Left()},
                                         {3, Side::Bottom, at.y - area.Down()}}) {
    if (!(sides & (1 << bit))) continue;
    list.push_back(side);
    lengths.push_back((static_cast<float>(std::max(cells, 0)) + 0.45f) * cell);
  }
  EmitLineExplosion(effects, ToPixels(boardPoint), list, lengths, DisplayColor(color), cell, widen);
}

void BoardView::Explosion(Vec2 boardPoint, float radius, ItemColor color) {
  if (!effects) return;
  EmitExplosion(effects, ToPixels(boardPoint), cell * std::max(0.8f, radius), DisplayColor(color));
}

void BoardView::Highlight(const Board& board, const std::vector<Int2>& cells) {
  if (!lightLayer_) return;
  for (const Int2 cell : cells) {
    Light& light = lights_[cell];
    if (!light.glow) light.glow = AddSprite(lightLayer_, "light", LoadSprite("match3/cell"), Vec2(this->cell));
    const ItemColor color = board.CellColor(cell);
    if (IsPhysicalColor(color)) light.glow->color = DisplayColor(color);
    if (light.animator.Find("Highlight") == nullptr) light.animator = ContentAnimator(LightClips());
    light.isLit = true;
    light.age = 0;
    light.from = light.level;
    light.animator.Play("Highlight");
  }
}

void BoardView::Unlight() {
  for (auto& [cell, light] : lights_) {
    if (!light.isLit) continue;
    light.isLit = false;
    light.from = light.level;
    light.animator.Play("Unlight");
  }
}

std::vector<Int2> BoardView::LitCells() const {
  std::vector<Int2> cells;
  for (const auto& [at, light] : lights_) {
    if (light.isLit) cells.push_back(at);
  }
  return cells;
}

std::vector<Int2> BoardView::GlowingCells() const {
  std::vector<Int2> cells;
  for (const auto& [at, light] : lights_) {
    if (light.glow->node->IsActiveSelf()) cells.push_back(at);
  }
  return cells;
}

void BoardView::SyncLights(float dt) {
  for (auto& [at, light] : lights_) {
    light.age += dt;
    light.animator.Step(dt);
    if (const auto t = light.animator.Progress("Highlight")) {
      light.level = light.from + (1 - light.from) * *t;
    } else if (const auto u = light.animator.Progress("Unlight")) {
      light.level = light.from * (1 - *u);
    } else {
      light.level = light.isLit ? 1 : 0;
    }
    light.glow->node->SetActive(light.level > 0);
    if (light.level <= 0) continue;
    const float breath = light.isLit ? 0.5f + 0.5f * std::sin(light.age * 5) : 0;
    light.glow->node->SetLocalPosition(Vec3(ToPixels(Board::SlotCenter(at)), 0));
    light.glow->node->SetLocalScale(Eased(Ease::OutBack, light.level) * (1.02f + 0.06f * breath));
    light.glow->color.a = light.level * (0.55f + 0.3f * breath);
  }
}

void BoardView::Pulse(int slotIndex) {
  if (slotIndex >= 0 && slotIndex < std::ssize(slotLooks_)) slotLooks_[slotIndex].pulse = 1;
}

void BoardView::Reset(const Board& board) {
  Clear();
  const LevelDesign& design = board.Design();
  const int width = design.Width(), height = design.Height();
  // The camera that frames the board's rows from the window's bottom in the field area, which the view's node
  // centres; a cell is then as many whole pixels as the camera's size gives it.
  const Area area = board.ActiveArea();
  const Area framedArea{{0, area.Down()}, {width, height}};
  const FieldArea field{.position = Vec2(node->LocalPosition()), .size = kArea, .screenSize = kScreenSize};
  const float size = GetTargetSize(framedArea, kSlotOffset, field, kScreenSize);
  cell = std::floor(kSlotOffset * kScreenSize.y / (2 * size));
  // Seen from the framed camera: the board's corner, in the node's pixels.
  const float pixels = cell / kSlotOffset;
  const Vec3 camera = FramedPosition(framedArea, kSlotOffset, field, kScreenSize, kScreenSize.y / (2 * pixels));
  origin = -Vec2(camera) * pixels - field.position;
  framedCamera_ = Vec2(camera);
  framedArea_ = framedArea;
  camera_ = Vec2(0);
  camMove_ = CamMove::None;
  pendingShow_.reset();
  deepShift_ = deepTarget_ = 0;
  region_ = cells->AddChild("region")->Add<RegionView>([&](RegionView& region) {
    region.material = RegionMaterial("board", "board", 2);
    region.ignoresPointer = true;
  });
  regionArea_.reset();
  // Walls: a wall on a cell's right edge is the upright border of the cell beyond, one on its top the lying border of
  // the cell above. They lie over the chips and slide with them on a deep board.
  std::vector<Int2> upright, lying;
  for (const Slot& slot : board.Slots()) {
    if (board.HasWall(slot.position, Side::Right)) upright.push_back(slot.position + Side::Right);
    if (board.HasWall(slot.position, Side::Top)) lying.push_back(slot.position + Side::Top);
  }
  if (!upright.empty() || !lying.empty()) {
    static const MaterialPtr kWallMaterial = Material::ForSprites("match3_wall");
    walls_ = chips->AddChild("walls")->Add<WallView>([&](WallView& walls) {
      walls.mesh = BuildBorder(upright, lying, BorderArt::Walls(), EdgeUnit());
      walls.material = kWallMaterial;
      walls.scale = cell / EdgeUnit();
      walls.origin = origin;
      walls.ignoresPointer = true;
    });
  }
  // Rivers and water lie on the cells, holders and teleports on them too; then bears under the dirt, the dirt and
  // glass under the chips, the blocks over them.
  const Handle<Node> floor = cells->AddChild("floor");
  const auto lay = [&](Handle<Node> layer, std::string_view sprite, Int2 at, float size, float angle,
                       Vec2 offset = Vec2(0)) {
    const Handle<UISprite> look = AddSprite(layer, std::string(sprite), LoadSprite(std::string(sprite)), Vec2(size));
    look->node->SetLocalEulerAngles({0, 0, angle});
    modifierLooks_.push_back({look, at, offset});
  };
  // Water and rivers: each a region of its own, the rivers a deeper blue.
  for (const bool isRiver : {false, true}) {
    std::vector<Int2> wet;
    for (const Slot& slot : board.Slots()) {
      if (isRiver ? slot.river.has_value() : slot.water) wet.push_back(slot.position);
    }
    if (wet.empty()) continue;
    const Handle<RegionView> region = floor->AddChild(isRiver ? "river" : "water")->Add<RegionView>([&](RegionView& r) {
      r.material = isRiver ? RegionMaterial("river", "river", 2) : RegionMaterial("water", "water", 2);
      r.ignoresPointer = true;
      r.mesh = BuildRegion(wet, RegionArt::Frame(0.06f), EdgeUnit());
    });
    waterRegions_.push_back(region);
  }
  for (const Slot& slot : board.Slots()) {
    if (slot.holder) lay(floor, "match3/holder", slot.position, cell, 0);
  }
  // A teleport shows over the chips, as a badge on the edge a chip leaves by and the edge it comes in by.
  const Handle<Node> badges = flights->AddChild("teleports");
  for (const Slot& slot : board.Slots()) {
    if (slot.teleport < 0) continue;
    lay(floor, "match3/teleport_in", slot.position, cell * 0.96f, 0);
    lay(floor, "match3/teleport_out", board.Slots()[slot.teleport].position, cell * 0.96f, 0);
    lay(badges, "match3/teleport_in", slot.position, cell * 0.4f, 0, Vec2(0, -0.42f));
    lay(badges, "match3/teleport_out", board.Slots()[slot.teleport].position, cell * 0.4f, 0, Vec2(0, 0.42f));
  }
  // A river's arrow shows over its chip, small, at the edge it flows to.
  for (const Slot& slot : board.Slots()) {
    if (!slot.river) continue;
    const Vec2 towards{static_cast<float>(ToInt2(*slot.river).x), static_cast<float>(ToInt2(*slot.river).y)};
    lay(badges, "match3/river_arrow", slot.position, cell * 0.34f, ToAngle(*slot.river), towards * 0.4f);
  }
  if (board.WaterLine() >= 0) {
    flood_ = AddSprite(floor, "flood", LoadSprite("look/solid"), Vec2(cell * design.Width(), 0));
    flood_->color = Color::Hex(0x2f9bff).WithAlpha(0.38f);
  }
  grounds_ = cells->AddChild("grounds");
  lightLayer_ = cells->AddChild("lights");
  blocks_ = flights->AddChild("blocks");
  for (const BigPiece& bear : board.Bears()) {
    const Handle<UISprite> look =
        AddSprite(grounds_, "bear", LoadSprite("match3/bear"), Vec2(bear.size.x, bear.size.y) * cell * 0.96f);
    bearLooks_.push_back(look);
  }
  slotLooks_.resize(board.Slots().size());
  for (const BigPiece& shell : board.Shells()) {
    const Handle<UISprite> look =
        AddSprite(blocks_, "shell", LoadSprite("match3/shell"), Vec2(shell.size.x, shell.size.y) * cell * 0.98f);
    shellLooks_.push_back(look);
  }
  // Over the bears: the dirt buries them.
  // The overlays' looks, from their atlases: dirt's three layers, ice and the undead blocker.
  constexpr std::string_view kOverlayArt[] = {"dirt_1", "dirt_2", "dirt_3", "ice", "undead"};
  for (int i = 0; i < static_cast<int>(Overlay::kCount); ++i) {
    const bool isDirt = i <= static_cast<int>(Overlay::Dirt3);
    const Handle<Node> layer = isDirt ? grounds_ : blocks_;
    overlays_.push_back({.view = layer->AddChild("overlay")->Add<RegionView>([&](RegionView& r) {
      r.material = RegionMaterial(kOverlayArt[i], kOverlayArt[i], 1);
      r.ignoresPointer = true;
    })});
  }
  Sync(board, 0);
}

// The board shows through its window: the ground and the chips are cut to it, and a deep board slides under it.
void BoardView::SyncWindow(const Board& board) {
  const Area area = board.ActiveArea();
  const Vec2 size = Vec2(board.Design().Width(), board.Design().Height()) * cell;
  if (regionArea_ != area && region_) {
    regionArea_ = area;
    std::vector<Int2> slots;
    for (const Slot& slot : board.Slots()) {
      if (area.Includes(slot.position)) slots.push_back(slot.position);
    }
    region_->mesh = BuildRegion(slots, RegionArt::Frame(kFrameCells), EdgeUnit());
    region_->origin = -size / 2.f - Vec2(0, area.Down()) * cell;
    region_->scale = cell / EdgeUnit();
    // The chips of a deep board are cut at the window's own edge, so that no sliver of the rows beyond shows over
    // the frame; the ground keeps its frame.
    const bool isDeep = board.Design().deep;
    for (const auto& layer : {cells, chips}) {
      const bool isCut = isDeep && layer == chips;
      layer->GetOrAdd<Widget>()->size = isCut ? size : size + Vec2(2 * kFrameCells * cell);
      layer->GetOrAdd<Widget>()->clipsChildren = true;
    }
  }
}

void BoardView::SyncObstacles(const Board& board, float dt) {
  const auto show = [&](Handle<UISprite>& sprite, std::string& shown, Handle<Node> layer, const std::string& name,
                        Vec2 at, float size) {
    if (name != shown) {
      shown = name;
      if (!sprite && !name.empty()) sprite = AddSprite(layer, "piece", nullptr, Vec2(size));
      if (sprite) {
        if (!name.empty()) sprite->sprite = LoadSprite(name);
        sprite->node->SetActive(!name.empty());
      }
    }
    if (sprite && !name.empty()) sprite->node->SetLocalPosition(Vec3(at, 0));
  };
  for (size_t i = 0; i < board.Slots().size() && i < slotLooks_.size(); ++i) {
    const Slot& slot = board.Slots()[i];
    SlotLook& look = slotLooks_[i];
    const Vec2 at = ToPixels(Board::SlotCenter(slot.position));
    const bool isShown = board.ActiveArea().Includes(slot.position);
    show(look.glass, look.glassName, grounds_,
         slot.glass > 0 && isShown ? fmt::format("match3/glass_{}", slot.glass) : "", at, cell * 0.98f);
    std::string block;
    // Ice and the undead stand in their regions; a sprite shows only an ice that crumbles.
    switch (slot.block.kind) {
      case BlockKind::Ice:
        if (slot.block.destroying) block = "match3/ice";
        break;
      case BlockKind::Sandwich: block = fmt::format("match3/sandwich_{}", std::clamp(slot.block.layer, 1, 3)); break;
      case BlockKind::Lock: block = "match3/lock"; break;
      case BlockKind::Undead: break;
      case BlockKind::Shell:
      case BlockKind::None: break;
    }
    show(look.block, look.blockName, blocks_, isShown ? block : "", at, cell);
    const float jolt = 1 + 0.14f * std::sin(look.pulse * 3.14159f);
    for (const Handle<UISprite>& under : {look.ground, look.glass}) {
      if (under) under->node->SetLocalScale(jolt);
    }
    if (look.block && !block.empty()) {
      const float t = slot.block.destroying ? Clamp01(slot.block.destroyAge / kDestroyingSeconds) : 0;
      look.block->node->SetLocalScale((1 + 0.2f * std::sin(t * 3.14159f)) * (1 - t) * jolt);
      look.block->color = slot.block.kind == BlockKind::Lock ? DisplayColor(slot.block.color) : kWhite;
    }
    // A lock counts down live while a chain holds it, and hides its count once the chain would open it.
    const int counted = slot.block.kind == BlockKind::Lock && isShown ? slot.block.Counter() : -1;
    if (counted != look.counted) {
      look.counted = counted;
      if (!look.counter && counted >= 0) {
        look.counter = look::Label(blocks_, "", look::Style::Title).Size(cell, cell * 0.5f).label;
      }
      if (look.counter) {
        look.counter->node->SetActive(counted > 0);
        if (counted >= 0) look.counter->SetText(fmt::format("{}", counted));
      }
    }
    if (look.counter && counted >= 0) look.counter->node->SetLocalPosition(Vec3(at + Vec2(0, -cell * 0.12f), 0));
  }
  for (const Handle<RegionView>& region : waterRegions_) {
    if (!region_) break;
    region->origin = region_->origin;
    region->scale = region_->scale;
  }
  SyncOverlays(board);
  for (const ModifierLook& look : modifierLooks_) {
    look.sprite->node->SetLocalPosition(Vec3(ToPixels(Board::SlotCenter(look.cell)) + look.offset * cell, 0));
    look.sprite->node->SetActive(board.ActiveArea().Includes(look.cell));
  }
  if (flood_) {
    // The water covers the rows under its line.
    floodShown_ = FloodShownRows(floodShown_, static_cast<float>(board.WaterLine()), dt);
    const float bottom = static_cast<float>(board.ActiveArea().Down());
    const float rows = Clamp(floodShown_ - bottom, 0.f, static_cast<float>(board.Design().Height()));
    flood_->size = Vec2(cell * board.Design().Width(), rows * cell);
    flood_->node->SetLocalPosition(
        Vec3(ToPixels(Vec2(board.Design().Width() / 2.f, bottom + rows / 2.f) * kSlotOffset), 0));
  }
  const auto place = [&](std::vector<Handle<UISprite>>& looks, const std::vector<BigPiece>& pieces) {
    for (size_t i = 0; i < looks.size() && i < pieces.size(); ++i) {
      const BigPiece& piece = pieces[i];
      const Vec2 corner = ToPixels(Board::SlotCenter(piece.position)) - Vec2(cell / 2);
      looks[i]->node->SetLocalPosition(Vec3(corner + Vec2(piece.size.x, piece.size.y) * cell / 2.f, 0));
      const float t = piece.destroying ? Clamp01(piece.destroyAge / (2 * kDestroyingSeconds)) : 0;
      looks[i]->node->SetLocalScale((1 + 0.3f * std::sin(t * 3.14159f)) * (1 - t));
      looks[i]->node->SetActive(!piece.gone && board.ActiveArea().Includes(piece.position));
    }
  };
  place(bearLooks_, board.Bears());
  place(shellLooks_, board.Shells());
}

void BoardView::SyncOverlays(const Board& board) {
  if (!region_ || overlays_.size() != static_cast<size_t>(Overlay::kCount)) return;
  std::vector<std::vector<Int2>> cellsOf(overlays_.size());
  const Area window = board.ActiveArea();
  for (const Slot& slot : board.Slots()) {
    if (!slot.active || !window.Includes(slot.position)) continue;
    for (int layer = 1; layer <= std::min(slot.dirt, 3); ++layer) {
      cellsOf[static_cast<int>(Overlay::Dirt1) + layer - 1].push_back(slot.position);
    }
    if (slot.block.kind == BlockKind::Ice && !slot.block.destroying) {
      cellsOf[static_cast<int>(Overlay::Ice)].push_back(slot.position);
    }
    if (slot.block.kind == BlockKind::Undead) cellsOf[static_cast<int>(Overlay::Undead)].push_back(slot.position);
  }
  for (size_t i = 0; i < overlays_.size(); ++i) {
    OverlayRegion& overlay = overlays_[i];
    overlay.view->origin = region_->origin;
    overlay.view->scale = region_->scale;
    if (cellsOf[i] == overlay.cells) continue;
    overlay.cells = std::move(cellsOf[i]);
    // Each deeper layer of dirt lies a little inside the one under it.
    RegionArt art = RegionArt::Frame(0.07f);
    const bool isDirt = i <= static_cast<size_t>(Overlay::Dirt3);
    const float inset = isDirt                                   ? 0.04f + 0.07f * static_cast<float>(i)
                        : i == static_cast<size_t>(Overlay::Ice) ? 0.05f
                                                                 : 0.02f;
    art.offsetLeft = art.offsetRight = art.offsetTop = art.offsetBottom = inset;
    overlay.view->mesh = BuildRegion(overlay.cells, art, EdgeUnit());
  }
}

void WallView::Paint(Batcher& batcher) {
  PaintMesh(batcher, *this, mesh.positions, mesh.uv1, {}, mesh.triangles, origin, scale, material);
}

void LineView::Paint(Batcher& batcher) {
  PaintMesh(batcher, *this, mesh.positions, mesh.uvs, {}, mesh.Indices(), Vec2(0), 1, material);
}

// The chain being drawn: a thread through its slots in its colour, a dot on each.
void BoardView::SyncChain(const Board& board) {
  const std::vector<int>& chain = board.Chain();
  if (!chainLine_ && chain.empty()) return;
  if (!chainLine_) {
    chainLine_ = flights->AddChild("chain");
    chainThread_ = chainLine_->AddChild("thread")->Add<LineView>([](LineView& line) {
      line.material = Material::ForSprites("match3_line");
      line.ignoresPointer = true;
    });
  }
  const Color color = DisplayColor(board.ChainColor());
  // The line's tint and the backdrop follow the chain's colour; the backdrop goes back when the chain ends.
  const int shown = chain.empty() ? -1 : static_cast<int>(board.ChainColor());
  if (shown != chainColorShown_) {
    chainColorShown_ = shown;
    chainThread_->material->SetColor("_TintColor", color);
    if (chain.empty()) {
      ColoredBackground::SetEmpty();
    } else {
      ColoredBackground::SetTargetColor(color.WithAlpha(kBackdropAlpha), 1);
    }
  }
  std::vector<Vec2> points;
  for (const int slot : chain) points.push_back(ToPixels(Board::SlotCenter(board.Slots()[slot].position)));
  chainThread_->mesh = BuildLine(points, {.smooth = 4, .thickness = cell * 0.2f});
  chainThread_->color = kWhite;
  size_t used = 0;
  const auto piece = [&](Vec2 at, Vec2 size, float angle) {
    if (used == chainPieces_.size()) {
      chainPieces_.push_back(AddSprite(chainLine_, "link", LoadSprite("look/solid"), size));
    }
    const Handle<UISprite>& sprite = chainPieces_[used++];
    sprite->size = size;
    sprite->color = color;
    sprite->node->SetActive(true);
    sprite->node->SetLocalPosition(Vec3(at, 0));
    sprite->node->SetLocalEulerAngles({0, 0, angle});
  };
  for (const Vec2& at : points) piece(at, Vec2(cell * 0.3f), 45);
  for (size_t i = used; i < chainPieces_.size(); ++i) chainPieces_[i]->node->SetActive(false);
}

void BoardView::SyncHelpers(const Board& board) {
  const bool isResting = board.Rule() == RuleKind::Click && board.Mode() == PlayingMode::Wait && board.IsPlaying();
  const int key = isResting ? board.MatchDate() : -1;
  if (key == helpersFor_) return;
  helpersFor_ = key;
  size_t used = 0;
  if (isResting) {
    for (const std::vector<int>& group : board.FindGroups()) {
      const std::optional<ChipKind> bomb = board.GroupBomb(group);
      if (!bomb) continue;
      const std::string_view picture = *bomb == ChipKind::CrossGrayBomb ? "match3/gray_bomb_cross"
                                       : *bomb == ChipKind::GrayBomb    ? "match3/gray_bomb"
                                                                        : "match3/color_bomb";
      for (const int slot : group) {
        if (used == helpers_.size()) {
          helpers_.push_back(AddSprite(flights, "helper", nullptr, Vec2(cell * 0.52f)));
          helpers_.back()->node->Add<SpriteHelper>();
        }
        const Handle<UISprite>& helper = helpers_[used++];
        // One material a picture, so that the helpers of a picture draw together.
        MaterialPtr& material = helperMaterials_[std::string(picture)];
        helper->material = material;
        helper->node->Get<SpriteHelper>()->SetTeture(LoadSprite(std::string(picture)));
        material = helper->material;
        helper->node->SetActive(true);
        helper->node->SetLocalPosition(
            Vec3(ToPixels(Board::SlotCenter(board.Slots()[slot].position)) + Vec2(cell * 0.26f, cell * 0.26f), 0));
      }
    }
  }
  for (size_t i = used; i < helpers_.size(); ++i) helpers_[i]->node->SetActive(false);
}

BoardView::ChipLook BoardView::MakeChip(const Chip& chip) {
  ChipLook look{.kind = chip.kind, .color = chip.color, .animator = ContentAnimator(ChipClips())};
  look.animator.Play("Awake");
  look.node = chips->AddChild(fmt::format("chip {}", chip.id));
  if (walls_) walls_->node->SetSiblingIndex(std::numeric_limits<int>::max());  // the walls stay over the chips
  look.body = AddSprite(look.node, "body", ChipSprite(chip.kind, chip.color), Vec2(cell * kChipFill));
  std::string_view mark;
  if (chip.kind == ChipKind::LineBombH || chip.kind == ChipKind::LineBombV) mark = "match3/mark_line";
  if (chip.kind == ChipKind::CrossBomb) mark = "match3/mark_cross";
  if (chip.kind == ChipKind::SquareBomb) mark = "match3/mark_square";
  if (chip.kind == ChipKind::Rocket) mark = "match3/mark_rocket";
  if (chip.kind == ChipKind::CrossGrayBomb) mark = "match3/mark_cross";
  if (chip.kind == ChipKind::Dynamite) mark = "match3/mark_dynamite";
  if (chip.kind == ChipKind::LifeBuoy) mark = "match3/mark_buoy";
  if (!mark.empty()) {
    // Dynamite is a bundle of sticks that its count sits on, and must read as one at a glance.
    const float markSize = chip.kind == ChipKind::Dynamite ? 0.72f : 0.62f;
    look.mark = AddSprite(look.node, "mark", LoadSprite(mark), Vec2(cell * markSize));
    if (chip.kind == ChipKind::LineBombV) look.mark->node->SetLocalEulerAngles({0, 0, 90});
  }
  if (chip.kind == ChipKind::Dynamite) {
    look.counter = look::Label(look.node, "", look::Style::Title)
                       .Size(cell * 0.7f, cell * 0.46f)
                       .Font(cell * 0.4f)
                       .Outline(Color::Hex(0x5a1020))
                       .At(0, cell * 0.02f)
                       .label;
  }
  return look;
}

void BoardView::Draw(ChipLook& look, const Chip& chip, const Board& board, float dt) const {
  // A blast shakes the chips in their cells; the shake never carries one out over the board's frame. The chips of
  // a deep board's rows beyond the window stay where they are, cut away by its edge.
  Vec2 shown = chip.world;
  const Area area = board.ActiveArea();
  if (chip.slot >= 0 && area.Includes(board.Slots()[chip.slot].position)) {
    const float inset = kSlotOffset * kChipFill / 2;
    shown.x = Clamp(shown.x, area.Left() * kSlotOffset + inset, (area.Right() + 1) * kSlotOffset - inset);
    shown.y = std::max(shown.y, area.Down() * kSlotOffset + inset);
  }
  look.node->SetLocalPosition(Vec3(ToPixels(shown), 0));
  if (look.counter && look.counted != chip.layer) {
    look.counted = chip.layer;
    look.counter->SetText(fmt::format("{}", chip.layer));
    look.counter->color = chip.layer < 4 ? Color::Hex(0xffe14a) : kWhite;
  }
  // The clips that the chip's state asks for.
  ContentAnimator& animator = look.animator;
  animator.Step(dt);
  // The chip under the finger swells a little, until the finger lifts or drags it away.
  const bool isPressed =
      (pressedCell_ && chip.slot >= 0 && !chip.destroying && board.Slots()[chip.slot].position == *pressedCell_) ||
      (chip.slot >= 0 && board.IsLit(chip.slot));
  if (isPressed != look.isPressed) {
    look.isPressed = isPressed;
    look.pressFrom = look.press;
    animator.Play(isPressed ? "Press" : "Unpress");
  }
  // The hint flashes until a swap succeeds, then finishes its beat.
  if (chip.flashing != look.isFlashing) {
    look.isFlashing = chip.flashing;
    if (chip.flashing) {
      animator.Play("Flashing");
    } else {
      animator.Complete("Flashing");
    }
  }
  if (chip.destroying && !look.isDestroying) {
    look.isDestroying = true;
    animator.Play("Destroying");
  }
  // And the chip as they stand.
  float scale = 1;
  if (const auto t = animator.Progress("Awake")) scale = 0.3f + 0.7f * *t;
  float squashY = 1;
  if (const auto t = animator.Progress("Landing")) squashY = 1 - 0.18f * std::sin(*t * kPi);
  if (const auto t = animator.Progress("Flashing")) scale *= 1 + 0.08f * std::sin(*t * 2 * kPi);
  if (const auto t = animator.Progress("Press")) {
    look.press = look.pressFrom + (1 - look.pressFrom) * *t;
  } else if (const auto u = animator.Progress("Unpress")) {
    look.press = look.pressFrom * (1 - *u);
  } else {
    look.press = look.isPressed ? 1 : 0;
  }
  scale *= 1 + 0.12f * look.press;
  if (chip.destroying) {
    // A pop, then nothing until the board lets it go.
    const auto t = animator.Progress("Destroying");
    scale = t ? (1 + 0.25f * std::sin(*t * kPi)) * (1 - *t) : 0;
  }
  look.node->SetLocalScale({scale * (2 - squashY), scale * squashY, 1});
}

bool BoardView::DrawExplosion(ChipLook& look, float dt) {
  look.animator.Step(dt);
  const auto t = look.animator.Progress("Explosion");
  if (!t) return false;
  // It swells and burns away.
  look.node->SetLocalScale(1 + 0.7f * *t);
  look.body->color = Lerp(kWhite, Color::Hex(0xffe14a), *t).WithAlpha(1 - *t);
  if (look.mark) look.mark->color.a = 1 - *t;
  if (look.counter) look.counter->node->SetActive(false);
  return true;
}

Handle<Node> BoardView::MakeFlight(const Flight& flight) {
  const Handle<Node> n = flights->AddChild("flight");
  if (!flight.sprite.empty()) {
    AddSprite(n, "body", LoadSprite(flight.sprite), Vec2(cell * 0.9f));
  } else if (flight.kind == Flight::Kind::Strike) {
    const Handle<UISprite> spark = AddSprite(n, "spark", LoadSprite("match3/spark"), Vec2(cell * 0.7f));
    spark->color = DisplayColor(flight.color);
  } else {
    const ItemColor color = IsPhysicalColor(flight.color) ? flight.color : ItemColor::Orange;
    AddSprite(n, "body", ChipSprite(flight.carried, color), Vec2(cell * 0.8f));
    if (flight.carried == ChipKind::Rocket) AddSprite(n, "mark", LoadSprite("match3/mark_rocket"), Vec2(cell * 0.55f));
  }
  // "OnAwake" stays where the strike set out from; "OnDeath" waits for its landing.
  const Color tint = IsPhysicalColor(flight.color) ? DisplayColor(flight.color) : kWhite;
  n->SetLocalPosition(Vec3(ToPixels(flight.position), 0));
  const Handle<Node> awake = AddPuff(n, "OnAwake", tint, cell);
  awake->SetParent(flights);
  awake->SetActive(true);
  AddPuff(n, "OnDeath", tint, cell);
  return n;
}

void BoardView::Sync(const Board& board, float dt) {
  SyncCamera(dt);
  // A deep window slides the board up as it moves down.
  deepTarget_ = static_cast<float>(board.ActiveArea().Down() - board.Design().FullArea().Down()) * cell;
  const float before = deepShift_;
  deepShift_ += Clamp(deepTarget_ - deepShift_, -dt * 3 * cell, dt * 3 * cell);
  if (before != deepShift_ || dt == 0) {
    const Area area = board.ActiveArea();
    origin = -Vec2(board.Design().Width(), board.Design().Height()) * cell / 2.f - Vec2(0, area.Down()) * cell +
             Vec2(0, deepTarget_ - deepShift_);
    if (walls_) walls_->origin = origin;
  }
  SyncWindow(board);
  for (SlotLook& look : slotLooks_) look.pulse = std::max(0.f, look.pulse - dt * 4);
  SyncObstacles(board, dt);
  SyncLights(dt);
  SyncChain(board);
  SyncHelpers(board);
  for (auto it = chips_.begin(); it != chips_.end();) {
    const Chip* chip = board.FindChip(it->first);
    // An exploded dynamite plays out its clip after the board has let it go, and the clip's end takes it away.
    if (!chip && it->second.node && (DrawExplosion(it->second, dt) || it->second.isExploding)) {
      ++it;
      continue;
    }
    if (!chip) {
      if (it->second.node) it->second.node->Destroy();
      it = chips_.erase(it);
      continue;
    }
    ++it;
  }
  for (const auto& [id, chip] : board.Chips()) {
    auto it = chips_.find(id);
    // A look that a clip took away while its chip stays is made afresh.
    if (it != chips_.end() && !it->second.node) {
      chips_.erase(it);
      it = chips_.end();
    }
    if (it == chips_.end()) {
      it = chips_.emplace(id, MakeChip(chip)).first;
      it->second.node->Add<ChipAnimationEvent>()->Listen(it->second.animator);  // where the look will stay
    }
    ChipLook& look = it->second;
    // A chip outside the window of a deep board is out of sight.
    const bool isShown = chip.slot < 0 || board.ActiveArea().Includes(board.Slots()[chip.slot].position) ||
                         chip.world.y < (board.ActiveArea().Up() + 1) * kSlotOffset;
    look.node->SetActive(isShown);
    Draw(look, chip, board, dt);
  }
  for (auto it = flights_.begin(); it != flights_.end();) {
    const bool isFlying = std::ranges::any_of(board.Flights(), [&](const Flight& f) { return f.id == it->first; });
    if (!isFlying) {
      if (const Handle<Node> death = it->second->Find("OnDeath")) {
        death->SetParent(effects);
        death->SetActive(true);
      }
      it->second->Destroy();
      it = flights_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Flight& flight : board.Flights()) {
    auto it = flights_.find(flight.id);
    if (it == flights_.end()) it = flights_.emplace(flight.id, MakeFlight(flight)).first;
    it->second->SetLocalPosition(Vec3(ToPixels(flight.position), 0));
    const float grow = flight.kind == Flight::Kind::Rocket ? 1 + std::sin(3.14159f * flight.t) : 1;
    it->second->SetLocalScale(grow);
    it->second->SetLocalEulerAngles({0, 0, flight.spin * flight.t});
  }
}

void BoardView::OnPress(const PointerEvent& event) {
  const auto game = Match3Game::Instance;
  // The automatic player has the board from its question on, and a pause or a page leaves the finger nothing to move
  // until the board has been back for a moment.
  if (!IsFramed() || !game) return;
  const ControlAssistant& control = game->control;
  if (control.GetMode() == ControlAssistant::ControlMode::Autopilot || !control.Takes(control.GetMode())) return;
  pressed_ = ToBoard(Vec2(node->Get<Widget>()->LocalPoint(event.position)));
  pressedCell_ = Int2{FloorToInt(pressed_->x / kSlotOffset), FloorToInt(pressed_->y / kSlotOffset)};
  if (const Chip* chip = game->board ? game->board->ChipAt(*pressedCell_) : nullptr) {
    if (chip && !chip->destroying) shell::PlaySound("Press");
  }
  // A booster that waits for its cell takes the touch instead of a swap.
  if (control.GetMode() == ControlAssistant::ControlMode::Click) {
    control.Click(*pressedCell_);
    pressed_.reset();
    pressedCell_.reset();
    return;
  }
  if (!game->board) return;
  Board& board = *game->board;
  if (board.Rule() == RuleKind::Click) {
    board.Tap(*pressedCell_);
    pressed_.reset();
  } else if (board.Rule() == RuleKind::Chain && board.StartChain()) {
    board.AddToChain(*pressedCell_);
  }
}

void BoardView::OnDrag(const PointerEvent& event) {
  const auto game = Match3Game::Instance;
  if (!pressed_ || !game || !game->board || !game->control.Takes(ControlAssistant::ControlMode::Regular)) return;
  const Vec2 point = ToBoard(Vec2(node->Get<Widget>()->LocalPoint(event.position)));
  if (game->board->Rule() == RuleKind::Chain) {
    // One slot a step, so that a fast finger skips none: a cell's width from the chain's end towards the finger.
    Board& board = *game->board;
    Vec2 probe = point;
    if (!board.Chain().empty()) {
      const Vec2 last = Board::SlotCenter(board.Slots()[board.Chain().back()].position);
      if (Length(point - last) > kSlotOffset) probe = last + (point - last) / Length(point - last) * kSlotOffset;
    }
    pressedCell_ = Int2{FloorToInt(probe.x / kSlotOffset), FloorToInt(probe.y / kSlotOffset)};
    board.AddToChain(*pressedCell_);
    return;
  }
  if (Length(point - *pressed_) <= kSlotOffset / 2) return;
  game->board->Drag(*pressed_, point);
  pressed_.reset();  // one swap a touch
  pressedCell_.reset();
}

void BoardView::OnRelease(const PointerEvent&) {
  // A finger that lifts off the chip it pressed, without a swap.
  const auto game = Match3Game::Instance;
  if (pressedCell_ && game && game->board) {
    if (const Chip* chip = game->board->ChipAt(*pressedCell_); chip && !chip->destroying) shell::PlaySound("Unpress");
  }
  pressed_.reset();
  pressedCell_.reset();
  if (game && game->board && game->board->IsChaining()) game->board->ReleaseChain();
}

float FloodShownRows(float shown, float line, float dt) {
  if (shown < 0) return line;
  const float reach = kFloodRowsASecond * dt;
  return shown + Clamp(line - shown, -reach, reach);
}

}  // namespace match3
