// What ties the game to the shared offers and the shop: the videos that double a win, give a booster or give more
// moves; the titles of the shop's booster groups; the booster panel that folds away under the board; the win's
// stars; and the level map's background, drawn at random.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/engine/item_id.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace match3 {

// A video's reward: the win doubled when it is a coin, else that many of a booster. A click while it rests does
// nothing, and with no video to show the wallet says no.
class Match3_TBI : public economy::ActionOffer {
 public:
  ItemID match3RewardType = ItemID::coin;
  int rewardAmount = 1;
  engine::Handle<engine::Label> rewardAmountLabel;  // "+1"; none for the doubled win

  void OnClick() override;
  void UpdateEffect() override;

 protected:
  void Reward() override;
  std::string EventName() const override;
};

// Five more moves for a video, when the moves have run out.
class Match3MoreMovesTBI : public economy::ActionOffer {
 public:
  void OnClick() override;

 protected:
  void Reward() override;
  std::string EventName() const override { return "AD_5Moves_Mach3"; }
};

// A shop group's title with the player's count of its booster, "Glove (2)", as the shop opens and as one is bought.
class Match3ShopGroupTitle : public engine::Component {
 public:
  ItemID groupType = ItemID::glove;
  std::string localizationKey;  // "match3/id/" and the item's name when empty
  engine::Handle<engine::Label> titleLabel;
  std::string localizedTitle;
  bool isInit = false;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateTitle(int boosterID);
};

// The boosters under the board, which fold away behind their open button.
class Match3BoosterPanel : public engine::Single<Match3BoosterPanel> {
 public:
  engine::Handle<engine::Node> openButton, closeButton, boosterPanel;
  engine::Handle<engine::Node> grid;  // laid out again as the panel opens

  void OnCreate() override { CloseAll(); }
  // Neither the panel nor its buttons.
  void CloseAll();
  void OpenPanel();
  // Folded: only the open button.
  void ClosePanel();
  bool IsOpen() const;
  // At the end of the frame, the grid lays its cells out again.
  void UpdateBoostersGrid();
  std::function<void()> layOut;  // the grid's layout
};

// The win window's stars: the first so many lit.
class Match3WinStarsController : public engine::Component {
 public:
  engine::SpritePtr activeStarSprite, inactiveStarSprite;
  std::vector<engine::Handle<engine::UISprite>> stars;

  void SetActiveStars(int count);
};

// One of its pictures, at random, each time the map is built.
class Match3MapBgChanger : public engine::Component {
 public:
  std::vector<engine::SpritePtr> bgSprites;
  engine::Handle<engine::UISprite> sRenderer;  // the one on its node when none is given

  void OnCreate() override;
  int Shown() const { return shown_; }

 private:
  int shown_ = -1;
};

}  // namespace match3
