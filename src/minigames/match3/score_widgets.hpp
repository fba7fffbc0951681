// The level screen's score and goals: a number that counts up to the board's score, a bar that fills towards the third
// star, the stars along it, each lit as the score reaches it, and the goal panel's counters. They read the board that
// plays and change nothing; a new board sets them afresh (`Init`), as enabling them does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/content_animator.hpp"
#include "minigames/match3/engine/item_color.hpp"

namespace engine {
class Animator;
class Label;
class UISprite;
}  // namespace engine

namespace match3 {

class Board;

enum class StarType { None = 0, First = 1, Second = 2, Third = 3 };

// The board that plays, if any.
const Board* PlayingBoard();

// The score on the label of its object, counting up to the board's never faster than 0.3 of the third star's score
// a real second, so that a big cascade is seen adding up.
class ScoreCounter : public engine::Component {
 public:
  engine::Handle<engine::Label> label;
  float target = 0, current = 0;

  // From the board's score as it stands.
  void Init();

  void OnCreate() override;
  void OnEnable() override { Init(); }
  void Update() override;

 private:
  int shown_ = -1;
};

// The bar's fill, the score's share of the third star's; each star newly reached is told once.
class ScoreBar : public engine::Component {
 public:
  // The highest star reached since the bar last looked: several passed at once are told once, with the highest.
  static inline engine::Event<StarType> onStarGet;

  engine::Handle<engine::UISprite> image;
  float current = 0;  // the star count last seen

  // From the board's star count as it stands.
  void Init();
  void UpdateScoreBar();

  void OnCreate() override;
  void OnEnable() override { Init(); }
  void Update() override { UpdateScoreBar(); }
};

// A star on the bar: its lit picture shows once the score has reached it, and its clip plays as it is reached.
class ScoreBarStar : public engine::Component {
 public:
  StarType starType = StarType::First;
  bool filled = false;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::UISprite> image;  // the lit star
  std::string state;                       // the clip that it plays as it is reached; the animator's own if empty

  // The star told may pass this one too: one told with a higher star lights every star below it still dark.
  void OnStarGet(StarType star);
  // Lit or dark by the board's star count, at rest.
  void Init();
  void Refresh() { Init(); }
  void UpdateStar();

  void OnCreate() override;
  void OnEnable() override { Init(); }
};

// A goal's counter in the goal panel: how much of it is still wanted, and a tick in place of the number once it is met.
class TargetCounter : public engine::Component {
 public:
  static constexpr std::string_view kComplete = "Complete";

  engine::Handle<engine::Label> counter;
  engine::Handle<engine::Node> nodeTarget;  // where what it counts flies to
  engine::Handle<engine::Node> tick;
  ContentAnimator animator{{{.name = std::string(kComplete), .length = 0.35f}}};  // pops the tick in, paused or not
  int mode = -1;                                                                  // the goal: its index on the board
  bool complete = false;
  int arriving = 0;  // what is on its way here, which the number still counts until it lands

  void SetGoal(int goal) { mode = goal; }
  void ShowValue(const std::string& text);
  // The number gives way to the tick, which pops in.
  void Complete();

  void OnCreate() override { animator.ignoreTimeScale = true; }
  void Update() override;
};

// The counter of one colour of a colour goal.
class TargetCounterColor : public TargetCounter {
 public:
  ItemColor Color() const { return color_; }
  // Recolours every colour setter below it, the hidden ones too, keeping their alpha.
  void SetColor(ItemColor color);

 private:
  ItemColor color_ = ItemColor::Unknown;
};

// The board's goals, a counter each and a colour goal's a counter a colour, made afresh as it is enabled and as a new
// board comes.
class TargetPanel : public engine::Component {
 public:
  std::vector<engine::Handle<TargetCounter>> counters;

  void InitCounters();
  virtual std::vector<engine::Handle<TargetCounter>> EmitCounters();
  // Each counter shows what its goal still wants; only when something changed.
  void Refresh();
  engine::Handle<TargetCounter> Find(int goal, ItemColor color) const;

  void OnEnable() override { InitCounters(); }

 private:
  std::vector<int> shown_;
};

// Every score widget below the node starts from the board as it stands, as a new board comes.
void InitScoreWidgets(engine::Node& root);

// The stars that the player's best score of a level has earned, a star for each star score it passes (strictly
// more): 0 without that level.
struct ScoreStarFromMemory {
  static int HowManyStars(int level);
};

}  // namespace match3
