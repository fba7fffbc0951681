// Tutorial scripts: the steps a level's friend takes (speech, poses, the pointing hand, highlighted cells, which
// cells may be touched, waiting for the player's move, bombs put down, switches), read from and written to the
// level's XML, and played against a board. What the steps show is read from `Look`; the scene draws it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/match3/engine/board.hpp"

namespace match3 {

struct TutorialAction {
  enum class Kind { Delay, Say, Character, Helper, HighlightSlots, LimitInteraction, WaitNextMove, AddBomb, Settings };
  enum Corner { Left = 0, Right = 1 };

  Kind kind = Kind::Delay;
  float duration = 1;  // Delay
  // Say
  std::string text, key;
  bool localized = false;
  int corner = Left;  // Say, Character
  // Character: a template and its pose; AddBomb: a chip template
  std::string protoform, pose;
  int type = 0;  // Character: 0 show, 1 hide
  // Helper, HighlightSlots, LimitInteraction, AddBomb
  std::vector<Int2> slots;
  int looping = 0;  // Helper: 0 loop, 1 ping-pong, 2 circle
  bool autohide = true;
  bool disable = false;       // LimitInteraction
  bool skipMatching = false;  // WaitNextMove
  // Settings
  bool mBooster = true, sBooster = true, rollback = true, hints = true;
  std::string keyPath = "untitled";

  // The element's name: "ActionWaitNextMove".
  std::string_view ClassName() const;
  // "Wait Next Move".
  std::string Name() const;
};

// The script's actions in order. An unknown element, or one that cannot be read, is left out; text that is not XML
// gives the actions read before the fault.
std::vector<TutorialAction> ParseScript(std::string_view text);
std::string WriteScript(const std::vector<TutorialAction>& actions);
// The script of a level's "Dialogue" extension, empty without one.
std::vector<TutorialAction> LevelScript(const LevelDesign& design);
inline constexpr std::string_view kDialogueExtension = "Dialogue";

// The switches a script may turn off for its attempt.
struct TutorialSettings {
  bool mBoostersEnable = true, sBoostersEnable = true, showHints = true;
};

class TutorialRun {
 public:
  // What the scene shows now.
  struct Look {
    bool isShown = false;  // the dialogue's canvas
    std::optional<std::string> say;
    bool sayLocalized = false;
    int sayCorner = TutorialAction::Left;
    std::array<std::optional<std::pair<std::string, std::string>>, 2> characters;  // template and pose, per corner
    std::vector<Int2> hand;
    int handLooping = 0;
    std::vector<Int2> highlight;
  };

  explicit TutorialRun(std::vector<TutorialAction> actions) : actions_(std::move(actions)) {}

  // When the level is made: the settings steps apply.
  void Created(TutorialSettings& settings);
  // With `isCompleted` the level's tutorial was done before: nothing shows and the settings are rolled back.
  void Start(Board& board, bool isCompleted);
  void Step(Board& board, float dt);
  // The speech bubble was tapped.
  void Click() { clicked_ = true; }
  // A level closed during the tutorial cleans up after it.
  void Kill(Board& board) { Complete(board); }

  bool IsStarted() const { return started_; }
  bool IsDone() const { return done_; }
  // Whether it was shown, rather than skipped.
  bool WasShown() const { return shown_; }
  const Look& View() const { return look_; }
  const std::string& KeyPath() const { return keyPath_; }
  // The running step, or none.
  const TutorialAction* Current() const;
  TutorialSettings& Settings() { return *settings_; }

  static constexpr float kAnimationSeconds = 0.25f;

 private:
  // Whether the step has ended.
  bool StepAction(Board& board, const TutorialAction& action, float dt);
  void Complete(Board& board);

  std::vector<TutorialAction> actions_;
  TutorialSettings* settings_ = nullptr;
  TutorialSettings fallback_;
  std::string keyPath_;
  bool started_ = false, done_ = false, shown_ = false, clicked_ = false;
  int index_ = 0, phase_ = 0;
  float clock_ = 0;
  int moves_ = 0, sent_ = 0;
  int handMoves_ = -1, highlightMoves_ = -1;  // the move count that a shown hand or highlight hides on
  Look look_;
};

// Plays each tutorial step by step on boards of `seeds` seeds, making the move that each wait's limit names, and
// says what went wrong: a limit that names no two neighbours, a move that is not there, a script that never ends.
std::vector<std::string> CheckTutorial(const LevelDesign& design, int seeds);

}  // namespace match3
