#pragma once

#include <array>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace paint_pop {

enum class PaintPop_ColorsController_TypeColored { InOrded, Random, Gradient };

struct PaintPop_ColorsController_Presets {
  std::vector<Color> colors;
};

// The colours of the paint, which go with the slime's skin, and of the scenery, which go with the level.
class PaintPop_ColorsController : public Single<PaintPop_ColorsController> {
 public:
  using TypeColored = PaintPop_ColorsController_TypeColored;

  std::array<MaterialPtr, 2> basic_BlackWhite;
  std::vector<MaterialPtr> basic_Colored;  // every preset has as many colours
  TypeColored typeColored = TypeColored::InOrded;
  Gradient grad;
  MaterialPtr currentRainbowMaterial;
  std::vector<MaterialPtr> rainbowMaterials;
  std::vector<PaintPop_ColorsController_Presets> colorPresets;  // by skin
  PaintPop_ColorsController_Presets curPreset;
  std::vector<Color> colorsEnvironment;
  Color curColorEnvironment;
  std::vector<MaterialPtr> environmentMaterials;
  std::vector<TexturePtr> environmentTextures;
  Handle<Camera> backgroundGradient;  // its sky
  int randomMaterialIndex = 0;        // of the last shot

  void Init(int level, bool isResetLevel);
  void SetRandomTypeColored();
  void SetGradient(const std::vector<Color>& colors);
  void SetRandomRainbowMaterial();
  void ChangeMaterial_Bullet(PaintPop_Bullet& bullet);
  void ChangeMaterial_Part(PaintPop_Part& part) const;
  // Gives an effect the colour of a bullet or a part. Rainbow paint has all colours.
  void ColorDrops(ParticleSystem& drops, const MeshRenderer& painted) const;

 private:
  void InitEnvironment(int level);
  // With the paint that is due for the part in front.
  void Paint(MeshRenderer& renderer) const;
};

}  // namespace paint_pop
