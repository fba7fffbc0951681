#include "minigames/runners/jelly_slice/jelly_slice_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "look/look.hpp"
#include "look/stage.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/jelly_body.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_probes.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/loot_boxes.hpp"
#include "minigames/runners/jelly_slice/scene_parts.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/runner_templates.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace jelly_slice {
namespace {

constexpr float kSawAhead = 0.09f;  // from the jelly's middle, in the road's units: a little more than half of it

// The second chance's offer, which logs its event on the click rather than after the video.
class JS_SecondChanceTBI : public economy::ActionOffer {
 public:
  void OnClick() override {
    shell::AnalyticsEventer::AddLog("AD_SecondChance_JSlice");
    ActionOffer::OnClick();
  }
};

void AddRunControls(const minigames::LevelHud& hud, Handle<JS_Controller> handle) {
  JS_Controller& game = *handle;
  // The track, the health bar and the medkit: shown while the jelly runs.
  const look::GroupView bar = look::Group(hud.screen, "bar");
  hud.level->SetParent(bar, Node::Keep::LocalPose);
  game.barAndLevelLabels = bar;
  SliceManager& jelly = *game.sliceManager;

  const look::GroupView health = look::Group(bar, "health").At(0, look::kContentTop - 118);
  look::Picture(health, look::Icon("heart"), 58).At(-176, 0);
  const look::BarView healthBar = look::ProgressBar(health, "label/health", look::Green).Size(300, 34).At(10, 0);
  jelly.healthLevel = healthBar.fill;
  jelly.healthText = healthBar.label;

  const look::ButtonView medkit = look::Button(bar, "medkit", look::Pink, look::Icon("slime")).Round().At(270, -520);
  medkit.Size(120);
  const look::BarView meter = look::ProgressBar(medkit, "medkit/meter", look::Pink).Size(104, 22).At(0, -76);
  jelly.medkitFill = meter.fill;
  jelly.medkitFill->fillAmount = 0;
  jelly.medkitButton = medkit;
  medkit.OnClick(game.sliceManager, &SliceManager::UseMedkit);
  jelly.medkitTween = AddEndlessTween<TweenRotation>(medkit->Child(0), {0, 0, -9}, {0, 0, 9}, 0.18f);
  jelly.medkitTween->SetEnabled(false);

  game.btnReset = look::Button(hud.screen, "run/retry", look::Violet, look::Icon("retry"))
                      .Round()
                      .At(look::kRightX, look::kTopBarY - 130)
                      .OnClick(handle, &JS_Controller::BtnReset)
                      .Hidden();
  // Under it, and shown with it: the run given up for the menu.
  look::Button(game.btnReset, "run/menu", look::Violet, look::Icon("list"))
      .Round()
      .At(0, -120)
      .OnClick(handle, &JS_Controller::FastGameOver);

  const Handle<Button> area = minigames::AddPlayArea(hud.screen, "tap to go");
  area->onPress.Add(handle, [](JS_Controller& self, bool isDown) {
    if (isDown) self.GameTap();
  });
  look::TapToPlay(area->node, Phrase("jelly_slice/tap_to_go"), {240, 0});
  game.tapToGoWindow = area->node;
}

void BuildScene(Handle<Node> root, bool isLab) {
  // This scene's templates go here once they are built, so that they can go together.
  const Handle<Node> ours = Templates::Create(root, "jelly slice");
  const auto game = root->AddChild("game")->Add<JS_Controller>([&](JS_Controller& self) { self.isTestConfig = isLab; });
  game->node->Add<JS_GUIHelper>();
  const auto menu = root->AddChild("menu")->Add<JS_Game>();

  const Handle<Node> world = root->AddChild("world");
  const auto stage = look::Stage(world, {0, 0.2f, -0.4f}, {0, 0, 0.2f}, look::kCandySky, 52);
  stage.camera->nearClip = 0.01f;
  // Some twenty parts ahead: the rest of the road is streamed in and need not be drawn.
  stage.camera->farClip = 3.6f;
  stage.camera->fog = {.start = 2, .end = 3.5f};
  AddRoad(world, *game);
  AddJelly(world, *game, stage.camera);
  game->sliceManager->dirLight = stage.light;
  AddSkins(*menu, *game->sliceManager);

  const auto offer = root->AddChild("offer")->Add<JS_SecondChanceTBI>();
  const auto hud = minigames::AddLevelHud(root, game,
                                          {.hasTrack = true,
                                           .hasLoseWindow = true,
                                           .secondChance = economy::offers::kJellySliceSecondChance,
                                           .offer = offer,
                                           .windowDelay = 0.5f});
  game->secondChanceOffer->eventName.clear();  // logged on the click
  AddRunControls(hud, game);
  game->rewardsParent = look::Group(hud.screen, "rewards").At(0, 140);
  game->rewardProtoform = runners::RewardTemplate(hud.screen, "reward", 60, false);
  for (const Data& streak : Data::Load("jelly_slice/roads")["streaks"].Items()) {
    game->streakInfo.push_back({streak["from"].Int(), streak["text"].String(""), streak["multiplier"].Float(1)});
  }
  AddMenu(hud.screen, *game, *menu);
  AddTutorial(hud.screen, *game);
  AddChestRoom(hud.screen, *game, hud.win, hud.win.button);

  // What the other games replace when the menu opens them over this one.
  menu->objectsDeleteInMiniGames = {world,       hud.screen,           game->node,           menu->node,
                                    offer->node, game->soundWin->node, game->soundLose->node};
  // Last, the templates that the scene built its road, knives and pickups from, gathered in one.
  const Handle<Node> shelf = ours->Parent();
  while (shelf->ChildCount() > ours->SiblingIndex() + 1) shelf->Child(ours->SiblingIndex() + 1)->SetParent(ours);
  menu->objectsDeleteInMiniGames.push_back(ours);
}

// The swaying target, which the road never places: the lab puts one across the last part built.
Handle<Node> TargetTemplate(Handle<Node> world) {
  const Handle<Node> node = Templates::Create(world, "target");
  node->Add<JS_Target>([&](JS_Target& target) {
    runners::DressTarget(target, world, node, Data::Load("jelly_slice/roads")["target"], 0.1f);
    target.catchSize = {0.5f, 0.4f, 0.02f};  // the whole road across
  });
  node->SetLocalScale(0.45f);
  return node;
}

// Bubbles tested against the jelly as it is now: those that a cut has left outside it go.
void ProbeBubbles(SliceManager& jelly) {
  const Handle<Node> piece = jelly.objectToCut;
  if (!piece) return;
  for (const Bubble& bubble : PlaceBubbles(12, 5)) {
    const auto probe = AddMesh(piece, "probe", Shapes::Sphere(0.5f, 8), jelly.matBubblesShader, bubble.position);
    probe->node->SetLocalScale(bubble.radius);
    const auto test = probe->node->Add<TestRaycast>();
    test->distance = 2;
    test->StartRoutine(test->CheckRaysDelayed());
  }
}

// The gate's stamp at once, against a box or against the jelly itself; then every bubble that it kept tests itself
// against the stamped jelly, every frame.
void StampAndFit(GatesController& gates, bool isAgainstJelly) {
  isAgainstJelly ? gates.TestAction() : gates.TestActionAlt();
  const Handle<Collider> big = gates.CompositeCollider();
  if (!big) return;
  for (const auto& bubble : gates.bubbles) {
    if (!bubble || !bubble->IsActiveSelf() || bubble->Get<CheckCollider>()) continue;
    const auto small = bubble->Add<SphereCollider>([&](SphereCollider& sphere) {
      sphere.isTrigger = true;
      sphere.radius = bubble->Get<MeshRenderer>()->mesh->GetBounds().Size().x / 2;
    });
    bubble->Add<CheckCollider>([&](CheckCollider& check) {
      check.big = big;
      check.small = small;
    });
  }
}

// A saw from the road's own knives, put in the jelly's way just ahead of it, wherever it is: on the road or in a jump.
void PlaceSawAhead(JS_Controller& game) {
  const auto jelly = game.sliceManager;
  const auto road = game.roadGenerator;
  if (!jelly || !jelly->objectToCut || !road || !road->ringBallProtoform) return;
  const auto& knives = road->ringBallProtoform->Get<JS_Ring>()->knifeProtoforms;
  const Handle<Node> saw = knives.at(static_cast<size_t>(JS_Knife_Type::Knife12_Bzzzz));
  if (!saw) return;
  const Vec3 middle = jelly->objectToCut->Get<SliceableCollider>()->mr->WorldBounds().Center();
  // The saw's blade stands over the foot of its holder.
  const Vec3 bladeAt = saw->GetInChildren<SlimeKnife>()->node->LocalPosition();
  const Handle<Node> placed = Instantiate(saw, middle + kForward * kSawAhead - bladeAt, Quat(), road->partsParent);
  placed->SetActive(true);
  placed->Destroy(3);
}

// The developer's keys: 1 fills the medkit and uses it, 2 shields the jelly, 3 makes its normals anew.
class JellyLabKeys : public Component {
 public:
  void Update() override {
    const auto jelly = SliceManager::Instance;
    if (!jelly) return;
    if (Input::KeyPressed(Key::Digit1)) {
      jelly->medkitLevel = 100;
      jelly->UseMedkit();
    }
    if (Input::KeyPressed(Key::Digit2)) jelly->ActivateShield();
    if (Input::KeyPressed(Key::Digit3)) jelly->TryFixNormals();
  }
};

// The second grid of boxes, far above the road with a camera of its own.
void AddLootBoxGrid(Handle<Node> root, Handle<Node> world, Handle<Node> tools, const Camera& stage) {
  const Handle<Node> grid = world->AddChild("loot boxes", {0, 50, 0});
  const auto camera = grid->AddChild("loot camera", {0, -0.6f, -6.4f})->Add<Camera>([&](Camera& view) {
    view.fieldOfView = 50;
    view.order = stage.order + 1;
    view.clear = Camera::Clear::Sky;
    view.skyColor = look::kCandySky.top;
    view.backgroundColor = look::kCandySky.bottom;
  });
  camera->node->LookAt(grid->Position() + Vec3(0, -0.7f, 0));
  camera->SetEnabled(false);
  const auto manager = grid->Add<LootBoxManager>();
  manager->camLootBox = camera;
  const auto select = grid->AddChild("selected place")->Add<LootBoxSelectAnimation>();
  select->finishOffset = {0, 0, -1.6f};
  const auto entrance = grid->Add<LootBoxShowAnimation>();
  manager->lootBoxShowAnimation = entrance;
  grid->Add<LootBoxInput>()->camLootBox = camera;
  // The gold in the boxes glows, and its glow pulses.
  const MaterialPtr gold = look::Toy(look::kSunlight);
  gold->SetColor(runners::SR_MaterialEmission::kProperty, look::kSunlight * 0.6f);
  const auto pulse = grid->Add<SlimeRoad_MaterialEmission>();
  pulse->materials = {gold};
  pulse->SetColorsFromMaterials();
  const MeshPtr body = Shapes::RoundedBox({0.7f, 0.5f, 0.7f}, 0.08f, 3);
  const MeshPtr lid = Shapes::RoundedBox({0.78f, 0.18f, 0.78f}, 0.06f, 3);
  for (int i = 0; i < 9; ++i) {
    const Vec3 place{(i % 3 - 1) * 1.15f, (1 - i / 3) * 1.0f, 0};
    const Handle<Node> holder = grid->AddChild(fmt::format("box {}", i), place);
    const Handle<Node> view = holder->AddChild("box");
    const auto box = view->Add<LootBox>();
    box->manager = manager;
    box->lootBoxSelectAnimation = select;
    AddMesh(view, "body", body, look::Toy(look::kViolet));
    box->lid = AddMesh(view, "lid", lid, look::Toy(look::kPink), {0, 0.3f, 0})->node;
    box->gold = AddMesh(view, "gold", Shapes::Cylinder(0.22f, 0.1f, 0, 24), gold, {0, 0.5f, 0})->node;
    box->gold->SetActive(false);
    box->glowGold = AddSprite(view, "glow", LoadSprite("look/glow"), 1, {0, 0.55f, -0.3f})->node;
    box->glowGold->Get<SpriteRenderer>()->size = Vec2(1.1f);
    box->glowGold->SetActive(false);
    box->domino = AddMesh(view, "figure", Shapes::Blob(0.25f, 0.1f, 3), look::Toy(look::kGreen), {0, 0.6f, 0})->node;
    box->domino->SetActive(false);
    view->Add<BoxCollider>()->size = {0.8f, 0.7f, 0.8f};
    manager->lootBoxes.push_back(box);
    entrance->boxes.push_back(holder);
  }

  // Its keys, the button for more and the way out, over the boxes. Taps go to the boxes, not to the road under them:
  // the menu and the tap to go wait until the grid closes.
  const Handle<Node> menu = root->GetInChildren<JS_Game>(Inactive::Include)->selectContainer;
  const Handle<Node> tapToGo = root->GetInChildren<JS_Controller>(Inactive::Include)->tapToGoWindow;
  const Handle<Node> overlay = look::Screen(root, "loot overlay", look::Layer::Game, 2);
  const look::GroupView keys = look::Row(overlay, 16).At(0, 430);
  std::vector<Handle<Node>> icons;
  for (int i = 0; i < 3; ++i) icons.push_back(look::Picture(keys, look::Icon("key"), 80));
  const look::ButtonView more =
      look::Button(overlay, "lab/boxes_more", look::Blue, look::Icon("video_white")).Round().At(0, 300);
  look::Button(overlay, "lab/boxes_close", look::Pink, look::Icon("close"))
      .Round()
      .At(look::kRightX, 430)
      .OnClick(manager, &LootBoxManager::HideGrid)
      .OnClick(menu, [](Node& self) { self.SetActive(true); })
      .OnClick(tapToGo, [](Node& self) {
        const auto game = JS_Controller::Instance;
        if (game && game->state == JS_Controller_State::S0_None) self.SetActive(true);
      });
  manager->background = overlay;
  overlay->SetActive(false);
  const look::ButtonView open = look::Button(tools, "lab/boxes", look::Amber, look::Icon("chest"));
  struct Opener {
    std::vector<Handle<Node>> icons;
    Handle<Node> keys;
    Handle<Button> more;
  };
  open.OnClick(menu, [](Node& self) { self.SetActive(false); });
  open.OnClick(tapToGo, [](Node& self) { self.SetActive(false); });
  open.OnClick(manager, [opener = Opener{icons, keys, more->Get<Button>()}](LootBoxManager& self) {
    self.ShowGrid(opener.icons, 3, opener.keys, opener.more);
  });
}

}  // namespace

