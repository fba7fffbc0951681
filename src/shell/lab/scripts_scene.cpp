/*
 * Builds a scene in which small scripts act on simple sprites and panels. BuildScriptsScene lays
 * the stage and adds the world objects under the root, then makes one screen that the interface
 * groups share. Each helper creates its nodes, adds the scripts and links them through handles, so
 * a node has to exist before the script that refers to it is filled in.
 */
#include "shell/lab/lab_scenes.hpp"

#include "engine/render/sprite.hpp"
#include "look/look.hpp"
#include "shell/bases/custom_particle.hpp"
#include "shell/bases/library.hpp"
#include "shell/localization/basic_localization.hpp"
#include "shell/localization/language_label_glim.hpp"
#include "shell/localization/localization_from_code_example.hpp"
#include "shell/scripts/activators.hpp"
#include "shell/scripts/anim_control.hpp"
#include "shell/scripts/bound_calls.hpp"
#include "shell/scripts/designer_aids.hpp"
#include "shell/scripts/layout_scripts.hpp"
#include "shell/scripts/motions.hpp"
#include "shell/scripts/physics_probes.hpp"
#include "shell/scripts/platform_scripts.hpp"
#include "shell/scripts/render_scripts.hpp"

namespace shell {

using namespace look;
using enum SystemLanguage;

namespace {

// The icon's name serves as the node's name too. The renderer is returned, so callers go through
// `node` to add more scripts.
Handle<SpriteRenderer> Token(Handle<Node> parent, const char* icon, Vec3 position) {
  return parent->AddChild(icon, position)->Add<SpriteRenderer>([&](SpriteRenderer& token) {
    token.sprite = Icon(icon).sprite;
  });
}

void AddMovers(Handle<Node> root) {
  const auto row = root->AddChild("movers", {0, 5.4f, 0});
  Token(row, "coin", {-2.8f, 0, 0})->node->Add<Rotator>()->rot = 2;
  const auto hub = Token(row, "wheel", {-0.9f, 0, 0})->node;
  hub->Add<SetRotation>()->vectorRotate = kForward;
  // The candy and the star are children of the wheel, so its turning carries them along, and the
  // script on each has an inherited rotation to deal with.
  Token(hub, "candy", {0.8f, 0, 0})->node->Add<FreezeRotation>();
  Token(hub, "star", {-0.8f, 0, 0})->node->Add<SM_RotationFix>();
  Token(row, "slime", {1.2f, 0, 0})->node->Add<AnimateScale>();

  const auto changing = Token(row, "candy", {2.8f, 0, 0})->node;
  // This and the colour changer sit on one node and so share its one SpriteRenderer.
  changing->Add<SpriteRendererSpriteChanger>()->sprites = {Icon("candy").sprite, Icon("lollipop").sprite,
                                                           Icon("doughnut").sprite};
  changing->Add<SpriteRendererColorChanger>();
  changing->Add<SetLayerOnAwake>()->layer = 1;
  row->Add<DepthHelper>()->SetMinDepth(3);
}

void AddCharacter(Handle<Node> root) {
  using enum AnimationClip::Property;
  const auto body = Token(root->AddChild("character", {-2.6f, 3.4f, 0}), "unicorn", {})->node;
  const auto control = body->Add<anim_control>();
  // Two animators on one node: the first holds the whole-body clips, the second only "take_01".
  // Both write to the same node, though "take_01" shares its property, RotationZ, with the defeat
  // clips alone.
  control->animator = body->Add<Animator>();
  control->upperLayer = body->Add<Animator>();
  // A clip of 0.6 s with its peak halfway. It ends on the value it began with, so the loop has no
  // jump.
  const auto wave = [](std::string name, AnimationClip::Property property, float rest, float peak) {
    return AnimationClip{.name = name,
                         .length = 0.6f,
                         .loop = true,
                         .tracks = {{"", property, {{0, rest}, {0.3f, peak}, {0.6f, rest}}}}};
  };
  // The take number scales the movement, which lets one tell the takes apart by eye: take 3
  // stretches to 1.15 when idle, tilts by 60 in defeat and hops by 0.6 when happy.
  for (int take = 1; take <= 4; ++take) {
    control->animator->Add(wave(fmt::format("idle_0{}", take), ScaleY, 1, 1 + 0.05f * take));
    control->animator->Add(wave(fmt::format("defeat_0{}", take), RotationZ, 0, 20.f * take));
    // The same motion goes in under both spellings, as "happy_02" and "Happy_02", so a request in
    // either one has a clip.
    for (const char* happy : {"happy", "Happy"})
      control->animator->Add(wave(fmt::format("{}_0{}", happy, take), Y, 0, 0.2f * take));
  }
  control->animator->Add(wave("walk", X, 0, 0.6f));
  control->animator->Add(wave("angry_01", ScaleX, 1, 1.5f));
  control->upperLayer->Add(wave("take_01", RotationZ, 0, -25));
}

void AddBodies(Handle<Node> root) {
  const auto floor = root->AddChild("floor", {0, 2.4f, 0});
  floor->Add<BoxCollider>()->size = {8, 1, 8};
  const auto ball = Token(root, "magic", {0, 4, 0})->node;
  ball->Add<SphereCollider>();
  ball->Add<Rigidbody>()->drag = 3;
  ball->Add<ColliderObject>();
  // The control sits on the floor and reaches the ball by its handle, so the ball has to be made
  // first.
  floor->Add<BallControll>([&](BallControll& control) {
    control.ballCont = ball;
    control.spBall = 0.2f;
  });

  const auto balloon = Token(root, "balloon", {2.6f, 3, 0})->node;
  // This one has a 2D body, unlike the ball. The body is added to the balloon while the list is
  // being filled, so the list holds exactly that one.
  balloon->Add<TestLocalGravity>([&](TestLocalGravity& test) {
    test.balls = {balloon->Add<Rigidbody2D>()};
    test.gravityValue = -0.002f;
  });
}

void AddPlatformScripts(Handle<Node> root, Handle<Node> screen) {
  // Four of these badges share the place at x -250. The Android one starts hidden and the other
  // three visible, so what is seen there depends on what the platform scripts switch off or on.
  const auto mark = [&](const char* name, float x) {
    return Badge(screen, Blue, name).Size(150, 56).At(x, 150).Named(fmt::format("mark/{}", name));
  };
  screen->Add<PlatformObjectsActiavtor>([&](PlatformObjectsActiavtor& activator) {
    activator.onlyAndroid = {mark("android", -250).Hidden()};
    activator.onlyIOS = {mark("ios", -250)};
  });
  mark("not-android", -250)->Add<DisableOnAndroid>();
  mark("editor", -250)->Add<NonEditorDestroy>();
  const auto stays = mark("not-ios", -85);
  stays->Add<DisableOnIOS>();
  stays->Add<IOS_Disable>();
  stays->Add<Comment>()->text = "Removes itself, and leaves the badge.";
  // The activator is on the screen and not on the badge, because the badge starts hidden and the
  // script has to run meanwhile.
  screen->Add<ObjectActivator>([&](ObjectActivator& activator) {
    activator.target = mark("late", 80).Hidden();
    activator.delay = 1;
  });
  mark("store", 245)->Add<OpenUrl>()->andoidURL = "https://slimetoy.example/";
  root->Add<ChangeMarketSprite>([&](ChangeMarketSprite& market) {
    market.sprites = {Icon("gift").sprite, Icon("bag").sprite};
    // The token starts with the gift, which is also the first of the two sprites to choose from.
    market.spriteRend = Token(root, "gift", {1.3f, 3.4f, 0});
  });
}

void AddLanguageTables(Handle<Node> screen) {
  // Labels stand at x -120 and flags at x 200. Rows are 60 apart, from 60 down to -180, one for
  // each way of translating.
  const auto line = [&](const char* name, float y) {
    return look::Label(screen, name).At(-120, y).Named(fmt::format("label/{}", name));
  };
  const auto flag = [&](float y) { return Picture(screen, Icon("globe"), 52).At(200, y).sprite; };
  const SpritePtr english = LoadSprite("shell/flag_english"), russian = LoadSprite("shell/flag_russian");

  const auto changer = screen->Add<LanguageChanger>();
  changer->labelsLanguageInfo = {
      {{.localizedStrings = {{English, "Hello"}, {Russian, "Привет"}}}, line("table", 60).label}};
  changer->spritesLanguageInfo = {
      {.ui2dSprite = flag(60), .localizedSprites = {{English, english}, {Russian, russian}}}};
  const auto swapper = screen->Add<LocalizationZR::Basic_Localization>();
  // Russian comes before English here, in the labels and in the sprites, the reverse of the tables
  // above. Exchanging the two would compile and show the wrong language.
  swapper->labels = {{line("swapped", 0).label, "Пока", "Bye"}};
  swapper->sprites = {{flag(0), russian, english}};

  const auto texts = screen->Add<LanguageTexts>();
  texts->texts = {{.name = "thanks", .english = "Thanks", .russian = "Спасибо"}};
  // The list was filled after the component had been added, so the strings are brought up to date
  // by hand before one is asked for.
  texts->UpdateLocalizedStrings();
  // The result of GetText is dereferenced untested, so the name must be one of those in `texts`.
  // The handles are captured by value, as the local ones are gone once this function returns.
  texts->After(0, [texts, label = line("named", -60).label] { label->SetText(*texts->GetText("thanks")); });

  line("phrase", -120)->Add<LanguageLabelGlim>()->key = "common/play";
  screen->Add<LocalizationFromCodeExample>([&](LocalizationFromCodeExample& example) {
    example.keyFromXML1 = "common/level";
    example.keyFromXML2 = "common/level_passed";
    example.uGuiLabel = line("example", -180).label;
  });
}

void AddWindows(Handle<Node> screen) {
  const auto card = Card(screen, {400, 200}).At(130, -340).Named("popup/window");
  // The window script lives on the screen and only refers to the card, so it does not depend on
  // the card being active.
  const auto popup = screen->Add<PupupWindow>([&](PupupWindow& window) { window.windowContainer = card; });
  // Grows from half size to full in 0.3 s; OutBack overshoots a little before it settles.
  card->Add<TweenScaleOnEnable>()->ts = AddTween<TweenScale>(card, Vec3(0.5f), Vec3(1), 0.3f, Ease::OutBack);
  card->Add<CopyActive>()->copyObject = AlertMark(screen).At(330, -220).Named("popup/mark");
  card->Add<RunFunctionGlim>()->functions.Add(popup, &PupupWindow::CloseWindow);
  // Four sweets in cells of 100 need 400, more than the 240 the strip shows, so there is something
  // to scroll back from.
  const auto strip = Strip(card, "sweets", {240, 100}, {100, 100});
  for (const char* sweet : {"candy", "lollipop", "doughnut", "strawberry"}) Picture(strip, Icon(sweet), 80);
  card->Add<ResetOnEnable>()->scroll = strip.scroll;

  const auto opener =
      look::Button(screen, "popup/open", Green, Icon("play")).At(-250, -340).OnClick(popup, &PupupWindow::OpenWindow);
  const auto effect = opener->Add<CustomParticle_Simple>();
  effect->particles = {Splash(opener).particles};
  // Index 0 is there because the line above has just stored one particle system.
  effect->particles[0]->node->Add<ParticleNoTimeScale>();
  const auto hand = Picture(screen, Icon("hand")).At(-200, -400);
  const auto tap = hand->Add<TweenAnimation>();
  // The tween ends where the hand was placed, at (-200, -400), and the scale runs for the same 0.2
  // s, so the two finish together.
  tap->tPosition = AddTween<TweenPosition>(hand, {-160, -440, 0}, {-200, -400, 0}, 0.2f);
  tap->tScale = AddTween<TweenScale>(hand, Vec3(1), Vec3(0.8f), 0.2f);
  // Pressing plays the particles and moves the hand in. The click that follows moves it back and,
  // through the handler given when the button was made, opens the window.
  const auto press = opener->Add<ActionOnPress>();
  press->actions.Add(effect, &CustomParticle::Play);
  press->actions.Add(tap, &TweenAnimation::PlayTapForward);
  opener.OnClick(tap, &TweenAnimation::PlayTapReverse);
}

void AddAnchored(Handle<Node> screen) {
  const auto panel = Card(screen, {320, 120}).Named("drawer/panel");
  // The anchor is added here and fetched again for the pivot, so this line must stay first.
  Library::SetAnchor(panel->Add<Anchor>(), AnchorPresets::TopLeft);
  Library::SetPivot(panel->Get<Anchor>(), PivotPresets::TopLeft);
  const auto drawer = screen->Add<UIControl>();
  drawer->panel = panel;
  // Both buttons take the same spot on the panel, and the drawer is given both handles so that it
  // can tell them apart.
  drawer->buttonOpen =
      look::Button(panel, "drawer/open", Violet, Icon("right")).At(264, -60).OnClick(drawer, &UIControl::OpenPanel);
  drawer->buttonClose =
      look::Button(panel, "drawer/close", Pink, Icon("left")).At(264, -60).OnClick(drawer, &UIControl::ClosePanel);

  const auto edge = Plate(screen, {}, kViolet).Named("anchored/edge");
  Library::SetAnchor(edge->Add<Anchor>(), AnchorPresets::VertStretchRight);
  // With the anchor on the right side and stretched vertically, these offsets make a strip 12 wide
  // over the screen's full height.
  edge->Get<Anchor>()->SetOffsets({-12, 0}, {});
  edge->Add<IOS_UIFix>();
}

}  // namespace

void BuildScriptsScene(Handle<Node> root) {
  // The light is tagged before any script is added, so one that looks for it by tag on creation
  // can find it.
  FlatStage(root, 7.5f).light->node->tag = "MainLight";
  root->Add<SM_SmashIntegration>();
  AddMovers(root);
  AddCharacter(root);
  AddBodies(root);
  const auto screen = Screen(root, "scripts", Layer::Game);
  AddPlatformScripts(root, screen);
  AddLanguageTables(screen);
  AddWindows(screen);
  AddAnchored(screen);
}

}  // namespace shell
