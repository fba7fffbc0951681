/*
 * Turns presses on colour buttons into calls on the painter or the mixing game. ColorValue sets
 * the brush at once, while Mode3_SelectColor takes its colour and type from a list record and lets
 * the type decide where a press goes.
 */
#include "hub/paint/color_buttons.hpp"

#include "engine/ui/ui_sprite.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/painter_game.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

constexpr const char* kColorSound = "PaintNewAddColor";

}  // namespace

void ColorValue::OnClick() {
  Select();
  shell::PlaySound(kColorSound);
}

void ColorValue::Select() {
  Painter::Instance->SetPaintColor(color, kPaintAlpha);
  if (!activeIcon) return;
  // All buttons of a palette share the marker, so it is moved here and not copied.
  activeIcon->SetParent(node, Node::Keep::LocalPose);
  activeIcon->SetLocalPosition({});
}

void Mode3_SelectColor::Fill(const OptimItemInfo_Mode3& record) {
  color = record.color;
  type = record.type;
  UpdateColor();
  if (type == Mode3_SelectColor_Type::Additional) return;
  PainterGame& game = *PainterGame::Instance;
  auto& row = type == Mode3_SelectColor_Type::Up ? game.colorsUP : game.colorsDown;
  const Handle<Mode3_SelectColor> self = this;
  // A cell can be filled more than once, but must stand in its row only once.
  if (std::ranges::find(row, self) == row.end()) row.push_back(self);
}

void Mode3_SelectColor::SetThisColor() {
  if (type == Mode3_SelectColor_Type::Additional) {
    PainterGame::Instance->AddThirdColor(color);
  } else {
    PainterGame::Instance->MixingGame_SetColor(color, type == Mode3_SelectColor_Type::Up);
    // Only this branch needs a marker, so a cell built without one must be of type Additional.
    activeColorSprite->SetActive(true);
  }
  shell::PlaySound(kColorSound);
}

void Mode3_SelectColor::Deselect() { activeColorSprite->SetActive(false); }

void Mode3_SelectColor::UpdateColor() { sprite->color = color; }

}  // namespace hub
