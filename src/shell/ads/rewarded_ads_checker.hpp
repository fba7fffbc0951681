#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"

namespace shell {

using namespace engine;

// Swaps the controls of a video offer for a waiting mark while no video is loaded.
class RewardedAdsChecker : public Component {
 public:
  // The wallet's `OnRewardDialogYes` is this event: it is raised just before a video is requested.
  static inline Event<> OnRewardDialogYes;

  Handle<Node> bufferingIcon;
  std::vector<Handle<Node>> objectsToDisable;
  std::vector<Handle<Component>> collidersToDisable;  // whatever takes the pointer: buttons, colliders
  float checkRepeatTime = 2;                          // real seconds

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { OnRewardDialogYes.RemoveAll(this); }

 private:
  void SetBuffering(bool isBuffering);

  float timer = 0;
};

}  // namespace shell
