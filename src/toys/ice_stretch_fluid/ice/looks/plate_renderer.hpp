#pragma once

#include "toys/ice_stretch_fluid/ice/looks/ice_renderer.hpp"

namespace engine {
struct View;
}

namespace RuzEroded::Views {

// Draws a plate. Ice over slime is two screens' worth of pixels, so once a plate has frozen it takes one picture of its
// top with the slime that shows through it, and draws that from then on: the slime is drawn only in the holes.
// The camera must stand still.
class PlateRenderer : public IceRenderer {
 public:
  Handle<Node> slime;
  int firstUnfrozenOrder = 0;  // what lies in the slime from this sorting order up is left out of the picture
  MeshPtr hairlines;

  void Draw(Batcher& batcher) override;
  // Hides what the picture stands in for.
  void DrawMask(Batcher& batcher);

 private:
  struct Frozen {
    RenderTexturePtr picture;
    MaterialPtr top, mask, edges;
  };

  // Null while the plate comes or goes.
  const Frozen* FrozenFor(const View& view);
  RenderTexturePtr Photograph(const View& view);

  Transient<Frozen> frozen;
};

// Sort it before the slime.
class PlateMask : public Drawable {
 public:
  Handle<PlateRenderer> plate;

  void Draw(Batcher& batcher) override { plate->DrawMask(batcher); }
};

}  // namespace RuzEroded::Views
