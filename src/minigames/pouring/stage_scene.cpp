/*
 * Builds the stage that the pouring games share, and stores handles to its pieces in the game,
 * which drives them afterwards. AddPouringStage goes from the world (paper, liquid, levels,
 * glasses, tube) to the screen (buttons, countdown, fade, win window) and returns the views that a
 * caller still has to link. LinkOffer then ties a button to its video, AddTutorial draws on the
 * same screen, and ShopOptions gives the shop its button's place and the Decorate callback.
 */
#include "minigames/pouring/stage_scene.hpp"

#include "economy/offers/offer_controls.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/panel.hpp"
#include "look/look.hpp"
#include "minigames/pouring/glassware_scene.hpp"
#include "minigames/pouring/hg_tutorial.hpp"
#include "minigames/pouring/liquid.hpp"
#include "minigames/pouring/paper.hpp"
#include "minigames/pouring/pouring_shop.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pouring {
namespace {

using minigames::AddSound;

// Shared by the reset button on the left and the shop's button on the right, so that the two stay
// level.
constexpr float kCornerButtonY = 468;

void AddPaper(Handle<Node> root, const StageOptions& options) {
  const auto paper = AddSprite(root, "paper", Sprite::White(), kPaperOrder, {0, 0, 5});
  paper->size = Vec2(40);
  paper->SetMaterial(PaperMaterial(options.paper, options.ruling));
}

// Small specks that are thrown out wherever their node is put.
Handle<ParticleSystem> AddSpecks(Handle<Node> root, std::string name, float speed, float gravity) {
  const auto specks = look::Splash(root).Named(std::move(name)).Scale(look::kWorldScale).particles;
  specks->sortingOrder = kEffectOrder;
  specks->shape = ParticleSystem::Shape::Fan;
  specks->palette.clear();
  specks->maxParticles = 120;
  // Speeds range from half of `speed` up to all of it: the spray's 280 gives 140 to 280. Gravity
  // comes in as a positive number and is negated below to pull down.
  specks->startSpeed = {speed / 2, speed};
  specks->startSize = {4, 10};
  specks->startLifetime = {0.25f, 0.5f};
  specks->gravity = {0, -gravity, 0};
  return specks;
}

void AddLiquid(Handle<Node> root) {
  root->AddChild("liquid")->Add<LiquidRenderer>([&](LiquidRenderer& liquid) {
    liquid.sortingOrder = kLiquidOrder;
    liquid.spray = AddSpecks(root, "spray", 280, 900);
    liquid.soundPlop = AddSound(root, "drop", 0.3f);
  });
}

void AddCountdown(Handle<Node> screen, PouringGame& game) {
  const look::BadgeView disc = look::Badge(screen, look::Pink, "2").Named("label/countdown").Size(132).At(0, 340);
  disc.sprite->sprite = look::RoundSprite(look::Pink);
  game.timer = disc.Hidden();
  game.timerUI = disc.label;
}

void AddFade(Handle<Node> screen, PouringGame& game) {
  const look::GroupView group = look::Group(screen, "fade");
  group->Add<Panel>()->lift = look::kResultLift + 5;
  // Two per cent larger than the screen, so that no strip stays uncovered at the edges. It starts
  // at alpha 0 to agree with the game's `bsValue`.
  game.blackScreen = look::Shape(group, "solid", kScreenSize * 1.02f, look::kInk).sprite;
  game.blackScreen->alpha = 0;
}

// Under the win window: "x3", and what that would add.
look::ButtonView AddTripleButton(const look::ResultView& win, PouringGame& game) {
  const look::ButtonView triple = win.Offer("win/triple", Phrase("pouring/triple"));
  const look::GroupView extra = look::Row(look::Plate(triple, {420, 72}, look::kInk).Corners(36).At(0, -100), 0);
  const auto amount = [&](std::string name, std::string_view icon) {
    return look::Amount(extra, std::move(name), look::Icon(icon), "+0", look::Style::Light).Size(190, 60).label;
  };
  game.rewardIncreaseMoneyUI = amount("win/extra_coins", "coin");
  game.rewardIncreaseCrystalsUI = amount("win/extra_crystals", "crystal");
  game.btnIncreaseReward = triple;
  return triple;
}

void FlyReward(Node& button) {
  if (!economy::RewardedVideoController::Instance) return;
  economy::FlyFrom(&button, economy::CurrencyType::Money);
  economy::FlyFrom(&button, economy::CurrencyType::Crystals);
}

// Adds layers to the picture of a shop cell. They are sized by its shorter side, so that a square
// icon stays inside it. An item with fewer than two colours gets no dots.
void Decorate(const look::CellView& cell, const economy::ShopTab& tab, const economy::ShopItem& item) {
  constexpr float kDot = 32;
  const Handle<Node> picture = cell.picture->node;
  const float size = std::min(cell.picture->size.x, cell.picture->size.y);
  if (tab.type == PouringShop::kGlassTab) {
    const look::PictureView water = look::Picture(picture->Parent(), look::Icon("pouring/glass_water"), size);
    // Taking over the picture's own sibling index moves the picture one place up, which leaves the
    // water behind the glass.
    water.At(picture->LocalPosition())->SetSiblingIndex(picture->SiblingIndex());
  }
  if (item.sprite == "pouring/drop") look::Picture(picture, look::Icon("pouring/drop_shine"), size);
  if (item.row["colors"].Size() < 2) return;
  const look::GroupView dots = look::Column(picture, -14).At(-66, 20);
  for (const Color color : item.row["colors"].Colors()) {
    // The outer circle of 32 is left as a rim round the coloured one of 25, 3.5 wide on each side.
    look::Shape(look::Shape(dots, "circle", Vec2(kDot)), "circle", Vec2(kDot - 7), color);
  }
}

}  // namespace

