/*
 * Builds in code the nodes that the road games show or copy: ring bursts, the finish board,
 * batched parents and floating rewards. Bursts and rewards are made as templates through
 * Templates::Create, while the board and the batched node go straight under a given node.
 * AddTargetBoard hands back the parts that its caller drives later.
 */
#include "minigames/runners/road/runner_templates.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_batch.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "look/look.hpp"
#include "look/stage.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/runners/road/rewards.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace runners {

Handle<SR_ParticleRingTake> BurstTemplate(Handle<Node> world, std::string name, int count, float speed, float radius) {
  const Handle<Node> node = Templates::Create(world, std::move(name));
  return node->Add<SR_ParticleRingTake>([&](SR_ParticleRingTake& burst) {
    for (const char* picture : {"look/sparkle", "look/bubble", "look/confetti", "look/sparkle"}) {
      burst.particleSystems.push_back(node->AddChild("emitter")->Add<ParticleSystem>([&](ParticleSystem& particles) {
        particles.burst = count;
        particles.radius = radius;
        particles.startLifetime = {0.35f, 0.7f};
        // A spread of speeds, so the burst fills out: a speed of 2 gives 0.6 to 2.
        particles.startSpeed = {0.3f * speed, speed};
        particles.startSize = {0.02f, 0.05f};
        particles.gravity = {0, -0.6f, 0};
        particles.spin = {-300, 300};
        particles.sprites = {LoadSprite(picture)};
      }));
    }
  });
}

TargetBoardView AddTargetBoard(Handle<Node> world, Handle<Node> node, const std::vector<Color>& tierColors,
                               float height) {
  constexpr float kRadii[] = {0.34f, 0.25f, 0.15f, 0.06f};
  constexpr float kSway = 0.2f, kSwaySeconds = 1.7f;
  TargetBoardView view;
  view.board = node->AddChild("board", {0, height, 0});
  view.sway = AddEndlessTween<TweenPosition>(view.board, {-kSway, height, 0}, {kSway, height, 0}, kSwaySeconds);
  // The sway runs on game time, so slow motion slows it too.
  view.sway->ignoreTimeScale = false;
  // One material for the whole rim, so a single SetColor repaints it.
  view.colorMaterial = look::Toy(kWhite);
  const Mat4 facing = Compose({}, Euler(-90, 0, 0), Vec3(1));
  for (size_t i = 0; i < std::size(kRadii); ++i) {
    const MeshPtr disc = Shapes::Cylinder(kRadii[i], 0.02f, 0.006f, 40);
    disc->Transform(facing);
    // Colours are taken from the back as the discs shrink: of three, disc 1 takes colour 2 and
    // disc 3 takes colour 0. With two, disc 3 has none left and gets the rim's material, which
    // also keeps the index from wrapping below zero.
    const bool isRim = i == 0 || i > tierColors.size();
    // A smaller disc stands 0.012 further forward, or the larger one would hide it.
    AddMesh(view.board, "tier", disc, isRim ? view.colorMaterial : look::Toy(tierColors[tierColors.size() - i]))
        ->node->SetLocalPosition({0, 0, -0.012f * static_cast<float>(i)});
  }
  // At least 0.5 long: a height of 0.3 places it at 0.05, and a height of 1 gives a length of 1.1
  // placed at 0.45. It hangs on `node`, not on the board, so it does not sway.
  const float stand = std::max(height + 0.1f, 0.5f);
  AddMesh(node, "stand", Shapes::Cylinder(0.025f, stand, 0.01f, 12), look::Toy(look::kSoftInk))
      ->node->SetLocalPosition({0, height - stand / 2, 0.03f});
  // The paint of the hit stays as long as the board.
  const Handle<minigames::Blot> paint = minigames::BlotTemplate(world, 0.26f);
  paint->timeDestroy = 3600;
  paint->isRandomRotate = false;
  view.blot = Instantiate(paint, view.board);
  // In front of the smallest disc, which lies at -0.036. RoadTarget::Hit keeps this depth.
  view.blot->node->SetLocalPosition({0, 0, -0.06f});
  view.blot->node->SetLocalEulerAngles({-90, 0, 0});
  view.blot->node->SetActive(false);
  return view;
}

Handle<Node> AddBatchedNode(Handle<Node> parent, std::string name, Vec3 position, int runLength) {
  const Handle<Node> node = parent->AddChild(std::move(name), position);
  node->Add<MeshBatch>()->runLength = runLength;
  const auto blended = node->Add<MeshBatch>();
  blended->isTransparent = true;
  blended->runLength = runLength;
  return node;
}

Handle<SR_Reward> RewardTemplate(Handle<Node> screen, std::string name, float size, bool hasBurst) {
  const Handle<Node> node = Templates::Create(screen, std::move(name));
  return node->Add<SR_Reward>([&](SR_Reward& reward) {
    reward.rewardLabel_streak = look::Label(node, "", look::Style::Headline).Font(size).At(0, 40).label;
    reward.rewardLabel_value = look::Label(node, "", look::Style::Light).Font(size * 0.7f).At(0, -30).label;
    // It rises and fades, and goes once it has risen.
    const auto rise = AddTween<TweenPosition>(node, {0, 0, 0}, {0, 160, 0}, 1.1f, Ease::OutQuad);
    rise->onFinished.Add(&reward, &SR_Reward::EndTween);
    rise->PlayForward();
    // As long as the rise, so the label has faded out when EndTween comes. The steep ease keeps it
    // readable: halfway through, alpha is still about 0.94.
    AddTween<TweenAlpha>(node, 1, 0, 1.1f, Ease::InQuart)->PlayForward();
    AddTween<TweenScale>(node, Vec3(0.5f), Vec3(1), 0.25f, Ease::OutBack)->PlayForward();
    if (hasBurst) {
      const Handle<Node> effect = node->AddChild("burst");
      effect->Add<SR_ParticleRingTake>()->particleSystems = {look::Confetti(effect).particles};
    }
  });
}

}  // namespace runners
