#pragma once

#include <optional>
#include <string>
#include <vector>

// A parsed ".sounds" entry. assets/README.md says what each field means.
namespace bake {

// A number that is drawn anew for each note.
struct Range {
  double low = 0, high = 0;
};

// Frequencies that are passed through evenly over a note's length.
using Glide = std::vector<Range>;

enum class Voice { Sine, Triangle, Square, Saw, Bell, Marimba, Pluck, Keys, Pad, Bubble, Noise };

struct Chord {
  std::vector<Glide> pitches;  // None for a rest.
  int heldSteps = 0;
};

struct Layer {
  Voice voice = Voice::Sine;
  std::vector<Chord> tune;
  Range at, length, gain, step, attack;
  std::optional<Range> release;
  int repeat = 1, scatter = 0, bursts = 0;
  double over = 1, fade = 1, climb = 0;
  Glide lowPass, highPass;
  Range q, vibrato, tremolo, wobble, rate, fm, ratio;
};

struct SoundRecipe {
  std::string name;
  double level = 0, loop = 0, reverb = 0, room = 0, echo = 0, feedback = 0;
  double transpose = 0;  // Semitones.
  std::vector<Layer> layers;
};

}  // namespace bake
