// The board's ground and what stands on it: the region and its walls, the cells' lights, the obstacles and their
// overlays, the chain being drawn, and the helpers' pictures over the bombs that a tap would make.
#include "minigames/match3/board_view.hpp"

#include <cmath>

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"
#include "minigames/match3/board_view_parts.hpp"
#include "minigames/match3/colored_background.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {

namespace {

constexpr float kBackdropAlpha = 0.32f;  // of the chain's colour over the sky

// A slot's: its glow swells in, and dies away.
const std::vector<ContentAnimator::Clip>& LightClips() {
  static const std::vector<ContentAnimator::Clip> clips{{.name = "Highlight", .length = 0.25f},
                                                        {.name = "Unlight", .length = 0.2f}};
  return clips;
}

// A mesh of the board's in the widget's colour, its points placed `origin + point * scale` in the widget's pixels;
// `extras` (the region's second uv set) may be empty.
void PaintMesh(Batcher& batcher, const Widget& widget, const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
               const std::vector<Vec2>& extras, const std::vector<uint32_t>& triangles, Vec2 origin, float scale,
               const MaterialPtr& material) {
  // A view whose mesh has not been built, or came out empty, draws nothing and hands no batch
  // over.
  if (triangles.empty()) return;
  const Mat4& transform = widget.node->LocalToWorld();
  const Color32 color(widget.color);
  std::vector<Vertex> vertices(positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Mesh points are scaled and shifted into the widget's pixels first, then taken to world
    // space; the w of 1 lets the node's translation apply. With a scale of 80 and an origin of
    // -320, an x of 2 lands at -160.
    vertices[i].position = Vec3(transform * Vec4(origin + positions[i] * scale, 0, 1));
    // The lists are parallel and indexed unchecked: `uvs`, and `extras` unless empty, must be at
    // least as long as `positions`.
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

// A cell's light is made the first time it is lit and then kept for reuse. Lighting a cell again
// restarts its clip from the level it has reached, so a glow caught while dying swells back
// without a jump.
void BoardView::Highlight(const Board& board, const std::vector<Int2>& cells) {
  if (!lightLayer_) return;
  for (const Int2 cell : cells) {
    Light& light = lights_[cell];
    // The glow is filled in as soon as the map entry exists, because the other light methods
    // dereference it unchecked. The loop's `cell` hides the member of that name, hence
    // `this->cell`.
    if (!light.glow) light.glow = AddSprite(lightLayer_, "light", LoadSprite("match3/cell"), Vec2(this->cell));
    const ItemColor color = board.CellColor(cell);
    // A cell without a physical colour leaves the glow in the tint it had. The alpha set here does
    // not last, since SyncLights writes its own while the glow shows.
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
    // A light already dying is left alone; playing the clip again would restart its fade and keep
    // it on the board longer.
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
    // This reads the node's state as SyncLights last set it, while LitCells follows the flag that
    // Highlight and Unlight flip at once. A fading cell is therefore listed here but not there.
    if (light.glow->node->IsActiveSelf()) cells.push_back(at);
  }
  return cells;
}

void BoardView::SyncLights(float dt) {
  for (auto& [at, light] : lights_) {
    light.age += dt;
    light.animator.Step(dt);
    if (const auto t = light.animator.Progress("Highlight")) {
      // The clip covers what is left of the way to 1: relit at 0.4, a light halfway through the
      // clip stands at 0.4 + 0.6 * 0.5 = 0.7.
      light.level = light.from + (1 - light.from) * *t;
    } else if (const auto u = light.animator.Progress("Unlight")) {
      light.level = light.from * (1 - *u);
    } else {
      // With neither clip reporting progress, the flag alone decides, which holds a lit glow at
      // full and a dead one at nothing.
      light.level = light.isLit ? 1 : 0;
    }
    light.glow->node->SetActive(light.level > 0);
    if (light.level <= 0) continue;
    // The breath runs from 0 to 1 and back in about 1.26 seconds, starting at the middle because
    // Highlight zeroes the age. At full level it moves the scale between 1.02 and 1.08 and the
    // alpha between 0.55 and 0.85.
    const float breath = light.isLit ? 0.5f + 0.5f * std::sin(light.age * 5) : 0;
    light.glow->node->SetLocalPosition(Vec3(ToPixels(Board::SlotCenter(at)), 0));
    // OutBack runs past 1 before it settles, so the glow briefly overshoots its size as it swells
    // in.
    light.glow->node->SetLocalScale(Eased(Ease::OutBack, light.level) * (1.02f + 0.06f * breath));
    light.glow->color.a = light.level * (0.55f + 0.3f * breath);
  }
}

void BoardView::Pulse(int slotIndex) {
  // An index outside the slots is ignored, so callers need not check theirs.
  if (slotIndex >= 0 && slotIndex < std::ssize(slotLooks_)) slotLooks_[slotIndex].pulse = 1;
}

void BoardView::SyncObstacles(const Board& board, float dt) {
  // Brings one sprite in line with the name it should show. The picture is loaded only when the
  // name changes; an empty name hides the sprite but keeps it for later. The position is set on
  // each call, as the board may have moved under an unchanged picture.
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
    // The layer count is part of the name, so glass going from 2 layers to 1 changes the name and
    // with it the picture.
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
    // A half sine over the pulse: normal size at 1, 1.14 times at 0.5 and normal again at 0, so
    // the jolt neither starts nor ends with a jump.
    const float jolt = 1 + 0.14f * std::sin(look.pulse * 3.14159f);
    for (const Handle<UISprite>& under : {look.ground, look.glass}) {
      if (under) under->node->SetLocalScale(jolt);
    }
    if (look.block && !block.empty()) {
      const float t = slot.block.destroying ? Clamp01(slot.block.destroyAge / kDestroyingSeconds) : 0;
      // The shrinking outweighs the swell from the start: 0.86 of full size at a quarter of the
      // time, 0.6 at half, nothing at the end.
      look.block->node->SetLocalScale((1 + 0.2f * std::sin(t * 3.14159f)) * (1 - t) * jolt);
      // White clears the tint that a lock may have left on this sprite, which the slot reuses for
      // its other blocks.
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
    // The clamp keeps the height from going negative when the line lies below the window. With the
    // window's bottom at row 2 and the water at row 5, 3 rows show, centred on row 3.5.
    const float rows = Clamp(floodShown_ - bottom, 0.f, static_cast<float>(board.Design().Height()));
    flood_->size = Vec2(cell * board.Design().Width(), rows * cell);
    flood_->node->SetLocalPosition(
        Vec3(ToPixels(Vec2(board.Design().Width() / 2.f, bottom + rows / 2.f) * kSlotOffset), 0));
  }
  // Looks and pieces are paired by index, so both lists must keep the same order.
  const auto place = [&](std::vector<Handle<UISprite>>& looks, const std::vector<BigPiece>& pieces) {
    for (size_t i = 0; i < looks.size() && i < pieces.size(); ++i) {
      const BigPiece& piece = pieces[i];
      // The piece's position is its lower left cell, and this is that cell's outer corner. A piece
      // of 2 by 3 with cells of 80 pixels is centred 80 right of it and 120 up.
      const Vec2 corner = ToPixels(Board::SlotCenter(piece.position)) - Vec2(cell / 2);
      looks[i]->node->SetLocalPosition(Vec3(corner + Vec2(piece.size.x, piece.size.y) * cell / 2.f, 0));
      const float t = piece.destroying ? Clamp01(piece.destroyAge / (2 * kDestroyingSeconds)) : 0;
      looks[i]->node->SetLocalScale((1 + 0.3f * std::sin(t * 3.14159f)) * (1 - t));
      // Only the lower left cell is tested against the window, and it decides for the whole piece.
      looks[i]->node->SetActive(!piece.gone && board.ActiveArea().Includes(piece.position));
    }
  };
  place(bearLooks_, board.Bears());
  place(shellLooks_, board.Shells());
}

void BoardView::SyncOverlays(const Board& board) {
  // The size check guards the indexing by Overlay below.
  if (!region_ || overlays_.size() != static_cast<size_t>(Overlay::kCount)) return;
  std::vector<std::vector<Int2>> cellsOf(overlays_.size());
  const Area window = board.ActiveArea();
  for (const Slot& slot : board.Slots()) {
    if (!slot.active || !window.Includes(slot.position)) continue;
    // A slot with two layers of dirt is listed under both Dirt1 and Dirt2, which stacks the
    // regions; more than three layers show as three.
    for (int layer = 1; layer <= std::min(slot.dirt, 3); ++layer) {
      cellsOf[static_cast<int>(Overlay::Dirt1) + layer - 1].push_back(slot.position);
    }
    // Crumbling ice leaves the region at the moment SyncObstacles gives it a sprite of its own, so
    // it is not drawn twice.
    if (slot.block.kind == BlockKind::Ice && !slot.block.destroying) {
      cellsOf[static_cast<int>(Overlay::Ice)].push_back(slot.position);
    }
    if (slot.block.kind == BlockKind::Undead) cellsOf[static_cast<int>(Overlay::Undead)].push_back(slot.position);
  }
  for (size_t i = 0; i < overlays_.size(); ++i) {
    OverlayRegion& overlay = overlays_[i];
    // The framing is copied before the comparison, since the board can move while the cells stay
    // the same.
    overlay.view->origin = region_->origin;
    overlay.view->scale = region_->scale;
    // Both lists were gathered in the order of the board's slots, so a plain comparison tells
    // whether the mesh must be built again.
    if (cellsOf[i] == overlay.cells) continue;
    overlay.cells = std::move(cellsOf[i]);
    // Each deeper layer of dirt lies a little inside the one under it.
    RegionArt art = RegionArt::Frame(0.07f);
    const bool isDirt = i <= static_cast<size_t>(Overlay::Dirt3);
    // The dirt's insets come from its place in the enum, 0.04, 0.11 and 0.18, so the three dirt
    // values must stay first and in order.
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
  // The line's points are already in pixels, so they are neither shifted nor scaled.
  PaintMesh(batcher, *this, mesh.positions, mesh.uvs, {}, mesh.Indices(), Vec2(0), 1, material);
}

// The chain being drawn: a thread through its slots in its colour, a dot on each.
void BoardView::SyncChain(const Board& board) {
  const std::vector<int>& chain = board.Chain();
  // Nothing is made before the first chain. After that an empty chain still runs through, to reset
  // the backdrop and hide the dots.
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
  // The tint and the backdrop are touched only on a change of colour, or when a chain begins or
  // ends, not on each step.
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
  // Takes the next dot from the pool, adding one when it runs out. Size and colour are set every
  // time, because a reused dot still has those of an earlier chain.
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
  // Turned by 45 degrees, the square shows as a diamond about 0.42 of a cell from tip to tip.
  for (const Vec2& at : points) piece(at, Vec2(cell * 0.3f), 45);
  for (size_t i = used; i < chainPieces_.size(); ++i) chainPieces_[i]->node->SetActive(false);
}

void BoardView::SyncHelpers(const Board& board) {
  const bool isResting = board.Rule() == RuleKind::Click && board.Mode() == PlayingMode::Wait && board.IsPlaying();
  // The pictures are worked out once for each resting step of the board. Leaving rest changes the
  // key to -1, which hides them all, and coming back to rest shows them anew.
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
        // The shared material must be set before the picture and read back after it. For a
        // picture's first helper the entry is still null, and whatever material the helper ends up
        // with is kept for the next ones.
        helper->material = material;
        helper->node->Get<SpriteHelper>()->SetTeture(LoadSprite(std::string(picture)));
        material = helper->material;
        helper->node->SetActive(true);
        // A quarter cell or so right and up puts the picture, 0.52 of a cell wide, over the chip's
        // upper right part.
        helper->node->SetLocalPosition(
            Vec3(ToPixels(Board::SlotCenter(board.Slots()[slot].position)) + Vec2(cell * 0.26f, cell * 0.26f), 0));
      }
    }
  }
  for (size_t i = used; i < helpers_.size(); ++i) helpers_[i]->node->SetActive(false);
}

}  // namespace match3
