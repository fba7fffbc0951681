#include "app/hub_content.hpp"

#include "hub/hub_scene.hpp"

namespace app {

using namespace hub;

void BuildHub(Handle<Node> root) {
  HubContent content;

  // The games list, in the order in which it shows them.

  // The toys that live inside the hub.

  BuildHubScene(root, content);
}

}  // namespace app
