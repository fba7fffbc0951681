/*
 * Judges the conditions a script line can state after its first word, against the state of the app
 * at that moment. A table pairs each written form with a function; IsCondition only looks the line
 * up there, while Judge looks it up again and calls the function found. Words are counted from the
 * start of the whole line, so words[1] names the condition and its arguments begin at words[2].
 * The functions read the store, the controls, the scenes, the screen or the player's world, and
 * answer with a Verdict whose text tells what was found.
 */
#include "tools/play/conditions.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <compare>

#include "engine/audio/audio_system.hpp"
#include "engine/core/text.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/inspector.hpp"
#include "tools/play/jelly_player.hpp"

namespace play {
namespace {

using namespace engine;

// Numbers compare as numbers, also when they are stored as text; anything else as text.
std::partial_ordering Compare(const Store::Value& stored, const std::string& wanted) {
  const auto number = ParseNumber(wanted);
  if (const auto* text = std::get_if<std::string>(&stored)) {
    // Whole numbers go first, as 64-bit integers: a double cannot tell 9007199254740993 from
    // 9007199254740992.
    if (ParseInt64(*text) && ParseInt64(wanted)) return *ParseInt64(*text) <=> *ParseInt64(wanted);
    // Both sides must parse for a comparison by number, so a stored "1.50" equals 1.5; otherwise
    // the order is that of the characters.
    return number && ParseNumber(*text) ? *ParseNumber(*text) <=> *number : *text <=> wanted;
  }
  // Unordered makes each relation but `!=` false, so a stored 5 is neither below, equal to nor
  // above "abc".
  if (!number) return std::partial_ordering::unordered;
  if (const int* whole = std::get_if<int>(&stored)) return static_cast<double>(*whole) <=> *number;
  // The wanted number is narrowed to the stored precision. As a double, 0.1 would differ from a
  // stored 0.1f, and `==` would fail.
  return std::get<float>(stored) <=> static_cast<float>(*number);
}

Verdict KeyIs(const Player&, const Line& line) {
  const std::string& relation = line.words[3];
  const auto stored = Store::Get(line.words[2]);
  if (!stored) return {relation == "!=", "the key is absent"};
  const std::partial_ordering order = Compare(*stored, line.words[4]);
  // `!=` is taken apart first because it also ends with '='. The others are read by their
  // characters: `<=` holds for an equal order through its last one and for a lesser order through
  // its first, so a stored 5 meets `<= 7`.
  const bool holds = relation == "!="
                         ? order != 0
                         : (order == 0 && relation.ends_with('=')) || (order < 0 && relation.starts_with('<')) ||
                               (order > 0 && relation.starts_with('>'));
  return {holds, std::visit([](const auto& value) { return fmt::format("it is {}", value); }, *stored)};
}

// A control that is not found counts as not visible, so `hidden NAME` also holds for a name that
// nothing on the screen has.
bool IsVisible(const Line& line) {
  const auto control = Inspector::Find(line.words[2]);
  return control && control->IsVisible();
}

Verdict TextIs(const Player&, const Line& line) {
  const auto control = Inspector::Find(line.words[2]);
  if (!control) return {false, "no such control is showing"};
  return {control->text == line.words[3], fmt::format("it reads \"{}\"", control->text)};
}

// Without a number one event is enough; with one the count must match exactly, so `event NAME 0`
// states that it was not sent. The events are part of the world that is handed from life to life,
// so those of earlier lives count too.
Verdict EventWasSent(const Player& player, const Line& line) {
  const auto count = std::count(player.world.events.begin(), player.world.events.end(), line.words[2]);
  return {line.words.size() > 3 ? count == line.Int(3) : count > 0, fmt::format("it was sent {} times", count)};
}

Verdict SoundWasHeard(const Player& player, const Line& line) {
  const auto found = player.world.sounds.find(line.words[2]);
  const int count = found == player.world.sounds.end() ? 0 : found->second;
  return {line.words.size() > 3 ? count == line.Int(3) : count > 0, fmt::format("it was heard {} times", count)};
}

// An app that is not running plays nothing: `quiet` then holds, and the audio system is not asked.
std::vector<std::string> Playing(const Player& player) {
  return player.IsRunning() ? System::Use<AudioSystem>().Heard() : std::vector<std::string>{};
}

// The picture of the screen as it is now, at its own size, read like the pointer: from the bottom left. A colour is
// six hex digits, and a pixel within 12 of it on each channel has it, which leaves room for blending and rounding.
Verdict PixelIs(const Player& player, const Line& line) {
  if (!player.IsRunning()) return {false, "the app is not running"};
  const auto wanted = Color::Parse(line.words[4]);
  if (!wanted) return {false, "that is no colour"};
  const Vec2 point = line.Point(2);
  const Image picture = Graphics::Capture(kScreenWidth, kScreenHeight);
  // This has to come before the casts below, which cut towards zero: an x of -0.5 would become
  // column 0. The far edges are already outside, as the last column is kScreenWidth - 1.
  if (point.x < 0 || point.y < 0 || point.x >= kScreenWidth || point.y >= kScreenHeight)
    return {false, "that is off the screen"};
  const Color32 seen = picture.Get(int(point.x), int(point.y)), want = *wanted;
  constexpr int kNear = 12;
  // For a wanted ff8000, a green from 74 to 8c passes. Alpha is not compared.
  const bool holds =
      std::abs(seen.r - want.r) <= kNear && std::abs(seen.g - want.g) <= kNear && std::abs(seen.b - want.b) <= kNear;
  return {holds, fmt::format("it is {:02x}{:02x}{:02x}", seen.r, seen.g, seen.b)};
}

Verdict SceneIsLoaded(const Player&, const Line& line) {
  return {Scenes::IsLoaded(line.words[2]), fmt::format("the scenes are {}", fmt::join(Scenes::Loaded(), ", "))};
}

struct Condition {
  std::string_view form;
  Verdict (*judge)(const Player& player, const Line& line);
};

// The first form that matches wins. A form with an optional count stands here twice, and its
// function tells the two apart by the number of words.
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
    {"pixel X Y COLOR", PixelIs},
    {"jelly wears N", [](const Player&, const Line& line) { return JellyWears(line.Int(3)); }},
};

const Condition* ConditionOf(const Line& line) {
  for (const Condition& condition : kConditions) {
    if (line.Matches(condition.form, 1)) return &condition;
  }
  return nullptr;
}

}  // namespace

bool IsCondition(const Line& line) { return ConditionOf(line) != nullptr; }

// Only for a line that IsCondition accepts: the entry found is used without a test for null.
Verdict Judge(const Player& player, const Line& line) { return ConditionOf(line)->judge(player, line); }

}  // namespace play
