#pragma once

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/phrase.hpp"

namespace engine {
class Label;
class UITexture;
}  // namespace engine

namespace hub {

using namespace engine;

// A short notice that fades out and is gone.
class Toast : public Component {
 public:
  float fadeTime = 1;
  Handle<Label> label;
  Handle<UITexture> picture;  // in a frame that fades with the label; hidden without one

  // Shows a copy of the template, with a picture of what it speaks of if there is one.
  static void Make(Handle<Toast> protoform, const Text& message, Handle<Node> parent = {}, TexturePtr shown = {});

  void SetText(const Text& text);
  void SetPicture(TexturePtr shown);
  void DestroyToast() { node->Destroy(); }

  void Start() override;
  void Update() override;

 private:
  float startTime = 0;
};

}  // namespace hub
