/*
 * Builds a showcase of six pages behind a bar of tabs: buttons and controls, a list of 200 cells,
 * dialogs, masks and trails, a 3D scene, and a jelly to cut. BuildGalleryScene makes the bar and
 * gives its tab group each tab with the node that a page function returns. The flat pages share
 * one group, while the two 3D pages hang straight from the root, each with its own stage.
 * Behaviour is mostly wired once, through handlers that keep copies of the views they change.
 * DragToCut alone has an Update here, and keeps the drag and the wait for a new jelly between
 * frames.
 */
#include "look/gallery_scene.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/hard_shadow.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/color_picker.hpp"
#include "engine/ui/ui_input.hpp"
#include "look/look.hpp"

namespace look {
namespace {

// WorldPage indexes this without wrapping, once for each of its five meshes, and AddMasks reads
// the first three. The list wraps with a modulo.
constexpr Hue kColours[] = {Pink, Violet, Green, Blue, Amber};
constexpr const char* kToys[] = {"strawberry", "unicorn", "candy", "rocket",  "doughnut", "balloon", "flower",
                                 "lollipop",   "magic",   "piggy", "rainbow", "slime",    "puzzle"};
constexpr int kCellCount = 200;
// Half the size is the middle for points counted from a corner of the screen. Positions given to
// At count from the parent's middle instead.
constexpr Vec2 kScreenMiddle = kScreenSize / 2.f;

// The background goes in first, so that whatever the page adds later lies over it.
GroupView Page(Handle<Node> pages, std::string name) {
  const GroupView page = Group(pages, std::move(name));
  Background(page);
  return page;
}

void AddButtons(Handle<Node> page) {
  const GroupView icons = Row(page, 16).At(0, 455);
  Button(icons, "kit/shop", Pink, Icon("shop"));
  Button(icons, "kit/settings", Violet, Icon("settings"));
  Button(icons, "kit/play", Green, Icon("play")).Round();
  Button(icons, "kit/skip", Blue, Icon("skip"));
  Button(icons, "kit/hint", Amber, Icon("hint"));
  Button(icons, "kit/music", White, Icon("music"));

  // The inner At places the button on the page, the outer one the mark on the button.
  AlertMark(Button(page, "kit/watch", Green, Icon("video"), Phrase("common/watch")).At(-174, 335)).At(148, 40);
  Button(page, "kit/long", Violet, Phrase("gallery/long")).At(174, 335);
  Button(page, "kit/coins", Amber, Icon("coin"), "500").Size(220, 92).At(-232, 222).OnClick([] {
    FlyCoins(kScreenMiddle);
  });
  Button(page, "kit/crystals", Violet, Icon("crystal"), "25").Size(220, 92).At(0, 222).OnClick([] {
    FlyCrystals(kScreenMiddle);
  });
  Button(page, "kit/disabled", Green, Phrase("common/claim")).Size(220, 92).At(232, 222).button->interactable = false;
}

void AddControls(Handle<Node> page) {
  const PictureView card = Card(page, {688, 400}).Corners(44).At(0, -40);
  const BarView bar = ProgressBar(card, "kit/bar").Value(0.6f).At(-100, 135);
  bar.label->SetText("60%");
  // The slider, the bar and its text all start at 60% by separate values, so change them together;
  // after that the handler keeps them in step. Rounding makes 0.599 read as 60%, where cutting off
  // would give 59%.
  Slider(card, "kit/slider", 0.6f).Size(410, 32).At(-100, 55).OnChange([bar](float value) {
    bar.Value(value).label->SetText(fmt::format("{}%", RoundToInt(value * 100)));
  });
  // Starts with the word for the switch's initial true, as the handler only writes on a change.
  const LabelView state = Label(card, Phrase("common/yes"), Style::Caption).Named("kit/state").At(230, 0);
  Switch(card, "kit/switch", true).At(230, 135).OnChange([state](bool isOn) {
    state.label->SetText(Phrase(isOn ? "common/yes" : "common/no"));
  });
  Switch(card, "kit/other_switch").At(230, 55);

  // The style is changed after the timer has been made, so the tween is restarted to run as a loop
  // from its beginning.
  const TimerView timer = RadialTimer(card, "kit/timer", 6).Size(150).At(230, -100);
  timer.tween->style = Tween::Style::Loop;
  timer.tween->Restart();
  const PictureView swatch = Picture(timer, Icon("drop"), 72);
  // The setup may borrow locals, as it is done within this call. The onChange handler runs long
  // after this function has returned, so it has to hold its own copy of the swatch's view.
  card->AddChild("kit/picker", {-100, -85, 0})->Add<ColorPicker>([&](ColorPicker& picker) {
    picker.size = {420, 160};
    picker.cornerRadius = 24;
    picker.marker = Shape(picker.node, "ring", Vec2(40));
    picker.onChange.Add([swatch](Color color) { swatch.Tint(color); });
  });
}

GroupView KitPage(Handle<Node> pages) {
  const GroupView page = Page(pages, "kit");
  AddButtons(page);
  AddControls(page);
  Label(page, Phrase("common/victory"), Style::Headline).At(0, -295);
  const GroupView treasures = Row(page, 12).At(0, -405);
  for (const char* name : {"coins", "crystals", "chest", "chest_crystal_open", "vip", "gift"}) {
    Picture(treasures, Icon(name), 100);
  }
  return page;
}

GroupView ListPage(Handle<Node> pages) {
  const GroupView page = Page(pages, "list");
  const ListView list = List(page, "gallery/cells", {kScreenWidth, 930}).At(0, -35);
  const BadgeView picked = Badge(page, White, "-").Named("gallery/picked").Size(110, 64).At(290, -440);
  for (int i = 0; i < kCellCount; ++i) {
    // Thirteen toys and five colours share no factor, so a pairing comes back only after 65 cells:
    // the strawberry is pink in cell 0, blue in cell 13, and pink again in cell 65.
    const CellView cell = Cell(list, fmt::format("cell/{}", i)).Holds(Icon(kToys[i % std::size(kToys)]));
    // Goes 55% of the way to white: a channel of 0.4 becomes 0.4 + 0.6 * 0.55 = 0.73.
    cell.card->color = Lerp(kSwatches[kColours[i % std::size(kColours)]].top, kWhite, 0.55f);
    cell.OnClick([picked, i] { picked.label->SetText(std::to_string(i)); });
    if (i % 11 == 2) cell.New();
    if (i == 0) cell.Selected();
    constexpr const char* kCosts[] = {"2", "1500", "25", "", "12"};  // by kind of lock
    // In each run of nine cells the first four give a negative kind and stay open, and the other
    // five take the kinds 0 to 4: cell 4 costs "2", cell 5 "1500", cell 8 "12". The cast ties
    // kCosts to the order of Lock's values. A cell can be both new and locked, as 13 is.
    if (const int kind = i % 9 - 4; kind >= 0) cell.Locked(static_cast<Lock>(kind), kCosts[kind]);
  }

  const ListView row = TabRow(page, "gallery/shelves").At(0, 474);
  // These tabs are added without a page, unlike those in BuildGalleryScene; what they do is scroll
  // the list, through onChange.
  const auto shelves = row->Add<TabGroup>();
  constexpr int kShelfCount = 8;
  for (int i = 0; i < kShelfCount; ++i)
    shelves->Add(Tab(row, fmt::format("inner/{}", i), Phrase("gallery/shelf", i + 1)));
  // Shelf s starts at cell s * 200 / 8, so shelf 3 centres on cell 75 and the last, 7, on cell
  // 175. Multiplying before dividing keeps this right for counts that do not divide evenly. It
  // relies on the cells being the list's children in the order they were made.
  shelves->onChange.Add(
      [list](int shelf) { list.scroll->CenterOn(list.items->Child(shelf * kCellCount / kShelfCount)); });
  return page;
}

GroupView DialogsPage(Handle<Node> pages) {
  const GroupView page = Page(pages, "dialogs");
  const DialogView offer = Dialog(page, "offer", Phrase("gallery/offer")).Closable();
  offer.Hero(Icon("coins"));
  offer.Message(Phrase("gallery/offer_text", 200));

  const DialogView question = Dialog(page, "question", Phrase("gallery/question"), Pink).Size(600, 420);
  question.Message(Phrase("gallery/long"));
  // Yes ends the whole exchange by closing the offer underneath too, while No goes back to the
  // offer.
  question.Yes().Closes(question).Closes(offer).OnClick([] { FlyCoins(kScreenMiddle); });
  question.No().Closes(question);
  // Linked last, since the question has to exist before the offer's button can open it.
  offer.Yes(Icon("video"), Phrase("common/watch")).Opens(question);

  const ResultView win = WinWindow(page);
  win.label->SetText(Phrase("common/level_passed", 12));
  win.Reward("win/coins", Icon("coin"), "+250");
  win.Reward("win/crystals", Icon("crystal"), "+2");
  win.Offer("win/double", "x2").Closes(win);
  win.button.Closes(win);

  const ResultView lose = LoseWindow(page);
  lose.button.Closes(lose);
  const SecondChanceView chance = SecondChanceWindow(page);
  // Accepting also closes the defeat window that was opened along with this one; declining leaves
  // that window showing.
  chance.accept.Closes(chance).Closes(lose);
  chance.decline.Closes(chance);

  LevelLabel(page).label->SetText(Phrase("common/level_number", 12));
  const GroupView menu = Column(page, 14).At(0, 110);
  Button(menu, "show/offer", Amber, Phrase("gallery/offer")).Opens(offer);
  // The tween belongs to a window that is built once and shown again, so each opening has to
  // restart it.
  Button(menu, "show/win", Green, Phrase("common/victory")).Opens(win).OnClick(win.labelTween, &Tween::Restart);
  // Opens both windows in one press and starts the countdown anew, so that a second showing does
  // not carry on from the first.
  Button(menu, "show/lose", Violet, Phrase("common/defeat"))
      .Opens(lose)
      .Opens(chance)
      .OnClick(chance.timer, &Tween::Restart);
  Button(menu, "show/toast", Blue, Phrase("common/hint")).OnClick([] { Toast(Phrase("gallery/long"), Icon("bulb")); });
  // Kept in a variable because the sparkles need the button as their parent before its handler can
  // be attached to them.
  const ButtonView praise = Button(menu, "show/praise", Pink, Icon("star"), "+100");
  praise.OnClick(Sparkles(praise).particles, [](ParticleSystem& sparkles) {
    sparkles.Play();
    // A node's position is in UI space, while FloatText expects a point of the screen.
    FloatText(UIToScreen(sparkles.node->Position()), "+100");
  });
  // With this stroke the hand drags instead of tapping: it goes from 120 left of the group's
  // middle to 120 right of it.
  TapToPlay(page, Phrase("common/tap_to_play"), {240, 0}).At(0, -255);
  return page;
}

// Colours poured into outlines, as an order card shows a slime: stripes, a turning picture, a passing row.
void AddMasks(Handle<Node> page) {
  const PictureView card = Card(page, {688, 420}).Corners(44).At(0, 250);
  Label(card, Phrase("gallery/masks"), Style::Caption).At(0, 160);

  const MaskedView stripes = Masked(card, "masks/stripes", Icon("strawberry"), Vec2(190)).At(-220, -20);
  // The stripes are 64 high but 63 apart, so neighbours overlap by one and show no seam. Centred
  // at 63, 0 and -63, they reach from 95 to -95, the full 190 of the mask.
  for (int i = 0; i < 3; ++i) Shape(stripes, "solid", {190, 64}, kSwatches[kColours[i]].top).At(0, 63 - 63.f * i);

  const MaskedView turning = Masked(card, "masks/turning", Icon("unicorn"), Vec2(190)).Backed(kWell).At(0, -20);
  // The mask's diagonal is about 269, so at 420 the burst reaches past its corners at every angle.
  Sunburst(turning, 420, kSwatches[Violet].top);

  const MaskedView window = Masked(card, "masks/window", Icon(LoadSprite("look/circle")), Vec2(170)).At(220, -20);
  Shape(window, "solid", Vec2(170), Lerp(kSwatches[Blue].top, kWhite, 0.6f));
  const GroupView passing = Row(window, 20);
  for (const char* name : {"candy", "doughnut", "balloon", "flower", "lollipop", "candy"})
    Picture(passing, Icon(name), 110);
  AddEndlessTween<TweenPosition>(passing, {390, 0, 0}, {-390, 0, 0}, 6, Tween::Style::Loop);
}

// Sparks on a circling emitter, each with the trail of where it has been.
void AddTrails(Handle<Node> page) {
  const PictureView card = Card(page, {688, 420}).Corners(44).At(0, -215);
  Label(card, Phrase("gallery/trails"), Style::Caption).At(0, 160);
  const Handle<Node> orbit = card->AddChild("trails/orbit", {0, -25, 0});
  AddEndlessTween<TweenRotation>(orbit, {}, {0, 0, -360}, 2.6f, Tween::Style::Loop);
  // Set 120 from the orbit's centre, so the parent's turning carries it round a circle. Speeds and
  // sizes are in the page's units, hence far larger than those of the ball in WorldPage. At 18 a
  // second, living up to 1.4 seconds, about 25 sparks are alive at once, each with a trail.
  orbit->AddChild("trails/sparks", {120, 0, 0})->Add<ParticleSystem>([](ParticleSystem& sparks) {
    sparks.loop = true;
    sparks.rate = 18;
    sparks.shape = ParticleSystem::Shape::Circle;
    sparks.radius = 8;
    sparks.startLifetime = {0.9f, 1.4f};
    sparks.startSpeed = {120, 240};
    sparks.startSize = {14, 24};
    sparks.drag = 1.6f;
    sparks.palette = {kSwatches[Pink].top, kSwatches[Amber].top, kSwatches[Blue].top};
    sparks.colorOverLifetime = Gradient::FadeOut(0.7f);
    sparks.trails.enabled = true;
    sparks.trails.lifetime = 0.6f;
    sparks.trails.minVertexDistance = 4;
    sparks.trails.widthRatio = 0.8f;
  });
}

GroupView EffectsPage(Handle<Node> pages) {
  const GroupView page = Page(pages, "effects");
  AddMasks(page);
  AddTrails(page);
  return page;
}

Handle<Node> WorldPage(Handle<Node> root) {
  const Handle<Node> world = root->AddChild("world");
  const StageView stage = Stage(world, {0, 8, -12.5f}, {0, 0.6f, 0});
  // Half the height below zero, which puts the top of the floor at y = 0, where the toys and the
  // ball expect it.
  AddMesh(world, "floor", Shapes::Cylinder(3.6f, 0.7f, 0.2f, 64), Matte(Color::Hex(0xfff0f8)), {0, -0.35f, 0});

  const Handle<Node> carousel = world->AddChild("carousel");
  AddEndlessTween<TweenRotation>(carousel, {}, {0, 360, 0}, 20, Tween::Style::Loop);
  const MeshPtr meshes[] = {Shapes::Blob(0.7f, 0.15f, 3), Shapes::RoundedBox(Vec3(1.2f), 0.25f),
                            Shapes::Torus(0.6f, 0.28f), Shapes::Capsule(0.45f, 1.4f), Shapes::Cone(0.7f, 1.4f)};
  for (int i = 0; i < std::ssize(meshes); ++i) {
    // Five toys at 72 degrees fill the circle, so another mesh needs a new angle as well as
    // another colour. The turned 2D point is laid flat, its y becoming z: toy 0 stands at z =
    // -2.3, on the camera's side.
    const Vec2 spot = Rotated({0, -2.3f}, i * 72.f);
    const auto toy = AddMesh(carousel, "toy", meshes[i], Toy(kSwatches[kColours[i]].bottom), {spot.x, 0.7f, spot.y});
    toy->node->Add<ContactShadow>()->radius = 1;
    toy->node->Add<HardShadow>();
  }

  const MeshPtr sphere = Shapes::Sphere(0.6f);
  const Handle<Node> ball = AddMesh(world, "ball", sphere, Toy(kSwatches[Pink].top))->node;
  ball->Add<ContactShadow>();
  ball->Add<HardShadow>();
  ball->Add<ParticleSystem>([&](ParticleSystem& specks) {
    specks.loop = true;
    specks.rate = 40;
    specks.shape = ParticleSystem::Shape::Mesh;
    specks.shapeMesh = sphere;
    specks.startLifetime = {0.5f, 0.9f};
    specks.startSpeed = {0.8f, 1.6f};
    specks.startSize = {0.07f, 0.13f};
    specks.drag = 2;
    specks.palette = {kWhite, kSwatches[Pink].top};
    specks.trails.enabled = true;
    specks.trails.lifetime = 0.35f;
  });
  // The lower end equals the sphere's radius of 0.6, so the ball just touches the floor. The
  // easing slows it towards the top, as gravity would.
  AddEndlessTween<TweenPosition>(ball, {0, 0.6f, 0}, {0, 3.6f, 0}, 0.5f)->ease = Ease::OutQuad;
  // A round of 1 is twice the ball's 0.5, so each splash begins at the same point of the ball's
  // travel. Change the two together.
  const EffectView splash = Splash(world).Scale(kWorldScale).Automatic();
  splash.particles->loop = true;
  splash.particles->duration = 1;

  const Handle<Node> orbit = world->AddChild("orbit", {0, 4.6f, 0});
  AddEndlessTween<TweenRotation>(orbit, {}, {0, 360, 0}, 2.4f, Tween::Style::Loop);
  // Sits 2.4 out from a parent that turns once in 2.4 seconds. A trail that lasts 1 second
  // therefore covers 150 degrees of the circle.
  AddMesh(orbit, "comet", Shapes::Sphere(0.22f), Toy(kSunlight), {2.4f, 0, 0})
      ->node->Add<TrailRenderer>([](TrailRenderer& trail) {
        trail.time = 1;
        trail.startWidth = 0.36f;
        trail.endWidth = 0;
        trail.SetColor(kSunlight);
      });

  world->AddChild("wave")->Add<LineRenderer>([](LineRenderer& line) {
    // Over a width of 5.2 the factor 3.6 gives about three waves. At z = -4 the line passes in
    // front of the floor, whose radius is 3.6.
    for (float x = -2.6f; x <= 2.6f; x += 0.1f) line.points.push_back({x, -1.4f + 0.25f * std::sin(x * 3.6f), -4});
    line.SetWidth(0.16f);
    line.gradient = Gradient::Even({kPink, kViolet, kBlue, kGreen});
  });

  // Hard shadows from the sun, or soft spots under the toys.
  const GroupView controls = Screen(world, "world/ui", Layer::Game, 1);
  const auto light = stage.light;
  // Looks the spots up at each call, so it covers those that exist by then. The toys and the ball
  // carry both kinds of shadow, and this picks which kind shows.
  const auto apply = [world, light](bool isHard) {
    light->shadows = isHard ? Light::Shadows::Hard : Light::Shadows::None;
    for (const auto& spot : world->GetAllInChildren<ContactShadow>()) spot->SetEnabled(!isHard);
  };
  // Matches the switch's starting value below, and has to come after the toys and the ball, whose
  // spots it turns off.
  apply(true);
  const PictureView plate = Plate(controls, {300, 96}, kWhite.WithAlpha(0.85f)).At(190, 450);
  Label(plate, Phrase("gallery/shadows"), Style::Caption).At(-50, 0);
  Switch(plate, "world/shadows", true).At(85, 0).OnChange(apply);
  return world;
}

// A drag across the jelly cuts it along the stroke as the eye sees it: the larger piece stays, and the other falls
// away. Cut down to a scrap, the jelly is soon whole again.
class DragToCut : public Component {
 public:
  // CutPage sets all five of these; Update and Cut use them without checking.
  Handle<Camera> camera;
  Handle<MeshRenderer> jelly;
  Handle<LineRenderer> stroke;
  Handle<TweenScale> pop;
  // Stays as it was made: a cut points the jelly at a new mesh, so this one can be put back later.
  MeshPtr whole;

