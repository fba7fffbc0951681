#pragma once

namespace engine {

enum class ForceMode {
  Force,    // acts through the next fixed step only: the velocity changes by force * step / mass
  Impulse,  // changes the velocity at once, by impulse / mass
};

}  // namespace engine
