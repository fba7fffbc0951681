/*
 * Opens the sound output through SDL, whose own thread then calls Fill for each buffer and so
 * draws samples from the Mixer. OpenDevice keeps the Device only if it really opened, and until
 * then DeviceMixer gives null.
 */
#include <SDL.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr Uint16 kBufferSamples = 1024;  // 23 ms: quick enough for a tap, and safe beside a software renderer

class Device {
 public:
  Mixer mixer;

  Device() {
    if (!hasDriver_) return;
    // SDL converts this to whatever the hardware takes.
    const SDL_AudioSpec wanted{.freq = AudioClip::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = &Fill,
                               .userdata = &mixer};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused, and the callback runs from here on.
    if (id_) SDL_PauseAudioDevice(id_, 0);
  }

  ~Device() {
    // Closing ends the callbacks, so it has to come before the mixer is destroyed with the other
    // members.
    if (id_) SDL_CloseAudioDevice(id_);
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return id_ != 0; }

 private:
  static void Fill(void* target, Uint8* bytes, int count) {
    // SDL counts bytes: 4096 of them are 1024 floats.
    static_cast<Mixer*>(target)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
  }

  // Initialised before the constructor's body, which depends on it.
  bool hasDriver_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_AudioDeviceID id_ = 0;
};

std::unique_ptr<Device> device;

}  // namespace

Mixer* DeviceMixer() { return device ? &device->mixer : nullptr; }

bool Audio::OpenDevice() {
  if (device) return true;
  auto opened = std::make_unique<Device>();
  if (!opened->IsOpen()) {
    Log::Warning("No sound: {}", SDL_GetError());
    return false;
  }
  device = std::move(opened);
  return true;
}

void Audio::CloseDevice() {
  // A voice id means something only to the mixer that gave it, so the playbacks drop theirs before
  // that mixer goes.
  if (auto* sounds = System::Existing<AudioSystem>()) sounds->SilenceAll();
  device.reset();
}

}  // namespace engine
