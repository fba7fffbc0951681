// Inside the engine only.
#pragma once

#include "engine/scene/node.hpp"

namespace engine {

// The main loop's side of Scenes and Templates.
class SceneList {
 public:
  // Starts with one empty, nameless scene.
  static void Open();
  static void Close();
  // Moves the loads on by a frame. Answers whether one has ended.
  static bool AdvanceLoads();
  // The hidden node that holds the templates of the scene that `inScene` is in; of no scene if it is absent.
  static Handle<Node> Shelf(Handle<Node> inScene);
};

void ForgetTemplates();

}  // namespace engine
