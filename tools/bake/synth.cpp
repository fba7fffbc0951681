#include "synth.hpp"

#include <stdexcept>

#include "dice.hpp"
#include "oscillator.hpp"

namespace bake {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr size_t kRetuneSamples = 8;
constexpr double kShortestRamp = 0.0003;
constexpr double kDecayExponent = 5;
constexpr double kBurstWidth = 0.4;  // Of the time between two bursts.
constexpr double kLatestEnd = 300;

double Draw(Range range, Dice& dice) { return dice.Between(range.low, range.high); }

// A glide whose ranges have been drawn. It moves evenly in octaves, as the ear expects.
class Curve {
 public:
  Curve(const Glide& glide, Dice& dice) {
    for (const Range point : glide) octaves_.push_back(dice.Between(std::log2(point.low), std::log2(point.high)));
  }

  explicit operator bool() const { return !octaves_.empty(); }

  double Hertz(double progress) const {
    const double place = progress * static_cast<double>(octaves_.size() - 1);
    const size_t from = static_cast<size_t>(place), to = std::min(from + 1, octaves_.size() - 1);
    return std::exp2(std::lerp(octaves_[from], octaves_[to], place - std::floor(place)));
  }

 private:
  std::vector<double> octaves_;
};

// A smooth random walk in -1..1 that turns once in each unit of `time`.
double Wander(uint64_t seed, double time) {
  const auto knot = [&](uint64_t index) { return Dice(seed + index).Between(-1, 1); };
  const double t = time - std::floor(time);
  const auto index = static_cast<uint64_t>(time);
  return std::lerp(knot(index), knot(index + 1), t * t * (3 - 2 * t));
}

struct Envelope {
  double length, attack;
  std::optional<double> release;

  // The ramps keep the power even, so a note that overlaps its own start in a loop makes a steady bed.
  double At(double time) const {
    const auto ramp = [](double elapsed, double span) {
      span = std::max(span, kShortestRamp);
      return elapsed < span ? std::sin(kQuarterTurn * elapsed / span) : 1.0;
    };
    const double rise = ramp(time, attack);
    if (release) return rise * ramp(length - time, *release);
    const double decayed = std::max(time - attack, 0.0) / std::max(length - attack, kShortestRamp);
    return rise * std::exp(-kDecayExponent * decayed) * ramp(length - time, length / 5);
  }
};

struct Note {
  double start, heldSeconds, gain, semitones;
};

void PlayNote(const Layer& layer, const Glide& glide, const Note& note, Dice& dice, Signal& mix) {
  Envelope envelope{Draw(layer.length, dice) + note.heldSeconds, Draw(layer.attack, dice), {}};
  if (layer.release) envelope.release = Draw(*layer.release, dice);
  const Curve pitch(glide, dice), lowCut(layer.lowPass, dice), highCut(layer.highPass, dice);
  const double gain = note.gain * Draw(layer.gain, dice), q = Draw(layer.q, dice), rate = Draw(layer.rate, dice);
  const double vibrato = Draw(layer.vibrato, dice), tremolo = Draw(layer.tremolo, dice);
  const double wobble = Draw(layer.wobble, dice);
  const auto seed = static_cast<uint64_t>(dice.Between(0, 1e15));
  Oscillator oscillator(layer.voice, {q, Draw(layer.fm, dice), Draw(layer.ratio, dice)}, seed);
  // On noise, q is the width of the band; a second resonance would whistle.
  const double resonance = layer.voice == Voice::Noise ? 0.707 : q;
  Filter lowPass, highPass;

  if (note.start + envelope.length > kLatestEnd) throw std::runtime_error("the sound is minutes long");
  const size_t first = Samples(note.start), count = Samples(envelope.length);
  if (mix.size() < first + count) mix.resize(first + count);
  double wavering = 1;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    if (i % kRetuneSamples == 0) {
      const double progress = time / envelope.length, swing = std::sin(4 * kQuarterTurn * rate * time);
      const double semitones = note.semitones + vibrato * swing + 6 * wobble * Wander(seed, rate * time);
      oscillator.Tune(pitch.Hertz(progress) * std::exp2(semitones / 12), progress);
      wavering = (1 - tremolo * (1 - swing) / 2) * std::exp(wobble * (2 * Wander(~seed, rate * time) - 1));
      if (lowCut) lowPass.Tune(lowCut.Hertz(progress), resonance);
      if (highCut) highPass.Tune(highCut.Hertz(progress), resonance);
    }
    double sample = oscillator.Next();
    if (lowCut) sample = lowPass.Run(sample).low;
    if (highCut) sample = highPass.Run(sample).high;
    mix[first + i] += sample * gain * wavering * envelope.At(time);
  }
}

// Returns the time at which the tune is over.
double PlayTune(const Layer& layer, Note note, Dice& dice, Signal& mix) {
  for (const Chord& chord : layer.tune) {
    const double step = Draw(layer.step, dice);
    note.heldSeconds = step * chord.heldSteps;
    for (const Glide& pitch : chord.pitches) PlayNote(layer, pitch, note, dice, mix);
    note.start += step + note.heldSeconds;
  }
  return note.start;
}

// Where in 0..1 each scattered play falls.
std::vector<double> Scatter(const Layer& layer, Dice& dice) {
  std::vector<double> bursts, places;
  for (int i = 0; i < layer.bursts; ++i) bursts.push_back(i + dice.Between(0, 1 - kBurstWidth));
  for (size_t i = 0; i < static_cast<size_t>(layer.scatter); ++i) {
    const double place = dice.Between(0, 1);
    // Squared, so that a burst starts thick and trails off.
    places.push_back(bursts.empty() ? place : (bursts[i % bursts.size()] + kBurstWidth * place * place) / layer.bursts);
  }
  // A sound answers a touch, so it must not begin with a random silence.
  const double earliest = *std::ranges::min_element(places);
  for (double& place : places) place -= earliest;
  return places;
}

void PlayLayer(const Layer& layer, double transpose, Dice& dice, Signal& mix) {
  for (const double place : layer.scatter ? Scatter(layer, dice) : std::vector{0.0}) {
    double start = Draw(layer.at, dice) + place * layer.over;
    for (int round = 0; round < layer.repeat; ++round) {
      const double progress = layer.scatter ? place : round / std::max(layer.repeat - 1.0, 1.0);
      const Note note{start, 0, std::lerp(1.0, layer.fade, progress), transpose + layer.climb * progress};
      start = PlayTune(layer, note, dice, mix);
    }
  }
}

}  // namespace

Signal Synthesise(const SoundRecipe& recipe) {
  Signal mix;
  uint64_t seed = Hash(recipe.name);
  for (const Layer& layer : recipe.layers) {
    // Dice of its own, so that tuning one layer leaves the others as they were.
    Dice dice(++seed);
    PlayLayer(layer, recipe.transpose, dice, mix);
  }
  return mix;
}

}  // namespace bake