PouringStage AddPouringStage(Handle<Node> root, Handle<PouringGame> game, const StageOptions& options) {
  const Handle<Camera> camera = look::FlatStage(root, 5).camera;
  camera->clear = Camera::Clear::Color;
  game->camerasForResize = {camera};
  AddPaper(root, options);
  AddLiquid(root);
  // The templates are stored under the game's `levelPrefix`, so the game must have set it before
  // this call.
  game->maxLevel = ProvideLevels(game->levelPrefix, options.levels, options.levelExtras);
  game->locationParent = root->AddChild("location");
  game->glass = AddGlass(root, "glass", options.glassScale, options.glassBorder);
  game->glass2 = AddGlass(root, "glass2", options.glassScale, options.glassBorder);
  game->tube = AddTube(root);
  game->soundCollision = AddSound(root, "hit", 0.6f);
  game->dust = AddSpecks(root, "dust", 170, 150);
  // Larger than the 4 to 10 that AddSpecks sets, which the spray keeps.
  game->dust->startSize = {8, 18};

  PouringStage stage;
  stage.root = root;
  stage.hud = minigames::AddLevelHud(root, game, {.windowDelay = options.windowDelay});
  const Handle<Node> screen = stage.hud.screen;
  stage.reset = look::Button(screen, "reset", look::Pink, look::Icon("retry")).At(look::kLeftX, kCornerButtonY);
  stage.reset.OnClick(game, &PouringGame::BtnReset);
  game->btnHint = stage.hint = AddVideoButton(screen, "hint", look::kRightX);
  AddCountdown(screen, *game);
  AddFade(screen, *game);

  stage.triple = AddTripleButton(stage.hud.win, *game);
  game->btnNExtLevel = stage.hud.win.button.OnClick(stage.hud.win.button.node, &FlyReward).button;
  return stage;
}

look::ButtonView AddVideoButton(Handle<Node> screen, const std::string& name, float x) {
  const auto button = look::Button(screen, name, look::Blue, look::Icon(name)).At(x, kBottomBarY);
  // The mark sits at the upper corner that faces the middle of the screen: on the right side it is
  // shifted by -42 and turned by 12, on the left side both are mirrored.
  look::Picture(button, look::Icon("video"), 50).At(-Sign(x) * 42, 42).Turn(Sign(x) * 12);
  return button;
}

// The type decides what PouringOffer::Reward does, so one offer class can serve both buttons.
void LinkOffer(Handle<PouringOffer> offer, HG_TBI_Type type, economy::offers::Index index,
               const look::ButtonView& button) {
  offer->type = type;
  offer->Setup(index, 0);
  button.OnClick(offer, &PouringOffer::OnClick);
}

void AddTutorial(const PouringStage& stage, const Text& advice, Vec2 from, Vec2 to, Vec2 advicePosition,
                 float levelSize) {
  // `levelSize` is half the height of the view in world units. On a screen 1000 high, a size of 5
  // would give 100 pixels a unit, and the point (1, 2) would land at (100, 200). A level shown at
  // another size needs that size here, or the hand misses its target.
  const float pixelsPerUnit = kScreenHeight / 2 / levelSize;
  const look::GroupView group = look::Group(stage.hud.screen, "tutorial");
  const look::PictureView plate = look::Plate(group, {440, 96}, look::kInk.WithAlpha(0.85f)).Corners(36);
  look::Label(plate.At(advicePosition), advice).Named("tutorial/text").Tint(kWhite).Font(28).Size(400, 80);
  // The hand gets its way as a difference from its start, so equal `from` and `to` give zero, a
  // tap on the spot.
  look::Hand(group, (to - from) * pixelsPerUnit).At(from * pixelsPerUnit);
  group->Add<HG_Tutorial>()->tween = AddTween<TweenAlpha>(group, 1, 0, 0.3f);
}

economy::ShopOptions ShopOptions() {
  economy::ShopOptions options;
  options.buttonPosition = {look::kRightX, kCornerButtonY};
  options.decorate = Decorate;
  return options;
}

}  // namespace pouring
