// The levels the game plays: every level text of the game's "Levels" folder, loaded over the first frames of the
// scene behind the loading card, ordered by the numbers in their texts and numbered 1 upward; the one selected for
// play; and the designers' way into a level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/routine.hpp"
#include "minigames/match3/engine/level_design.hpp"

namespace match3 {

class LevelAssistant : public engine::Single<LevelAssistant> {
 public:
  // Seconds of loading that a frame may hold, more or less one level's reading.
  static constexpr float kFrameBudget = 0.2f;
  // The designers' keys: a developers' scene that finds them, once its levels are loaded, plays that level, and the
  // automatic player plays it.
  static constexpr std::string_view kTestLevelKey = "TestLevel";
  static constexpr std::string_view kTestLevelAIKey = "TestLevelAI";

  // In level order once loaded; entry i is level i + 1. A level is read in full when it is first selected.
  std::vector<LevelDesign> designs;
  bool isLoaded = false;
  // The level selected for play, 0 before any.
  int selected = 0;
  // The developers' scene takes the designers' keys; a player's scene leaves them be.
  bool takesTestKeys = false;
  // How a text is read while loading: only its header, unless it has none.
  std::function<LevelDesign(std::string)> preload = LevelDesign::Preload;

  void Start() override;
  engine::Routine LoadLevels();
  int LevelCount() const { return static_cast<int>(designs.size()); }
  // Nothing outside 1 .. the number of levels.
  LevelDesign* GetDesign(int levelNumber);
  // Read in full once, kept so, and selected, with a new run seed; nothing while a window pops in or for a number
  // outside the levels.
  LevelDesign* SelectDesign(int levelNumber);
  // The same at once: for a level that starts now, whatever pops in. The level whose goals were shown keeps the run
  // seed drawn as it was selected, once, so that it plays the colours shown.
  LevelDesign* SelectNow(int levelNumber);
  // The level selected has shown its goals: its start keeps the seed.
  void KeepSeedForStart() { seedKeptFor_ = selected; }
  LevelDesign* Selected() { return GetDesign(selected); }
  // The designers' entries: a level played at once, and the automatic player for each level that starts.
  void TestLevel(int number);
  void RunAI();

 private:
  int seedKeptFor_ = 0;
};

}  // namespace match3
