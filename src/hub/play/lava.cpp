/*
 * Moves a brightness up and down by the frame time, turning at 1 and 0, and writes it as a grey
 * emission colour.
 */
#include "hub/play/lava.hpp"

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace hub {

void Lava::Start() { rend = node->Get<Renderer>(); }

void Lava::Update() {
  value += directionUP ? Time::Delta() : -Time::Delta();
  if (value >= 1) directionUP = false;
  // The first frame steps down from 0, and this turns it upwards.
  if (value <= 0) directionUP = true;
  rend->OwnMaterial()->SetColor("_EmissionColor", {value, value, value, 1});
}

}  // namespace hub
