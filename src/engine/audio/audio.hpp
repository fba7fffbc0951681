#pragma once

// The listener and the output device.
namespace engine::Audio {

// Scales every sound: 0..1.
float ListenerVolume();
void SetListenerVolume(float volume);

// Holds every source where it is, except those with `ignoreListenerPause`. They still count as playing.
void SetListenerPaused(bool isPaused);

// For the host. Without a device the game is silent and otherwise behaves the same.
bool OpenDevice();
void CloseDevice();

}  // namespace engine::Audio
