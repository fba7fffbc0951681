/*
 * Parses lists of sounds and plans one WAV for each take of a sound. PlanSounds cuts the lines
 * into groups, each a head line and the layers below it; PlanSound turns a group into a
 * SoundRecipe, with ParseLayer reading one layer at a time. Parsing happens while planning, so a
 * faulty line throws before any of its sound's jobs is added. Synthesis, mastering and encoding
 * wait in the job's `make`.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "formats.hpp"
#include "lines.hpp"
#include "mastering.hpp"
#include "synth.hpp"

namespace bake {
namespace {

constexpr double kLongestSeconds = 120;

const std::map<std::string, Voice> kVoices = {
    {"sine", Voice::Sine}, {"triangle", Voice::Triangle}, {"square", Voice::Square}, {"saw", Voice::Saw},
    {"bell", Voice::Bell}, {"marimba", Voice::Marimba},   {"pluck", Voice::Pluck},   {"keys", Voice::Keys},
    {"pad", Voice::Pad},   {"bubble", Voice::Bubble},     {"noise", Voice::Noise}};

// Hertz, or a note such as "C#5".
double ParseFrequency(const std::string& text, const std::string& where) {
  // A letter's index is its distance from C in semitones; the dots hold the places of the sharps.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return ParseNumber(text, where);
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  const double octave = ParseNumber(text.substr(accidental ? 2 : 1), where);
  const int fromA = static_cast<int>(kScale.find(text[0])) - static_cast<int>(kScale.find('A')) + accidental;
  // A4 is 440 Hz and octaves change at C. For "C#5", fromA is 0 - 9 + 1 = -8, so the result is 440
  // * 2^(1 - 8/12), about 554 Hz.
  return 440 * std::exp2(octave - 4 + fromA / 12.0);
}

Range ParseRange(const std::string& text, Range limits, const std::string& where, decltype(ParseNumber)* parse) {
  const auto ends = Split(text, '~');
  // Without a '~' both ends are the same piece, so "3" gives 3..3. The ends may come in either
  // order, as the check below uses their minimum and maximum.
  const Range range{parse(ends.front(), where), parse(ends.back(), where)};
  if (ends.size() > 2 || std::min(range.low, range.high) < limits.low || std::max(range.low, range.high) > limits.high)
    throw Error(where, fmt::format("'{}' is not within {}..{}", text, limits.low, limits.high));
  return range;
}

Glide ParseGlide(const std::string& text, const std::string& where) {
  Glide glide;
  // Each point is a range of its own: "400~500>800" has the points 400..500 and 800..800. An empty
  // point, as in "400>", fails to parse as a number.
  for (const std::string& point : Split(text, '>'))
    glide.push_back(ParseRange(point, {1, 20000}, where, ParseFrequency));
  return glide;
}

std::vector<Chord> ParseTune(const Line& line) {
  std::vector<Chord> tune;
  // The first word is the voice. ReadLines lets no line through without a word, so there is one to
  // skip.
  for (const std::string& word : std::span(line.words).subspan(1)) {
    // Holds the chord or rest before it for one more step: "C4 - - E4" gives C4 with heldSteps 2,
    // then E4. A "-" at the very start has nothing to hold and is refused below as a pitch.
    if (word == "-" && !tune.empty()) {
      ++tune.back().heldSteps;
      continue;
    }
    Chord& chord = tune.emplace_back();
    if (word == ".") continue;
    for (const std::string& pitch : Split(word, '+')) chord.pitches.push_back(ParseGlide(pitch, line.where));
  }
  if (tune.empty()) throw Error(line.where, "a layer needs a pitch");
  return tune;
}

Layer ParseLayer(Line& line, double loop) {
  const auto voice = kVoices.find(line.words[0]);
  if (voice == kVoices.end()) throw Error(line.where, fmt::format("unknown voice '{}'", line.words[0]));
  // Keeps "not given" apart from a given 0, which `release` needs; `range` below replaces it with
  // a fallback.
  const auto optional = [&](const char* option, Range limits) -> std::optional<Range> {
    const auto text = line.Take(option);
    if (!text) return std::nullopt;
    return ParseRange(*text, limits, line.where, ParseNumber);
  };
  const auto range = [&](const char* option, double fallback, Range limits = {0, kLongestSeconds}) {
    return optional(option, limits).value_or(Range{fallback, fallback});
  };
  const auto count = [&](const char* option, int fallback) {
    // A given count must be at least 1, so the fallback 0 of `scatter` and `bursts` can only mean
    // that the option is absent. Fractions are cut off: 2.7 becomes 2.
    return static_cast<int>(line.TakeNumber(option, fallback, 1, 10000));
  };
  const auto glide = [&](const char* option) {
    const auto text = line.Take(option);
    return text ? ParseGlide(*text, line.where) : Glide{};
  };
  // The initialisers run in this order, so the first faulty one is the one reported. `over` falls
  // back to the loop's length, or to 1 second without a loop.
  Layer layer{.voice = voice->second,
              .tune = ParseTune(line),
              .at = range("at", 0),
              .length = range("len", 0.3, {0.001, kLongestSeconds}),
              .gain = range("gain", 1),
              .step = range("step", 0.12),
              .attack = range("attack", 0.003),
              .release = optional("release", {0, kLongestSeconds}),
              .repeat = count("repeat", 1),
              .scatter = count("scatter", 0),
              .bursts = count("bursts", 0),
              .over = line.TakeNumber("over", loop > 0 ? loop : 1, 0.001, kLongestSeconds),
              .fade = line.TakeNumber("fade", 1, 0, 100),
              .climb = line.TakeNumber("climb", 0, -60, 60),
              .lowPass = glide("lp"),
              .highPass = glide("hp"),
              .q = range("q", 1, {0.1, 200}),
              .vibrato = range("vibrato", 0, {0, 24}),
              .tremolo = range("tremolo", 0, {0, 1}),
              .wobble = range("wobble", 0, {0, 1}),
              .rate = range("rate", 6, {0, 1000}),
              .fm = range("fm", 0),
              .ratio = range("ratio", 2)};
  // Must follow every Take above, or known options would be refused as unknown.
  line.Finish();
  return layer;
}

void PlanSound(const Source& source, Line& head, std::span<Line> layers, Jobs& jobs) {
  // PlanSounds takes the first line of a list as a head without looking at it, so a list that
  // opens with a layer is caught here.
  if (head.words[0] != "sound" || head.words.size() != 2) throw Error(head.where, "expected 'sound NAME'");
  if (layers.empty()) throw Error(head.where, "a sound needs a layer");
  // `loop` and `echo` are 0 only when not given, as their least values are higher; Master takes 0
  // as off.
  SoundRecipe recipe{.name = CheckName(head.words[1], head.where),
                     .level = head.TakeNumber("level", 0, -60, 12),
                     .loop = head.TakeNumber("loop", 0, 0.02, kLongestSeconds),
                     .reverb = head.TakeNumber("reverb", 0, 0, 1),
                     .room = head.TakeNumber("room", 1.2, 0.05, 10),
                     .echo = head.TakeNumber("echo", 0, 0.001, 2),
                     .feedback = head.TakeNumber("feedback", 0.35, 0.01, 0.9),
                     .layers = {}};
  // 0 means no `takes` option: one file with the plain name. `takes=1` also gives one file, but
  // named NAME_0.
  const int takes = static_cast<int>(head.TakeNumber("takes", 0, 1, 100));
  const double rise = head.TakeNumber("rise", 0, -24, 24);
  head.Finish();

  std::string text = head.text;
  for (Line& line : layers) {
    text += "\n" + line.text;
    recipe.layers.push_back(ParseLayer(line, recipe.loop));
  }
  for (int take = 0; take < std::max(takes, 1); ++take) {
    // With `takes=3 rise=2` the files end in _0, _1 and _2 and are transposed by 0, 2 and 4
    // semitones.
    if (takes) recipe.name = fmt::format("{}_{}", head.words[1], take);
    recipe.transpose = take * rise;
    // The text is the same for all takes, so the take number in front sets their recipes apart.
    // The lambda copies `recipe`, which changes on the next round and is gone by the time `make`
    // runs.
    jobs.push_back({source.Sibling(recipe.name + ".wav"), head.where, fmt::format("{} {}", take, text),
                    [recipe] { return EncodeWav(Master(Synthesise(recipe), recipe)); }});
  }
}

}  // namespace

void PlanSounds(const Source& source, Jobs& jobs) {
  std::vector<Line> lines = ReadLines(source);
  for (auto head = lines.begin(); head != lines.end();) {
    // Starts after the head, so that a head does not find itself; the last group runs to the end
    // of the list.
    const auto next = std::find_if(head + 1, lines.end(), [](const Line& line) { return line.words[0] == "sound"; });
    PlanSound(source, *head, {head + 1, next}, jobs);
    head = next;
  }
}

}  // namespace bake
