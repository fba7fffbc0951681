#pragma once

#include <vector>

#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/scene/node.hpp"

// Components for trying out bodies.

namespace shell {

using namespace engine;

// Pushes a ball with the arrow keys or WASD, along this node's own axes.
class BallControll : public Component {
 public:
  Handle<Node> ballCont;
  float spBall = 1;

  void Start() override { body = ballCont->Get<Rigidbody>(); }
  void Update() override;

 private:
  Handle<Rigidbody> body;
};

class TestLocalGravity : public Component {
 public:
  std::vector<Handle<Rigidbody2D>> balls;
  float gravityValue = 1;

  void Update() override;
};

// Logs what touches its collider.
class ColliderObject : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Handle<Collider>) override;
  void OnCollisionEnter(const Collision&) override;
};

}  // namespace shell
