#include "minigames/match3/board_view.hpp"

#include <cmath>

#include "engine/render/sprite.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/match3_game.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {
namespace {

constexpr float kChipFill = 0.9f;  // of a cell
constexpr float kAwakeSeconds = 0.18f;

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
  if (kind == ChipKind::ColorBomb) return LoadSprite("match3/color_bomb");
  return LoadSprite(fmt::format("match3/chip_{}", ColorName(color)));
}

Vec2 BoardView::ScreenPoint(Vec2 boardPoint) const {
  // The view lies straight under its screen, whose centre is the screen's.
  return kScreenSize / 2.f + Vec2(node->LocalPosition()) + ToPixels(boardPoint);
}

void BoardView::Clear() {
  chips_.clear();
  flights_.clear();
  for (const auto& layer : {cells, chips, flights, effects}) {
    if (layer) layer->DestroyChildren();
  }
}

void BoardView::Landed(int chipId) {
  if (const auto it = chips_.find(chipId); it != chips_.end()) it->second.landing = 1;
}

void BoardView::Reset(const Board& board) {
  Clear();
  const LevelDesign& design = board.Design();
  const int width = design.Width(), height = design.Height();
  cell = std::floor(std::min(kArea.x / width, kArea.y / height));
  const Area area = board.ActiveArea();
  origin = -Vec2(width, height) * cell / 2.f - Vec2(0, area.Down()) * cell;
  deepShift_ = deepTarget_ = 0;
  const SpritePtr tile = LoadSprite("match3/cell");
  for (const Slot& slot : board.Slots()) {
    const Handle<UISprite> back = AddSprite(cells, "cell", tile, Vec2(cell));
    back->node->SetLocalPosition(Vec3(ToPixels(Board::SlotCenter(slot.position)), 0));
  }
  // Walls, as bright bars along the cut edge.
  for (const Slot& slot : board.Slots()) {
    for (const Side side : {Side::Right, Side::Top}) {
      if (!board.HasWall(slot.position, side)) continue;
      const Vec2 center =
          ToPixels(Board::SlotCenter(slot.position)) + Vec2(ToInt2(side).x, ToInt2(side).y) * cell / 2.f;
      const Handle<UISprite> bar =
          AddSprite(cells, "wall", LoadSprite("look/solid"), side == Side::Right ? Vec2(10, cell) : Vec2(cell, 10));
      bar->color = Color::Hex(0x7a58ee);
      bar->node->SetLocalPosition(Vec3(center, 0));
    }
  }
  Sync(board, 0);
}

BoardView::ChipLook BoardView::MakeChip(const Chip& chip) {
  ChipLook look{.kind = chip.kind, .color = chip.color};
  look.node = chips->AddChild(fmt::format("chip {}", chip.id));
  look.body = AddSprite(look.node, "body", ChipSprite(chip.kind, chip.color), Vec2(cell * kChipFill));
  std::string_view mark;
  if (chip.kind == ChipKind::LineBombH || chip.kind == ChipKind::LineBombV) mark = "match3/mark_line";
  if (chip.kind == ChipKind::CrossBomb) mark = "match3/mark_cross";
  if (chip.kind == ChipKind::SquareBomb) mark = "match3/mark_square";
  if (chip.kind == ChipKind::Rocket) mark = "match3/mark_rocket";
  if (!mark.empty()) {
    look.mark = AddSprite(look.node, "mark", LoadSprite(mark), Vec2(cell * 0.62f));
    if (chip.kind == ChipKind::LineBombV) look.mark->node->SetLocalEulerAngles({0, 0, 90});
  }
  return look;
}

