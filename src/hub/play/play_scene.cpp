/*
 * Assembles the play screen: camera, slime, floating items, finger sparkles, buttons, bonus stars
 * and meters. AddPlayScreen calls the helpers in order of need, because later ones hang their
 * nodes on the slime, the container or the drawers that earlier ones made. Much of what is built
 * is handed over as handles in YoxGame, SwimmingObjectsController or the returned PlayScreen, and
 * those run it afterwards. Pickups and flat items are made here as templates, not as live objects.
 */
#include "hub/play/play_scene.hpp"

#include "economy/offers/offer_indices.hpp"
#include "economy/offers/time_based_item.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "hub/play/bonus_star.hpp"
#include "hub/play/coin.hpp"
#include "hub/play/play_windows_scene.hpp"
#include "hub/play/slime_assets.hpp"
#include "hub/play/slime_show_hide_ui.hpp"
#include "hub/play/swimming_object.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/slime/particles_on_slime.hpp"
#include "hub/slime/slime_materials.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

// The camera and the table share this turn, so the slime's own plane stays square to the view.
constexpr Vec3 kFacingUp{90, 0, 0};
constexpr int kPickupOrder = 110;  // over the flat items, which take 50 to 100
constexpr float kFlatItemScale = 0.135f;

Handle<Camera> AddCamera(Handle<Node> root) {
  const Handle<Node> node = root->AddChild("Main Camera", {0, kCameraHeight, 0});
  // Coin::Celebrate looks for Camera::Main(), and skips its effects if there is none.
  node->tag = Camera::kMainTag;
  node->SetLocalEulerAngles(kFacingUp);
  return node->Add<Camera>([](Camera& camera) { camera.smoothEdges = false; });
}

void AddSlime(Handle<Node> root, YoxGame& game) {
  const Handle<Node> table = root->AddChild("table");
  table->SetLocalEulerAngles(kFacingUp);
  game.slimeObj = table->AddChild("slime");
  game.slimeRenderer = game.slimeObj->Add<SlimeRenderer>();
  game.slimeRenderer->SetMaterial(LoadMaterial(SlimeShelves().front().folder + "0"));
  game.slimeSoundSource = root->AddChild("squish")->Add<AudioSource>();
  // The squish goes on until something stops it, as BackToCamera does when the player returns to
  // the camera.
  game.slimeSoundSource->loop = true;
  game.SMD = game.slimeObj->Add<SlimeMeshDeformer>();
  game.SMD->startOrder = kDeformerStart;
  game.SMD->stretchFactor = 0.02f;
  game.SMD->audioSlimeMove = game.slimeSoundSource->node;
}

Handle<Node> FlatItemTemplate(Handle<Node> root) {
  const Handle<Node> item = Templates::Create(root, "item");
  item->SetLocalScale(kFlatItemScale);
  const Handle<SpriteRenderer> picture = item->Add<SpriteRenderer>();
  picture->flipX = true;  // it lies face down
  // With the item's scale of 0.135 the picture comes to 0.675 units across.
  picture->size = Vec2(5);
  const Handle<SwimmingObject> swimmer = item->Add<SwimmingObject>();
  swimmer->isNeedRotate = false;
  swimmer->isNeedStartRotateY = true;
  return item;
}

// It pops up in a bubble that two sparkles circle, and shrinks away just before its time is over.
Handle<Node> PickupTemplate(Handle<Node> root, const char* name, bool isCrystal, float lifetime) {
  const Handle<Node> pickup = Templates::Create(root, name);
  pickup->Add<SwimmingObject>()->customRotate = {0, 110, 0};
  pickup->Add<Coin>()->isCrystal = isCrystal;
  const Handle<Node> body = pickup->AddChild("body");
  // The tween sits on the body, so the scale of the pickup's own node, which carries
  // SwimmingObject and Coin, is left alone. It removes nothing; it just takes its length from the
  // lifetime passed in.
  const Handle<TweenScale> life = body->Add<TweenScale>();
  life->from = Vec3(0);
  life->to = Vec3(0.8f);
  life->duration = lifetime;
  life->ignoreTimeScale = false;
  // Times are fractions of the lifetime and values go from `from` to `to`. Over 10 seconds the
  // body overshoots to 1.25 * 0.8 = 1 at 0.4 s, settles at 0.8 by 0.8 s, holds until 9.2 s and is
  // gone at 10.
  life->curve = Curve{{0, 0}, {0.04f, 1.25f}, {0.08f, 1}, {0.92f, 1}, {1, 0}};

  // One material serves the layers of both pickup kinds. With the depth test off, the slime's
  // surface cannot hide them.
  static const MaterialPtr onTop = Material::ForSprites();
  onTop->depthTest = false;
  // Counts up with the layers: glow 110, bubble 111, icon 112, sparkles 113 and 114. The order of
  // the calls below is therefore the order of drawing.
  int order = kPickupOrder;
  const auto addLayer = [&](const std::string& picture, float size, Vec3 place = {}) {
    const Handle<SpriteRenderer> layer = AddSprite(body, picture, LoadSprite(picture), order++, place);
    layer->SetMaterial(onTop);
    layer->size = Vec2(size);
    // The pictures keep facing the camera while the pickup turns, so its turning carries the
    // sparkles round without showing them edge on.
    layer->billboard = true;
    return layer->node;
  };
  addLayer("look/glow", 1.9f);
  addLayer("look/bubble", 1.4f);
  // The icon's endless beat is on its own node, so it multiplies with the body's tween and does
  // not overwrite it. The template's name also picks the icon.
  AddEndlessTween<TweenScale>(addLayer(fmt::format("icons/{}", name), 0.95f), Vec3(1), Vec3(1.12f), 0.45f);
  // The bubble is 1.4 wide, so 0.68 puts the sparkles just inside its rim of 0.7.
  for (const float side : {-0.68f, 0.68f}) addLayer("look/sparkle", 0.42f, {side, 0, 0});
  return pickup;
}

