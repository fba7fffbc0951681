#include "hub/paint/toast.hpp"

#include "engine/core/time.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_texture.hpp"

namespace hub {

void Toast::Make(Handle<Toast> protoform, const Text& message, Handle<Node> parent, TexturePtr shown) {
  const Handle<Toast> toast = Instantiate(protoform, parent);
  toast->SetText(message);
  toast->SetPicture(std::move(shown));
}

void Toast::SetText(const Text& text) { label->SetText(text); }

void Toast::SetPicture(TexturePtr shown) {
  if (!picture) return;
  picture->node->Parent()->SetActive(shown != nullptr);  // with its frame
  if (!shown) return;
  // As large as the box that the template gives it, in the picture's own shape.
  const Vec2 box = picture->size;
  picture->size = shown->Size() * std::min(box.x / shown->Width(), box.y / shown->Height());
  picture->texture = std::move(shown);
}

void Toast::Start() { startTime = Time::Unscaled(); }

void Toast::Update() {
  label->alpha = std::max(0.0f, 1 - (Time::Unscaled() - startTime) / fadeTime);
  if (label->alpha <= 0) DestroyToast();
}

}  // namespace hub
