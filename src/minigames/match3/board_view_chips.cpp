// The chips on the board: their pictures, colours and clips, how each is drawn as it falls, lands, flashes and bursts,
// what flies off the board, and the blasts and beams of the bombs.
#include "minigames/match3/board_view.hpp"

#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/board_view_parts.hpp"

namespace match3 {

namespace {

constexpr float kChipFill = 0.9f;  // of a cell
constexpr float kAwakeSeconds = 0.18f;
constexpr float kExplosionSeconds = 0.3f;
constexpr float kPi = 3.14159265f;

// A chip's clips, by the names the board asks for. One layer each, but for the press and its release, which replace
// each other, and the two ends.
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

}  // namespace match3
