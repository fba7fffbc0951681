/*
 * Turns records of a level table into scene trees when a template is asked for. ProvideLevels
 * registers a provider that reads the number after the prefix, and BuildLevel then adds the tube,
 * the glasses, the shapes and the hint to the root. AddShape calls itself for nested parts. The
 * order within a shape matters: a hinge needs the body, and the picture is chosen from the name,
 * the body and the hinge.
 */
#include "minigames/pouring/level_scene.hpp"

#include "engine/core/text.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"
#include "look/palette.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace pouring {
namespace {

enum Kind { kPlat, kCube, kCircle, kTriangle };

constexpr PhysicsMaterial kGrippy{.friction = 0.8f};
constexpr float kDashPitch = 0.3f;

// What stands still is violet; what falls, amber; what turns, pink; what turns by itself, green.
std::string_view HueOf(const Node& shape) {
  // The search goes up through the parents, so a part without a mass of its own takes the hue of
  // the shape that carries it.
  const auto body = shape.GetInParents<Rigidbody2D>();
  if (!body) return "violet";
  const auto hinge = body->node->Get<HingeJoint2D>();
  return !hinge ? "amber" : hinge->useMotor ? "green" : "pink";
}

void AddCollider(Handle<Node> shape, Kind kind, Vec2 size) {
  if (kind == kCircle) {
    // Only the width counts for a circle; a different height changes the picture but not the
    // collider.
    shape->Add<CircleCollider2D>()->radius = size.x / 2;
  } else if (kind == kTriangle) {
    // An upright triangle around the node's middle: size 2 by 1 gives (-1, -0.5), (1, -0.5) and
    // (0, 0.5).
    shape->Add<PolygonCollider2D>()->SetPoints({-size / 2.f, {size.x / 2, -size.y / 2}, {0, size.y / 2}});
  } else {
    shape->Add<BoxCollider2D>()->size = size;
  }
  shape->Get<Collider2D>()->material = kGrippy;
}

void AddHinge(Handle<Node> shape, const Data& record) {
  shape->Add<HingeJoint2D>([&](HingeJoint2D& hinge) {
    // A hinge counts clockwise.
    hinge.anchor = record["pivot"].AsVec2();
    hinge.useMotor = record.Has("motor");
    hinge.motorSpeed = -record["motor"].Float(0);
    hinge.useLimits = record.Has("limits");
    // The table counts anticlockwise, so both limits change sign and also places, or the minimum
    // would end up above the maximum. Limits of [-30, 45] become -45 to 30.
    const Vec2 limits = record["limits"].AsVec2({});
    hinge.minAngle = -limits.y;
    hinge.maxAngle = -limits.x;
    AddSprite(shape, "bolt", LoadSprite("pouring/bolt"), kShapeOrder + 1, Vec3(hinge.anchor, 0));
  });
  // Relies on the body that AddShape adds before it calls this.
  shape->Get<Rigidbody2D>()->angularDrag = 0.6f;
}

// Dashes that light up one after another, the way that the finger should go.
void AddDashes(Handle<Node> hint, const std::vector<Vec2>& stroke) {
  int count = 0;
  for (size_t i = 1; i < stroke.size(); ++i) {
    // The pitch is stretched to fit whole dashes: a segment of length 1 gets 3 dashes, 0.33 apart.
    // At least one is kept, so a very short segment still shows.
    const float dashes = std::max(1.f, std::round(Distance(stroke[i - 1], stroke[i]) / kDashPitch));
    for (float n = 0; n < dashes; ++n) {
      const Handle<Node> dash = hint->AddChild("dash");
      MakeDash(dash);
      PlaceBetween(*dash, Lerp(stroke[i - 1], stroke[i], n / dashes), Lerp(stroke[i - 1], stroke[i], (n + 1) / dashes),
                   kDashSize);
      // The count runs on over the corners of a stroke, so the light travels along it without
      // starting again at each segment.
      AddEndlessTween<TweenAlpha>(dash, 1, 0.6f, 0.6f)->delay = 0.07f * static_cast<float>(count++);
    }
  }
}

void BuildLevel(Handle<Node> root, const Data& record, const LevelExtras& extras) {
  HG_Level& level = *root->Add<HG_Level>();
  level.levelSize = record["size"].Float(level.levelSize);
  level.countDrops = record["drops"].Int(level.countDrops);
  level.shadow_Cube = LoadSprite("pouring/shadow_cube");
  level.shadow_Circle = LoadSprite("pouring/shadow_circle");
  level.shadow_Triangle = LoadSprite("pouring/shadow_triangle");
  level.shadowColor = look::kInk.WithAlpha(0.16f);

  if (record.Has("tube")) level.waterSpawn = AddPlaced(root, "water spawn", record["tube"])->Add<HG_WaterSpawn>();
  const Data glasses = record["glasses"];
  // Checked before the first glass is read.
  glasses.Require(glasses.Size() == 1 || glasses.Size() == 2, "a level has one glass or two");
  level.glass = AddPlaced(root, "glass", glasses[0]);
  if (glasses.Size() == 2) level.glass2 = AddPlaced(root, "glass2", glasses[1]);
  for (const Data& shape : record["shapes"].Items()) AddShape(root, shape);

  level.hintObject = root->AddChild("_hint");
  for (const Data& step : record["solution"].Items()) {
    AddDashes(level.hintObject, step["draw"].Map([](const Data& point) { return point.AsVec2(); }));
  }
  // Comes last, so that the extras find the glasses, the shapes and hintObject in place.
  if (extras) extras(level, record);
}

}  // namespace

