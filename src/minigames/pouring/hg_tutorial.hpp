#pragma once

#include "engine/tween/tween.hpp"

namespace pouring {

using namespace engine;

// The hand that shows a new player what to do.
class HG_Tutorial : public Single<HG_Tutorial> {
 public:
  Handle<Tween> tween;  // fades it out

  // Harmless twice.
  void Off();

  // It is for the first level only.
  void Start() override;
};

}  // namespace pouring
