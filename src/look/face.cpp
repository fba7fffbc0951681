#include "look/face.hpp"

#include <algorithm>

#include "engine/render/sprite.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"

namespace look {
namespace {

constexpr float kDrawnSize = 100;  // of button.svg
constexpr float kLargestCorners = 1.15f;
constexpr float kLipHeight = 6.5f;  // how far above the art's middle that of its face is
constexpr float kGapShare = 0.2f;   // between the icon and the text, of the icon's size

void Place(const Widget& widget, Vec2 position) {
  if (Vec2(widget.node->LocalPosition()) != position) widget.node->SetLocalPosition({position, 0});
}

}  // namespace

// A list fills its cells in a routine at the frame's end, after LateUpdate: the faces whose words changed then
// are laid out again before anything is drawn or shot, so that a price never stands over its coin.
class LateFaces : public System {
 public:
  std::vector<Handle<Face>> faces;

  void FrameEnd() override {
    std::erase_if(faces, [](const Handle<Face>& face) {
      if (face && face->IsActiveAndEnabled()) return false;
      if (face) *face->isListed_ = false;
      return true;
    });
    for (const Handle<Face>& face : faces) face->RefreshIfChanged();
  }
};

void Face::OnEnable() {
  Refresh();
  if (label && !std::exchange(*isListed_, true)) System::Use<LateFaces>().faces.push_back(this);
}

void Face::LateUpdate() { Refresh(); }

void Face::RefreshIfChanged() {
  if (label && label->GetText() != laidOut_) Refresh();
}

SpritePtr ButtonSprite(Hue hue) { return LoadSprite(fmt::format("look/button_{}", kSwatches[hue].name)); }

SpritePtr RoundSprite(Hue hue) { return LoadSprite(fmt::format("look/round_{}", kSwatches[hue].name)); }

Hue HueOf(const SpritePtr& sprite) {
  for (const Hue hue : {Pink, Violet, Green, Blue, Amber, Grey}) {
    if (sprite == ButtonSprite(hue) || sprite == RoundSprite(hue)) return hue;
  }
  return White;
}

void Face::Fit(Vec2 size) {
  node->Get<Widget>()->size = size;
  if (plate) {
    plate->borderScale = std::min(std::min(size.x, size.y) / kDrawnSize, kLargestCorners);
    lift_ = kLipHeight * plate->borderScale;
  }
  if (isStacked && icon && label) {
    FitStack(size);
  } else {
    FitRow(size);
  }
  Refresh();
}

void Face::FitRow(Vec2 size) {
  const float height = std::min(size.x, size.y);
  // Small signs are nearly filled by what they say; large buttons keep some air.
  const float air = plate ? InverseLerp(56, 108, height) : 0;
  const float iconSize = height * (isGlyph ? (label ? 0.46f : 0.54f) : Lerp(0.7f, label ? 0.58f : 0.68f, air));
  if (icon) icon->size = Vec2(iconSize);
  if (!label) return;
  const float margins = !plate ? 0 : isTight ? height * 0.25f : std::min(height * 0.45f, 48.f);
  label->size = {size.x - margins - (icon ? iconSize * (1 + kGapShare) : 0), height * 0.72f};
  label->wrap = height >= 88;
  label->lineSpacing = 1.05f;
  LabelView{{label->node}, label}.Font(height * Lerp(0.48f, 0.37f, air));
}

void Face::FitStack(Vec2 size) {
  icon->size = Vec2(std::min(size.x, size.y) * 0.52f);
  label->size = {size.x - 16, size.y * 0.26f};
  label->wrap = false;
  LabelView{{label->node}, label}.Font(size.y * 0.165f);
  Place(*icon, {0, lift_ + size.y * 0.12f});
  Place(*label, {0, lift_ - size.y * 0.27f});
}

void Face::Refresh() {
  if (label) laidOut_ = label->GetText();
  if (plate && button) GreyOutIfDisabled();
  if (plate && plate->sprite != matched_) MatchPlate();
  if (!isStacked) CenterRow();
}

void Face::GreyOutIfDisabled() {
  if (button->interactable) {
    // A sprite that its owner set meanwhile stands.
    if (whenEnabled_ && HueOf(plate->sprite) == Grey) plate->sprite = whenEnabled_;
    whenEnabled_ = nullptr;
  } else if (!whenEnabled_ || plate->sprite != matched_) {
    whenEnabled_ = plate->sprite;
    plate->sprite = plate->sprite == RoundSprite(HueOf(plate->sprite)) ? RoundSprite(Grey) : ButtonSprite(Grey);
  }
}

void Face::MatchPlate() {
  matched_ = plate->sprite;
  const Hue hue = HueOf(matched_);
  if (icon && isGlyph) icon->color = hue == White ? kViolet : kWhite;
  if (!label) return;
  if (hue == White) {
    label->color = kInk;
    label->outlineWidth = 0;
    label->shadowOffset = {};
  } else {
    LabelView{{label->node}, label}.Tint(kWhite).Outline(kSwatches[hue].lip);
  }
}

void Face::CenterRow() {
  const bool hasIcon = icon && icon->sprite && icon->node->IsActiveSelf();
  const bool hasText = label && label->node->IsActiveSelf() && !label->GetText().empty();
  const bool hasBoth = hasIcon && hasText;
  const float gap = hasBoth ? icon->size.x * kGapShare : 0;
  if (icon) Place(*icon, {hasBoth ? -(label->TextSize().x + gap) / 2 : 0, lift_});
  if (label) Place(*label, {hasIcon ? (icon->size.x + gap) / 2 : 0, lift_});
}

}  // namespace look
