/*
 * Checks that a piece's sounds play only for listed names and only while a level is being played,
 * with a buzz alongside, and that one sound is not repeated within a moment. The hooks and buffers
 * involved are static, so each test sets them up and the first also clears its hook.
 */
#include "minigames/match3/content_sound.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "platform/vibrator.hpp"

namespace match3 {
namespace {

// Records each single shot as its length and strength instead of driving a motor, and reports that
// both a motor and amplitude control are there.
struct CountingVibrator : platform::Vibrator {
  std::vector<std::pair<int64_t, int>> shots;
  bool HasVibrator() const override { return true; }
  bool HasAmplitudeControl() const override { return true; }
  void VibrateOneShot(int64_t milliseconds, int amplitude) override { shots.emplace_back(milliseconds, amplitude); }
  void VibratePattern(const std::vector<int64_t>&, const std::vector<int>&, int) override {}
  void CancelVibration() override {}
};

TEST(ContentSound, SoundsListedNamesOnlyInPlayAndBuzzesForTheirLength) {
  const CountingVibrator& motor = platform::Vibrator::Replace<CountingVibrator>();
  // Declared before the sound, which is given a pointer to it.
  const ContentVibration vibration({{.name = "Explosion", .duration = 40}, {.name = "Swap", .duration = 0}});
  const ContentSound sound({{"Explosion", "Explosion"}, {"Swap", "SwapBegin"}}, true, &vibration);
  bool isPlaying = false;
  // The static hook refers to a local variable, so it is cleared below before the test ends.
  ContentSound::isSessionPlaying = [&] { return isPlaying; };
  EXPECT_FALSE(sound.Play("Explosion")) << "on the map, or once the level has ended";
  EXPECT_TRUE(motor.shots.empty());
  isPlaying = true;
  EXPECT_TRUE(sound.Play("Explosion"));
  EXPECT_TRUE(sound.Play("Swap"));
  EXPECT_FALSE(sound.Play("Nothing of the kind"));
  vibration.Shot("Nothing of the kind");
  // One shot for three requests: Swap has length 0 and the unknown name has no entry.
  EXPECT_EQ(motor.shots, (std::vector<std::pair<int64_t, int>>{{40, 75}})) << "a length of 0 does not buzz";
  ContentSound::isSessionPlaying = nullptr;
  EXPECT_TRUE(ContentSound(std::vector<ContentSound::Sound>{{"Swap", "SwapBegin"}}).Play("Swap"))
      << "a sound for everywhere";
}

// However many pieces ask for a sound at once, it sounds once; 0.02 s of real time later it may sound again.
TEST(AudioAssistant, ASoundAskedForTwiceAtOnceSoundsOnce) {
  engine::Time::Loop::Reset();
  AudioAssistant::mixBuffer.clear();  // whatever earlier scenes played
  engine::Time::Loop::BeginFrame(1.0 / 60);
  EXPECT_TRUE(AudioAssistant::Shot("Explosion"));
  EXPECT_FALSE(AudioAssistant::Shot("Explosion"));
  EXPECT_TRUE(AudioAssistant::Shot("Beam")) << "another sound";
  engine::Time::Loop::BeginFrame(0.01);
  EXPECT_FALSE(AudioAssistant::Shot("Explosion"));
  // 0.025 s after the first shot. The request refused at 0.01 s did not restart the wait, or only
  // 0.015 s would have passed.
  engine::Time::Loop::BeginFrame(0.015);
  EXPECT_TRUE(AudioAssistant::Shot("Explosion"));
}

}  // namespace
}  // namespace match3