  void Update() override {
    // Zero or less means that no wait is on. The first test stops the countdown once it has run
    // out, so the jelly is restored a single time.
    if (wholeAgainIn_ > 0 && (wholeAgainIn_ -= Time::Delta()) <= 0) {
      jelly->mesh = whole;
      pop->Restart();
      PlaySound("pop");
    }
    // A press that begins on a control, such as a tab, never becomes a stroke.
    if (Input::PointerPressed() && !UIInput::IsPointerOver()) {
      isDragging_ = true;
      from_ = Input::PointerPosition();
    }
    if (!isDragging_) return;
    const Vec2 to = Input::PointerPosition();
    // Drawn on the frame of release too, then cleared below, so the line lasts just as long as the
    // drag.
    stroke->points = {InFront(from_), InFront(to)};
    if (Input::PointerHeld()) return;
    isDragging_ = false;
    stroke->points.clear();
    // A tap has almost no length and would give no usable plane. While a new jelly is due, strokes
    // are drawn but cut nothing.
    if (Distance(from_, to) >= kShortestStroke && wholeAgainIn_ <= 0) Cut(from_, to);
  }

 private:
  static constexpr float kStrokeDistance = 4;  // from the camera
  static constexpr float kShortestStroke = 60;
  static constexpr double kScrap = 0.25;  // of the whole jelly

