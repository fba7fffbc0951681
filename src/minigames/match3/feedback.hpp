// The compliment that pops over the board after a special match: its words and, in a smaller line under them, the
// points that it added to the score, with its sound. One that comes while another still shows has added its points
// all the same, and says nothing.
#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/ui/label.hpp"
#include "minigames/match3/content_animator.hpp"
#include "minigames/match3/engine/board.hpp"

namespace match3 {

class Feedback : public engine::Single<Feedback> {
 public:
  static constexpr std::string_view kFormat = "{0}\n<size=60%>+{1}</size>";
  static constexpr std::string_view kClip = "Show";
  static constexpr float kSeconds = 1.1f;

  engine::Handle<engine::Node> banner;  // shown while the clip plays
  engine::Handle<engine::Label> text;
  ContentAnimator animation{{{.name = std::string(kClip), .length = kSeconds}}};

  // The compliment of the board's score bonus, on the scene's pop-up: the phrase "sr/compliment/" + its text, or the
  // text itself where no phrases are loaded.
  static void Play(const ScoreBonus& bonus);
  // The first score bonus of that name of the board that plays, whose score the board has added already; nothing
  // for a name that it does not list.
  static void Play(std::string_view name);
  // Other words in the same pop-up, "Shuffle!", in place of what it shows.
  void Say(const engine::Text& words);
  bool IsPlaying() const { return animation.IsPlaying(kClip); }
  // Gone at once, as a new board starts.
  void Hide();

  void Update() override;

 private:
  void Show(const engine::Text& words);
};

}  // namespace match3
