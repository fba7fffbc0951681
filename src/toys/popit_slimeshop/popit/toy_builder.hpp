#pragma once

#include "engine/scene/node.hpp"
#include "toys/popit_slimeshop/popit/toy_maker.hpp"

namespace PopIt {

class PopToy;

// A toy's whole object: the board, a bubble object for each bubble with its collider, and the painting surface on
// the layer that the fingers' rays ignore. It gets a material of its own.
Handle<PopToy> BuildToy(Handle<Node> parent, const ToyDesign& design);
Handle<PopToy> BuildToyOn(Handle<Node> root, const ToyDesign& design);

// Every toy is shown this many units across at its widest.
inline constexpr float kToySpan = 8.2f;
float ToyFit(const ToyGeometry& toy);

// Where the toys' templates are found: "Toys/" + folder + "/" + name. ProvideToys makes them on first use.
std::string ToyPath(const struct PopToyInfo& info);
void ProvideToys(const std::vector<ToyDesign>& designs);

// The geometry that BuildToy used, kept on the toy's root.
class ToyShape : public Component {
 public:
  ToyGeometry geometry;
};

}  // namespace PopIt
