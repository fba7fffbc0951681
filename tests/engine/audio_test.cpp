/*
 * Tests sound at three levels: sources that follow nodes and pauses, clips loaded from assets, and
 * the mixer that turns voices into samples. The source tests run without a device, so they measure
 * playing by simulated frames, 60 to a second. The mixer tests bypass sources and nodes, feeding
 * short waves straight to a Mixer and reading the floats it writes.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.hpp"
#include "engine/assets/files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/time.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The source is a member with an initializer, so it exists by the time this body gives it a
  // one-second clip.
  AudioTest() { source->clip = Clip(1); }

  // With no device, no samples are ever read.
  static AudioClipPtr Clip(int seconds) {
    return std::make_shared<AudioClip>("unread.wav", seconds * AudioClip::kSampleRate);
  }

  Handle<AudioSource> source = Node::Create("speaker")->Add<AudioSource>();
};

TEST_F(AudioTest, PlaysForItsLengthOverItsPitchInUnscaledTime) {
  Time::SetScale(0);
  Audio::SetListenerVolume(0);
  // At double pitch the one-second clip lasts 30 frames: still playing after 29, over after 31.
  // Neither a time scale of 0 nor silence may change that.
  source->pitch = 2;
  source->Play();
  RunFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PausesHoldThePositionAndStopForgetsIt) {
  source->loop = true;
  source->Play();
  // 75 frames are 1.25 s, which in a looping one-second clip is position 0.25.
  RunFrames(75);
  source->Pause();
  RunFrames(20);
  EXPECT_FALSE(source->IsPlaying());

  source->UnPause();
  Audio::SetListenerPaused(true);
  RunFrames(20);
  // A paused listener holds the position but the source still counts as playing, unlike after its
  // own Pause.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Position(), 0.25, 1e-3);

  source->ignoreListenerPause = true;
  RunFrames(15);
  EXPECT_NEAR(source->Position(), 0.5, 1e-3);
  source->Play();
  EXPECT_EQ(source->Position(), 0);

  source->Stop();
  // UnPause resumes only what was paused; after Stop it must start nothing.
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndNeverLoop) {
  source->loop = true;
  source->PlayOneShot(Clip(2));
  source->PlayOneShot(Clip(1));
  // At 110 frames the two-second shot is still heard; had the second shot replaced it, the sound
  // would have ended at 60.
  RunFrames(110);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(20);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, FollowsItsNode) {
  source->Play();
  source->node->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  source->playOnEnable = true;
  source->node->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  // Destroyed while playing; the frames after it must run without the source.
  source->node->Destroy();
  RunFrames(2);
}

TEST_F(AudioTest, MissingAndDamagedClipsGiveNothing) {
  EXPECT_FALSE(LoadAudioClip("Sounds/no_such_sound"));
  EXPECT_EQ(TakeLogged("no_such_sound"), 1);

  const auto packaged = Assets::Root();
  // The sound is read from the packaged root before the root moves to the temporary folder.
  ASSERT_TRUE(WriteFile(folder.Path() / "cut.wav", Assets::Read("Sounds/coin", ".wav")->substr(0, 100)));
  Assets::SetRoot(folder.Path());
  EXPECT_FALSE(LoadAudioClip("cut"));
  EXPECT_EQ(TakeLogged("damaged"), 1);
  Assets::SetRoot(packaged);
}

TEST_F(AudioTest, NoBakedSoundClipsOrClicksWhereItLoops) {
  const auto clips = LoadAudioClips("Sounds");
  ASSERT_FALSE(clips.empty());
  for (const AudioClipPtr& clip : clips) {
    // A copy, because the rotation below reorders the samples.
    std::vector<int16_t> wave = *clip->LoadSamples();
    const auto [low, high] = std::ranges::minmax(wave);
    // Negating `low` happens in int, so -32768 does not overflow.
    EXPECT_LT(std::max<int>(-low, high), 30000) << clip->Name();
    EXPECT_GT(high, 100) << clip->Name();

    // The step from the last sample to the first must not stand out from the steps around it.
    const size_t seam = wave.size() / 2, reach = std::min<size_t>(64, seam - 1);
    // Brings the old last sample to seam - 1 and the old first one to seam, so step(seam) is the
    // jump made on looping.
    std::ranges::rotate(wave, wave.end() - seam);
    const auto step = [&](size_t i) { return std::abs(wave[i] - wave[i - 1]); };
    // Starting at 8 lets a nearly silent stretch have a seam of up to 16.
    int around = 8;
    for (size_t i = 1; i < reach; ++i) around = std::max({around, step(seam - i), step(seam + i)});
    EXPECT_LE(step(seam), 2 * around) << clip->Name();
  }
}

AudioClip::Samples Wave(std::vector<int16_t> samples) {
  return std::make_shared<const std::vector<int16_t>>(std::move(samples));
}

TEST(Mixer, StartsChangesAndStopsWithoutAStep) {
  Mixer mixer;
  std::vector<float> heard(3000);
  // A constant wave at 16384 is a level of 0.5, so a change in the output can come only from the
  // mixer's fades and not from the wave or its pitch.
  const auto voice = mixer.Start(Wave(std::vector<int16_t>(70, 16384)), 0, {.loop = true});
  mixer.Mix(std::span(heard).subspan(0, 1000));
  mixer.Adjust(voice, {.gain = 0.5f, .pitch = 1.3f, .loop = true});
  mixer.Mix(std::span(heard).subspan(1000, 1000));
  mixer.Stop(voice);
  mixer.Mix(std::span(heard).subspan(2000));

  EXPECT_FLOAT_EQ(heard[999], 0.5f);
  EXPECT_FLOAT_EQ(heard[1999], 0.25f);
  EXPECT_EQ(heard[2999], 0);
  float previous = 0;
  // `previous` starts at 0, so the very first sample is held to the limit too; a rise to 0.5 must
  // take at least 250 samples.
  for (const float sample : heard) ASSERT_NEAR(sample, std::exchange(previous, sample), 0.002);
}

TEST(Mixer, PitchResamplesAndAOneShotKeepsItsAttack) {
  Mixer mixer;
  std::vector<float> heard(6);
  mixer.Start(Wave({8192, 16384}), 0, {.pitch = 0.5f});
  mixer.Mix(heard);
  // Half pitch puts a midpoint after each sample: 0.25, 0.375, 0.5, then 0.25 on the way to
  // silence. The first value is at full level, so no fade-in is applied.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.375f, 0.5f, 0.25f, 0, 0}));
}

TEST(Mixer, ACrowdOfSoundsDoesNotClip) {
  Mixer mixer;
  std::vector<float> heard(2000);
  // Unlimited, the sum would be about 92; the waves outlast the buffer, so all 100 still sound at
  // its end.
  for (int i = 0; i < 100; ++i) mixer.Start(Wave(std::vector<int16_t>(4000, 30000)), 0, {});
  mixer.Mix(heard);
  EXPECT_LE(std::ranges::max(heard), 1);
  EXPECT_GT(heard.back(), 0.5f);
}

}  // namespace
}  // namespace engine
