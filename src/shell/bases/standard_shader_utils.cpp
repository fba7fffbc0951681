/*
 * Looks up one row by mode and writes it to the material twice: as engine state, and as the floats
 * and keywords its shader reads.
 */
#include "shell/bases/standard_shader_utils.hpp"

#include "engine/render/material.hpp"

namespace shell::StandardShaderUtils {

using namespace engine;

void ChangeRenderMode(Material& material, BlendMode mode) {
  enum Factor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };
  constexpr int kCutoutQueue = 2450;
  // The mode's number is the index, so the rows must keep the order of BlendMode.
  constexpr struct {
    Blend blend;
    Factor source, destination;
    int queue;
  } kModes[] = {
      {Blend::Opaque, One, Zero, Material::kOpaqueQueue},
      {Blend::Opaque, One, Zero, kCutoutQueue},
      {Blend::Alpha, SourceAlpha, OneMinusSourceAlpha, Material::kTransparentQueue},
      {Blend::Premultiplied, One, OneMinusSourceAlpha, Material::kTransparentQueue},
  };

  const auto& row = kModes[static_cast<int>(mode)];
  material.SetBlend(row.blend);
  material.queue = row.queue;
  material.SetFloat("_SrcBlend", row.source);
  material.SetFloat("_DstBlend", row.destination);
  // Read after SetBlend, so that any change it makes to the depth flag is passed on.
  material.SetFloat("_ZWrite", material.depthWrite);
  // Every keyword is set on each call, so none is left over from an earlier mode; Opaque clears
  // all three.
  material.SetKeyword("_ALPHATEST_ON", mode == BlendMode::Cutout);
  material.SetKeyword("_ALPHABLEND_ON", mode == BlendMode::Fade);
  material.SetKeyword("_ALPHAPREMULTIPLY_ON", mode == BlendMode::Transparent);
}

}  // namespace shell::StandardShaderUtils
