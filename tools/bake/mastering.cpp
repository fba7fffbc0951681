#include "mastering.hpp"

#include <cstdint>
#include <stdexcept>

namespace bake {
namespace {

// Decibels below full scale. A one-shot is judged by its loudest moment and a loop by its average.
constexpr double kOneShotLoudness = -18, kLoopLoudness = -24;
constexpr double kMomentSeconds = 0.1;
// Peaks above the knee are rounded off towards the ceiling. A very spiky sound stays quiet rather than be crushed.
constexpr double kKnee = 0.45, kCeiling = 0.85, kHighestRawPeak = 1.1;
constexpr double kInaudible = 0.001;  // 60 dB down.

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const Signal& signal) {
  double peak = 0;
  for (const double sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

// What comes out of a delay line that feeds itself, losing some treble on each round.
Signal Repeats(const Signal& input, size_t delay, double feedback) {
  constexpr double kBrightness = 0.6;
  Signal output(input.size());
  double dulled = 0;
  for (size_t i = delay; i < input.size(); ++i) {
    dulled += kBrightness * (input[i - delay] + output[i - delay] - dulled);
    output[i] = feedback * dulled;
  }
  return output;
}

void Add(Signal& target, const Signal& source, double gain) {
  for (size_t i = 0; i < source.size(); ++i) target[i] += gain * source[i];
}

void AddEcho(Signal& signal, double seconds, double feedback) {
  signal.resize(signal.size() + Samples(seconds * std::log(kInaudible) / std::log(feedback)));
  Add(signal, Repeats(signal, Samples(seconds), feedback), 1);
}

// Parallel echoes of unrelated lengths, smeared by all-pass filters.
void AddReverb(Signal& signal, double amount, double seconds) {
  signal.resize(signal.size() + Samples(seconds));
  Signal wet(signal.size());
  for (const size_t delay : {1009, 1153, 1297, 1429, 1583, 1723, 1871, 2027})
    Add(wet, Repeats(signal, delay, std::pow(kInaudible, static_cast<double>(delay) / kSampleRate / seconds)), 0.25);
  for (const size_t delay : {557, 379, 241, 107}) {
    constexpr double kSmear = 0.6;
    Signal line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      const double delayed = line[i % delay];
      line[i % delay] = wet[i] + kSmear * delayed;
      wet[i] = delayed - kSmear * line[i % delay];
    }
  }
  Add(signal, wet, amount);
}

Signal HighPassed(Signal signal, double hertz) {
  constexpr double kRingSeconds = 0.1;
  signal.resize(signal.size() + Samples(kRingSeconds));
  Filter filter(hertz);
  for (double& sample : signal) sample = filter.Run(sample).high;
  return signal;
}

// What would be heard if the signal were started again every `length` samples, for ever.
Signal Wrapped(const Signal& signal, size_t length) {
  Signal loop(length);
  for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
  return loop;
}

void TrimTail(Signal& signal) {
  const double floor = 2 * kInaudible * Peak(signal);
  while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
  const size_t fade = std::min(Samples(0.005), signal.size() / 4);
  for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

// The greatest RMS over any `window` samples, with the bass discounted as the ear discounts it.
double Loudness(const Signal& signal, size_t window) {
  const Signal heard = HighPassed(signal, 120);
  double energy = 0, most = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

double Limit(double sample) {
  const double excess = std::abs(sample) - kKnee, headroom = kCeiling - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + headroom * std::tanh(excess / headroom), sample);
}

}  // namespace

Signal Master(Signal signal, const SoundRecipe& recipe) {
  if (Peak(signal) == 0) throw std::runtime_error("the sound is silent");
  if (recipe.echo > 0) AddEcho(signal, recipe.echo, recipe.feedback);
  if (recipe.reverb > 0) AddReverb(signal, recipe.reverb, recipe.room);
  signal = HighPassed(std::move(signal), 25);

  const bool loops = recipe.loop > 0;
  if (loops)
    signal = Wrapped(signal, Samples(recipe.loop));
  else
    TrimTail(signal);

  const double wanted = Amplitude(recipe.level + (loops ? kLoopLoudness : kOneShotLoudness));
  const double loudness = Loudness(signal, loops ? signal.size() : Samples(kMomentSeconds));
  const double gain = std::min(wanted / loudness, kHighestRawPeak / Peak(signal));
  for (double& sample : signal) sample = Limit(sample * gain);
  return signal;
}

std::string EncodeWav(const Signal& signal) {
  std::string wav;
  const auto put = [&wav](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
  };
  const size_t dataBytes = 2 * signal.size();
  wav += "RIFF";
  put(36 + dataBytes, 4);
  wav += "WAVEfmt ";
  put(16, 4);  // Bytes of format that follow.
  put(1, 2);   // PCM.
  put(1, 2);   // Channels.
  put(kSampleRate, 4);
  put(2 * kSampleRate, 4);  // Bytes a second.
  put(2, 2);                // Bytes a frame.
  put(16, 2);               // Bits a sample.
  wav += "data";
  put(dataBytes, 4);
  for (const double sample : signal) put(static_cast<uint16_t>(std::lround(sample * INT16_MAX)), 2);
  return wav;
}

}  // namespace bake