  Vec3 InFront(Vec2 point) const { return camera->ScreenPointToRay(point).At(kStrokeDistance); }

  // The cutting plane holds both the stroke and the line of sight through its start, so the eye
  // sees it edge on and the cut falls where the line was drawn.
  void Cut(Vec2 from, Vec2 to) {
    const Ray start = camera->ScreenPointToRay(from);
    const Vec3 a = start.At(kStrokeDistance), b = InFront(to);
    const Vec3 normal = glm::cross(b - a, start.direction);
    const Node& node = *jelly->node;
    // The mesh is cut in its own space, so the plane has to be brought there. The transpose of the
    // local-to-world matrix does that for a normal, and stays right when the node is scaled, as it
    // is while popping in; the length of the result may change.
    const CutPlane plane =
        CutPlane::Through(node.InverseTransformPoint(a), glm::transpose(glm::mat3(node.LocalToWorld())) * normal);
    // The faces that close the cut go to submesh 1, which the jelly's second material draws.
    const MeshCut cut = CutMesh(*jelly->mesh, plane, {.capSubMesh = 1});
    // A stroke that misses the jelly leaves it as it was, without a sound.
    if (!cut) return;
    const double negative = SignedVolume(*cut.negative), positive = SignedVolume(*cut.positive);
    const bool keepsNegative = negative >= positive;
    jelly->mesh = keepsNegative ? cut.negative : cut.positive;
    // The normal points to the positive side, so it is turned round when the negative piece is the
    // one that falls. Equal halves keep the negative one.
    Drop(keepsNegative ? cut.positive : cut.negative, Normalized(normal) * (keepsNegative ? 1.f : -1.f));
    PlaySound("whoosh");
    // Compares what is left with the first jelly, not with the last piece. If each cut keeps 0.6,
    // then 0.6, 0.36 and 0.216 remain, and the third cut starts the wait.
    if (std::max(negative, positive) < kScrap * SignedVolume(*whole)) wholeAgainIn_ = 0.8f;
  }

