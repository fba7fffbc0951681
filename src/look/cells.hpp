#pragma once

#include "look/buttons.hpp"

namespace look {

enum class Lock { Video, Coins, Crystals, Vip, Level };

// The plate that says what opens a locked thing. Its label and icon are children of its node.
class LockSign : public Component {
 public:
  Handle<UISprite> plate;
  Handle<UISprite> icon;
  Handle<engine::Label> label;

  // Takes the colour and the icon of that kind of lock; a VIP lock also its text.
  void Show(Lock lock);
  void Show(Lock lock, const Text& text);
};

// 148 x 58, with a LockSign on its node.
BadgeView LockPlate(Handle<Node> parent, Lock lock, const Text& text = {});

struct CellView : Pressable<CellView> {
  Handle<UISprite> card;     // its colour is the ground behind an icon
  Handle<UISprite> picture;  // fills the cell, with rounded corners, unless Holds was called
  Handle<UISprite> frame;
  // These three start hidden.
  Handle<Node> selected;
  Handle<Node> newBadge;
  Handle<Node> lock;      // takes no pointer: a click on a locked cell is the cell's
  Handle<LockSign> sign;  // below `lock`

  CellView Filled(SpritePtr sprite) const;
  // A thing with an outline of its own, with room around it. Icon() only makes the room.
  CellView Holds(const Icon& icon) const;
  CellView Locked(Lock kind, const Text& text = {}) const;
  CellView Selected() const;
  CellView New() const;
  void Fit(Vec2 size) const;
};

// 220 x 224. It may be built on a template and copied.
CellView Cell(Handle<Node> parent, std::string name);

}  // namespace look
