// The board's view as a whole: where it stands and its camera's moves, what it builds for a board, its window, the
// frame's sync of everything on it, and the finger on it.
#include "minigames/match3/board_view.hpp"

#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/board_view_parts.hpp"
#include "minigames/match3/chip_animation_event.hpp"
#include "minigames/match3/match3_game.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {

namespace {

constexpr float kFrameCells = 0.16f;  // the rim round the board

// A region's look: its frame's atlas, and the fill that repeats inside it every `fillCells` cells.
MaterialPtr RegionMaterial(std::string_view frame, std::string_view fill, float fillCells) {
  MaterialPtr material = Material::ForSprites("match3_region");
  material->SetTexture("_MainTex", LoadTexture(fmt::format("match3/frame_{}", frame)));
  material->SetTexture("_Fill", LoadTexture(fmt::format("match3/fill_{}", fill)));
  material->SetFloat("_FillCells", fillCells);
  return material;
}

}  // namespace

// The unit that the board's edge pieces are built in, the project's cell size; they are scaled back to the cells.
float EdgeUnit() {
  return Project::Instance && Project::Instance->slot_offset > 0 ? Project::Instance->slot_offset : kSlotOffset;
}

Handle<UISprite> AddSprite(Handle<Node> parent, std::string name, SpritePtr sprite, Vec2 size) {
  return parent->AddChild(std::move(name))->Add<UISprite>([&](UISprite& s) {
    s.sprite = std::move(sprite);
    s.size = size;
  });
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
  if (!game) return;
  game->FoldBoosters();  // the touch plays on all the same
  if (!IsFramed()) return;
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
