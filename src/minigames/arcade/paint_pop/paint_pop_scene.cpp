/*
 * Builds the game's scene: it creates the controller, the slime, the camera, the course, the
 * screen controls, the sounds and the effects, and wires them together. The controller is the hub.
 * The helpers store in it the handles it works with, such as the fill of the rainbow meter, and
 * hang sounds, tweens and particles on its events, so that one event such as onWallHit sets off
 * several of them. What runs from here during play is the small handlers given to those events and
 * to the press area.
 */
#include "minigames/arcade/paint_pop/paint_pop_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "economy/shop/shop_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/arcade/paint_pop/coach.hpp"
#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/course_scene.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/measures.hpp"
#include "minigames/arcade/paint_pop/player.hpp"
#include "minigames/arcade/paint_pop/shop.hpp"
#include "minigames/arcade/paint_pop/slime_scene.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "shell/sound/sound_player.hpp"

namespace paint_pop {
namespace {

using minigames::AddSound;

constexpr const char* kShopTable = "shops/paint_pop";
constexpr Vec3 kEye{0, 6.6f, -5.1f}, kTarget{0, 0, 3.45f};  // from the slime

// The second chance's offer.
class PaintPop_TBI : public economy::ActionOffer {};

// It rides with the slime.
Handle<Camera> AddCamera(Handle<Node> player) {
  const Handle<Camera> camera = look::Stage(player, kEye, kTarget, look::kCandySky, 44).camera;
  camera->fog.start = 12;
  camera->fog.end = 30;
  return camera;
}

// The controller is given the pieces that change in play: the ring's fill, the count's label, the
// whole meter, and the glow behind `ready`, which starts hidden.
void AddRainbowButton(Handle<Node> screen, Handle<PaintPop_Controller> game) {
  const look::GroupView meter = look::Group(screen, "meter").At(246, -490);
  const look::GroupView ready = look::Group(meter, "rainbow/ready").Hidden();
  look::Sunburst(ready, 300);
  look::Twinkles(ready, 90);
  look::Shape(meter, "circle", Vec2(176), look::kSwatches[look::Violet].top);
  game->nearProgressBarUI = look::RadialTimer(meter, "charge", 0, look::Amber).Size(184).fill;
  const look::ButtonView button = look::Button(meter, "rainbow", look::White, look::Icon("paint_pop/rainbow"));
  button.Size(132).Round().OnClick(game, &PaintPop_Controller::BtnNearMiss);
  game->nearValueLabelUI = look::Badge(meter, look::Violet, "").Named("label/near").Size(104, 52).At(0, -92).label;
  game->btnNearMiss = meter;
  game->nearButtonActive = ready;
  // Restart lets a second near miss cut into a pop that is still running. The tween ends at 1, so
  // the meter always settles at its own size.
  game->onNearMiss.Add(AddTween<TweenScale>(meter, Vec3(1.2f), Vec3(1), 0.5f, Ease::OutElastic), &Tween::Restart);
  // Pressed too early, it shakes its head.
  look::ShakeOnRefusal(game->onRainbowNotReady, meter, 14);
}

// Built hidden, for the coach to show. Both hints and the ready label share one place on the
// screen, so two of them at once would overlap.
look::BadgeView Hint(Handle<Node> screen, const char* name, look::Hue hue, const char* icon, const char* phrase) {
  return look::Badge(screen, hue, Phrase(phrase), look::Icon(icon)).Named(name).Size(440, 92).At(0, 262).Hidden();
}

void AddHints(Handle<Node> screen, Handle<PaintPop_Controller> game) {
  game->startContainer = look::Label(screen, Phrase("paint_pop/ready"), look::Style::Headline).At(0, 262).Pulse();
  screen->Add<Coach>([&](Coach& coach) {
    coach.holdHint = Hint(screen, "hint/hold", look::Green, "brush", "paint_pop/hold");
    // The hand hangs on the hint, so it appears and goes with it.
    look::Hand(coach.holdHint).At(-235, -700);
    coach.waitHint = Hint(screen, "hint/wait", look::Pink, "pause", "paint_pop/wait");
  });
}

void AddHud(Handle<Node> root, Handle<PaintPop_Controller> game) {
  const minigames::LevelHud hud = minigames::AddLevelHud(root, game,
                                                         {.hasTrack = true,
                                                          .hasLoseWindow = true,
                                                          .secondChance = economy::offers::kPaintPopSecondChance,
                                                          .offer = root->AddChild("offer")->Add<PaintPop_TBI>(),
                                                          .windowDelay = 0.6f});
  // One event reports both ends of a touch, and the flag tells which.
  minigames::AddPlayArea(hud.screen, "fire")->onPress.Add(game, [](PaintPop_Controller& self, bool isDown) {
    isDown ? self.Press() : self.Release();
  });
  AddRainbowButton(hud.screen, game);
  AddHints(hud.screen, game);
  economy::AddShop<SFG_PaintPop>(hud.screen, kShopTable);
}

// Sounds that the controller has to start or stop itself are stored in it as sources; the others
// are played once by an event.
void AddSounds(Handle<Node> root, PaintPop_Controller& game) {
  game.soundDiskCreated = AddSound(root, "paint_pop_disk");
  game.soundMoveToDisk = AddSound(root, "paint_pop_slide");
  game.soundRainbowAttackWasFilled = AddSound(root, "unlock");
  game.soundRainbowAttackActivated = AddSound(root, "paint_pop_rainbow");
  // A looped source goes on until it is stopped, so whatever starts the rainbow must also end this
  // sound.
  game.soundRainbowAttackActivated->loop = true;
  game.onNearMiss.Add([] { shell::PlaySound("paint_pop_near"); });
  game.onWallHit.Add([] { shell::PlaySound("splat"); });
  game.onDiskPainted.Add([] { shell::PlaySound("star_2"); });
  // The clips count from 0 and the quarters from 1: quarter 3 plays paint_pop_quarter_2, though
  // its phrase is cheer_3.
  game.onDiskQuarter.Add([](int quarter) { shell::PlaySound(fmt::format("paint_pop_quarter_{}", quarter - 1)); });
  game.onRainbowAttack.Add([] { shell::PlaySound("crack"); });
}

void AddEffects(PaintPop_Controller& game, Handle<Camera> camera) {
  // The position is relative to the slime, as kEye is, so the jolt works at any station. It has to
  // end exactly at kEye, or each hit would leave the camera a little off.
  const auto jolt = AddTween<TweenPosition>(camera->node, kEye + Vec3(0.2f, 0.1f, 0), kEye, 0.6f, Ease::OutElastic);
  game.onWallHit.Add(jolt, &Tween::Restart);
  game.onRainbowAttack.Add(jolt, &Tween::Restart);

  // The effects hang on the disk's node, so they follow it from station to station.
  const Handle<Node> disk = game.disk->node;
  const auto confetti = look::Confetti(disk).Scale(look::kWorldScale / 2).At(0, 0.4f).particles;
  confetti->burst = 70;
  confetti->shape = ParticleSystem::Shape::Cone;
  game.onDiskPainted.Add(confetti, &ParticleSystem::Play);
  // This and the hop below scale the same node. Both end at 1, so whichever finishes last leaves
  // the disk at its normal size.
  game.onDiskPainted.Add(AddTween<TweenScale>(disk, Vec3(1.3f), Vec3(1), 0.6f, Ease::OutElastic), &Tween::Restart);

  // Each quarter of a disk is cheered, with a hop and a word that grow towards its end.
  const auto hop = AddTween<TweenScale>(disk, Vec3(1.12f), Vec3(1), 0.45f, Ease::OutElastic);
  const auto stars = look::Sparkles(disk).Scale(look::kWorldScale / 2).At(0, 0.5f).particles;
  game.onDiskQuarter.Add([hop, stars, camera, disk](int quarter) {
    // Set anew before each run, in place of the 1.12 above: 1.05 for the first quarter, 1.15 for
    // the third. The stars grow in the same way, from 8 to 24.
    hop->from = Vec3(1 + 0.05f * quarter);
    hop->Restart();
    stars->burst = 8 * quarter;
    stars->Play();
    // From the disk's near rim it rises over the disk, below the coach's words.
    const Vec2 rim = Vec2(camera->WorldToScreenPoint(disk->Position() - kForward * (kDiskRadius + 0.3f)));
    look::FloatText(rim, Phrase(fmt::format("paint_pop/cheer_{}", quarter)), quarter == 3 ? look::Amber : look::Violet);
  });

  game.onNearMiss.Add([camera, disk](Vec3 point) {
    look::Sparkles(disk).Scale(look::kWorldScale / 2).PlayOnceAt(point);
    // Adding three times x pushes the words outwards on the side where the ray passed: 0.3 becomes
    // 1.2, and -0.3 becomes -1.2. This relies on the track running along x = 0. The sparkles stay
    // at the point itself.
    look::FloatText(Vec2(camera->WorldToScreenPoint(point + Vec3(3 * point.x, 0, 0))), "+ 1", look::Violet);
  });
}

}  // namespace

// The order matters. The controller comes first, as the others are stored in it or listen to it;
// the camera needs the player's node, the course needs the camera, and AddEffects reads game.disk.
// The skins are the shop's first tab, and without one `at` throws.
void BuildPaintPopScene(Handle<Node> root) {
  const economy::ShopTab skins = economy::ShopTable::Load(kShopTable).tabs.at(0);
  const auto game = root->AddChild("game")->Add<PaintPop_Controller>();
  game->player = AddPlayer(root, skins);
  const Handle<Camera> camera = AddCamera(game->player->node);
  game->disk = AddCourse(root, camera, skins);
  AddHud(root, game);
  AddSounds(root, *game);
  AddEffects(*game, camera);
}

}  // namespace paint_pop
