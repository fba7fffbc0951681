#pragma once

namespace engine {

// Masks: one material writes a number where it draws, others draw only where it is, or is not.
struct Stencil {
  enum class Mode {
    Off,
    Write,
    Inside,
    Outside,
    Once,  // draws where its number is not yet, and writes it: each pixel takes a blend once
  };
  Mode mode = Mode::Off;
  int reference = 1;  // 1..255
};

}  // namespace engine
