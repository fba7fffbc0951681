/*
 * Builds shape tracing on top of the hub: it configures the VemoController, gives it a texture, a
 * material and a coin effect, and lays out the meters, lights and tutorial around it. The
 * controller holds the state of the game, and the widgets follow it through its events or through
 * handles stored in it. The level table is read here too, before a game can start.
 */
#include "hub/tracing/tracing_scene.hpp"

#include "economy/show_while.hpp"
#include "engine/assets/data.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/tracing/vemo_btn_game.hpp"
#include "hub/tracing/vemo_effect.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

constexpr Vec3 kCoinCounter{-1.6f, 4.5f, 0};  // in the slime's space
constexpr int kEffectOrder = 120;
constexpr int kDotNotes = 6;  // the clips "trace_dot_N"

// Leads the tutorial's hand along the shape, over and over.
class TracingHand : public Component {
 public:
  // The hand sets out from the first dot whenever the tutorial is shown again.
  void OnEnable() override { dotsDone = 0; }

  void Update() override {
    const VemoController& game = *VemoController::Instance;
    // The tutorial is switched on just before its shape is added, so the list may be empty.
    if (game.elements.empty()) return;
    const std::vector<Vec3>& dots = game.elements.front().points;
    // The position is a fraction of a dot index that wraps at the end. With 33 dots one round
    // takes 3 seconds.
    dotsDone = Repeat(dotsDone + kDotsPerSecond * Time::Delta(), dots.size());
    const size_t last = dotsDone;
    // Past the last dot the hand glides back to the first: at 32.5 of 33 it is halfway between
    // dots 32 and 0.
    const Vec2 at = Lerp(dots[last % dots.size()], dots[(last + 1) % dots.size()], dotsDone - last);
    node->SetPosition(ScreenToUI(game.TextureToScreen(at)));
  }

 private:
  static constexpr float kDotsPerSecond = 11;
  float dotsDone = 0;
};

void ReadLevels(VemoController& game) {
  const Data table = Data::Load("tracing/levels");
  // The 0 at the front makes a level's number its index, as levels count from 1.
  game.rewardForOneElement = game.countElementsForNextLevel = {0};
  for (const Data& row : table.Items()) {
    game.rewardForOneElement.push_back(row["reward"].IntIn(1, 1000));
    // The controller divides by this number, so it must not be 0.
    game.countElementsForNextLevel.push_back(row["shapes"].IntIn(1, 100));
  }
  // The controller divides the countdown's pace by 13 - 0.5 * level, which is 0.5 at level 25 and
  // would be 0 at level 26.
  table.Require(table.Size() >= 1 && table.Size() <= 25, "the countdown's pace allows 1 to 25 levels");
}

Handle<VemoEffect> EffectTemplate(Handle<Node> root) {
  const MaterialPtr onTop = Material::ForSprites();
  // Without the depth test the slime's surface can't hide the coins and their trails.
  onTop->depthTest = false;
  const Handle<Node> node = Templates::Create(root, "pass_effect");
  const Handle<SpriteRenderer> coin = AddSprite(node, "coin", LoadSprite("icons/coin"), kEffectOrder + 1);
  coin->SetMaterial(onTop);
  coin->size = Vec2(0.36f);
  const auto effect = node->Add<VemoEffect>();
  // The ends are empty because the controller sets the target for each copy. The duration also
  // decides when a copy is destroyed and when its coins are paid.
  effect->tweenPos = AddTween<TweenPosition>(node, {}, {}, 0.6f, Ease::InQuad);
  effect->tweenPos->ignoreTimeScale = false;
  effect->ps = node->Add<ParticleSystem>([&](ParticleSystem& trail) {
    trail.SetMaterial(onTop);
    trail.sortingOrder = kEffectOrder;
    trail.sprites = {LoadSprite("look/sparkle")};
    trail.loop = true;
    trail.rate = 14;
    trail.startSpeed = {0.2f, 0.8f};
    trail.startSize = {0.15f, 0.32f};
    trail.startLifetime = 0.3f;
  });
  return effect;
}

void AddMeters(Handle<Node> widget, Handle<VemoController> game) {
  const Handle<Node> card = look::Card(widget, {692, 136}).At(0, 446);
  // The controller ignores fingers that the UI has taken, so the card must not catch a finger that
  // is tracing.
  card->Get<Widget>()->ignoresPointer = true;
  const look::BarView level = look::ProgressBar(card, "bar/level").Size(430, 46).At(-46, 28);
  level.label->node->name = "label/level";
  look::Picture(card, look::Icon("star"), 60).At(-298, 30);
  game->bar_CountElementsUI = level.fill;
  game->bar_Timer = look::ProgressBar(card, "bar/timer", look::Blue).Size(430, 30).At(-46, -28).Value(1).fill;
  look::Picture(card, look::Icon("hourglass"), 46).At(-298, -28);
  look::Picture(card, look::Icon("coin"), 56).At(256, 28);
  // Empty until SetCurrentLevel writes the reward into it.
  game->currentRewardLabelUI = look::Label(card, {}).Named("label/reward").Size(140, 44).At(256, -28).label;

  game->onLevelSet.Add(level.label,
                       [](Label& self, int number) { self.SetText(Phrase("common/level_number", number)); });
  look::ShakeOnRefusal(game->onSetback, card, 16);
}

