/*
 * Finds the ball behind a touched collider, pushes it off, flashes nodes and compares colours, and
 * turns the ball's trigger contacts into true and false events.
 */
#include "minigames/flipper/board.hpp"

#include "minigames/flipper/board_contacts.hpp"

namespace flipper {

Handle<BallController> BallOf(Handle<Collider2D> collider) {
  if (!collider) return {};
  // A collider with a body is judged by the body's node alone; its own node counts only when no
  // body is attached.
  if (const auto body = collider->AttachedBody()) return body->node->Get<BallController>();
  return collider->node->Get<BallController>();
}

Handle<BallController> BallOf(const Collision2D& collision) { return BallOf(collision.collider); }

// A push away from what the ball touched, as a force.
void Push(BallController& ball, const Collision2D& collision, float force) {
  ball.body->AddForce(collision.normal * force);
}

void Flash(Handle<Node> node, float up, float down) {
  if (!node) return;
  Sequence::KillAll(node);
  Sequence(node).Then(FadeTo(node, 1, up, Ease::OutCubic)).Then(FadeTo(node, 0, down, Ease::InCubic));
}

bool SameColor(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Alpha counts too: one 8-bit step in a single channel, 1/255, squares to about 0.000015 and
  // already differs.
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

void InterActionObject::ActionEffectPoint() { eventEffectPoint.Raise(Vec2(node->Position())); }

void DetectionZone::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (BallOf(other)) eventDetection.Raise(true);
}
void DetectionZone::OnTriggerExit2D(Handle<Collider2D> other) {
  if (BallOf(other)) eventDetection.Raise(false);
}

}  // namespace flipper
