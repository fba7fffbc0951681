/*
 * Builds a label's text by swapping each mask's braced placeholder for a word read at that moment
 * from the game, its board, the selected design or the application. The item event, the language
 * event, enabling and the timer in Update all end in Refresh. It starts from the phrase or the
 * plain text again each time, so the placeholders are still there to fill, and passes it through
 * Fill with GameWords and the item counts. Without a game or a board the words that need one come
 * out empty or as 0.
 */
#include "minigames/match3/dina_label.hpp"

#include <regex>

#include "engine/core/time.hpp"
#include "engine/scene/application.hpp"
#include "engine/ui/label.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/network_clock.hpp"
#include "shell/localization/language_changer_glim.hpp"

namespace match3 {
namespace {

std::optional<ItemID> ItemNamed(std::string_view name) {
  for (const ItemID item : kAllItemIDs) {
    if (ItemName(item) == name) return item;
  }
  return std::nullopt;
}

// What the words read: the running game, and its board while a level plays.
Match3Game* Game() { return Match3Game::Instance ? &*Match3Game::Instance : nullptr; }
const Board* Session() { return Game() && Game()->board ? Game()->board.get() : nullptr; }
// `playedLvl` counts from 1, so level 1 is Designs()[0]; outside 1..LevelCount() there is no
// design, and the words that ask for one come out empty.
const LevelDesign* Selected() {
  Match3Game* game = Game();
  if (!game || game->playedLvl < 1 || game->playedLvl > game->LevelCount()) return nullptr;
  return &game->Designs()[game->playedLvl - 1];
}
std::string Number(std::optional<int> value) { return value ? fmt::format("{}", *value) : ""; }

}  // namespace

// The pattern is tied to the start only, and the name ends at the first character that is not a
// letter, so "item:glove2" still reads as glove. A missing count shows as 0.
std::string DinaLabel::ItemWord(std::string_view maskKey, const std::function<std::optional<int>(ItemID)>& count) {
  static const std::regex kItemWordFormat("^([A-Za-z]+):([A-Za-z]+)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(maskKey.begin(), maskKey.end(), match, kItemWordFormat) || match[1].str() != "item") {
    return "{N/A}";
  }
  const std::optional<ItemID> item = ItemNamed(match[2].str());
  if (!item) return "{WrongKey}";
  return Number(count(*item).value_or(0));
}

std::string DinaLabel::Fill(std::string text, const std::vector<Mask>& masks, const Words& words,
                            const std::function<std::optional<int>(ItemID)>& count) {
  // Masks apply in order, so a later one also sees the text that an earlier one put in. A value
  // that names no word leaves `word` empty, and the placeholder vanishes.
  for (const Mask& mask : masks) {
    const std::string placeholder = "{" + mask.key + "}";
    std::string word;
    if (mask.item) {
      word = ItemWord(mask.key, count);
    } else if (const auto it = words.find(mask.value); it != words.end()) {
      word = it->second();
    }
    // The search goes on after the inserted word, so a word that holds its own placeholder is not
    // replaced again without end.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + word.size())) {
      text.replace(at, placeholder.size(), word);
    }
  }
  return text;
}

const DinaLabel::Words& DinaLabel::GameWords() {
  // Only the table is built once; each entry looks up the game when it is called, so the words
  // stay live.
  static const Words words = {
      {"CurrentLevel", [] { return Number(Selected() ? std::optional(Selected()->number) : std::nullopt); }},
      {"CurrentScore", [] { return Number(Session() ? std::optional(Session()->Score()) : std::nullopt); }},
      {"FirstStarScore", [] { return Number(Selected() ? std::optional(Selected()->firstStarScore) : std::nullopt); }},
      {"SecondStarScore",
       [] { return Number(Selected() ? std::optional(Selected()->secondStarScore) : std::nullopt); }},
      {"ThirdStarScore", [] { return Number(Selected() ? std::optional(Selected()->thirdStarScore) : std::nullopt); }},
      {"BestScore",
       [] { return Number(Selected() ? std::optional(Game()->user.BestScore(Selected()->number)) : std::nullopt); }},
      {"CurrentMoves", [] { return Number(Session() ? std::optional(Session()->MovesLeft()) : std::nullopt); }},
      {"LifesCount", [] { return Number(Game() ? std::optional(Game()->Count(ItemID::life)) : std::nullopt); }},
      {"ExtraLifesCount",
       [] {
         // 7 lives over 5 slots give 2; fewer lives than slots give 0.
         Match3Game* game = Game();
         return Number(game ? std::max(0, game->Count(ItemID::life) - game->Count(ItemID::lifeslot)) : 0);
       }},
      {"DailySpinTimer",
       [] { return Game() ? SpinTimer(NetworkClock::NowLocal(), Game()->user.dailySpinTime) : std::string(); }},
      {"RewardedSpinTimer",
       [] { return Game() ? SpinTimer(NetworkClock::now, Game()->user.rewardedSpinTime) : std::string(); }},
      {"Curent User Level", [] { return Number(Game() ? std::optional(Game()->user.Level()) : std::nullopt); }},
      {"ProductName", [] { return std::string(engine::Application::kProductName); }},
      {"ProductVersion", [] { return std::string(engine::Application::Version()); }},
      {"ProductCompany", [] { return std::string(engine::Application::kCompanyName); }},
      {"RealLevel", [] { return Number(Game() ? std::optional(Game()->currentLvl) : std::nullopt); }},
  };
  return words;
}

void DinaLabel::Refresh() {
  if (!label_) return;
  const std::string start = localized ? Phrase(key).Resolve() : text;
  label_->SetText(Fill(start, masks, GameWords(), [](ItemID item) -> std::optional<int> {
    return Game() ? std::optional(Game()->Count(item)) : std::nullopt;
  }));
}

void DinaLabel::OnCreate() {
  ItemCounter::refresh.Add(this, &DinaLabel::Refresh);
  label_ = node->Get<engine::Label>();
}

// A language change while the label was disabled goes unheard, so enabling refreshes at once.
void DinaLabel::OnEnable() {
  shell::LanguageChangerGlim::OnLanguageChange.Add(this, &DinaLabel::Refresh);
  Refresh();
}

void DinaLabel::OnDisable() { shell::LanguageChangerGlim::OnLanguageChange.Remove(this, &DinaLabel::Refresh); }

void DinaLabel::Update() {
  // Only the timer moves `lastTime_`; a refresh from an event does not put off the next timed one.
  if (!update || engine::Time::Unscaled() - lastTime_ < delay) return;
  lastTime_ = engine::Time::Unscaled();
  Refresh();
}

}  // namespace match3
