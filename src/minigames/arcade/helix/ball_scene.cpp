/*
 * Assembles the ball under the world node and hands HelixGame its handles to the ball, the loss
 * effect and the table of shop looks. AddBall does the wiring, while the helpers build single
 * effects and templates for it. ReadBalls turns the shop's first tab into a table indexed by item
 * number. It runs last, because it looks up each row's model among the names already stored in the
 * ball.
 */
#include "minigames/arcade/helix/ball_scene.hpp"

#include <algorithm>

#include "economy/shop/shop_table.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/effects.hpp"
#include "minigames/arcade/helix/ball_models.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_balls_settings.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_scene.hpp"
#include "minigames/arcade/helix/measures.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "shell/bases/custom_particle.hpp"

namespace helix {
namespace {

// By item number. A row has a "model", and may have a "material" and a "color"; without a colour it takes the theme's.
std::vector<HelixBallsSettings_Ball> ReadBalls(const std::vector<std::string>& models) {
  hub::ProvideSlimeMaterials();  // the game may run without the hub
  std::vector<HelixBallsSettings_Ball> balls;
  const economy::ShopTable shop = economy::ShopTable::Load(kShopTable);
  for (const economy::ShopItem& item : shop.tabs.at(0).items) {
    const Data& row = item.row;
    const auto model = std::ranges::find(models, row["model"].String());
    row["model"].Require(model != models.end(), "no such model");
    // Items may come in any order, so the list grows to the highest number met. An item numbered 4
    // in an empty list makes five entries, and 0 to 3 keep the defaults unless a row fills them.
    balls.resize(std::max<size_t>(balls.size(), item.index + 1));
    // The position in the name list is the index that HelixBall::SetModel takes, so both must use
    // the same list in the same order.
    balls[item.index] = {.ballModel = static_cast<int>(model - models.begin()),
                         .material = row.Has("material") ? LoadMaterial(row["material"].String()) : nullptr,
                         .isNeedUseBasicColor = !row.Has("color"),
                         .color = row["color"].AsColor(kWhite),
                         .isUserSlime = item.isSlimeSlot};
  }
  return balls;
}

// Start size and start colour are not set here, because HelixBall::ShowHeat and
// HelixBall::ChangeColor drive them.
Handle<ParticleSystem> AddTrail(Handle<Node> ball) {
  return ball->AddChild("trail")->Add<ParticleSystem>([](ParticleSystem& trail) {
    trail.loop = true;
    trail.rateOverDistance = 26;
    trail.radius = 0.02f;
    trail.startLifetime = {0.2f, 0.3f};
    trail.startSpeed = {0, 0.2f};
    trail.palette = {kWhite.WithAlpha(0.4f)};
    trail.colorOverLifetime = Gradient::FadeOut(0.1f);
    trail.sizeOverLifetime = {1, 0.7f, 0.2f};
  });
}

// Hangs under the trail's node, so the flames vanish too when HelixBall::Update switches that node
// off. HelixBall::ShowHeat turns their emission on and off.
Handle<ParticleSystem> AddFlames(Handle<Node> trail) {
  return trail->AddChild("flames")->Add<ParticleSystem>([](ParticleSystem& flames) {
    flames.loop = true;
    flames.sortingOrder = 1;
    flames.rateOverDistance = 30;
    flames.radius = kBallRadius * 0.8f;
    flames.startLifetime = {0.12f, 0.3f};
    flames.startSpeed = {0.1f, 0.6f};
    flames.startSize = {0.1f, 0.22f};
    flames.colorOverLifetime =
        Gradient::Even({kWhite.WithAlpha(0), Color::Hex(0xffe45c), Color::Hex(0xff9a1f), Color::Hex(0xff5a1f, 0)});
    flames.sizeOverLifetime = {1, 1, 0.3f};
  });
}

Handle<minigames::Blot> PaintTemplate(Handle<Node> world) {
  const auto blot = minigames::BlotTemplate(world, 0.52f);
  blot->spriteRenderer->OwnMaterial()->stencil.mode = Stencil::Mode::Inside;
  return blot;
}

// Sits on the ball, so the splash bursts wherever the attempt ended. HelixGame::GameOver plays it
// after a loss.
Handle<shell::CustomParticle> AddLossEffect(Handle<Node> ball) {
  const Handle<Node> effect = ball->AddChild("loss");
  return effect->Add<shell::CustomParticle_Simple>([&](shell::CustomParticle_Simple& burst) {
    burst.particles = {look::Splash(effect).Scale(0.007f).particles};
    burst.particles[0]->burst = 40;
    burst.soundPLay = minigames::AddSound(effect, "splat");
  });
}

}  // namespace

void AddBall(Handle<Node> world, HelixGame& game) {
  // Half a ring, the ball's radius and the bounce height add up so that, over a ring centred at
  // height 0, the ball's underside starts one bounce height above the ring's top.
  const Handle<Node> node = world->AddChild("ball", {0, kRingHeight / 2 + kBallRadius + kBounceHeight, -kBallOrbit});
  // HelixBall::PlaceShadow casts a ray down from the ball's own centre, and the ray must not stop
  // at the ball's collider.
  node->layer = kIgnoreRaycastLayer;
  node->Add<SphereCollider>([](SphereCollider& body) {
    body.radius = kBallRadius;
    body.material.friction = 0;
  });
  game.ball = node->Add<HelixBall>([&](HelixBall& ball) {
    ball.rb = node->Add<Rigidbody>();
    // A rise of h needs a launch speed of sqrt(2gh). Dividing by the step gives the force that
    // brings a mass of 1 to that speed within one step. With gravity 10, height 0.8 and a step of
    // 0.02, the speed is 4 and the force 200.
    ball.forceUp = std::sqrt(2 * -Physics::Settings().gravity.y * kBounceHeight) / HelixGame::kPhysicsStep;
    ball.torqueMultiplier = 5;
    ball.maxVelocityMagnitude = 6.5f;
    // Hot on the way through a third gap.
    ball.flyDistanceStartRed = 2.4f * kRingSpacing;
    ball.flyDistanceEndRed = 2.9f * kRingSpacing;

    const Vec3 round(2 * kBallRadius);
    ball.modelsParent = node->AddChild("look");
    ball.modelsParent->SetLocalScale(round);
    ball.modelsNames = ProvideBallModels();
    ball.tweenScale =
        AddTween<TweenScale>(ball.modelsParent, round * Vec3(1.4f, 0.55f, 1.4f), round, 0.75f, Ease::OutElastic);
    ball.tweenScale->ignoreTimeScale = false;

    // Belongs to the world and not to the ball, so the splash stays at the point of contact while
    // the ball rises.
    ball.particleHit = look::Splash(world).Scale(0.003f).Tint(kWhite).particles;
    ball.particleFly = AddTrail(node);
    ball.particleFlames = AddFlames(ball.particleFly->node);
    ball.pf_startSize = 0.15f;
    ball.pf_endSize = 0.34f;
    ball.blotProtoform = PaintTemplate(world);
    ball.shadow = node->Add<ContactShadow>([](ContactShadow& shadow) {
      shadow.radius = kBallRadius;
      shadow.fadeHeight = 2 * kRingSpacing;
      shadow.sortingOrder = 1;  // over the paint
    });
    ball.soundHit = minigames::AddSound(world, "helix_bounce");
    ball.isNeedVibrateOnHit = true;
    ball.timeVibrateMS = 15;
    ball.immortalTimeVibrateMS = 60;
  });
  game.particleLoose = AddLossEffect(node);
  game.ballsSettings = node->Add<HelixBallsSettings>();
  game.ballsSettings->ballsSettings = ReadBalls(game.ball->modelsNames);
}

}  // namespace helix