Handle<SwimmingObjectsController> AddFloatingItems(Handle<Node> root, const YoxGame& game) {
  const Handle<SwimmingObjectsController> soc = root->AddChild("floating items")->Add<SwimmingObjectsController>();
  const Data names = Data::Load("slime/items");
  soc->spritesNames2d = names["spritesNames2d"].Strings();
  soc->spritesNames3d = names["spritesNames3d"].Strings();
  soc->objectsNames = names["objectsNames"].Strings();
  // The parents hang from the slime, so they are hidden along with it. Having one for each kind
  // lets the pickups be cleared while the items stay.
  soc->parent2dItems = game.slimeObj->AddChild("flat items");
  soc->parent3dItems = game.slimeObj->AddChild("solid items");
  soc->coinsParent = game.slimeObj->AddChild("coins");
  soc->crystalsParent = game.slimeObj->AddChild("crystals");
  soc->items2dProtoform = FlatItemTemplate(root);
  soc->coinProtoform = PickupTemplate(root, "coin", false, game.timeDestroyCoin);
  soc->crystalProtoform = PickupTemplate(root, "crystal", true, game.timeDestroyCrystal);
  soc->coinSound = soc->node->Add<AudioSource>();
  soc->coinSound->clip = LoadAudioClip("Sounds/coin");
  soc->coinSound->volume = 0.6f;
  for (const uint32_t rgb : {0xff4b7b, 0xff9a2c, 0xffe03c, 0x5ce87a, 0x3cd8f0, 0x5a8cff, 0xc070ff, 0xffffff}) {
    soc->randomColors.push_back(Color::Hex(rgb));
  }
  return soc;
}

Handle<ParticlesOnSlime> AddFingerSparkles(Handle<Node> slime, Handle<Camera> camera) {
  const Handle<ParticlesOnSlime> sparkles = slime->Add<ParticlesOnSlime>();
  sparkles->slimeCamera = camera;
  sparkles->particleTR = slime->AddChild("sparkles");
  sparkles->particle = sparkles->particleTR->Add<ParticleSystem>([](ParticleSystem& stars) {
    stars.sprites = {LoadSprite("look/sparkle")};
    stars.sortingOrder = kPickupOrder;
    stars.shape = ParticleSystem::Shape::Circle;
    stars.radius = 0.6f;
    stars.startSpeed = {0.3f, 1.2f};
    stars.startSize = {0.12f, 0.34f};
    stars.startLifetime = {0.4f, 0.8f};
    stars.spin = {-120, 120};
    // Sparkles grow from nothing and fade back to nothing, so none pops in or out at full size.
    stars.sizeOverLifetime = {0, 1, 0.8f, 0.5f, 0};
    stars.drag = 2;
  });
  return sparkles;
}

Handle<BonusStar> AddBonusStar(Handle<Node> parent, TypeBonusInGame type, Vec2 place) {
  const bool isCoin = type == TypeBonusInGame::X2_Coin;
  const Handle<Node> node = look::Group(parent, isCoin ? "star/coins" : "star/crystals").At(place).Bob();
  // This widget is the tap target. BonusStar fetches it from its own node and disables it while
  // the star is hidden.
  node->Add<Widget>()->size = Vec2(140);
  look::MakePressable(node);
  const Handle<BonusStar> star = node->Add<BonusStar>();
  star->type = type;
  // The visible star is a child because BonusStar hides just this part. The node itself stays
  // active, and with it the TimeBasedItem that holds the offer.
  star->star3d = look::Group(node, "star");
  star->star3d->Add<look::PopIn>([](look::PopIn& pop) {
    pop.sound = "sparkle";
    pop.comesToFront = false;
  });
  look::Sunburst(star->star3d, 210, kWhite);
  look::Picture(star->star3d, look::Icon("star"), 132).Sway();
  look::Badge(star->star3d, isCoin ? look::Amber : look::Violet, "×2", look::Icon(isCoin ? "coin" : "crystal"))
      .Size(112, 52)
      .At(0, -80);

  // It must be on the same node as BonusStar, which looks it up there on a tap and when the offer
  // ends.
  economy::TimeBasedItem& offer = *node->Add<economy::TimeBasedItem>();
  offer.itemIndex = isCoin ? economy::offers::kBonusStarCoins : economy::offers::kBonusStarCrystals;
  offer.rewardType = isCoin ? economy::TypeOfReward::Bonus_Coin : economy::TypeOfReward::Bonus_Crystal;
  // No longer than a bonus runs, so the star that its end brings back can be taken.
  offer.timeBetweenOperations = isCoin ? 80 : 115;
  return star;
}