  void Drop(MeshPtr piece, Vec3 away) {
    // The piece is made beside the jelly, under the same parent, so that copying the local
    // position and rotation puts it exactly where it was cut. Leaving the spinner afterwards stops
    // the turning from carrying it along.
    const Handle<Node> spinner = jelly->node->Parent();
    const Handle<MeshRenderer> falling = AddMesh(spinner, "piece", piece, jelly->SharedMaterial(0));
    falling->SetMaterial(jelly->SharedMaterial(1), 1);
    falling->node->SetLocalPosition(jelly->node->LocalPosition());
    falling->node->SetLocalRotation(jelly->node->LocalRotation());
    falling->node->SetParent(node->Parent());
    const Bounds bounds = piece->GetBounds();
    falling->node->Add<BoxCollider>([&](BoxCollider& box) {
      box.center = bounds.Center();
      // A flat sliver still gets a box with some thickness to collide with.
      box.size = glm::max(bounds.Size(), Vec3(0.05f));
    });
    falling->node->Add<Rigidbody>([&](Rigidbody& body) {
      // Off the plate, tumbling.
      const Vec3 outwards = Normalized(Vec3(away.x, 0, away.z));
      // The height is dropped from the direction first, so a slanted cut throws the piece outwards
      // as fast as an upright one.
      body.velocity = outwards * 3.5f + kUp * 2.5f;
      // The axis is level and square to the flight, so the piece tips over the way it is going.
      body.angularVelocity = glm::cross(kUp, outwards) * 240.f;
    });
    // Removes the piece after it has fallen, so that repeated cuts do not pile up nodes.
    falling->node->Destroy(2.5f);
  }

