/*
 * Builds the game's scene in code, and a second scene that adds the designers' tools to it.
 * AddGame makes the controller first, since the shared pouring stage is built around it, and then
 * the paper's margin, the water, the pen, the offers and the shop. Water and pen must both exist
 * before an attempt is reset, because HG_Controller::ResetLevel reaches them through their
 * Instance. Drops, lines and segments are made here as templates, which are copied during play.
 */
#include "minigames/arcade/half_glass/half_glass_scene.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "look/look.hpp"
#include "minigames/arcade/half_glass/hg_authoring.hpp"
#include "minigames/arcade/half_glass/hg_controller.hpp"
#include "minigames/arcade/half_glass/hg_draw.hpp"
#include "minigames/arcade/half_glass/hg_mel.hpp"
#include "minigames/arcade/half_glass/sfg_hg.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_water_controller.hpp"
#include "minigames/pouring/liquid.hpp"
#include "minigames/pouring/paper.hpp"
#include "minigames/pouring/stage_order.hpp"
#include "minigames/pouring/stage_scene.hpp"

namespace half_glass {
namespace {

using namespace pouring;

constexpr const char* kLevels = "half_glass/levels";
constexpr look::Sky kPaper{Color::Hex(0xfff6ea), Color::Hex(0xffe4f1)};

// Some 27 drops fill a glass to its line. Twenty leave the tube in a second, at four units a second.
constexpr float kDropRadius = 0.085f;
constexpr float kDropMass = 0.01f;
// Turned into a force in AddWater: speed times mass over one physics step is the push that brings
// a drop at rest to this speed within that step.
constexpr float kPourSpeed = 4;
constexpr float kPourPause = 0.04f;
constexpr int kPoolSize = 150;
// Seconds on the countdown of an attempt, handed to the controller as timeGame.
constexpr float kSecondsAllowed = 11;

Handle<AudioSource> AddLoop(Handle<Node> root, std::string_view clip) {
  const Handle<AudioSource> source = minigames::AddSound(root, clip);
  source->loop = true;
  return source;
}

void AddWater(Handle<Node> root) {
  const Handle<Node> drop = Templates::Create(root, "drop");
  MakeDrop(drop, kDropRadius, kDropMass);
  drop->Get<Rigidbody2D>()->drag = 0.5f;
  root->AddChild("water")->Add<HG_WaterController>([&](HG_WaterController& water) {
    water.dropPrefrab = drop;
    // The drops' parent stands 50 units up, far outside the default view, which is 10 units high.
    water.dropsParent = root->AddChild("drops", {0, 50, 0});
    water.maxDrop = kPoolSize;
    water.pourForce = kPourSpeed * kDropMass / PouringGame::kPhysicsStep;
    water.timePour = kPourPause;
    // A squared distance, so 0.14 units is given as 0.0196.
    water.checkFillSqrMagn = 0.14f * 0.14f;
    water.colorsPresets = LoadColorPresets(SFG_HG::kTable, SFG_HG::kWaterTab);
    water.soundWater = AddLoop(root, "pour");
  });
}

Handle<Node> LineTemplate(Handle<Node> root) {
  const Handle<Node> line = Templates::Create(root, "line");
  // HG_Draw::CheckEndCurve knows an earlier line by this tag.
  line->tag = HG_Draw::kCurveTag;
  // Kinematic, so that a line hangs still while it is being drawn. HG_Draw::ActivateCollider makes
  // it dynamic when the stroke ends.
  line->Add<Rigidbody2D>()->bodyType = BodyType2D::Kinematic;
  line->Add<CompositeCollider2D>([](CompositeCollider2D& shape) {
    // The shape is built only when ActivateCollider asks for it. Until then the new line offers
    // nothing for a ray to hit; otherwise the rays that CheckEndCurve casts along the stroke would
    // find the stroke itself.
    shape.generateOnRequest = true;
    shape.isTrigger = true;
    shape.material.friction = 0.9f;
  });
  line->Add<HG_CheckCollisionForSound>();
  return line;
}

Handle<Node> SegmentTemplate(Handle<Node> root) {
  // Places are fractions of the segment, from -0.5 to 0.5 on each axis, because the segment's
  // scale is its length and thickness. On a segment 0.53 long and 0.08 thick, the crumb at (0.38,
  // 0.4) lies 0.2 along and 0.032 across.
  constexpr Vec3 kCrumbs[] = {
      {-0.36f, 0.42f, 0}, {-0.22f, -0.45f, 0}, {0.02f, 0.48f, 0}, {0.2f, -0.4f, 0}, {0.38f, 0.4f, 0}};
  const Handle<Node> segment = Templates::Create(root, "segment");
  segment->Add<BoxCollider2D>()->usedByComposite = true;
  segment->Add<HG_Mel>([&](HG_Mel& chalk) {
    chalk.core = AddSprite(segment, "core", LoadSprite("half_glass/stroke"), kLineOrder);
    // Sliced, because HG_Mel::Init stretches it through its size and not through its scale.
    chalk.core->sliced = true;
    for (const Vec3& place : kCrumbs) {
      chalk.parts.push_back(AddSprite(segment, "crumb", LoadSprite("half_glass/crumb"), kLineOrder, place));
    }
  });
  return segment;
}

// Its node is at the tip, and its own sprite is what takes the ink's colour.
Handle<Node> AddPen(Handle<Node> root) {
  const Handle<Node> pen = AddSprite(root, "pen", LoadSprite("half_glass/pen_color"), kEffectOrder)->node;
  // The wood is a child one order higher, so it moves and hides with the pen but keeps its own
  // colour when HG_Draw::SetColor tints the parent.
  AddSprite(pen, "wood", LoadSprite("half_glass/pen_wood"), kEffectOrder + 1);
  return pen;
}

Handle<Node> AddGrayLine(Handle<Node> root) {
  const auto bar = AddSprite(root, "gray line", Sprite::White(), kLineOrder + 1);
  // One unit square, so that the scale given by HG_Draw::UpdateGrayLine is the bar's length and
  // thickness in units.
  bar->size = Vec2(1);
  bar->color = Color::Hex(0x8f87b0, 0.55f);
  return bar->node;
}

// The strip at the top of the paper that takes no ink. The tube's pipe goes behind it.
void AddMargin(Handle<Node> root) {
  // A sprite is placed by its centre, hence the half height. With the paper ending at 3.5, the
  // wide band covers 3.55 to 9.55 and the thin darker edge 3.5 to 3.55.
  const auto band = [&](float from, float height, Color color) {
    const auto sprite =
        AddSprite(root, "margin", Sprite::White(), kShadowOrder + 1, {0, HG_Draw::kTopOfPaper + from + height / 2, 0});
    sprite->size = Vec2(12, height);
    sprite->SetMaterial(PaperMaterial({color, color}));
  };
  band(0.05f, 6, Color::Hex(0xddd3ff));
  band(0, 0.05f, Color::Hex(0xb7a4ff));
}

// The crystal marks how much must be left for the larger reward.
look::BarView AddInkBar(Handle<Node> screen) {
  constexpr Vec2 kSize{430, 54};
  const look::BarView bar = look::ProgressBar(screen, "ink", look::Violet).Size(kSize.x, kSize.y).At(-30, kBottomBarY);
  bar.label->node->name = "label/ink";
  // Measured from the bar's centre: 80 percent is 0.8 - 0.5 = 0.3 of the fill's width to the
  // right, so a fill 400 wide would have its mark at 120. It follows kThriftyPercent, the same
  // limit that WinReward tests.
  const float markX = bar.fill->size.x * (HG_Controller::kThriftyPercent / 100.f - 0.5f);
  look::Plate(bar, {5, kSize.y - 6}, kWhite).Corners(2).At(markX, 0);
  look::Picture(bar, look::Icon("crystal"), 46).At(markX, 32);
  look::Picture(bar, look::Icon("half_glass/pencil"), 100).Tint(look::kViolet).At(-kSize.x / 2 - 40, 4);
  return bar;
}

void AddDrawer(Handle<Node> root, Handle<Node> screen) {
  // HG_Draw::Start calls ResetDraw, which uses the bar, the label, the pen and the gray line, so
  // these must be set by then.
  root->AddChild("lines")->Add<HG_Draw>([&](HG_Draw& draw) {
    const look::BarView ink = AddInkBar(screen);
    draw.distanceBar = ink.fill;
    draw.percentLabel = ink.label;
    draw.colliderProtoform = LineTemplate(root);
    draw.boxcColliderProtoform = SegmentTemplate(root);
    draw.pen = AddPen(root);
    draw.grayLine = AddGrayLine(root);
    draw.raycastMask = MaskOfLayer(kSolidLayer);
    // The shop's tab is the source of the presets, and SFG_HG::Wear later picks one of them by
    // index.
    draw.colorsPresets = LoadColorPresets(SFG_HG::kTable, SFG_HG::kInkTab);
    draw.soundMel = AddLoop(root, "chalk");
    // A pen with no ink says so, where the ink is shown.
    look::ShakeOnRefusal(draw.onOutOfInk, ink, 16);
  });
}

PouringStage AddGame(Handle<Node> root) {
  const auto game = root->AddChild("game")->Add<HG_Controller>();
  game->timeGame = kSecondsAllowed;
  const PouringStage stage =
      AddPouringStage(root, game, {.levels = kLevels, .paper = kPaper, .ruling = Color::Hex(0x8fa6ff, 0.2f)});
  AddMargin(root);
  AddWater(root);
  AddDrawer(root, stage.hud.screen);
  AddOffers<HG_TBI>(stage, economy::offers::kHalfGlassHint, economy::offers::kHalfGlassReward);
  economy::AddShop<SFG_HG>(stage.hud.screen, SFG_HG::kTable, ShopOptions());
  return stage;
}

}  // namespace

void BuildHalfGlassScene(Handle<Node> root) {
  const PouringStage stage = AddGame(root);
  // The tutorial borrows the first stroke of the first level's solution and points from its first
  // point to its last, so that level needs a solution that begins with a "draw" step of at least
  // one point.
  const Data stroke = Data::Load(kLevels)[0]["solution"][0]["draw"];
  constexpr Vec2 kBesideTheTap{110, 330};
  AddTutorial(stage, Phrase("half_glass/advice"), stroke[0].AsVec2(), stroke[stroke.Size() - 1].AsVec2(),
              kBesideTheTap);
}

void BuildHalfGlassLabScene(Handle<Node> root) {
  const PouringStage stage = AddGame(root);
  const Handle<HG_Controller> game = root->GetInChildren<HG_Controller>(Inactive::Include);
  const auto debug = root->Add<HG_Debug>();
  // HG_Debug writes LEVEL to this same key as it is created. Here LEVEL takes the saved level, or
  // 1 when none is saved.
  debug->LEVEL = Store::GetInt(HG_Controller::kLevelKey, 1);
  const auto renamer = root->Add<HG_Debug2>();
  // Loaded in order from 1, so that place i in the list holds level i + 1, which is the numbering
  // HG_Debug2::Rename gives out.
  for (int level = 1; level <= game->maxLevel; ++level) {
    renamer->levels.push_back(Templates::Load(fmt::format("{}{}", game->levelPrefix, level)));
  }
  root->AddChild("hint drawer")->Add<HG_HintsDrawer>([&](HG_HintsDrawer& drawer) {
    // Without this flag the drawer destroys its node in Start.
    drawer.isAuthoring = true;
    drawer.protoform = Templates::Create(root, "dash");
    MakeDash(drawer.protoform);
  });

  const look::GroupView column = look::Column(stage.hud.screen, 6).At(270, 170);
  // One word serves as both the caption and the end of the node's name: "hint" makes "lab/hint".
  const auto command = [&](const char* name) {
    return look::Button(column, fmt::format("lab/{}", name), look::White, name).Size(160, 56);
  };
  game->countHintsUI = look::Badge(column, look::Blue, "").Named("label/hints").label;
  command("hint").OnClick(game, &HG_Controller::ShowHint);
  command("skip").OnClick(game, &HG_Controller::BtnNextLevelAfterWin);
  command("check").OnClick(game, &HG_Controller::CheckAllLevels);
  command("dress").OnClick(debug, &HG_Debug::FixTriangles);
  command("rename").OnClick(renamer, &HG_Debug2::Rename);
  command("ad").OnClick(game, &HG_Controller::ShowIntBanner);
  command("wipe").OnClick(game, &HG_Controller::ClearKeystash);
}

}  // namespace half_glass
