// What the pieces of a board share in their contact handlers.
#pragma once

#include "minigames/flipper/board.hpp"

namespace flipper {

// The ball that a collider is part of, on its body's node or on its own; none for anything else.
Handle<BallController> BallOf(Handle<Collider2D> collider);
Handle<BallController> BallOf(const Collision2D& collision);
// A push away from what the ball touched, as a force.
void Push(BallController& ball, const Collision2D& collision, float force);
// Fades the node in over `up` seconds and out again over `down`.
void Flash(Handle<Node> node, float up, float down);

}  // namespace flipper