void BoardView::Draw(ChipLook& look, const Chip& chip, const Board& board, float dt) const {
  look.node->SetLocalPosition(Vec3(ToPixels(chip.world), 0));
  float scale = std::min(1.f, 0.3f + look.age / kAwakeSeconds);
  float squashY = 1;
  if (look.landing > 0) squashY = 1 - 0.18f * std::sin(look.landing * 3.14159f);
  if (chip.flashing) scale *= 1 + 0.08f * std::sin(look.age * 9);
  // The chip under the finger swells a little, until the finger lifts or drags it away.
  const bool isPressed =
      pressedCell_ && chip.slot >= 0 && !chip.destroying && board.Slots()[chip.slot].position == *pressedCell_;
  look.press = Clamp01(look.press + (isPressed ? dt : -dt) * 10);
  scale *= 1 + 0.12f * look.press;
  if (chip.destroying) {
    const float t = Clamp01(chip.destroyAge / (kDestroyingSeconds + 0.05f));
    scale = (1 + 0.25f * std::sin(t * 3.14159f)) * (1 - t);
  }
  look.node->SetLocalScale({scale * (2 - squashY), scale * squashY, 1});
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
  return n;
}

void BoardView::Sync(const Board& board, float dt) {
  // A deep window slides the board up as it moves down.
  deepTarget_ = static_cast<float>(board.ActiveArea().Down() - board.Design().FullArea().Down()) * cell;
  const float before = deepShift_;
  deepShift_ += Clamp(deepTarget_ - deepShift_, -dt * 3 * cell, dt * 3 * cell);
  if (before != deepShift_ || dt == 0) {
    const Area area = board.ActiveArea();
    origin = -Vec2(board.Design().Width(), board.Design().Height()) * cell / 2.f - Vec2(0, area.Down()) * cell +
             Vec2(0, deepTarget_ - deepShift_);
    size_t i = 0;
    const std::vector<Handle<UISprite>> tiles = cells->GetAllInChildren<UISprite>();
    for (const Slot& slot : board.Slots()) {
      if (i < tiles.size()) tiles[i++]->node->SetLocalPosition(Vec3(ToPixels(Board::SlotCenter(slot.position)), 0));
    }
  }
  for (auto it = chips_.begin(); it != chips_.end();) {
    const Chip* chip = board.FindChip(it->first);
    if (!chip) {
      if (it->second.node) it->second.node->Destroy();
      it = chips_.erase(it);
      continue;
    }
    ++it;
  }
  for (const auto& [id, chip] : board.Chips()) {
    auto it = chips_.find(id);
    if (it == chips_.end()) it = chips_.emplace(id, MakeChip(chip)).first;
    ChipLook& look = it->second;
    look.age += dt;
    look.landing = std::max(0.f, look.landing - dt * 5);
    // A chip outside the window of a deep board is out of sight.
    const bool isShown = chip.slot < 0 || board.ActiveArea().Includes(board.Slots()[chip.slot].position) ||
                         chip.world.y < (board.ActiveArea().Up() + 1) * kSlotOffset;
    look.node->SetActive(isShown);
    Draw(look, chip, board, dt);
  }
  for (auto it = flights_.begin(); it != flights_.end();) {
    const bool isFlying = std::ranges::any_of(board.Flights(), [&](const Flight& f) { return f.id == it->first; });
    if (!isFlying) {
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
  pressed_ = ToBoard(Vec2(node->Get<Widget>()->LocalPoint(event.position)));
  pressedCell_ = Int2{FloorToInt(pressed_->x / kSlotOffset), FloorToInt(pressed_->y / kSlotOffset)};
  if (const Chip* chip = Match3Game::Instance && Match3Game::Instance->board
                             ? Match3Game::Instance->board->ChipAt(*pressedCell_)
                             : nullptr) {
    if (chip && !chip->destroying) shell::PlaySound("Press");
  }
  // A booster that waits for its cell takes the touch instead of a swap.
  if (const auto game = Match3Game::Instance; game && game->IsPickingCell()) {
    game->TapCell(*pressedCell_);
    pressed_.reset();
    pressedCell_.reset();
  }
}

void BoardView::OnDrag(const PointerEvent& event) {
  const auto game = Match3Game::Instance;
  if (!pressed_ || !game || !game->board) return;
  const Vec2 point = ToBoard(Vec2(node->Get<Widget>()->LocalPoint(event.position)));
  if (Length(point - *pressed_) <= kSlotOffset / 2) return;
  game->board->Drag(*pressed_, point);
  pressed_.reset();  // one swap a touch
  pressedCell_.reset();
}

void BoardView::OnRelease(const PointerEvent&) {
  pressed_.reset();
  pressedCell_.reset();
}

}  // namespace match3
