/*
 * Builds the looks of the helix ball from simple shapes and offers them as templates under
 * HelixBall::kModelsFolder. A request for a name is looked up in kModels, and its builder fills
 * the node it is given: usually SetBody for the part that is tinted, then AddFace or AddTrim for
 * the parts that are not.
 */
#include "minigames/arcade/helix/ball_models.hpp"

#include <algorithm>

#include "engine/mesh/shapes.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "hub/slots/slime_in_game.hpp"
#include "hub/slots/slots_scene.hpp"
#include "look/palette.hpp"
#include "look/stage.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_scene.hpp"

// Each look is about 1 across. The mesh on its own node takes the ball's colour; those below it keep theirs.
namespace helix {
namespace {

using Shapes::Piece;

// Keeps a face towards the player while the ball spins.
class FaceTheCamera : public Component {
 public:
  // Set in LateUpdate, after the frame's Update calls, so that it overrides a turn made there.
  void LateUpdate() override { node->SetRotation(Euler(kChinUp, 0, 0)); }

 private:
  static constexpr float kChinUp = 18;
};

void SetBody(Handle<Node> model, MeshPtr mesh) {
  const auto body = model->Add<MeshRenderer>();
  body->mesh = std::move(mesh);
  body->SetMaterial(look::Toy(kWhite));
}

Handle<Node> AddTrim(Handle<Node> model, const std::vector<Piece>& pieces) {
  return AddMesh(model, "trim", Shapes::Combine(pieces), look::Toy(kWhite))->node;
}

// `depth` is how far in front of the centre the skin lies.
void AddFace(Handle<Node> model, float depth, float size = 1) {
  const MeshPtr bead = Shapes::Sphere(0.5f, 12);
  // The near half of a disc, stood up.
  const MeshPtr smile = Shapes::Lathe({{0, -0.04f}, {0.11f, -0.04f}, {0.11f, 0.04f}, {0, 0.04f}}, 10, 90, 270);
  std::vector<Piece> pieces{{smile, {0, -0.09f, 0}, look::kInk, {-90, 0, 0}}};
  for (const float side : {-1.f, 1.f}) {
    pieces.push_back({bead, {side * 0.18f, 0.06f, 0}, look::kInk, {}, {0.15f, 0.21f, 0.12f}});
    // The glints sit towards the player, on the negative z side: they reach 0.05 + 0.03 = 0.08
    // forward, past the eye's 0.06. Both are shifted to the same side, as if lit by one lamp.
    pieces.push_back({bead, {side * 0.18f - 0.02f, 0.11f, -0.05f}, kWhite, {}, Vec3(0.06f)});
  }
  const Handle<Node> face = AddTrim(model, pieces);
  face->SetLocalPosition({0, 0, -depth});
  face->SetLocalScale(size);
  model->Add<FaceTheCamera>();
}

void Slime(Handle<Node> model) {
  SetBody(model, Shapes::Sphere());
  // Less than the radius of 0.5, because the eyes are off centre: at (0.18, 0.06) the sphere's
  // skin is about 0.46 deep.
  AddFace(model, 0.46f);
}

void Ball(Handle<Node> model) { SetBody(model, Shapes::Sphere()); }

void Jelly(Handle<Node> model) {
  SetBody(model, Shapes::RoundedBox(Vec3(0.92f), 0.24f));
  AddFace(model, 0.46f);
}

void Cat(Handle<Node> model) {
  std::vector<Piece> pieces{{Shapes::Sphere()}};
  for (const float side : {-1.f, 1.f}) {
    pieces.push_back({Shapes::Cone(0.21f, 0.4f, 14), {side * 0.29f, 0.47f, 0}, kWhite, {0, 0, side * -28}});
  }
  // The ears are part of the body's mesh, so they take the ball's colour with it.
  SetBody(model, Shapes::Combine(pieces));
  AddFace(model, 0.46f);
}

void Star(Handle<Node> model) {
  std::vector<Vec2> outline;
  // Ten corners, 36 degrees apart, alternate between tips at 0.72 and notches at 0.4.
  for (int i = 0; i < 10; ++i) outline.push_back(Rotated({0, i % 2 == 0 ? 0.72f : 0.4f}, 36.f * static_cast<float>(i)));
  SetBody(model, Shapes::Extrusion(outline, 0.4f, 0.1f));
  AddFace(model, 0.2f, 0.85f);
}

void Doughnut(Handle<Node> model) {
  constexpr float kRing = 0.38f, kDough = 0.22f;
  const Vec3 upright{-90, 0, 0};
  SetBody(model, Shapes::Combine({{Shapes::Torus(kRing, kDough), {}, kWhite, upright}}));
  std::vector<Piece> sprinkles;
  const MeshPtr sprinkle = Shapes::Capsule(0.03f, 0.15f, 8);
  for (int i = 0; i < 18; ++i) {
    const auto step = static_cast<float>(i);
    // Sprinkles are 20 degrees apart and cycle through radii of 0.32, 0.38 and 0.44. Number 3 sits
    // at 60 degrees and 0.32 and, being odd, on the face at z = -0.22.
    const Vec2 place = Rotated({kRing + 0.06f * static_cast<float>(i % 3 - 1), 0}, step * 20);
    // Relies on four swatches in a row, starting at Green.
    const Color color = look::kSwatches[look::Green + i % 4].top;
    sprinkles.push_back({sprinkle, {place, i % 2 == 0 ? kDough : -kDough}, color, {0, 0, step * 67}});
  }
  AddTrim(model, sprinkles);
}

void Gem(Handle<Node> model) {
  SetBody(model, Shapes::Lathe({{0, -0.52f}, {0.62f, 0.16f}, {0.38f, 0.46f}, {0, 0.46f}}, 7));
}

void UserSlime(Handle<Node> model) {
  // The mesh is on a child, so this model has no body of its own to tint. The game is told to take
  // up the slime's colour instead, each time it is dressed.
  const auto slime = hub::MakeSlimeBall(AddMesh(model, "slime", Shapes::Sphere(), look::Toy(look::kPink)), kSceneName);
  slime->onDressed = [](Color) {
    // The slime may be dressed while no game exists.
    if (HelixGame::Instance) HelixGame::Instance->WearSlimeColor();
  };
}

struct Model {
  std::string_view name;
  void (*build)(Handle<Node> model);
};

// These names are the template names, and ProvideBallModels returns them in this order.
constexpr Model kModels[] = {{"Slime", Slime}, {"Ball", Ball},         {"Jelly", Jelly}, {"Cat", Cat},
                             {"Star", Star},   {"Doughnut", Doughnut}, {"Gem", Gem},     {"UserSlime", UserSlime}};

}  // namespace

std::vector<std::string> ProvideBallModels() {
  Templates::Provide(std::string(HelixBall::kModelsFolder), [](std::string_view name, Handle<Node> node) {
    const Model* model = std::ranges::find(kModels, name, &Model::name);
    if (model != std::end(kModels)) model->build(node);
    // False reports that the name is not one of these models, and the node is left as it was.
    return model != std::end(kModels);
  });
  std::vector<std::string> names;
  for (const Model& model : kModels) names.emplace_back(model.name);
  return names;
}

}  // namespace helix