// Shows, while a bonus runs, what it doubles and how long for.
void AddBonusMeter(Handle<Node> parent, const char* name, const char* icon, look::Hue hue, Handle<Node>& meter,
                   Handle<UISprite>& bar) {
  // The meter starts hidden. Its node and its fill are written through the references into
  // YoxGame's own handles.
  const look::BarView view = look::ProgressBar(parent, name, hue).Size(170, 40).Hidden();
  view.label->SetText("×2");
  look::Picture(view, look::Icon(icon), 60).At(-82, 2).Pulse();
  meter = view;
  bar = view.fill;
}

void AddControls(Handle<Node> root, PlayScreen& screen) {
  const Handle<YoxGame> game = screen.game;
  screen.gameContainer = look::Screen(root, "play", look::Layer::Hub, 1).Hidden();
  // Must exist before the first AddDrawer call below, which adds its tween to this component's
  // list.
  screen.showHideUI = game->node->Add<SlimeShowHideUI>();
  screen.showHideUI->speed = 3.5f;

  // The handlers are added in the order banner, then return to the hub.
  screen.home = look::HomeButton(AddDrawer(screen, screen.gameContainer, "top", {0, 140}))
                    .OnClick(game, &YoxGame::ShowIntBanner)
                    .OnClick(&shell::HubLink::ReturnToHub);
  screen.buttonRow = look::Row(AddDrawer(screen, screen.gameContainer, "bottom", {0, -180})).At(0, -556);
  const auto addButton = [&](const char* name, const char* icon, void (YoxGame::*open)()) {
    return look::Button(screen.buttonRow, name, look::White, look::Icon(icon)).Size(112).OnClick(game, open);
  };
  // This button starts hidden, and its handle is kept in YoxGame.
  game->btnChangeColor = addButton("open/colors", "palette", &YoxGame::OpenColorPanel).Hidden();
  screen.btnSlimeSound = addButton("open/sounds", "notes", &YoxGame::OpenSounds);
  game->btnSettingsUI = addButton("open/settings", "play/gear", &YoxGame::OpenSettings);

  const Handle<Node> meters = look::Row(screen.gameContainer, 44).At(10, 488);
  AddBonusMeter(meters, "bonus/money", "coin", look::Amber, game->bonusIcon, game->bonusBar);
  AddBonusMeter(meters, "bonus/coins", "coins", look::Green, game->X2_Spawn_Coin_Icon, game->X2_Spawn_Coin_Progress);
  AddBonusMeter(meters, "bonus/crystals", "crystal", look::Violet, game->X2_Spawn_Crystal_Icon,
                game->X2_Spawn_Crystal_Progress);
  game->bonuses = {AddBonusStar(screen.gameContainer, TypeBonusInGame::X2_Coin, {-272, 372}),
                   AddBonusStar(screen.gameContainer, TypeBonusInGame::X2_Crystal, {272, 372})};
}

}  // namespace

Handle<Node> AddDrawer(const PlayScreen& screen, Handle<Node> parent, const char* name, Vec2 away) {
  const Handle<Node> drawer = look::Group(parent, name);
  // The tween moves the drawer from its resting place by `away`: the top one goes up 140, the
  // bottom one down 180. What hangs from a drawer slides with it.
  screen.showHideUI->tweenPositions.push_back(AddTween<TweenPosition>(drawer, {}, {away, 0}, 1, Ease::InOutSine));
  return drawer;
}

PlayScreen AddPlayScreen(Handle<Node> root) {
  // Goes ahead of AddSlime and AddFloatingItems, which load the slime's material and the item
  // names.
  ProvideSlimeAssets();
  PlayScreen screen{.camera = AddCamera(root), .game = root->AddChild("YoxGame")->Add<YoxGame>()};
  YoxGame& game = *screen.game;
  AddSlime(root, game);
  // Needs the slimeObj that AddSlime has just made, as do the finger sparkles. The controller is
  // stored both in the game and in the returned screen.
  game.soc = screen.soc = AddFloatingItems(root, game);
  screen.particlesOnSlime = AddFingerSparkles(game.slimeObj, screen.camera);
  AddControls(root, screen);
  // AddControls has to run first, since it creates the gameContainer passed here and listed below.
  AddPlayWindows(screen.gameContainer, screen.game);
  game.objectsDeleteInMiniGames = {game.slimeObj, screen.gameContainer};
  return screen;
}

}  // namespace hub
