// Every sound that the build baked, heard as a player would hear it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bake/files.hpp"

namespace bake {
namespace {

constexpr double kRate = 44100;

struct Sound {
  std::vector<double> wave;
  bool loops = false;

  double Seconds() const { return static_cast<double>(wave.size()) / kRate; }
  double Peak() const {
    double peak = 0;
    for (const double sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  // A loop by its average, a one-shot by its loudest tenth of a second.
  double Loudness() const {
    const size_t window = loops ? wave.size() : std::min(wave.size(), size_t{4410});
    double energy = 0, most = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
      energy += wave[i] * wave[i];
      if (i >= window) energy -= wave[i - window] * wave[i - window];
      most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
  }
};

uint32_t Field(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}

struct Recipe {
  bool loops = false;
  std::string family;  // of the takes of one recipe
};

// Each `sound` line of the recipes, with its takes, by the path of what it bakes without ".wav". Those in "Sounds" go
// by their names alone.
std::map<std::string, Recipe> Recipes() {
  std::map<std::string, Recipe> recipes;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE_ASSETS)) {
    if (entry.path().extension() != ".sounds") continue;
    const fs::path folder = entry.path().parent_path().lexically_relative(SOURCE_ASSETS);
    const std::string prefix = folder == "Sounds" ? "" : folder.generic_string() + "/";
    std::istringstream lines(ReadFile(entry.path()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line.substr(0, line.find(" #")));
      std::string word, name;
      if (!(words >> word) || word != "sound" || !(words >> name)) continue;
      Recipe recipe;
      int takes = 0;
      while (words >> word) {
        recipe.loops |= word.starts_with("loop=");
        if (word.starts_with("takes=")) takes = std::stoi(word.substr(6));
      }
      if (takes == 0) recipes[prefix + name] = recipe;
      for (int i = 0; i < takes; ++i) recipes[prefix + name + "_" + std::to_string(i)] = {recipe.loops, prefix + name};
    }
  }
  return recipes;
}

std::map<std::string, Sound> BakedSounds(const std::map<std::string, Recipe>& recipes) {
  std::map<std::string, Sound> sounds;
  for (const auto& [name, recipe] : recipes) {
    const fs::path folder = name.find('/') == std::string::npos ? "Sounds" : "";
    const std::string bytes = ReadFile(fs::path(BAKED_ASSETS) / folder / (name + ".wav")).value_or("");
    Sound& sound = sounds[name];
    sound.loops = recipe.loops;
    if (bytes.size() < 44) continue;
    if (Field(bytes, 22, 2) != 1 || Field(bytes, 24, 4) != kRate || Field(bytes, 34, 2) != 16) continue;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
      sound.wave.push_back(static_cast<int16_t>(Field(bytes, i, 2)) / 32768.0);
  }
  return sounds;
}

// Sounds that answer the same kind of thing, which should be about as loud as one another.
const struct Kind {
  const char* name;
  std::vector<std::string> sounds;
  double spread;  // decibels between the softest and the loudest
} kKinds[] = {
    {"buttons and windows",
     {"click", "TAP", "tab", "toggle", "OpenWindow", "CloseWindow", "deny", "tick", "wheel_tick", "camera", "blocked"},
     4},
    {"gains", {"coin", "coins", "crystal", "buy", "unlock", "reward", "star_0", "star_1", "star_2", "jackpot"}, 5},
    {"results", {"win", "lose", "glass_full"}, 5},
    {"hits", {"hit", "splat", "bounce", "crack", "shatter", "drop", "pop", "maze_bump", "slime_hit_splat"}, 5},
    {"ice",
     {"ice/thin/crack_0", "ice/crust/crack_0", "ice/glass/crack_0", "ice/thick/crack_0", "ice/freeze/freeze_0"},
     5},
    {"squishes", {"squish_0", "squish_1", "squish_2", "squish_3", "squish_4", "squish_5", "squish_6", "squish_7"}, 3},
};

TEST(BakedSounds, AreCleanEvenAndNoLongerThanTheyNeedBe) {
  const auto recipes = Recipes();
  const auto sounds = BakedSounds(recipes);
  ASSERT_GT(sounds.size(), 150u);
  std::map<std::string, std::vector<double>> takes;  // NAME_0, NAME_1... by NAME
  for (const auto& [name, sound] : sounds) {
    SCOPED_TRACE(name);
    ASSERT_GT(sound.wave.size(), 441u) << "is not baked as mono 16-bit at 44.1 kHz";
    const auto& wave = sound.wave;
    const double peak = sound.Peak();
    EXPECT_LT(20 * std::log10(peak), -1) << "leaves no headroom";
    EXPECT_GT(20 * std::log10(peak), -30) << "is hardly there";
    double sum = 0;
    for (const double sample : wave) sum += sample;
    EXPECT_LT(std::abs(sum / static_cast<double>(wave.size())), 0.002) << "has a DC offset";

    // Where it starts and ends, or where a loop joins itself, the wave must not jump.
    const auto step = [&](size_t i) {
      return std::abs(wave[i % wave.size()] - wave[(i + wave.size() - 1) % wave.size()]);
    };
    if (sound.loops) {
      double around = 0.002;
      for (size_t i = 1; i < 64; ++i) around = std::max({around, step(i), step(wave.size() - i)});
      EXPECT_LE(step(0), 2 * around) << "clicks where it loops";
      EXPECT_GE(sound.Seconds(), 0.5);
      EXPECT_LE(sound.Seconds(), 30);
    } else {
      EXPECT_LT(std::abs(wave.front()), 0.01) << "clicks as it starts";
      EXPECT_LT(std::abs(wave.back()), 0.01) << "clicks as it ends";
      EXPECT_LE(sound.Seconds(), 6);
      // It answers a touch at once, and stops when it can no longer be heard.
      const auto heard = [&](double sample) { return std::abs(sample) > peak / 100; };
      EXPECT_LT(static_cast<double>(std::ranges::find_if(wave, heard) - wave.begin()) / kRate, 0.02);
      const auto last =
          std::find_if(wave.rbegin(), wave.rend(), [&](double sample) { return std::abs(sample) > peak / 1000; });
      EXPECT_LT(static_cast<double>(last - wave.rbegin()) / kRate, 0.05) << "has a silent tail";
    }
    EXPECT_GT(sound.Loudness(), -36);
    EXPECT_LT(sound.Loudness(), sound.loops ? -20 : -14);
    if (const std::string& family = recipes.at(name).family; !family.empty()) takes[family].push_back(sound.Loudness());
  }

  for (const Kind& kind : kKinds) {
    std::vector<double> loudness;
    for (const std::string& name : kind.sounds) {
      ASSERT_TRUE(sounds.contains(name)) << name << " of " << kind.name << " is not baked";
      loudness.push_back(sounds.at(name).Loudness());
    }
    const auto [softest, loudest] = std::ranges::minmax(loudness);
    EXPECT_LE(loudest - softest, kind.spread) << kind.name;
  }
  for (const auto& [family, loudness] : takes) {
    const auto [softest, loudest] = std::ranges::minmax(loudness);
    EXPECT_LE(loudest - softest, 2) << "the takes of " << family;
  }

  // Music is a bed under everything else: well below the slime's own voice and below the softest button.
  for (const std::string music : {"music_calm", "music_play"}) {
    SCOPED_TRACE(music);
    ASSERT_TRUE(sounds.contains(music));
    EXPECT_LE(sounds.at(music).Loudness(), sounds.at("squish_0").Loudness() - 6);
    EXPECT_LE(sounds.at(music).Loudness(), sounds.at("tab").Loudness() - 6);
  }
}

}  // namespace
}  // namespace bake
