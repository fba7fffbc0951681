// Materials of shaders/ice.glsl. Their "_Color" is what fades: a plate's from clear black, a piece's to clear white.
#pragma once

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace engine {
class Data;
}

namespace RuzEroded::Views {

// See assets/ice/looks.json.
MaterialPtr ReadIceMaterial(const Data& row);

// The colour that it was read with, wherever a fade has left it since.
Color AuthoredColor(const Material& material);
// For ice that has finished freezing.
MaterialPtr CopyAsAuthored(const Material& material);
// Hides as much of a plate as the next one has frozen over, 0..1.
void SetCoveredShare(Material& material, float share);
// Whether it is of a plate that is coming or going.
bool IsFreezing(const Material& material);

// For the parts of a plate that has frozen: its edges, which show no frost; its top, from a picture as large as the
// target; and the depth of that top alone.
MaterialPtr CopyForEdges(const Material& material);
MaterialPtr FrozenTopMaterial(TexturePtr picture);
MaterialPtr MaskMaterial();

}  // namespace RuzEroded::Views
