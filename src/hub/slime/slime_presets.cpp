/*
 * Reads, writes and invents slime presets, and tests whether a feel comes to rest. Load and ToJson
 * are two ends of one format, in which a row leaves out values equal to those of a new
 * SlimeSetting. GenerateSettings replaces the presets not listed in ignoreGenerate, and uses the
 * listed ones as models for variations. SettlesAfterDragging stands apart and runs a soft body of
 * its own.
 */
#include "hub/slime/slime_presets.hpp"

#include <fmt/ranges.h>

#include "engine/assets/data.hpp"

namespace hub {
using namespace engine;
namespace {

constexpr float kStiffest = 0.1f;

constexpr std::pair<const char*, float SlimeSetting::*> kNumbers[] = {
    {"refractionLevel", &SlimeSetting::refractionLevel},
    {"velocityDecay", &SlimeSetting::velocityDecay},
    {"stretchFactor", &SlimeSetting::stretchFactor},
    {"physicsSpeed", &SlimeSetting::physicsSpeed},
    {"tightnessFactor", &SlimeSetting::tightnessFactor},
    {"materialStickiness", &SlimeSetting::materialStickiness},
    {"pokeEffect", &SlimeSetting::pokeEffect},
    {"relativeMovementConstraint", &SlimeSetting::relativeMovementConstraint},
    {"fingerPressStrength", &SlimeSetting::fingerPressStrength},
    {"fingerStrength", &SlimeSetting::fingerStrength},
    {"fingerRadius", &SlimeSetting::fingerRadius}};

constexpr std::pair<const char*, bool SlimeSetting::*> kSwitches[] = {
    {"isInitForces", &SlimeSetting::isInitForces},
    {"isFixedDuringSwipe", &SlimeSetting::isFixedDuringSwipe},
    {"isFlipProtection", &SlimeSetting::isFlipProtection}};

// A row names only what differs from a new preset.
SlimeSetting Read(const Data& row) {
  SlimeSetting preset;
  preset.name = row["name"].String();
  // The preset's present value is the fallback, so a missing key leaves the constructor's value in
  // place.
  for (const auto& [name, field] : kNumbers) preset.*field = row[name].Float(preset.*field);
  for (const auto& [name, field] : kSwitches) preset.*field = row[name].Bool(preset.*field);
  row["stretchFactor"].Require(preset.stretchFactor <= kStiffest, "a stiffer slime does not settle");
  return preset;
}

std::string Write(const SlimeSetting& preset) {
  const SlimeSetting plain;
  std::string row = fmt::format(R"({{"name": "{}")", preset.name);
  for (const auto& [name, field] : kNumbers) {
    // Three significant digits are kept, so 0.012345 is written as 0.0123 and reads back as that.
    if (preset.*field != plain.*field) row += fmt::format(R"(, "{}": {:.3g})", name, preset.*field);
  }
  for (const auto& [name, field] : kSwitches) {
    if (preset.*field != plain.*field) row += fmt::format(R"(, "{}": {})", name, preset.*field);
  }
  return row + "}";
}

}  // namespace

// These are the values that Read falls back on and Write leaves out, so changing one also changes
// every stored row that does not name it.
SlimeSetting::SlimeSetting()
    : SlimeFeel{.velocityDecay = 0,
                .stretchFactor = 0,
                .physicsSpeed = 0,
                .tightnessFactor = 0,
                .isFixedDuringSwipe = false,
                .relativeMovementConstraint = 0,
                .fingerPressStrength = 1} {}

SlimeSetting::SlimeSetting(const SlimeSetting& s, std::string name) : SlimeSetting(s) { this->name = std::move(name); }

// Two fingers wander for `seconds`, then the body gets up to 3600 frames, a minute, without
// fingers. It has settled at the first frame in which no point moves as far as kStill.
bool SettlesAfterDragging(const SlimeFeel& feel, float seconds) {
  constexpr float kFrame = 1 / 60.0f;
  constexpr int kPatience = 3600;   // frames
  constexpr float kStill = 0.002f;  // units a frame: a quarter of a pixel
  SoftBody body;
  static_cast<SlimeFeel&>(body) = feel;
  body.Initialize();
  RandomSource random;
  std::array<SlimeFinger, 2> fingers;
  for (int frame = 0; frame * kFrame < seconds; ++frame) {
    for (SlimeFinger& finger : fingers) {
      // Keeping 0.8 of the last move gives smooth strokes instead of jitter. Each finger lifts in
      // about one frame in fifty and goes on from the same place.
      const Vec2 heading = Vec2(finger.current - finger.last) * 0.8f + random.InsideUnitCircle() * 0.7f;
      finger = {finger.current, {glm::clamp(Vec2(finger.current) + heading, -4.5f, 4.5f), 0}, random.Chance(0.02f)};
    }
    body.Step(fingers, kFrame);
  }
  for (int frame = 0; frame < kPatience; ++frame) {
    const std::vector<Vec3> before = body.posNew;
    body.Step({}, kFrame);
    if (std::ranges::equal(before, body.posNew, [](Vec3 a, Vec3 b) { return Distance(a, b) < kStill; })) return true;
  }
  return false;
}

SlimePresets SlimePresets::Load() {
  const Data table = Data::Load("slime/presets");
  const int last = table["slimeSettings"].Size() - 1;
  return {table["slimeSettings"].Map(Read),
          table["ignoreGenerate"].Map([&](const Data& number) { return number.IntIn(0, last); })};
}

std::string SlimePresets::ToJson() const {
  std::vector<std::string> rows;
  std::ranges::transform(slimeSettings, std::back_inserter(rows), Write);
  return fmt::format("{{\n  \"ignoreGenerate\": [{}],\n  \"slimeSettings\": [\n    {}\n  ]\n}}\n",
                     fmt::join(ignoreGenerate, ", "), fmt::join(rows, ",\n    "));
}

void SlimePresets::GenerateSettings(RandomSource& random) {
  for (int i = 0; i < std::ssize(slimeSettings); ++i) {
    if (std::ranges::count(ignoreGenerate, i) > 0) continue;
    // Models come only from the ignored presets, which this loop does not overwrite, so no
    // variation is built on another one.
    const SlimeSetting made =
        random.Chance(0.5f) ? GetSimilarSlime(random.Pick(ignoreGenerate), random) : GetNewRandomizeSlime(random);
    slimeSettings[i] = SlimeSetting(made, slimeSettings[i].name);
  }
}

SlimeSetting SlimePresets::GetSimilarSlime(int from, RandomSource& random) const {
  SlimeSetting s(slimeSettings.at(from), "");
  // One spread serves the whole slime, but each value draws its own factor: with 0.2, a
  // velocityDecay of 0.05 lands between 0.04 and 0.06. A value of 0 stays 0, and the finger
  // settings and switches are copied unchanged.
  const float spread = random.Range(0.1f, 0.3f);
  for (float* value : {&s.velocityDecay, &s.stretchFactor, &s.physicsSpeed, &s.tightnessFactor, &s.materialStickiness,
                       &s.pokeEffect, &s.relativeMovementConstraint}) {
    *value *= 1 + spread * random.Range(-1.0f, 1.0f);
  }
  return s;
}

SlimeSetting SlimePresets::GetNewRandomizeSlime(RandomSource& random) {
  SlimeSetting s;
  s.velocityDecay = random.Range(0.0f, 0.05f);
  s.stretchFactor = random.Range(0.003f, 0.03f);
  s.physicsSpeed = random.Range(0.6f, 1.0f);
  s.tightnessFactor = random.Range(0.8f, 1.1f);
  s.isFixedDuringSwipe = random.Chance(0.5f);
  if (random.Range(0, 3) == 0) {
    // At most one of the two is set, and the other keeps its default.
    float& onRelease = random.Chance(0.5f) ? s.materialStickiness : s.pokeEffect;
    onRelease = random.Range(0.0f, 0.2f);
  }
  s.relativeMovementConstraint = random.Value();
  return s;
}

}  // namespace hub
