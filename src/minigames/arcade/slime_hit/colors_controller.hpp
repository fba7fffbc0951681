#pragma once

#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/slime_hit/fwd.hpp"

namespace slime_hit {

struct SlimeHit_ColorsController_ColorSettings {
  Color color1;  // of the slime
  Color color2;  // of the balls, which seeps in from its rim
  Color bgGradTop, bgGradBottom;
};

// A level's colours, and the fill of the slime in the middle. The gradient runs from its centre to its rim.
class SlimeHit_ColorsController : public Single<SlimeHit_ColorsController> {
 public:
  Gradient slimeGrad;
  TexturePtr gradTex;
  SlimeHit_ColorsController_ColorSettings currentSettings;
  std::vector<SlimeHit_ColorsController_ColorSettings> presets;
  Handle<Camera> backgroundGradientUI;  // its sky
  float debugValue = 0;
  std::vector<Color> colorsForBoss;  // by attempt
  std::vector<Color> bossHittedList;

  // Chooses the colours; Init shows them, once the level is built. `num` counts from 0.
  void PreInit(int num);
  void Init(int num);

  // `value` is the share of the balls that is left.
  void UpdateGradient(float value);
  void UpdateGradient_debugValue() { UpdateGradient(debugValue); }
  // A boss is white, and takes a stripe from each ball.
  void InitBoss();
  void BossHited(Color color);
  void BossUpdateGradient();
  void UpdateOther();
  void ChangeGradientTexture();
};

}  // namespace slime_hit