int ProvideLevels(const std::string& prefix, std::string_view tablePath, LevelExtras extras) {
  const Data table = Data::Load(tablePath);
  // The table and the extras are captured by value, because the provider is called after this
  // function has returned.
  Templates::Provide(prefix, [table, extras = std::move(extras)](std::string_view rest, Handle<Node> root) {
    // Text that is no number becomes 0 and is refused like any number outside the table. Numbers
    // count from 1, so "3" takes the record at index 2.
    const int number = ParseInt(rest).value_or(0);
    if (number < 1 || number > table.Size()) return false;
    BuildLevel(root, table[number - 1], extras);
    return true;
  });
  return table.Size();
}

Handle<Node> AddPlaced(Handle<Node> parent, std::string name, const Data& record) {
  const Handle<Node> placed = parent->AddChild(std::move(name), Vec3(record["at"].AsVec2(), 0));
  placed->SetLocalEulerAngles({0, 0, record["angle"].Float(0)});
  return placed;
}

Handle<Node> AddShape(Handle<Node> parent, const Data& record) {
  // The index of the word is cast to Kind, so this list must keep the order of the enum.
  const auto kind = static_cast<Kind>(record["is"].OneOf({"Plat", "Cube", "Circle", "Triangle"}));
  // A single number stands for both sides: 0.8 gives 0.8 by 0.8.
  const Vec2 size = record["size"].IsNumber() ? Vec2(record["size"].Float()) : record["size"].AsVec2();
  record["size"].Require(size.x > 0 && size.y > 0, "must be above 0");
  record.Require(record.Has("mass") || !record.Has("pivot"), "a shape with a pivot needs a mass");

  const Handle<Node> shape =
      AddPlaced(parent, fmt::format("{}_{}", record["is"].String(), parent->ChildCount()), record);
  AddCollider(shape, kind, size);
  if (record.Has("mass")) {
    shape->Add<Rigidbody2D>([&](Rigidbody2D& body) {
      // A kinematic body ignores gravity, so the shape hangs where it was placed until its body
      // type is changed.
      body.bodyType = BodyType2D::Kinematic;
      body.mass = record["mass"].Float();
    });
  }
  if (record.Has("pivot")) AddHinge(shape, record);
  shape->Add<SpriteRenderer>([&](SpriteRenderer& picture) {
    picture.size = size;
    picture.sortingOrder = kShapeOrder;
    // Must follow the body and the hinge, since the hue depends on both.
    DressShape(picture);
  });
  // With this shape as the parent, the place and angle of a part are relative to it, and the part
  // moves along with it.
  for (const Data& part : record["parts"].Items()) AddShape(shape, part);
  return shape;
}

bool DressShape(SpriteRenderer& shape) {
  constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
      {"Plat", "cube"}, {"Cube", "cube"}, {"Circl", "circle"}, {"Trian", "triangle"}};
  for (const auto& [prefix, picture] : kPictures) {
    // Only the start of the name is compared, so the number behind it does not matter. Without a
    // match the renderer is left as it was.
    if (!shape.node->name.starts_with(prefix)) continue;
    shape.sprite = LoadSprite(fmt::format("pouring/{}_{}", picture, HueOf(*shape.node)));
    shape.sliced = picture == "cube";
    shape.color = kWhite;
    return true;
  }
  return false;
}

void MakeDash(Handle<Node> node) {
  node->Add<SpriteRenderer>([](SpriteRenderer& dash) {
    dash.sprite = LoadSprite("pouring/dash");
    dash.size = Vec2(1);
    dash.color = look::kPink;
    dash.sortingOrder = kHintOrder;
  });
}

void PlaceBetween(Node& piece, Vec2 from, Vec2 to, Vec2 size) {
  piece.SetPosition(Vec3((from + to) / 2.f, 0));
  piece.SetLocalScale(Vec3(size, 1));
  // The vector runs from the end back to the start, so the piece's x axis points at `from`: a line
  // going right is turned by 180 degrees.
  piece.SetEulerAngles({0, 0, SignedAngle({1, 0}, from - to)});
}

}  // namespace pouring
