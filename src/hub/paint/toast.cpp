#include "hub/paint/toast.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"

namespace hub {

void Toast::Make(Handle<Toast> protoform, const Text& message, Handle<Node> parent) {
  Instantiate(protoform, parent)->SetText(message);
}

void Toast::SetText(const Text& text) { label->SetText(text); }

void Toast::Start() { startTime = Time::Unscaled(); }

void Toast::Update() {
  label->alpha = std::max(0.0f, 1 - (Time::Unscaled() - startTime) / fadeTime);
  if (label->alpha <= 0) DestroyToast();
}

}  // namespace hub
