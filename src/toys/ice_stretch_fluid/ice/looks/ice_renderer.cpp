/*
 * Dresses a slab again only when its mesh pointer changes, and hands out the same dressed mesh
 * until then.
 */
#include "toys/ice_stretch_fluid/ice/looks/ice_renderer.hpp"

#include "toys/ice_stretch_fluid/ice/looks/ice_mesh.hpp"

namespace RuzEroded::Views {

MeshPtr IceRenderer::PosedMesh() {
  if (!mesh) return nullptr;
  if (!*dressed) *dressed = std::make_shared<Mesh>();
  if (std::exchange(*source, mesh) != mesh) DressSlab(*mesh, isLoose, **dressed);
  return *dressed;
}

}  // namespace RuzEroded::Views
