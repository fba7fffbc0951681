/*
 * Runs a scene for thousands of frames while random changes are made to it, both between frames
 * and from inside the contact callbacks of the physics step. Meddle() grows the scene to twelve
 * nodes, then alters a random one or has Furnish() add or change a physics part. A Meddler on a
 * node makes it eligible for picking and calls Meddle() again on contact, so changes can also land
 * in the middle of a step.
 */
#include "engine/core/random.hpp"
#include "engine/mesh/outline.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics3d/physics.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

// Makes one random change to the scene under `root`.
void Meddle(Handle<Node> root);

struct Meddler : Component, ContactListener, ContactListener2D {
  Handle<Node> root;

  void OnCollisionEnter(const Collision&) override { Meddle(root); }
  void OnTriggerEnter(Handle<Collider>) override { Meddle(root); }
  void OnCollisionEnter2D(const Collision2D&) override { Meddle(root); }
  void OnTriggerExit2D(Handle<Collider2D>) override { Meddle(root); }
};

void Furnish(Handle<Node> node, Handle<Node> other) {
  const std::function<void()> additions[] = {
      [&] { node->Add<BoxCollider2D>()->usedByComposite = Random::Chance(0.5f); },
      [&] { node->Add<CircleCollider2D>()->offset = Random::InsideUnitCircle() * 30.f; },
      [&] { node->Add<PolygonCollider2D>()->SetPoints(Outline::Star(5, 1, 0.3f)); },
      [&] { node->Add<EdgeCollider2D>()->SetPoints(Outline::Circle(2, 6)); },
      [&] { node->Add<CompositeCollider2D>(); },
      [&] { node->GetOrAdd<Rigidbody2D>()->bodyType = static_cast<BodyType2D>(Random::Range(0, 3)); },
      [&] { node->GetOrAdd<Rigidbody2D>()->simulated ^= true; },
      [&] { node->GetOrAdd<HingeJoint2D>()->connectedBody = other->Get<Rigidbody2D>(); },
      [&] { node->Add<BoxCollider>(); },
      [&] { node->Add<CapsuleCollider>(); },
      [&] { node->Add<MeshCollider>()->SetMesh(Random::Chance(0.5f) ? Shapes::Quad() : Shapes::Box()); },
      [&] { node->GetOrAdd<Rigidbody>()->isKinematic ^= true; },
  };
  // The upper bound must be exclusive, as it is the array's size.
  additions[Random::Range(0, static_cast<int>(std::size(additions)))]();
}

void Meddle(Handle<Node> root) {
  // Hidden nodes count too, or one switched off could never be picked and switched on again. The
  // root carries no Meddler, so it is never picked or destroyed.
  const auto meddlers = root->GetAllInChildren<Meddler>(Inactive::Include);
  if (meddlers.size() < 12) {
    root->AddChild("thing", Random::InsideUnitSphere())->Add<Meddler>()->root = root;
    return;
  }
  // Two independent picks, so both may be the same node.
  const Handle<Node> node = Random::Pick(meddlers)->node, other = Random::Pick(meddlers)->node;
  const Handle<Component> component = &node->ComponentAt(Random::Range(0, node->ComponentCount()));
  const float scales[] = {1, 1, 1, -1, 0.5f, 0.01f, 1e-4f, 0, 30};
  // Cases 0 to 8 take one roll each; the other 7 of 16 go to Furnish().
  switch (Random::Range(0, 16)) {
    case 0: return node->DestroyImmediate();
    case 1: return node->SetActive(!node->IsActiveSelf());
    case 2: return component->SetEnabled(!component->IsEnabled());
    // A node hung below its own descendant would close a loop, so the root stands in.
    case 3: return node->SetParent(other->IsInside(node) ? root : other, Node::Keep::LocalPose);
    case 4: return node->SetLocalScale({Random::Pick(scales), Random::Pick(scales), Random::Pick(scales)});
    case 5: return node->SetLocalPosition(Random::Chance(0.1f) ? Vec3(NAN) : Random::InsideUnitSphere());
    case 6: return node->SetLocalEulerAngles(Vec3(Random::Range(0, 4), Random::Range(0, 4), Random::Value()) * 90.f);
    case 7:
      // The picked component is often no collider; then nothing changes.
      if (const auto collider = component.As<ColliderBase>()) collider->isTrigger ^= true;
      return;
    case 8:
      Physics2D::RaycastAll(Random::InsideUnitCircle(), Random::InsideUnitCircle());
      Physics2D::OverlapCircleAll({}, 1);
      Physics::CheckSphere({}, 1);
      return;
    default: return Furnish(node, other);
  }
}

using PhysicsChurnTest = EngineTest;

// Fails by a library's assertion, a sanitizer's report or an exception.
TEST_F(PhysicsChurnTest, SurvivesAnyChangeAtAnyMoment) {
  Log::SetPrintLevel(LogLevel::Fault);
  const auto root = Node::Create("root");
  for (int frame = 0; frame < 4000; ++frame) {
    for (int i = 0; i < 3; ++i) Meddle(root);
    RunFrames();
  }
}

}  // namespace
}  // namespace engine
