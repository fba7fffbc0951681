#pragma once

#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_mesh.hpp"

namespace engine {
class ParticleSystem;
}

namespace RuzEroded::Views {

class PlateRenderer;

// What a break does for the eye: chips fly, and the model's lines run out through the ice that is left.
class BreakEffects : public Component {
 public:
  Handle<IcePiece> plate;
  Handle<PlateRenderer> renderer;
  Handle<Node> spray;  // its particle systems throw their `burst` at each break

  void OnBroken(Bounds box);
  void LateUpdate() override;

 private:
  void TraceNewCores();
  void Trace(const std::vector<Vec2>& path, float boldness = 1);
  void DrawOnWhatIsLeft();

  std::vector<std::vector<HairlinePoint>> traces;
  RandomSource random;  // its own, so that a change of looks changes no game
  size_t coresTraced = 0;
  bool isStale = false;
};

}  // namespace RuzEroded::Views
