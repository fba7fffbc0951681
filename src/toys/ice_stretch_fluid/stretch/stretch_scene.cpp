/*
 * Builds the stretch toy's scene: camera, backdrop, characters, sounds, controls and windows.
 * StretchGame is made first, and the helpers then fill its handles as they create each part. The
 * character list is walked twice, once for the models and once for the shop, and the position in
 * it is what ties an entry to its model. The lab scene builds the same and adds two buttons to the
 * selector.
 */
#include "toys/ice_stretch_fluid/stretch/stretch_scene.hpp"

#include "economy/locks/lock_plate.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "hub/select/make_way.hpp"
#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/settings_dialog.hpp"
#include "toys/ice_stretch_fluid/stretch/characters/character_mesh.hpp"
#include "toys/ice_stretch_fluid/stretch/characters/character_scene.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/audio_activator.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/body_mover.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_selector.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/slime_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/target_mover.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_shop.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/tutorial_scene.hpp"

namespace stretch {
namespace {

using namespace VudurizavOzivuz;
using Zib::StretchGame;
using Zib::StretchSelectItem;

// The plane z = 0 shows 45 x 80 units: a limb gives at a gap of 2, which is 32 pixels.
constexpr Vec3 kEye{0, -2, -120};
// From 120 units away the view is 2 * 120 * tan(36.87 / 2) = 80 units high at z = 0, so this angle
// and the eye's distance must change together.
constexpr float kFieldOfView = 36.87f;

Handle<AudioSource> AddSource(Handle<Node> node, bool loops) {
  return node->Add<AudioSource>([&](AudioSource& source) { source.loop = loops; });
}

void AddToy(Handle<Node> root, StretchGame& game) {
  // Eye and aim share the same y, so the camera looks level along z, as TouchInWorld needs for its
  // depth.
  const auto stage = look::Stage(root, kEye, {0, kEye.y, 0}, look::kDaySky, kFieldOfView);
  stage.camera->clear = Camera::Clear::Color;
  const auto backdrop = AddSprite(root, "backdrop", LoadSprite("stretch/backdrop"), -1, {0, kEye.y, 30});
  // The backdrop stands at z = 30, 150 units from the eye, where the view is 100 units high. The
  // scale of about 7.8 makes 12.8 units of sprite fill that height; moving the backdrop or the eye
  // calls for a new scale.
  backdrop->node->SetLocalScale(100 / 12.8f);
  backdrop->SetMaterial(Material::ForSprites("sprite", Blend::Opaque));

  const auto toy = root->AddChild("toy");
  const auto selector = game.characterSelector = toy->Add<CharacterSelector>();
  selector->gameCamera = stage.camera;
  // Game and selector hold the same body mover, so a reset from the game and the selector's own
  // work act on one object.
  selector->bodyMover = game.bodyMover = toy->Add<BodyMover>();
  game.bodyMover->movingBody = root->AddChild("body");
  game.bodyMover->addingPos = {0, 0.6f, -3};
  for (const Character& character : Characters()) {
    // Characters hang under the moving body, so a move of that node carries them along. Their
    // order here must match the shop's, since an entry's modelIndex is used to pick a character
    // from the selector.
    selector->availableCharacters.push_back(AddCharacter(game.bodyMover->movingBody, character));
  }
  toy->Add<TargetMoverSelector>();
  game.charSettings = toy->Add<SlimeSettingsContainer>();
  game.charSettings->rotationChangeCurve = Curve::Linear(0, 1, 1, 1);

  toy->Add<AudioActivator>([&](AudioActivator& audio) {
    audio.characterSelector = selector;
    audio.turnHeadSound = LoadAudioClip("stretch/turn");
    // Dragging and head turning get looping sources, while the glide back gets one that plays
    // through once. Separate sources let the sounds overlap without cutting each other off.
    audio.dragAudioSource = AddSource(toy, true);
    audio.moveBackAudioSource = AddSource(toy, false);
    audio.headRotatingAudioSource = AddSource(toy, true);
  });
}

Handle<StretchSelectItem> AddShopItem(Handle<Node> list, const Character& character, int index) {
  const auto cell = look::Cell(list, fmt::format("cell/{}", index)).Filled(Portrait(character)).Size(196, 200);
  const auto item = cell->Add<StretchSelectItem>();
  // The first character is the fallback when no choice is stored.
  item->defaultItem = index == 0;
  // This is the position in the character list, unlike item->index below, which identifies the
  // lock.
  item->modelIndex = index;
  item->modelStretch = character.stretch;
  item->itemIcon = Portrait(character);
  // The cell's picture is handed over so that the entry's Init can set it again from itemIcon.
  item->iconSprite = cell.picture;
  item->selectedIcon = cell.selected;
  item->index = character.lock.itemIndex;
  item->lockOnStart = character.lock.IsLockable();
  item->typeLock = character.lock.typeLock;
  item->price = character.lock.price;
  item->currencyType = character.lock.currencyType;
  item->useCustomAnalitycs = true;
  item->customAnalitycs = "Stretch_" + character.name;
  // The lock is only attached here; StretchSelectItem::Init later copies price, type, currency and
  // message into it, so the entry's fields have to be filled before the shop starts.
  item->li = economy::AddLock(cell, character.lock, "Stretch");
  item->li->useCustomAnalytics = item->useCustomAnalitycs;
  // A tap on the cell goes straight to LoadGameItem, which makes no lock check of its own.
  cell.OnClick(item, &StretchSelectItem::OnClick);
  return item;
}

void AddWindows(Handle<Node> screen, Handle<StretchGame> game) {
  const auto window = look::Dialog(screen, "shop", Phrase("stretch/toys")).Size(672, 560);
  // What OnClose returns is kept as the container, the node that ShowWindow switches on and off.
  game->shopContainer = window.OnClose(game, &StretchGame::CloseShop);
  const auto list = look::List(window, "toys", {630, 430}, 3, {206, 212}).At(0, -24);
  // The shop goes on the game's own node, because a component inside the window would be switched
  // off along with it.
  const auto shop = game->node->Add<Zib::StretchShop>();
  for (const Character& character : Characters()) {
    // The size is read before the push, so entries are numbered 0, 1, 2 and so on, in step with
    // availableCharacters.
    shop->shopItems.push_back(AddShopItem(list, character, static_cast<int>(shop->shopItems.size())));
  }

  game->tutorialContainer = TutorialWindow(screen).OnClose(game, &StretchGame::CloseTutorial);
  game->settingsContainer = shell::SettingsDialog(screen).OnClose(game, &StretchGame::CloseSettings);
}

// Returns the screen so that the windows can be added to the same one, after the buttons.
Handle<Node> AddControls(Handle<Node> root, Handle<StretchGame> game) {
  const auto screen = look::Screen(root, "ui", look::Layer::Game);
  // The interstitial is registered ahead of the return to the hub, while the scene is still there.
  look::HomeButton(screen).OnClick(game, &StretchGame::ShowInterstitial).OnClick(shell::HubLink::ReturnToHub);
  look::Button(screen, "open/settings", look::Violet, look::Icon("settings"))
      .At(look::kLeftX, 464)
      .OnClick(game, &StretchGame::ShowSettings);
  look::Button(screen, "open/tutorial", look::Blue, look::Icon("question"))
      .At(look::kRightX, 464)
      .OnClick(game, &StretchGame::ShowTutorial);
  look::Button(screen, "open/shop", look::Amber, look::Icon("shop"))
      .At(look::kLeftX, -566)
      .OnClick(game, &StretchGame::ShowShop);
  const auto reset = look::Button(screen, "stretch/reset", look::Pink, look::Icon("retry")).At(look::kRightX, -566);
  // The sound sits on the button's own node, apart from the toy's three sources, so a reset does
  // not cut into them.
  const Handle<AudioSource> boing = AddSource(reset, false);
  boing->clip = LoadAudioClip("stretch/boing_1");
  reset.OnClick(boing, &AudioSource::Play).OnClick(game, &StretchGame::ResetBodyMover);

  const auto card = look::Card(screen, {464, 120}).At(0, -562);
  look::Label(card, Phrase("stretch/spring"), look::Style::Caption).At(0, 33);
  look::Picture(card, look::Icon("stretch/snail"), 56).At(-190, -4);
  look::Picture(card, look::Icon("stretch/bolt"), 56).At(192, -4);
  // StretchGame::OnCreate subscribes to this slider and logs an error if it finds none.
  game->stretchSlider = look::Slider(card, "stretch/slider").Size(290, 32).At(0, -16).slider;
  return screen;
}

}  // namespace

void BuildStretchScene(Handle<Node> root) {
  hub::MakeWayForGame();
  const auto game = root->AddChild("game")->Add<StretchGame>();
  AddToy(root, *game);
  // AddControls has to finish first, since its result is the screen that the windows are put on.
  AddWindows(AddControls(root, game), game);
}

void BuildStretchLabScene(Handle<Node> root) {
  BuildStretchScene(root);
  const auto screen = look::Screen(root, "lab", look::Layer::Game, -1);
  // The search finds the selector that AddToy put under the root, so the normal scene must be
  // built before this.
  const auto selector = root->GetInChildren<CharacterSelector>();
  selector->previousCharacterButton =
      look::Button(screen, "stretch/previous", look::White, look::Icon("left")).At(-70, 464).button;
  selector->nextCharacterButton =
      look::Button(screen, "stretch/next", look::White, look::Icon("right")).At(70, 464).button;
}

}  // namespace stretch
