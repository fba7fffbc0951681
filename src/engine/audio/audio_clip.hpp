#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A baked sound: mono, 16 bits. Its samples are read when it is first heard.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Samples = std::shared_ptr<const std::vector<int16_t>>;

  AudioClip(std::filesystem::path file, size_t sampleCount);

  // The last word of its resource path: "coin".
  const std::string& Name() const { return name_; }
  // Seconds.
  float Length() const { return static_cast<float>(sampleCount_) / kSampleRate; }
  const Samples& LoadSamples() const;
  // Whether no voice holds its samples.
  bool IsIdle() const { return !samples_ || samples_.use_count() == 1; }

 private:
  std::filesystem::path file_;
  std::string name_;
  size_t sampleCount_;
  mutable Samples samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// "Sounds/coin". One path gives one clip. A missing or damaged one is reported, and gives nothing.
AudioClipPtr LoadAudioClip(std::string_view path);
// Every clip directly in a folder.
std::vector<AudioClipPtr> LoadAudioClips(std::string_view folder);

}  // namespace engine
