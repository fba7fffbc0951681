/*
 * Builds the frame that a level game is played in and stores its handles in the LevelGame, which
 * later fills the labels and opens the windows. Control comes back through the buttons: the win
 * window calls ResetGameAfterWin, the lose window BtnReset, and the second chance goes through an
 * ActionOffer to ActivateSecondChance. AddLevelHud makes the windows before it delays them. Parts
 * that the options leave out stay as empty handles, which the game and Delay both accept.
 */
#include "minigames/common/level_hud_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "economy/show_while.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/panel.hpp"
#include "look/look.hpp"
#include "minigames/common/level_track.hpp"
#include "shell/bases/custom_particle.hpp"
#include "shell/loading/hub_link.hpp"

namespace minigames {
namespace {

using economy::ActionOffer;

look::BadgeView LevelDisc(Handle<Node> track, look::Hue hue, float x) {
  const look::BadgeView disc = look::Badge(track, hue, "1").Size(80).At(x, 0);
  // Swaps the badge's own picture for a round one, which turns the square of 80 into a disc.
  disc.sprite->sprite = look::RoundSprite(hue);
  return disc;
}

Handle<LevelTrack> AddTrack(Handle<Node> screen) {
  const look::GroupView group = look::Group(screen, "track").At(0, look::kContentTop - 48);
  return group->Add<LevelTrack>([&](LevelTrack& track) {
    // The bar reaches 155 to each side and the discs begin at 142, so they overlap its ends and no
    // gap shows.
    track.progressBar = look::ProgressBar(group, "progress", look::Pink).Size(310, 38).At(0, 2).fill;
    const look::BadgeView current = LevelDisc(group, look::Pink, -182).Named("label/level");
    const look::BadgeView next = LevelDisc(group, look::White, 182).Named("label/next_level");
    track.labelCurLevel = current.label;
    track.spriteCurLevel = current.sprite;
    track.labelNextLevel = next.label;
    track.spriteNextLevel = next.sprite;
  });
}

// Two cannons of confetti in the lower corners. They fire over the board, and the win window, which pops in
// after them, covers what is still falling: its words stay readable.
Handle<shell::CustomParticle> AddWinEffect(Handle<Node> screen) {
  const look::GroupView effect = look::Group(screen, "win effect");
  // One step under the result windows, and above the game's own controls.
  effect->Add<Panel>()->lift = look::kResultLift - 1;
  return effect->Add<shell::CustomParticle_Simple>([&](shell::CustomParticle_Simple& cannons) {
    // The two sides mirror each other in place and angle, and together they fire 90 pieces.
    for (const float side : {-1.f, 1.f}) {
      const auto particles = look::Confetti(effect).At(side * 370, -560).Turn(side * 24).particles;
      particles->burst = 45;
      particles->spread = 18;
      cannons.particles.push_back(particles);
    }
    cannons.soundPLay = AddSound(effect, "sparkle", 0.6f);
  });
}

look::ResultView AddWinWindow(Handle<Node> screen, Handle<LevelGame> game) {
  const look::ResultView win = look::WinWindow(screen);
  win.button.OnClick(game, &LevelGame::ResetGameAfterWin);
  game->rewardMoneyUI = win.Reward("win/coins", look::Icon("coin")).label;
  game->rewardCrytsalUI = win.Reward("win/crystals", look::Icon("crystal")).label;
  game->gameOverWindowWin = win;
  game->winLabel = win.label;
  game->winTween = win.labelTween;
  return win;
}

look::ResultView AddLoseWindow(Handle<Node> screen, Handle<LevelGame> game) {
  const look::ResultView lose = look::LoseWindow(screen);
  lose.button.OnClick(game, &LevelGame::BtnReset);
  game->gameOverWindowLose = lose;
  game->percentLabel = lose.label;
  return lose;
}

// Links the window, its countdown and the offer. The game's tag goes into the name given to Setup,
// such as AD_SecondChance_Helix for the tag Helix, so `names` must be filled in before the HUD is
// built.
look::SecondChanceView AddSecondChance(Handle<Node> screen, Handle<LevelGame> game, const LevelHudOptions& options) {
  const Handle<ActionOffer> offer = options.offer ? options.offer : screen->AddChild("offer")->Add<ActionOffer>();
  offer->Setup(*options.secondChance, options.secondChanceCoolDown, {game, &LevelGame::ActivateSecondChance},
               "AD_SecondChance_" + game->names.tag);

  const look::SecondChanceView window = look::SecondChanceWindow(screen);
  // The countdown must not decline what the player is watching a video for.
  window.accept.OnClick(window.timer, [](Tween& timer) { timer.SetEnabled(false); });
  // Added after the handler that stops the timer: if the video fails at once, the game resumes the
  // countdown, and a stop that came later would leave it stuck.
  window.accept.OnClick(offer, &ActionOffer::OnClick);
  window.decline.OnClick(game, &LevelGame::SecondChanceDeclined);
  // Running out of time counts as declining, by the same path as the button.
  window.timer->onFinished.Add(game, &LevelGame::SecondChanceDeclined);
  game->secondChanceOffer = offer;
  game->secondChanceWindow = window;
  game->tweenFill = window.timer;
  return window;
}

// Shifts everything in a window by the same time, so its parts keep their order: with 0.7 seconds,
// a tween that waited 0.2 now waits 0.9. An empty handle is skipped, but a window that is passed
// must have a PopIn.
void Delay(Handle<Node> window, float seconds) {
  if (!window) return;
  window->Get<look::PopIn>()->delay = seconds;
  // Inactive children are included, because parts that are still hidden have to be shifted too.
  for (const auto& tween : window->GetAllInChildren<Tween>(Inactive::Include)) tween->delay += seconds;
  for (const auto& effect : window->GetAllInChildren<ParticleSystem>(Inactive::Include)) effect->startDelay += seconds;
}

// A window that is still to appear takes no taps, and they would open the shop under it.
void AddEndGuard(Handle<Node> screen, Handle<LevelGame> game) {
  const Handle<Node> guard = screen->AddChild("end guard");
  // Lies over the game but under the windows, whose own buttons can still be pressed.
  guard->Add<Panel>()->lift = look::kResultLift - 1;
  guard->Add<Widget>([](Widget& cover) {
    cover.size = kScreenSize;
    cover.takesPointer = true;
  });
  economy::ShowWhile(guard, [game] {
    const auto isOpen = [](Handle<Node> window) { return window && window->IsActiveSelf(); };
    // A window counts as open from the moment it is set active, so the guard is already up during
    // the window's delay.
    return isOpen(game->gameOverWindowWin) || isOpen(game->gameOverWindowLose) || isOpen(game->secondChanceWindow);
  });
}

}  // namespace

LevelHud AddLevelHud(Handle<Node> root, Handle<LevelGame> game, const LevelHudOptions& options) {
  LevelHud hud;
  hud.screen = look::Screen(root, "ui", look::Layer::Game);
  look::HomeButton(hud.screen).OnClick(&shell::HubLink::ReturnToHub).OnClick(game, &LevelGame::SettleWin);
  if (options.hasTrack) {
    game->levelTrack = AddTrack(hud.screen);
    hud.level = game->levelTrack->node;
  } else {
    const look::BadgeView badge = look::LevelLabel(hud.screen);
    game->levelLabel = badge.label;
    hud.level = badge;
  }
  hud.win = AddWinWindow(hud.screen, game);
  if (options.hasLoseWindow) hud.lose = AddLoseWindow(hud.screen, game);
  if (options.secondChance) hud.secondChance = AddSecondChance(hud.screen, game, options);
  // Has to follow the creation of all three; those left out by the options are empty here.
  for (const auto& window : {hud.win.node, hud.lose.node, hud.secondChance.node}) Delay(window, options.windowDelay);
  AddEndGuard(hud.screen, game);
  // Made outside the windows, so windowDelay does not hold the confetti back.
  game->particleWin = AddWinEffect(hud.screen);
  game->soundWin = AddSound(root, "win");
  game->soundLose = AddSound(root, "lose");
  return hud;
}

// An invisible button over the whole screen. As the first sibling it lies behind the other
// controls, so they take their own taps and it gets the rest.
Handle<Button> AddPlayArea(Handle<Node> screen, std::string name) {
  const Handle<Node> area = screen->AddChild(std::move(name));
  area->SetSiblingIndex(0);
  area->Add<Widget>()->size = kScreenSize;
  return area->Add<Button>();
}

// The clip is looked up under Sounds: "win" loads Sounds/win. Nothing is played here; the caller
// keeps the handle and plays it when needed.
Handle<AudioSource> AddSound(Handle<Node> parent, std::string_view clip, float volume) {
  return parent->AddChild(fmt::format("sound {}", clip))->Add<AudioSource>([&](AudioSource& source) {
    source.clip = LoadAudioClip(fmt::format("Sounds/{}", clip));
    source.volume = volume;
  });
}

}  // namespace minigames
