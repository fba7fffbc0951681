/*
 * Loads WAV sounds in two steps. LoadAudioClip checks the header alone and makes a clip that knows
 * its file and length; LoadSamples reads the samples when they are first wanted and keeps them. A
 * map holds one clip for each file, until a release finds that nothing else uses it.
 */
#include "engine/audio/audio_clip.hpp"

#include <bit>
#include <fstream>
#include <map>

#include "engine/assets/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

// Laid over the first 44 bytes of the file. Each field falls on its natural alignment, so there is
// no padding. The samples must follow directly: a file with another chunk before "data" is
// refused.
struct WavHeader {
  char riff[4];
  uint32_t riffBytes;
  char waveAndFormat[8];
  uint32_t formatBytes;
  uint16_t encoding, channels;
  uint32_t sampleRate, bytesPerSecond;
  uint16_t bytesPerFrame, bitsPerSample;
  char data[4];
  uint32_t dataBytes;

  bool IsAsBaked() const {
    // The lengths are given because these arrays have no terminating zero. At least 2 bytes of
    // data means at least one sample, so a clip's length, by which looping divides, is not zero.
    return std::string_view(waveAndFormat, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" && encoding == 1 &&
           channels == 1 && bitsPerSample == 16 && sampleRate == AudioClip::kSampleRate && dataBytes >= 2;
  }
};

AudioClipPtr Open(const std::filesystem::path& file) {
  WavHeader header{};
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsAsBaked() ||
      std::filesystem::file_size(file) < sizeof header + header.dataBytes) {
    Log::Fault("The sound {} is damaged", file.string());
    return nullptr;
  }
  // One second is 88200 bytes, which makes 44100 samples.
  return std::make_shared<AudioClip>(file, header.dataBytes / sizeof(int16_t));
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file, size_t sampleCount)
    : file_(std::move(file)), name_(file_.stem()), sampleCount_(sampleCount) {}

const AudioClip::Samples& AudioClip::LoadSamples() const {
  if (samples_) return samples_;
  std::vector<int16_t> samples(sampleCount_);
  std::ifstream stream(file_, std::ios::binary);
  stream.seekg(sizeof(WavHeader));
  // After a failed read the samples that did not arrive stay zero. They are kept all the same, so
  // the clip runs its full length in silence and is not read again.
  if (!stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(int16_t)))
    Log::Error("The sound {} cannot be read", file_.string());
  samples_ = std::make_shared<const std::vector<int16_t>>(std::move(samples));
  return samples_;
}

AudioClipPtr LoadAudioClip(std::string_view path) {
  // Kept while anything holds the clip or plays its samples, so that the mixer's thread never frees samples.
  static std::map<std::filesystem::path, AudioClipPtr> clips;
  // A static is initialised once, so the callback is registered at the first call only.
  static const bool isCache = (Assets::AddCache([] {
                                 std::erase_if(clips, [](const auto& entry) {
                                   const AudioClipPtr& clip = entry.second;
                                   // A voice holds the samples and not the clip, so both counts
                                   // matter. A null entry has the count 0, and the test ends
                                   // before it is dereferenced.
                                   return clip.use_count() == 1 && clip->IsIdle();
                                 });
                               }),
                               true);
  (void)isCache;
  const auto file = Assets::Find(path, {".wav"});
  if (!file) {
    Assets::ReportMissing("sound", path);
    return nullptr;
  }
  AudioClipPtr& clip = clips[*file];
  // A damaged file leaves a null entry, so the next call opens it, and reports it, again.
  if (!clip) clip = Open(*file);
  return clip;
}

std::vector<AudioClipPtr> LoadAudioClips(std::string_view folder) {
  std::vector<AudioClipPtr> clips;
  for (const std::string& name : Assets::List(folder, ".wav"))
    if (auto clip = LoadAudioClip(fmt::format("{}/{}", folder, name))) clips.push_back(std::move(clip));
  return clips;
}

}  // namespace engine
