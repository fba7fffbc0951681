/*
 * Checks the sound services: a stored mute applies at start-up, one-shots overlap while loops keep
 * running, and a set of sources is played by its first free member or by one alone.
 */
#include "shell/sound/sound_player.hpp"

#include "engine/audio/audio.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell_test.hpp"

namespace shell {
namespace {

TEST_F(ShellTest, AMutedGameIsSilentBeforeAnyMenuOpens) {
  Store::SetInt("SoundVolumeController_isOn", 2);
  StartUp();
  EXPECT_EQ(Audio::ListenerVolume(), 0);
}

TEST_F(ShellTest, OneShotsOverlapAndLoopsAreNotRestarted) {
  StartUp();
  const auto player = SoundPlayer::Instance;
  const AudioClipPtr first = LoadAudioClip("Sounds/squish_0"), second = LoadAudioClip("Sounds/squish_1");
  for (const char* name : {"TAP", "TAP", "unknown"}) player->PlaySound(name);
  for (const char* postfix : {"", "pour"}) {
    player->PlayLoopSound(first, 0, postfix);
    player->PlayLoopSound(second, 0, postfix);
  }
  // Two TAPs and the pour loop make three nodes; the unknown name makes none, and asking for
  // second leaves first on loopSoundSource.
  EXPECT_EQ(player->node->ChildCount(), 3);
  EXPECT_EQ(player->loopSoundSource->clip, first);

  player->StopLoopSound("pour");
  player->StopLoopSound();
  player->PlayLoopSound(second, 2, "ignored");
  // The wait is counted in frames of 1/60 s, so 0.05 allows three of them either way.
  EXPECT_NEAR(SecondsUntil([&] { return player->loopSoundSource->IsPlaying(); }), 2, 0.05);
  EXPECT_EQ(player->node->ChildCount(), 0);
}

TEST_F(ShellTest, ASetOfSourcesPlaysTheFirstFreeOneOrOneAlone) {
  using SoundsController_Zr::SoundsController;
  SoundsController::Sources sources;
  for (int i = 0; i < 3; ++i) {
    sources.push_back(Node::Create("source")->Add<AudioSource>());
    sources.back()->clip = LoadAudioClip("Sounds/squish_0");
  }
  const auto playing = [&] { return std::ranges::count_if(sources, [](auto source) { return source->IsPlaying(); }); };
  SoundsController::PlayAnyFree(sources);
  // Source 0 is still busy, so this call takes source 1 and moves it to the point.
  SoundsController::PlayAnyFree(sources, {1, 2, 3});
  EXPECT_EQ(playing(), 2);
  EXPECT_EQ(sources[1]->node->Position(), Vec3(1, 2, 3));
  SoundsController::PlayRandom(sources, true);
  EXPECT_EQ(playing(), 1);
}

}  // namespace
}  // namespace shell