  bool isDragging_ = false;
  Vec2 from_;
  float wholeAgainIn_ = 0;
};

Handle<Node> CutPage(Handle<Node> root) {
  const Handle<Node> world = root->AddChild("cut");
  const StageView stage = Stage(world, {0, 3.4f, -7}, {0, 1, 0});
  // The collider's box is as wide as the plate's diameter, 2 * 2.6 = 5.2, and as high as the
  // plate, so falling pieces can land on it.
  AddMesh(world, "plate", Shapes::Cylinder(2.6f, 0.5f, 0.15f, 64), Matte(Color::Hex(0xfff0f8)), {0, -0.25f, 0})
      ->node->Add<BoxCollider>()
      ->size = {5.2f, 0.5f, 5.2f};

  const Handle<Node> spinner = world->AddChild("spinner", {0, 1.3f, 0});
  AddEndlessTween<TweenRotation>(spinner, {}, {0, 360, 0}, 16, Tween::Style::Loop);
  const MeshPtr whole = Shapes::Blob(1.1f, 0.12f, 5, 40);
  whole->EditTriangles(1);  // for the cut faces, so that the second material has nothing to draw yet
  const Handle<MeshRenderer> jelly = AddMesh(spinner, "jelly", whole, Toy(kSwatches[Green].bottom));
  jelly->SetMaterial(Toy(Lerp(kSwatches[Green].top, kWhite, 0.45f)), 1);
  jelly->node->Add<ContactShadow>()->radius = 1.3f;

  const auto stroke = world->AddChild("stroke")->Add<LineRenderer>([](LineRenderer& line) {
    line.SetWidth(0.05f);
    line.SetColor(kWhite);
  });
  world->Add<DragToCut>([&](DragToCut& cutter) {
    cutter.camera = stage.camera;
    cutter.jelly = jelly;
    cutter.stroke = stroke;
    cutter.pop = AddTween<TweenScale>(jelly->node, Vec3(0.3f), Vec3(1), 0.35f, Ease::OutBack);
    cutter.whole = whole;
  });
  return world;
}

}  // namespace

void BuildGalleryScene(Handle<Node> root) {
  const GroupView screen = Screen(root, "gallery", Layer::Game);
  const GroupView pages = Group(screen, "pages");
  const ListView bar = TabBar(screen, "gallery/tabs");
  const auto tabs = bar->Add<TabGroup>();
  // The tab and the page may be built in either order, as they go under different parents. The
  // order of these statements sets the tabs' indices, and the home button counts on this page
  // being number 0.
  tabs->Add(Tab(bar, "page/kit", Icon("palette"), Phrase("gallery/kit")), KitPage(pages));
  tabs->Add(Tab(bar, "page/list", Icon("bubbles"), Phrase("gallery/list")), ListPage(pages));
  tabs->Add(Tab(bar, "page/dialogs", Icon("party"), Phrase("gallery/dialogs")), DialogsPage(pages));
  tabs->Add(Tab(bar, "page/effects", Icon("sparkles"), Phrase("gallery/effects")), EffectsPage(pages));
  // The 3D pages go under the root, not among the flat pages, and bring their own camera and
  // light.
  tabs->Add(Tab(bar, "page/world", Icon("gamepad"), Phrase("gallery/world")), WorldPage(root));
  tabs->Add(Tab(bar, "page/cut", Icon("knife"), Phrase("gallery/cut")), CutPage(root));

  HomeButton(screen).OnClick(tabs, [](TabGroup& self) { self.Select(0); });
  const WalletBarView wallets = WalletBar(screen);
  wallets.coins.label->SetText("1240");
  wallets.crystals.label->SetText("36");
}

}  // namespace look
