/*
 * Assembles a clickable cell from layers: a card, a picture, a frame, and hidden marks for a
 * selection, a new thing and a lock. Cell makes the parts once, and the view's chained calls then
 * fill the picture or reveal a mark. Fit lays out the layers and marks from a single size.
 */
#include "look/cells.hpp"

#include <algorithm>

#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace look {
namespace {

struct LockLook {
  Hue hue;
  std::string_view icon;
};

// By kind of lock.
constexpr LockLook kLockLooks[] = {
    {Blue, "video"}, {Amber, "coin"}, {Violet, "crystal"}, {Pink, "vip"}, {Grey, "lock"}};

constexpr Vec2 kCellSize{220, 224};
// From the widget's edges to the middle of the frame's line, where a picture's square corners are hidden.
constexpr Vec2 kPictureInset{14, 15};
constexpr float kCardRise = 2;  // the card's art leaves more room below, for its shadow
constexpr float kHeldShare = 0.66f;

}  // namespace

void LockSign::Show(Lock lock) {
  // The kind's number picks the row, so the table must keep the enum's order: Crystals is 2, which
  // gives Violet and the crystal icon.
  const LockLook& look = kLockLooks[static_cast<int>(lock)];
  plate->sprite = ButtonSprite(look.hue);
  icon->sprite = Icon(look.icon).sprite;
  if (lock == Lock::Vip) label->SetText(Phrase("common/vip"));
}

void LockSign::Show(Lock lock, const Text& text) {
  label->SetText(text);
  // This comes after the text is set, because a VIP lock replaces that text with its own phrase.
  Show(lock);
}

BadgeView LockPlate(Handle<Node> parent, Lock lock, const Text& text) {
  // The grey lock is only a starting look, but an icon has to be given: Badge makes no icon part
  // without one, and Show writes to it.
  const BadgeView badge = Badge(parent, Grey, {}, Icon("lock")).Named("plate").Size(148, 58);
  badge->Add<LockSign>([&](LockSign& sign) {
    sign.plate = badge.sprite;
    sign.icon = badge.icon;
    sign.label = badge.label;
    sign.Show(lock, text);
  });
  return badge;
}

CellView CellView::Filled(SpritePtr sprite) const {
  picture->sprite = std::move(sprite);
  return *this;
}

CellView CellView::Holds(const Icon& icon) const {
  picture->keepAspect = true;
  picture->color = icon.isGlyph ? kViolet : kWhite;
  // Fit reads `keepAspect` to choose between a filled and an inset picture, so the layout is run
  // again at the unchanged size.
  Fit(card->size);
  return Filled(icon.sprite);
}

CellView CellView::Locked(Lock kind, const Text& text) const {
  sign->Show(kind, text);
  lock->SetActive(true);
  return *this;
}

CellView CellView::Selected() const {
  selected->SetActive(true);
  return *this;
}

CellView CellView::New() const {
  newBadge->SetActive(true);
  return *this;
}

void CellView::Fit(Vec2 size) const {
  // Cells under 220 shrink their borders and marks, but less than the cell itself: at 110 x 110
  // the scale is 0.5, `corners` about 0.78 and `marks` 0.725. Larger cells stay at 1, 1.15 and 1.
  const float scale = std::min(1.f, std::min(size.x, size.y) / kCellSize.x);
  const float corners = 1.15f * Lerp(0.35f, 1, scale);
  const float marks = Lerp(0.45f, 1, scale);
  const Vec2 half = size / 2.f;
  for (const auto& layer : {card, frame, selected->Get<UISprite>()}) {
    layer->size = size;
    layer->borderScale = corners;
  }
  // At 220 x 224 a filling picture is 187.8 x 190.5, and one that keeps its aspect gets 145.2 x
  // 147.84.
  picture->size = picture->keepAspect ? size * kHeldShare : size - 2.f * kPictureInset * corners + Vec2(0, 1);
  picture->node->SetLocalPosition({0, kCardRise * corners, 0});

  const auto place = [&](Handle<Node> mark, Vec2 corner, Vec2 inset) {
    // `corner` picks an edge or the middle on each axis, and the inset leads back towards the
    // centre: at 220 x 224 the new badge lands at (110 - 44, 112 - 20) = (66, 92).
    mark->SetLocalPosition({corner * (half - inset * marks), 0});
    mark->SetLocalScale(marks);
  };
  place(selected->Child(0), {-1, 1}, {28, 26});
  place(newBadge, {1, 1}, {44, 20});
  place(sign->node, {0, -1}, {0, 42});
}

CellView Cell(Handle<Node> parent, std::string name) {
  const PictureView card = Shape(parent, "card", kCellSize, kWell).Named(std::move(name));
  const PictureView picture = Picture(card, {});
  picture.sprite->keepAspect = false;
  const PictureView frame = Shape(card, "frame", kCellSize);
  const PictureView selected = Shape(card, "frame", kCellSize, kGreen).Named("selected").Hidden();
  Picture(selected, Icon("done"), 56);
  const GroupView lock = Group(card, "lock").Hidden();
  const auto sign = LockPlate(lock, Lock::Coins)->Get<LockSign>();
  const BadgeView newBadge = NewBadge(card).Hidden();
  const CellView cell{
      {{card}, MakePressable(card)}, card.sprite, picture.sprite, frame.sprite, selected, newBadge, lock, sign};
  return cell.Size(kCellSize.x, kCellSize.y);
}

}  // namespace look
