// A label whose text holds placeholders in braces, filled with live values: the level, the score, the moves, the star
// scores, the spin timers, the player's items and the application's facts. It refreshes when the items change, when
// the language changes and, if asked, on a timer.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/engine/item_id.hpp"
#include "minigames/match3/item_mask.hpp"

namespace engine {
class Label;
}

namespace match3 {

class DinaLabel : public engine::Component {
 public:
  struct Mask {
    std::string key;    // the placeholder, without its braces
    std::string value;  // the word that fills it
    bool item = false;  // the key names an item instead: "item:glove"
  };
  using Words = std::map<std::string, std::function<std::string()>, std::less<>>;

  bool localized = false;  // the text is the phrase under `key`
  bool richText = false;
  std::string key, text;
  bool update = false;  // refreshes on a timer too
  float delay = 0.2f;   // real seconds between two refreshes
  std::vector<Mask> masks;

  // "Level {L}" with the mask {L, CurrentLevel}: every placeholder of every mask, in order, replaced.
  static std::string Fill(std::string text, const std::vector<Mask>& masks, const Words& words,
                          const std::function<std::optional<int>(ItemID)>& count);
  // "item:glove" gives the player's gloves; a key that is not "item:" a name gives "{N/A}", a name that is no item
  // "{WrongKey}".
  static std::string ItemWord(std::string_view maskKey, const std::function<std::optional<int>(ItemID)>& count);
  // The game's words, built once.
  static const Words& GameWords();

  void Refresh();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Handle<engine::Label> label_;
  float lastTime_ = 0;
};

}  // namespace match3
