// Where a renderer sorts among the others: its layer, then its order in the layer.
#pragma once

namespace match3 {

struct SortingLayerAndOrder {
  int layerID = 0;
  int order = 0;
};

}  // namespace match3