void BuildJellySliceScene(Handle<Node> root) { BuildScene(root, false); }

void BuildJellySliceLabScene(Handle<Node> root) {
  BuildScene(root, true);
  const auto game = root->GetInChildren<JS_Controller>(Inactive::Include);
  const auto jelly = game->sliceManager;
  const auto tools = look::Row(look::Screen(root, "lab", look::Layer::Game, 1), 12).At(0, -420);
  look::Button(tools, "lab/saw", look::Amber, look::Icon("bomb")).OnClick(game, &PlaceSawAhead);
  look::Button(tools, "lab/die", look::Pink, look::Icon("bomb")).OnClick(game, [](JS_Controller& self) {
    self.sliceManager->MakeCurrentVisible(false);
    self.GameOver(false);
  });
  // The second chance without a video, which a scene without the hub cannot show.
  look::Button(tools, "lab/second_chance", look::Blue, look::Icon("retry"))
      .OnClick(game, &JS_Controller::ActivateSecondChance);
  look::Button(tools, "lab/medkit", look::Green, look::Icon("slime")).OnClick(jelly, &SliceManager::TutorialMedkit);
  look::Button(tools, "lab/shield", look::Blue, look::Icon("bubbles")).OnClick(jelly, &SliceManager::ActivateShield);

  const Handle<Node> world = root->Find("world");
  game->roadGenerator->targetProtoform = TargetTemplate(world);
  const auto wrapper = world->AddChild("wrapper")->Add<ShrinkWrapSphere>();
  wrapper->meshOld = Shapes::Sphere(1, 24);
  wrapper->node->SetLocalScale(0.1f);
  jelly->wrapper = wrapper;
  jelly->testCube = world->AddChild("test cube");
  jelly->testCube->Add<MeshRenderer>()->SetEnabled(false);
  jelly->testCube->Add<MeshCollider>();
  jelly->fakeSlime = AddMesh(world, "wrapped", {}, jelly->matJellyNoShader);
  jelly->fakeSlime->node->SetActive(false);
  const auto more = look::Row(look::Screen(root, "lab more", look::Layer::Game, 1), 12).At(0, -540);
  look::Button(more, "lab/target", look::Amber, look::Icon("star"))
      .OnClick(game->roadGenerator, &JS_RoadGenerator::SpawnTarget);
  look::Button(more, "lab/bubbles", look::Violet, look::Icon("bubbles")).OnClick(jelly, &ProbeBubbles);
  look::Button(more, "lab/wrap", look::Green, look::Icon("slime")).OnClick(jelly, &SliceManager::ReWrap);
  // Taller and narrower, or flatter and wider: the squash, which changes the speed with it.
  const auto squash = look::Group(look::Screen(root, "lab squash", look::Layer::Game, 1), "squash").At(300, 60);
  look::Button(squash, "lab/taller", look::Violet, "+")
      .Round()
      .At(0, 60)
      .OnClick(game, [](JS_Controller& self) { self.ScaleMove(0.5f); })
      .Size(96);
  look::Button(squash, "lab/flatter", look::Violet, "-")
      .Round()
      .At(0, -60)
      .OnClick(game, [](JS_Controller& self) { self.ScaleMove(-0.5f); })
      .Size(96);
  AddLootBoxGrid(root, world, more, *jelly->camera);
  root->Add<JellyLabKeys>();

  // Along the top: the store forgotten, the rate window, a skin under the older key, and the gate's stamp now, against
  // a box or against the jelly, with each bubble left to test itself against what the gate left.
  const auto top = look::Row(look::Screen(root, "lab top", look::Layer::Game, 1), 12).At(0, 440);
  look::Button(top, "lab/forget", look::Pink, look::Icon("trash"))
      .OnClick(root->GetInChildren<JS_Game>(Inactive::Include), &JS_Game::ClearKeystash);
  look::Button(top, "lab/rate", look::Amber, look::Icon("star_white")).OnClick(game, &JS_Controller::AlternativeRate);
  look::Button(top, "lab/ad", look::Blue, look::Icon("video_white")).OnClick(game, &JS_Controller::ShowIntBanner);
  const look::ButtonView older = look::Button(top, "lab/older_skin", look::Violet, look::Icon("jelly_slice/skin_1"));
  const auto selector = older->Add<ShopSelector>([](ShopSelector& self) { self.itemIndex = 1; });
  older.OnClick(selector, &ShopSelector::OnClick);
  look::Button(top, "lab/gate", look::Blue, look::Icon("star")).OnClick(game->gates, [](GatesController& gates) {
    StampAndFit(gates, false);
  });
  look::Button(top, "lab/gate_jelly", look::Green, look::Icon("star")).OnClick(game->gates, [](GatesController& gates) {
    StampAndFit(gates, true);
  });
  // A track's card, as a list of tracks would show it.
  const auto tracks = top->Add<LevelConfigs>([](LevelConfigs& list) {
    list.names = {"Jelly Slice"};
    list.diffs = {"Level 1"};
    list.records = {0};
  });
  const look::BadgeView card = look::Badge(top, look::White, "").Named("lab/track").Size(200, 56);
  const look::LabelView difficulty = look::Label(card, "").Size(180, 30).At(0, -44);
  card->Add<LevelInfo>([&](LevelInfo& info) {
    info.trackName = tracks->names.front();
    info.trackDif = tracks->diffs.front();
    info.txtName = card.label;
    info.txtDif = difficulty.label;
  });
  // The wrapped preview's tones follow the wrapper.
  jelly->fakeSlime->SetMaterial(jelly->matJellyNoShader->Clone());
  jelly->fakeSlime->node->Add<SetInsideMatrix>([&](SetInsideMatrix& self) {
    self.JellyRenderer = jelly->fakeSlime;
    self.InsideMassTransform = wrapper->node;
  });
}

}  // namespace jelly_slice
