/*
 * Assembles the slime-throwing game: backdrop, turning ring, ball thrower, on-screen controls and
 * the effects that answer the controller. BuildSlimeHitScene creates the controller first, and
 * later steps store handles in it: the thrower gives it the ball template, the HUD its attempt
 * markers and second-chance button, the reactions its hit particles. From then on the code here
 * runs through handlers. A press on the play area calls BtnClick, and the controller's
 * onPlayBegins, onThrow, onLanded and onGameOver drive labels, moods, sounds and camera.
 */
#include "minigames/arcade/slime_hit/slime_hit_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/arcade/slime_hit/attempt_ui.hpp"
#include "minigames/arcade/slime_hit/bullet.hpp"
#include "minigames/arcade/slime_hit/controller.hpp"
#include "minigames/arcade/slime_hit/ring_scene.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/common/slime_face.hpp"
#include "shell/sound/sound_player.hpp"

namespace slime_hit {
namespace {

using Game = SlimeHit_Controller;
using Mood = minigames::SlimeFace::Mood;

// The most attempts the scene has room for: AddRing takes it as its limit, AddMarkers makes this
// many markers, and the landing notes are numbered 0 to 11 by it. Raising it also calls for sounds
// with the new numbers.
constexpr int kMarkers = 12;
constexpr int kBackdrop = -1;  // a sorting order: before anything solid, there is no depth to be tested against
// Straight below the contact point, 2.9 units away, so a ball thrown up the screen arrives there.
constexpr Vec3 kHand{0, -4.35f, 0};
// The lowest point of the ring's outer face, (0, -1.45, 0). The aim, the drops and the coin text
// are all placed from it.
constexpr Vec3 kContactPoint = kRingCenter - kUp * kRingRadius;

// Adds nothing to ActionOffer but a type of its own. AddHud passes it as the offer, so
// AddSecondChance does not create a plain one.
class SlimeHitSecondChanceTBI : public economy::ActionOffer {};

// A flat wheel of separate quads round the origin, opaque at the inner corners and clear at the
// outer ones, so that each ray fades outwards.
MeshPtr RaysMesh() {
  constexpr int kRays = 12;
  constexpr float kPitch = 360.f / kRays, kInner = 1.6f, kOuter = 5;
  const auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < kRays; ++i) {
    const auto corner = [&](float radius, float side) {
      // Rays stand 30 degrees apart, and a side of 1 or -1 moves a corner 6 degrees off the
      // middle: ray 1 spans 24 to 36 degrees, which leaves gaps of 18.
      return mesh->AddVertex({Rotated({radius, 0}, kPitch * (i + side * 0.2f)), 0});
    };
    const uint32_t corners[] = {corner(kInner, 1), corner(kOuter, 1), corner(kOuter, -1), corner(kInner, -1)};
    mesh->AddQuad(corners[0], corners[1], corners[2], corners[3]);
  }
  std::vector<Color>& colors = mesh->EditColors();
  // Emptied first, so that the list ends with exactly one colour for each vertex, in the order of
  // the positions.
  colors.clear();
  // The comparison serves as an alpha of 1 or 0: inner corners at 1.6 lie under the limit of 2.5,
  // outer ones at 5 do not.
  for (const Vec3& position : mesh->Positions()) colors.push_back(kWhite.WithAlpha(Length(position) < kOuter / 2));
  return mesh;
}

void AddScenery(Handle<Node> root) {
  const auto rays =
      AddMesh(root, "rays", RaysMesh(), Material::Unlit(kWhite.WithAlpha(0.22f)), kRingCenter + kForward * 6.f);
  rays->sortingOrder = kBackdrop;
  // A full turn ends where it began, so the loop restarts without a jump.
  AddEndlessTween<TweenRotation>(rays->node, {}, {0, 0, 360}, 70, Tween::Style::Loop);

  const auto hills = AddSprite(root, "hills", LoadSprite("slime_hit/hills"), kBackdrop, {0, -5.1f, 4});
  hills->size = Vec2(7.2f, 2.6f);
  AddSprite(root, "cup", LoadSprite("slime_hit/cup"), 0, kHand + Vec3(0, -0.95f, -1));
  AddSprite(root, "aim", LoadSprite("slime_hit/aim"), 0, Lerp(kHand, kContactPoint, 0.55f) + kForward);

  // At 2.5 a second and lives of 4 to 7 seconds, some 10 to 18 bubbles are up at once. Their
  // colour starts and ends clear, so they do not pop in or out.
  root->AddChild("bubbles", {0, -3, 5})->Add<ParticleSystem>([](ParticleSystem& bubbles) {
    bubbles.sortingOrder = kBackdrop;
    bubbles.shape = ParticleSystem::Shape::Box;
    bubbles.shapeScale = {7.2f, 12, 0};
    bubbles.loop = true;
    bubbles.rate = 2.5f;
    bubbles.startLifetime = {4, 7};
    bubbles.startSpeed = {0.3f, 0.8f};
    bubbles.startSize = {0.2f, 0.8f};
    bubbles.sprites = {LoadSprite("look/bubble")};
    bubbles.colorOverLifetime = Gradient::Even({kWhite.WithAlpha(0), kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0)});
  });
}

