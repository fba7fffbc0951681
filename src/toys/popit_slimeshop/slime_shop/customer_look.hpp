// The shop's customers: round characters of balls and cones, with their clips.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace SlimeMaker_Zr {

using namespace engine;

struct SM_CustomerLook {
  enum class Ears { Cat, Bunny, Bear, Antennae, Bun };
  std::string name;
  Color body, belly, cheeks;
  Ears ears;
  float roundness;  // how wide the body is against its height
  float voice;      // the pitch it speaks at
};

const std::vector<SM_CustomerLook>& CustomerLooks();

// Builds a customer on an empty template node: its mesh parts, its clips and its SM_Customer.
void BuildCustomer(Handle<Node> node, const SM_CustomerLook& look);

}  // namespace SlimeMaker_Zr
