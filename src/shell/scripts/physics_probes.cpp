/*
 * Trial components for physics bodies: one pushes a ball by key, one copies a gravity scale onto
 * its 2D bodies in each update, and one logs contacts.
 */
#include "shell/scripts/physics_probes.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace shell {

void BallControll::Update() {
  // The force is divided by the frame time below, so a stopped clock must leave first.
  if (Time::Delta() == 0) return;
  const auto held = [](Key arrow, Key letter) -> float { return Input::KeyHeld(arrow) || Input::KeyHeld(letter); };
  // Opposite keys cancel: 1 - 1 is 0.
  const float horizontal = held(Key::Right, Key::D) - held(Key::Left, Key::A);
  const float vertical = held(Key::Up, Key::W) - held(Key::Down, Key::S);
  body->AddForce(spBall * (node->Right() * horizontal + node->Forward() * vertical) / Time::Delta());
}

void TestLocalGravity::Update() {
  for (const auto& ball : balls) ball->gravityScale = gravityValue;
}

void ColliderObject::OnTriggerEnter(Handle<Collider>) { Log::Info("t!"); }

void ColliderObject::OnCollisionEnter(const Collision&) { Log::Info("c!"); }

}  // namespace shell