// A passed dot lights up, with a note that rises towards the shape's end.
void AddDotLights(Handle<Node> widget, Handle<VemoController> game) {
  // The lights stand still and live far longer than a shape does, so they stay until onShapeEnded
  // clears them.
  const auto lights = widget->AddChild("lights")->Add<ParticleSystem>([](ParticleSystem& dots) {
    dots.sprites = {LoadSprite("tracing/light")};
    dots.startSpeed = 0;
    dots.startSize = 46;
    dots.startLifetime = 60;
  });
  game->onDotPassed.Add(lights, [game](ParticleSystem& self, Vec2 at, float share) {
    // A fading shape can still report dots. Its lights were already cleared, and a new one would
    // linger into the next shape.
    if (game->elements.at(0).state == VemoElementState::S3_Destroy) return;
    self.node->SetPosition(ScreenToUI(at));
    self.Emit(1);
    // A share of 0.5 plays note 3. The last dot has a share of 1, which would give 6, so it is
    // held at 5.
    look::PlaySound(fmt::format("trace_dot_{}", std::min<int>(share * kDotNotes, kDotNotes - 1)));
  });
  game->onShapeEnded.Add(lights, [](ParticleSystem& self, bool isTraced) {
    self.Clear();
    look::PlaySound(isTraced ? "sparkle" : "whoosh");
  });
}

void AddWidget(const Hub& hub, Handle<VemoController> game) {
  const Handle<Node> widget = game->gameWidgetUI = look::Group(hub.play.gameContainer, "tracing").Hidden();
  AddDotLights(widget, game);
  AddMeters(widget, game);
  // BtnGame is a toggle. This button is visible only during a game, so here it stops it.
  look::Button(widget, "trace/stop", look::Pink, look::Icon("close"))
      .Size(112)
      .At(look::kRightX - 8, -556)
      .OnClick(game, &VemoController::BtnGame);

  game->tutorialObject = look::Group(widget, "tutorial").Hidden();
  look::Label(game->tutorialObject, Phrase("trace/tutorial"), look::Style::Headline)
      .Named("tutorial/trace")
      .Font(50)
      .Size(660, 130)
      .At(0, 294)
      .Pulse();
  look::Hand(game->tutorialObject)->Add<TracingHand>();

  // LevelUp raises this event after it has changed the level, so CurrentLevel is already the new
  // one.
  game->onLevelUp.Add(look::Confetti(widget).particles, [game](ParticleSystem& confetti) {
    confetti.Play();
    look::PlaySound("reward");
    look::FloatText({kScreenWidth / 2, 900}, Phrase("common/level_number", game->CurrentLevel()), look::Green);
  });
}

}  // namespace

void AddTracing(const Hub& hub) {
  VemoElement::ProvideTemplates();
  const auto game = hub.services->Add<VemoController>();
  game->yoxGame = hub.game;
  game->yoxSelect = hub.select;
  game->soc = hub.play.soc;

  // A placeholder of one pixel; starting a game gives the texture its full size.
  game->vemoTex = Texture::From(Image(1, 1));
  game->vemoMat = Material::Create("tracing", Blend::Alpha);
  game->vemoMat->depthTest = false;
  game->vemoMat->SetTexture(game->vemoTex);
  // InitProtoforms puts this in front of the numbered names it loads.
  game->protoformsPathPrefix = VemoElement::kFolder;
  game->randomColors = {Color::Hex(0xfff6d8)};
  // The screen shows columns 112 to 400; the meters and the buttons take its top and bottom.
  game->indent = {.up = 110, .down = 64, .left = 118, .right = 118};
  game->lifeTime = 6;

  ReadLevels(*game);
  // In levels per second, as the bar's value counts whole levels.
  game->fillAmountBasicSpeed = 1.5f;
  game->maxTimer = 2.5f;
  // A traced shape gives back half of a full timer.
  game->timerUpSuccess = 1.25f;

  game->isEnablePassEffect = true;
  game->passEffectProtoform = EffectTemplate(hub.root);
  game->slime = hub.game->slimeObj;
  game->effectsParent = hub.root->AddChild("tracing effects");
  // Init moves the parent to the slime's place and rotation, which makes this child's position one
  // in the slime's space.
  game->endPositionEffect = game->effectsParent->AddChild("coin counter", kCoinCounter);
  game->coinVolumeInGame = 0.35f;

  // Going home pays at once what the coins in flight are worth, without waiting for them to land.
  hub.play.home->Get<Button>()->onClick.Add(game, &VemoController::PayFlyingCoins);
  // Tracing hides the settings button; the palette and the music beside it are no part of the shape either.
  economy::ShowWhile(hub.play.buttonRow, [game] { return !game->IsStarted(); });
  AddWidget(hub, game);
  AddCard(hub.games, {"game/trace", "trace/title", "tracing/card", OpensWith<Vemo_BtnGame>("")});
}

}  // namespace hub
