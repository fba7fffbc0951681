#pragma once

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "hub/slime/soft_body.hpp"

namespace hub {

// A named feel.
struct SlimeSetting : SlimeFeel {
  std::string name;
  bool isInitForces = true;  // the slime wobbles when it is chosen

  SlimeSetting();
  SlimeSetting(const SlimeSetting& s, std::string name);
};

// Drags two fingers wildly over such a slime, lets go, and answers whether it stays finite and comes to rest.
bool SettlesAfterDragging(const SlimeFeel& feel, float seconds);

// The numbered presets of assets/slime/presets.json. Cells and saved slimes refer to them by number.
struct SlimePresets {
  std::vector<SlimeSetting> slimeSettings;
  std::vector<int> ignoreGenerate;  // the hand-tuned ones

  static SlimePresets Load();
  std::string ToJson() const;

  // Replaces every preset that is not hand-tuned by a variation on one that is, or by a random one.
  void GenerateSettings(engine::RandomSource& random);
  SlimeSetting GetSimilarSlime(int from, engine::RandomSource& random) const;
  static SlimeSetting GetNewRandomizeSlime(engine::RandomSource& random);
};

}  // namespace hub