// Its z is up the screen, and its y towards the camera.
Handle<SlimeHit_Bullet> BulletTemplate(Handle<Node> root) {
  const Handle<Node> node = Templates::Create(root, "ball");
  return node->Add<SlimeHit_Bullet>([&](SlimeHit_Bullet& ball) {
    ball.startForce = 1300;
    ball.reboundForce = 70;
    ball.mr = AddMesh(node, "look", Shapes::Sphere(kBallRadius), look::Toy(kWhite));
    minigames::AddSlimeFace(node, kUp * 0.5f, 1.5f * kBallRadius);
    ball.rb = node->Add<Rigidbody>();
    // A waiting ball must stay put and touch nothing, so the body starts kinematic and without
    // gravity, and the collider and the trail start switched off.
    ball.rb->isKinematic = true;
    ball.rb->useGravity = false;
    // Only its tip counts, so it hits the part that it is aimed at, and never the one beside it.
    ball.coll = node->Add<SphereCollider>([](SphereCollider& tip) { tip.radius = 0.05f; });
    ball.coll->SetEnabled(false);
    ball.trail = node->Add<TrailRenderer>();
    ball.trail->emitting = false;
    ball.trail->time = 0.1f;
    // 0.594 units, slightly less than the ball's width of 0.66.
    ball.trail->startWidth = 1.8f * kBallRadius;
    ball.startTweenPos = AddTween<TweenPosition>(node, -kForward * 0.8f, {}, 0.11f, Ease::OutQuad);
    // Puts the ball at the start of its slide at once; otherwise it could show at the end position
    // before the tween first moves it.
    node->SetLocalPosition(ball.startTweenPos->from);
    ball.startTweenPos->SetEnabled(true);
  });
}

void AddThrower(Handle<Node> root, Game& game) {
  game.bulletProtoform = BulletTemplate(root);
  game.bulletSpawnPoint = root->AddChild("hand", kHand);
  // Gives the hand the axes that the ball is built for: forward points up the screen, and up faces
  // the camera.
  game.bulletSpawnPoint->SetLocalRotation(LookRotation(kUp, -kForward));
  for (const float x : {-4.f, -2.5f, 2.5f, 4.f})
    game.reboundPositions.push_back(root->AddChild("rebound", {x, -5, -2}));
  game.moneyPerHit = 3;
  game.soundHit = minigames::AddSound(root, "slime_hit_splat");
}

// A splash at the contact point, brought one unit towards the camera and fanned out downwards,
// away from the ring. Sizes are given before look::kWorldScale is applied. AddReactions makes two,
// with small drops and large ones.
Handle<ParticleSystem> AddDrops(Handle<Node> root, ParticleSystem::Range size) {
  const Handle<ParticleSystem> drops = look::Splash(root).Scale(look::kWorldScale).particles;
  drops->node->SetLocalPosition(kContactPoint - kForward);
  drops->shape = ParticleSystem::Shape::Fan;
  drops->direction = -kUp;
  drops->spread = 105;
  drops->startSize = size;
  // No set of colours of its own: the spray is given the colour of each landing through
  // startColor.
  drops->palette = {};
  return drops;
}

// A column that rises from y -584 to 32 in steps of 56. Index 0 of attemptsUI is the lowest
// marker, so the order of pushing matters.
void AddMarkers(Handle<Node> screen, Game& game) {
  for (int i = 0; i < kMarkers; ++i) {
    const look::GroupView place = look::Group(screen, "marker").At(-300, -584 + 56.f * i);
    game.attemptsUI.push_back(place->Add<SlimeHit_AttemptUI>([&](SlimeHit_AttemptUI& marker) {
      marker.disableUI = look::Shape(place, "circle", Vec2(34), look::kInk.WithAlpha(0.3f)).sprite;
      // Wider than the 34 of the dim circle and made after it, so it covers that circle while it
      // is shown.
      marker.enableUI = look::Shape(place, "circle", Vec2(50)).sprite;
      look::Picture(marker.enableUI->node, look::Icon("slime_hit/gloss"), 58);
    }));
  }
}

