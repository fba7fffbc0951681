#include "tools/play/conditions.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <compare>

#include "engine/audio/audio_system.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/inspector.hpp"

namespace play {
namespace {

using namespace engine;

// Numbers compare as numbers, also when they are stored as text; anything else as text.
std::partial_ordering Compare(const Store::Value& stored, const std::string& wanted) {
  const auto number = ParseNumber(wanted);
  if (const auto* text = std::get_if<std::string>(&stored)) {
    if (ParseInt64(*text) && ParseInt64(wanted)) return *ParseInt64(*text) <=> *ParseInt64(wanted);
    return number && ParseNumber(*text) ? *ParseNumber(*text) <=> *number : *text <=> wanted;
  }
  if (!number) return std::partial_ordering::unordered;
  if (const int* whole = std::get_if<int>(&stored)) return static_cast<double>(*whole) <=> *number;
  return std::get<float>(stored) <=> static_cast<float>(*number);
}

Verdict KeyIs(const Player&, const Line& line) {
  const std::string& relation = line.words[3];
  const auto stored = Store::Get(line.words[2]);
  if (!stored) return {relation == "!=", "the key is absent"};
  const std::partial_ordering order = Compare(*stored, line.words[4]);
  const bool holds = relation == "!="
                         ? order != 0
                         : (order == 0 && relation.ends_with('=')) || (order < 0 && relation.starts_with('<')) ||
                               (order > 0 && relation.starts_with('>'));
  return {holds, std::visit([](const auto& value) { return fmt::format("it is {}", value); }, *stored)};
}

bool IsVisible(const Line& line) {
  const auto control = Inspector::Find(line.words[2]);
  return control && control->IsVisible();
}

Verdict TextIs(const Player&, const Line& line) {
  const auto control = Inspector::Find(line.words[2]);
  if (!control) return {false, "no such control is showing"};
  return {control->text == line.words[3], fmt::format("it reads \"{}\"", control->text)};
}

Verdict EventWasSent(const Player& player, const Line& line) {
  const auto count = std::count(player.world.events.begin(), player.world.events.end(), line.words[2]);
  return {line.words.size() > 3 ? count == line.Int(3) : count > 0, fmt::format("it was sent {} times", count)};
}

Verdict SoundWasHeard(const Player& player, const Line& line) {
  const auto found = player.world.sounds.find(line.words[2]);
  const int count = found == player.world.sounds.end() ? 0 : found->second;
  return {line.words.size() > 3 ? count == line.Int(3) : count > 0, fmt::format("it was heard {} times", count)};
}

std::vector<std::string> Playing(const Player& player) {
  return player.IsRunning() ? System::Use<AudioSystem>().Heard() : std::vector<std::string>{};
}

Verdict SceneIsLoaded(const Player&, const Line& line) {
  return {Scenes::IsLoaded(line.words[2]), fmt::format("the scenes are {}", fmt::join(Scenes::Loaded(), ", "))};
}

struct Condition {
  std::string_view form;
  Verdict (*judge)(const Player& player, const Line& line);
};

constexpr Condition kConditions[] = {
    {"key KEY ==|!=|<|<=|>|>= VALUE", KeyIs},
    {"absent KEY",
     [](const Player&, const Line& line) {
       return Verdict{!Store::Has(line.words[2]), "it is there"};
     }},
    {"visible NAME",
     [](const Player&, const Line& line) {
       return Verdict{IsVisible(line), "it is hidden"};
     }},
    {"hidden NAME",
     [](const Player&, const Line& line) {
       return Verdict{!IsVisible(line), "it is visible"};
     }},
    {"text NAME TEXT", TextIs},
    {"event NAME", EventWasSent},
    {"event NAME N", EventWasSent},
    {"sound NAME", SoundWasHeard},
    {"sound NAME N", SoundWasHeard},
    {"playing CLIP",
     [](const Player& player, const Line& line) {
       const auto playing = Playing(player);
       return Verdict{std::ranges::count(playing, line.words[2]) > 0,
                      fmt::format("playing: {}", fmt::join(playing, ", "))};
     }},
    {"quiet",
     [](const Player& player, const Line&) {
       const auto playing = Playing(player);
       return Verdict{playing.empty(), fmt::format("playing: {}", fmt::join(playing, ", "))};
     }},
    {"scene NAME", SceneIsLoaded},
};

const Condition* ConditionOf(const Line& line) {
  for (const Condition& condition : kConditions) {
    if (line.Matches(condition.form, 1)) return &condition;
  }
  return nullptr;
}

}  // namespace

bool IsCondition(const Line& line) { return ConditionOf(line) != nullptr; }

Verdict Judge(const Player& player, const Line& line) { return ConditionOf(line)->judge(player, line); }

}  // namespace play
