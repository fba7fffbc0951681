/*
 * Turns a level's record into the pieces of pull pin: the vessel, the pins and their hint marks,
 * the water and the bombs. RegisterPieceTemplates has to run first, because AddWater and AddBomb
 * load the drop and the blast by name. AddPieces makes the pins before the hint, which matches the
 * taps of the solution to their rings. Tweens are often added with blank ends or no duration, to
 * be filled in by the component that plays them. Require rejects a tap that is off the rings and a
 * level with more drops than the pool holds.
 */
#include "minigames/arcade/pull_pin/pieces_scene.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/ui_root.hpp"
#include "look/look.hpp"
#include "minigames/arcade/pull_pin/pp_bomb.hpp"
#include "minigames/arcade/pull_pin/pp_drop.hpp"
#include "minigames/arcade/pull_pin/pp_drops_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drops_pool.hpp"
#include "minigames/arcade/pull_pin/pp_pin.hpp"
#include "minigames/arcade/pull_pin/pp_tags.hpp"
#include "minigames/arcade/pull_pin/vessel.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/level_scene.hpp"
#include "minigames/pouring/liquid.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pull_pin {
namespace {

using namespace pouring;
using namespace Zib;

constexpr const char* kDropTemplate = "PP_Drop";
constexpr const char* kBlastTemplate = "PP_Blast";

constexpr float kDropRadius = 0.085f;
constexpr float kDropMass = 0.04f;
constexpr float kBlobSpread = 1.5f;  // of the drop's look beyond its body
constexpr float kBombRadius = 0.28f;
// Also how far a tap of the solution may be from a ring and still mean that pin.
constexpr float kRingReach = 0.46f;   // for a finger
constexpr float kRingRadius = 0.38f;  // of the pictures' heads
constexpr int kBombOrder = kShapeOrder + 6;

// A tween that stands still with the game.
template <class T>
Handle<T> AddGameTween(Handle<Node> node, typename T::Value from, typename T::Value to, float seconds,
                       Ease ease = Ease::Linear) {
  const Handle<T> tween = AddTween<T>(node, from, to, seconds, ease);
  tween->ignoreTimeScale = false;
  return tween;
}

// Drops of one size lock into a crystal, and would stand in heaps instead of finding their level.
class UnevenDrop : public Component {
 public:
  // A radius of 0.085 becomes something between about 0.071 and 0.099. The collider has to be on
  // the node already, which is why BuildDrop calls MakeDrop first.
  void OnCreate() override { node->Get<CircleCollider2D>()->radius *= Random::Range(0.84f, 1.16f); }
};

void BuildDrop(Handle<Node> root) {
  const Handle<LiquidDrop> water = MakeDrop(root, kDropRadius, kDropMass);
  water->radius = kDropRadius * kBlobSpread;  // a drop's blob reaches over its neighbours' heaps: a level surface
  water->size = Vec2(2.7f * kDropRadius);
  water->sortingOrder = kLiquidOrder + 1;
  // PP_Drop looks for both tweens on its node and below. It sets the colours and the duration of
  // this one, and keeps the end of the next, 1.1, as the size to correct for the parent's scale.
  AddGameTween<TweenColor>(water->node, kWhite, kWhite, 0);
  AddGameTween<TweenScale>(water->node, Vec3(1.4f), Vec3(1.1f), 0.3f, Ease::OutQuad);
  root->Add<UnevenDrop>();
  root->Add<PP_Drop>([&](PP_Drop& drop) {
    drop.sr = water;
    drop.rb = root->Get<Rigidbody2D>();
    drop.rb->drag = 1.2f;  // thick enough not to leap out of an open funnel
    drop.col = root->Get<Collider2D>();
    for (int i = 0; i < 3; ++i) drop.crackedSprites.push_back(LoadSprite(fmt::format("pull_pin/cracked_{}", i)));
    // As far as it can be without reaching a drop behind a wall or a pin.
    drop.checkCollisionRadius = kDropRadius + kWallThickness - 0.045f;
    // PP_Drop::Init starts the timer somewhere between this half and the whole interval, so the
    // first searches are spread over half an interval.
    drop.currentCollisionTimer = drop.checkCollisionTime / 2;
  });
}

// Particles in world units, thrown out all round.
Handle<ParticleSystem> AddBurst(Handle<Node> parent, std::string_view sprite, int count, float size, float speed,
                                float seconds) {
  return parent->AddChild("burst")->Add<ParticleSystem>([&](ParticleSystem& particles) {
    particles.sprites = {LoadSprite(sprite)};
    // The new child is already counted, so a burst added later to the same parent is drawn over
    // the earlier ones.
    particles.sortingOrder = kEffectOrder + parent->ChildCount();
    particles.shape = ParticleSystem::Shape::Circle;
    particles.burst = count;
    particles.startSize = {size * 0.6f, size};
    particles.startSpeed = {speed * 0.3f, speed};
    particles.startLifetime = {seconds * 0.6f, seconds};
    particles.startRotation = {0, 360};
    particles.drag = 4;
  });
}

// Added from back to front, with the sparks on top. The longest life is 1.2 s, so all is over
// before PP_Bomb destroys the blast after 5 s.
void BuildBlast(Handle<Node> root) {
  const auto smoke = AddBurst(root, "pull_pin/puff", 16, 1, 5, 1.2f);
  smoke->palette = {Color::Hex(0x7b6ca3), Color::Hex(0xa79cc8), Color::Hex(0xd3cee6)};
  smoke->gravity = {0, 2, 0};
  smoke->sizeOverLifetime = {0.5f, 1.1f, 1, 0.3f};
  const auto fire = AddBurst(root, "pull_pin/puff", 14, 1, 4.5f, 0.55f);
  fire->palette = {look::kAmber, look::kSunlight, Color::Hex(0xff6a3d)};
  fire->sizeOverLifetime = {0.7f, 1.1f, 0.2f};
  // One particle with no speed: it stays at the centre and spreads from a tenth of its size to the
  // whole.
  const auto wave = AddBurst(root, "look/ring", 1, 6, 0, 0.4f);
  wave->sizeOverLifetime = {0.1f, 0.75f, 1};
  AddBurst(root, "pull_pin/bang", 1, 2.8f, 0, 0.3f)->sizeOverLifetime = {0.5f, 1, 0.8f};
  const auto sparks = AddBurst(root, "look/sparkle", 22, 0.35f, 12, 0.8f);
  sparks->palette = {look::kSunlight, kWhite};
  sparks->gravity = {0, -5, 0};
}

// The node is at the ring, and its up leads away from the tip.
Handle<PP_Pin> AddPin(Handle<Node> level, const Data& record, const PP_PinData& skins) {
  const Vec2 ring = record["ring"].AsVec2(), tip = record["tip"].AsVec2();
  const float length = Distance(ring, tip);
  const Handle<Node> slide = level->AddChild("slide", Vec3(ring, 0));
  // A ring at (-1.6, 1) with its tip at (1, 1) gives ring - tip = (-2.6, 0), a turn of 90 degrees:
  // local up then points left, the way the pin is pulled.
  slide->SetLocalEulerAngles({0, 0, SignedAngle({0, 1}, ring - tip)});
  AddGameTween<TweenPosition>(slide, {}, {}, 0);

  const auto addShaft = [&](Handle<Node> on, float width) {
    return on->Add<BoxCollider2D>([&](BoxCollider2D& shaft) {
      shaft.size = {width, length};
      // The shaft hangs from the ring at the origin down to the tip: for a length of 2.6 its
      // middle is 1.3 below.
      shaft.offset = {0, -length / 2};
    });
  };
  // Two shafts: this thin solid one holds the water back, and the wide trigger on the child is for
  // the finger. The trigger's layer ignores the drops, as PP_Controller::OnCreate sets it.
  addShaft(slide, kWallThickness);
  const Handle<Node> node = slide->AddChild("pin");
  node->layer = kGripLayer;
  addShaft(node, kRingReach)->isTrigger = true;
  node->Add<CircleCollider2D>([](CircleCollider2D& grip) {
    grip.radius = kRingReach;
    grip.isTrigger = true;
  });

  return node->Add<PP_Pin>([&](PP_Pin& pin) {
    pin.moveDuration = 1.2f;
    pin.skins = skins;
    // Covers the shaft and the head beyond the ring. With a length of 2.6 the middle is at -1.11
    // and the height 2.98, so the picture runs from 0.38 above the ring down to the tip.
    pin.sr = AddSprite(node, "look", nullptr, kShapeOrder, {0, (kRingRadius - length) / 2, 0});
    pin.sr->size = Vec2(2 * kRingRadius, length + kRingRadius);
    // Stretches the middle of the picture and leaves the head in shape, however long the pin.
    pin.sr->sliced = true;
    // Hung on the level, so the sparkles stay where the ring was while the pin slides away.
    pin.sparkles = look::Sparkles(level).At(ring).Scale(look::kWorldScale / 2).particles;
    pin.sparkles->sortingOrder = kEffectOrder;
  });
}

void AddWater(Handle<Node> level, const Data& record, const PP_SlimeColorsData& colors) {
  const Handle<Node> node = AddPlaced(level, "water", record);
  node->Add<PP_DropsController>([&](PP_DropsController& group) {
    // Grey water is Default, which goes to waste in the glass unless an Active drop has coloured
    // it first.
    group.dropsType = record["grey"].Bool(false) ? DropsType::Default : DropsType::Active;
    group.maxDrop = record["drops"].IntIn(1, PP_DropsPool::kDefaultSize);
    group.dropPrefrab = DropTemplate();
    group.dropsParent = node;
    group.slimeColors = colors;
  });
}

void AddBomb(Handle<Node> level, const Data& record) {
  const bool isBig = record["big"].Bool(false);
  const Handle<Node> node = AddPlaced(level, "bomb", record);
  node->tag = kBombTag;
  node->Add<Rigidbody2D>()->mass = 0.6f;
  node->Add<CircleCollider2D>()->radius = kBombRadius;
  const auto picture = AddSprite(node, "look", LoadSprite(isBig ? "pull_pin/bomb_big" : "pull_pin/bomb"), kBombOrder);

  // No burst, but a steady 22 a second in a loop. It hangs on the picture, so it goes out when
  // PP_Bomb hides that.
  const auto fuse = AddBurst(picture->node, "look/sparkle", 0, 0.2f, 1.4f, 0.35f);
  fuse->node->SetLocalPosition({0.27f, 0.36f, 0});
  fuse->palette = {look::kAmber, look::kSunlight};
  fuse->loop = true;
  fuse->rate = 22;

  // A disc over it turns red as the fuse burns.
  const auto glow = AddSprite(picture->node, "glow", LoadSprite("pull_pin/bomb_glow"), kBombOrder + 1);
  glow->color = Color::Hex(0xff3b3b, 0);
  node->Add<PP_Bomb>([&](PP_Bomb& bomb) {
    // The blast is an impulse, mass times speed: 0.2 is a speed of 5 for a drop of mass 0.04.
    bomb.explosionPower = 5 * kDropMass;
    bomb.explosionRadius = 9.5f;  // from the glass to the top of a vessel, so the glass is no place to be rid of it
    bomb.bombSprite = picture;
    bomb.explosionProtoform = Templates::Load(kBlastTemplate);
    // PP_Bomb::OnCreate gives this tween and the next the length of the fuse, so both have to be
    // set.
    bomb.bombScaleTween = AddGameTween<TweenScale>(picture->node, Vec3(1), Vec3(1.55f), 0, Ease::InBounce);
    bomb.bombColorTween =
        AddGameTween<TweenColor>(glow->node, glow->color, glow->color.WithAlpha(0.85f), 0, Ease::InBounce);
    // Comes after the power and the radius, which it doubles: 0.2 to 0.4 and 9.5 to 19.
    if (isBig) bomb.SetBigBoom();
  });
}

Handle<Node> AddHintMark(Handle<Node> hint, Vec2 ring, int number) {
  const Handle<Node> mark = hint->AddChild("mark", Vec3(ring, 0));
  mark->SetLocalScale(look::kWorldScale);
  mark->Add<UIRoot>([](UIRoot& root) {
    root.inWorld = true;
    root.sortingOrder = kHintOrder;
  });
  look::Badge(mark, look::Green, fmt::format("{}", number)).Size(74).Pulse().sprite->sprite =
      look::RoundSprite(look::Green);
  return mark;
}

void AddHint(HG_Level& level, const Data& solution, const std::vector<Handle<PP_Pin>>& pins) {
  int number = 0;
  for (const Data& step : solution.Items()) {
    // Steps without a tap get no mark and use up no number.
    if (!step.Has("tap")) continue;
    const Vec2 point = step["tap"].AsVec2();
    const auto pin = std::ranges::find_if(
        pins, [&](const Handle<PP_Pin>& each) { return Distance(Vec2(each->node->Position()), point) < kRingReach; });
    // Has to pass before the next line follows the iterator to the pin.
    step.Require(pin != pins.end(), "is not on the ring of a pin");
    (*pin)->hintMark = AddHintMark(level.hintObject, point, ++number);
  }
}

}  // namespace

void RegisterPieceTemplates() {
  Templates::ProvideOne(kDropTemplate, BuildDrop);
  Templates::ProvideOne(kBlastTemplate, BuildBlast);
}

Handle<PP_Drop> DropTemplate() { return Templates::Load(kDropTemplate)->Get<PP_Drop>(); }

void AddPieces(HG_Level& level, const Data& record) {
  AddVessel(level.node, record);
  const PP_PinData skins = PP_PinData::Load();
  AddHint(level, record["solution"],
          record["pins"].Map([&](const Data& pin) { return AddPin(level.node, pin, skins); }));

  const PP_SlimeColorsData colors = PP_SlimeColorsData::Load();
  int drops = 0;
  for (const Data& water : record["water"].Items()) {
    AddWater(level.node, water, colors);
    drops += water["drops"].Int();
  }
  // AddWater limits one group at a time. With room for 150, two groups of 100 would each pass
  // there and fail here together.
  record["water"].Require(drops <= PP_DropsPool::kDefaultSize, "is more than the pool holds");
  for (const Data& bomb : record["bombs"].Items()) AddBomb(level.node, bomb);
}

}  // namespace pull_pin