// The result windows wait 0.7 seconds, which leaves time to see how the attempt ended. The game's
// own labels are switched by its events, apart from those windows.
void AddHud(Handle<Node> root, Handle<Game> game) {
  const minigames::LevelHud hud =
      minigames::AddLevelHud(root, game,
                             {.secondChance = economy::offers::kSlimeHitSecondChance,
                              .offer = root->AddChild("offer")->Add<SlimeHitSecondChanceTBI>(),
                              .windowDelay = 0.7f});
  // There is a button to take only because the secondChance option is given above; without it
  // AddLevelHud leaves this view empty.
  game->secondChanceButton = hud.secondChance.accept;
  minigames::AddPlayArea(hud.screen, "throw")->onPress.Add(game, [](Game& self, bool isDown) {
    // Throws on the press and ignores the release, so one tap is one call.
    if (isDown) self.BtnClick();
  });
  AddMarkers(hud.screen, *game);

  const Handle<Node> boss = look::Badge(hud.screen, look::Pink, Phrase("slime_hit/boss"))
                                .Named("label/boss")
                                .Size(160, 64)
                                .At(236, 476)
                                .Turn(-8)
                                .Pulse();
  const Handle<Node> hint = look::Group(hud.screen, "hint").At(0, -290);
  const look::PictureView plate = look::Plate(hint, {560, 116}, look::kInk).Corners(40);
  look::Label(plate, Phrase("slime_hit/hint"), look::Style::Light).Named("hint/throw").Size(490, 96).Pulse();
  look::Hand(hint).At(170, -150);
  // A lost level says why before the ring comes back with other marked parts.
  const Handle<Node> lost = look::Group(hud.screen, "lost").At(0, -290);
  const look::PictureView lostPlate = look::Plate(lost, {600, 116}, look::kInk).Corners(40);
  look::Label(lostPlate, Phrase("slime_hit/lost"), look::Style::Light).Named("label/lost").Size(540, 96);
  lost->SetActive(false);
  // Runs for each attempt and sets all three labels afresh. The hint and the lost notice share one
  // place, so the notice has to go when the hint may come back.
  game->onPlayBegins.Add(game, [boss, hint, lost](Game& self) {
    boss->SetActive(self.IsBoss());
    hint->SetActive(self.currentLevel == 1);
    lost->SetActive(false);
  });
  // The first throw hides the hint, and later throws find it hidden already.
  game->onThrow.Add(hint, [](Node& self) { self.SetActive(false); });
  game->onGameOver.Add(lost, [](Node& self, bool isWin) { self.SetActive(!isWin); });
}

// How the slime takes what happens to it.
void AddReactions(Handle<Node> root, Handle<Game> game, const RingView& ring, Handle<Camera> camera) {
  const auto wobble = AddTween<TweenScale>(ring.slime, {1.1f, 0.84f, 1}, Vec3(1), 0.8f, Ease::OutElastic);
  // Read once, as the resting place where both camera tweens end: a nudge cut short by the next
  // landing cannot shift the camera for good. The camera must stand in its place before this is
  // called.
  const Vec3 eye = camera->node->LocalPosition();
  const auto nudge = AddTween<TweenPosition>(camera->node, eye - kUp * 0.12f, eye, 0.25f, Ease::OutBack);
  const auto jolt = AddTween<TweenPosition>(camera->node, eye + kRight * 0.3f, eye, 0.6f, Ease::OutElastic);
  const Handle<ParticleSystem> spray = AddDrops(root, {8, 20});
  game->particleHit = AddDrops(root, {24, 42});

  // Also undoes the last ending, which may have hidden the shadow and left the face joyful or sad.
  game->onPlayBegins.Add(game, [ring](Game& self) {
    ring.shadow->SetActive(true);
    ring.crown->SetActive(self.IsBoss());
    ring.face->SetMood(self.IsBoss() ? Mood::Fierce : Mood::Smile);
    shell::PlaySound(self.IsBoss() ? "slime_hit_boss" : "bounce");
  });
  game->onThrow.Add([] { shell::PlaySound("slime_hit_throw"); });
  game->onLanded.Add(game, [=](Game& self, Color color) {
    spray->startColor = color;
    spray->Play();
    wobble->Restart();
    nudge->Restart();
    ring.face->Flash(Mood::Squeeze, 0.3f);
    // The note rises as curAttempt falls: with maxAttempts at 8, a curAttempt of 6 plays note 0
    // and one of 3 plays note 3. At 7 the result is -1, which the clamp raises to 0.
    shell::PlaySound(fmt::format("slime_hit_note_{}", Clamp(self.maxAttempts - self.curAttempt - 2, 0, kMarkers - 1)));
    const Vec2 point = camera->WorldToScreenPoint(kContactPoint + Vec3(1.1f, -1.3f, 0));
    // Shows curRewardMoney as it stands when the event fires, so the hit has to be paid before
    // onLanded is raised.
    look::FloatText(point, fmt::format("<sprite=icons/coin>+{}", self.curRewardMoney), look::Amber);
  });
  game->onGameOver.Add([=](bool isWin) {
    ring.face->SetMood(isWin ? Mood::Joy : Mood::Sad);
    shell::PlaySound(isWin ? "shatter" : "hit");
    ring.shadow->SetActive(!isWin);
    if (!isWin) jolt->Restart();
  });
}

}  // namespace

// AddReactions comes last because it copies the ring's handles and the camera's position into its
// handlers and tweens.
void BuildSlimeHitScene(Handle<Node> root) {
  const auto game = root->AddChild("game")->Add<Game>();
  const Handle<Camera> camera = look::FlatStage(root, kScreenHeight / 2 * look::kWorldScale).camera;
  AddScenery(root);
  const RingView ring = AddRing(root, camera, kMarkers);
  AddThrower(root, *game);
  AddHud(root, game);
  AddReactions(root, game, ring, camera);
}

}  // namespace slime_hit
