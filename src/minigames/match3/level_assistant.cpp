#include "minigames/match3/level_assistant.hpp"

#include <algorithm>

#include "engine/assets/assets.hpp"
#include "engine/store/store.hpp"
#include "minigames/match3/core/delayed_access.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_levels.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/project.hpp"

namespace match3 {

void LevelAssistant::Start() { StartRoutine(LoadLevels(), "LoadLevels"); }

// A text that cannot be read ends the loading there: no level after it is loaded, and no level starts.
engine::Routine LevelAssistant::LoadLevels() {
  co_await engine::NextFrame();
  std::vector<std::string> texts;
  for (const std::string& name : engine::Assets::List(kLevelsFolder, ".xml")) {
    if (std::optional<std::string> text = engine::Assets::Read(fmt::format("{}/{}", kLevelsFolder, name), ".xml"))
      texts.push_back(std::move(*text));
  }
  std::vector<LevelDesign> loaded;
  DelayedAccess access(kFrameBudget);
  for (std::string& text : texts) {
    loaded.push_back(preload(std::move(text)));
    // The frame goes on once it has held its share, so that the loading card keeps moving.
    if (access.GetAccess()) co_await engine::NextFrame();
  }
  std::ranges::stable_sort(loaded, [](const LevelDesign& a, const LevelDesign& b) { return a.number < b.number; });
  for (int i = 0; i < std::ssize(loaded); ++i) loaded[i].number = i + 1;  // the texts' numbers only order them
  designs = std::move(loaded);
  isLoaded = true;
  if (takesTestKeys && engine::Store::Has(kTestLevelKey)) {
    TestLevel(engine::Store::GetInt(kTestLevelKey));
    if (engine::Store::Has(kTestLevelAIKey)) RunAI();
    co_return;
  }
  if (const auto game = Match3Game::Instance) game->LoadLevel();
}

LevelDesign* LevelAssistant::GetDesign(int levelNumber) {
  return levelNumber >= 1 && levelNumber <= LevelCount() ? &designs[levelNumber - 1] : nullptr;
}

LevelDesign* LevelAssistant::SelectDesign(int levelNumber) {
  return CPanel::uiAnimation > 0 ? nullptr : SelectNow(levelNumber);
}

LevelDesign* LevelAssistant::SelectNow(int levelNumber) {
  LevelDesign* design = GetDesign(levelNumber);
  if (!design) return nullptr;
  if (seedKeptFor_ != levelNumber) Project::DrawRandomSeed();
  seedKeptFor_ = 0;
  if (!design->IsLoaded()) *design = design->Load();
  selected = levelNumber;
  return design;
}

void LevelAssistant::TestLevel(int number) {
  engine::Store::Delete(kTestLevelKey);
  if (!GetDesign(number)) return engine::Log::Error("There is no level {} to test", number);
  selected = number;
  if (const auto game = Match3Game::Instance) game->PlayLevel(number);
}

void LevelAssistant::RunAI() {
  engine::Store::Delete(kTestLevelAIKey);
  // Until the attempt's listeners go: each start of the level tested brings the automatic player.
  Project::onLevelStart.Add([] {
    if (const auto game = Match3Game::Instance) game->RunAI();
  });
}

}  // namespace match3
