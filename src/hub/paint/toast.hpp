#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/phrase.hpp"

namespace engine {
class Label;
}

namespace hub {

using namespace engine;

// A short notice that fades out and is gone.
class Toast : public Component {
 public:
  float fadeTime = 1;
  Handle<Label> label;

  // Shows a copy of the template.
  static void Make(Handle<Toast> protoform, const Text& message, Handle<Node> parent = {});

  void SetText(const Text& text);
  void DestroyToast() { node->Destroy(); }

  void Start() override;
  void Update() override;

 private:
  float startTime = 0;
};

}  // namespace hub
