// A board built from its spec: walls, flippers, slopes, cells, bridges, movers, bricks, lasers, floor buttons and
// clocks, in its style's colours.
#include "minigames/flipper/level.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/mesh/outline.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/movers.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {
namespace {

using Shape = Sprite::Shape;

// How a style dresses the same board.
struct StyleKit {
  // The colours are applied as each piece is built, so changing a kit does not repaint a board
  // that already stands.
  Color back, backLine, wall, wallEdge, blade, bladeTip, slope, slopeEdge, bumper, bumperRim, pit;
  // Width of the drawn wall strokes alone. The outer wall uses it whole, bars and the walls under
  // bridges take 0.8 of it, and the bright edge on top takes 0.35 or 0.3. Colliders don't read it,
  // so a thicker look does not change where the ball bounces.
  float wallWidth;
};

// Returns the whole kit by value. A name other than "steam" or "neon", an empty or misspelt one
// included, falls through to the last kit, so an unknown style still gives a playable board
// instead of an error.
StyleKit KitOf(const std::string& style) {
  if (style == "steam") {
    return {.back = Color::Hex(0x2e3b3a),
            .backLine = Color::Hex(0x3b4a48),
            .wall = Color::Hex(0xb8733a),
            .wallEdge = Color::Hex(0xf2c26b),
            .blade = Color::Hex(0xd9a441),
            .bladeTip = Color::Hex(0x7a4a1e),
            .slope = Color::Hex(0x8a5a2b),
            .slopeEdge = Color::Hex(0xf2c26b),
            .bumper = Color::Hex(0xc98a3b),
            .bumperRim = Color::Hex(0x5a3a1a),
            .pit = Color::Hex(0x1a2221),
            .wallWidth = 0.16f};
  }
  if (style == "neon") {
    return {.back = Color::Hex(0x14102b),
            .backLine = Color::Hex(0x241c4a),
            .wall = Color::Hex(0x18e0ff),
            .wallEdge = Color::Hex(0xb8f6ff),
            .blade = Color::Hex(0xff3fc0),
            .bladeTip = Color::Hex(0xffd1f1),
            .slope = Color::Hex(0x3a1f7a),
            .slopeEdge = Color::Hex(0xff3fc0),
            .bumper = Color::Hex(0x7d3cff),
            .bumperRim = Color::Hex(0x18e0ff),
            .pit = Color::Hex(0x0b0818),
            .wallWidth = 0.09f};
  }
  return {.back = Color::Hex(0xe9b878),
          .backLine = Color::Hex(0xd9a465),
          .wall = Color::Hex(0x7b4a26),
          .wallEdge = Color::Hex(0xa8693a),
          .blade = Color::Hex(0xfff4e0),
          .bladeTip = Color::Hex(0xe2483d),
          .slope = Color::Hex(0x5fa8d3),
          .slopeEdge = Color::Hex(0xffffff),
          .bumper = Color::Hex(0xff6f61),
          .bumperRim = Color::Hex(0xffffff),
          .pit = Color::Hex(0x6b3f20),
          .wallWidth = 0.18f};
}

// The outline is in the parent's units, moved by `at`. Each call makes its own material, so
// recolouring one shape leaves the others alone. Alpha blending is set because some callers pass
// translucent colours, such as the glass bricks at 0.7, 0.5 and 0.32.
Handle<MeshRenderer> AddShape(Handle<Node> parent, std::string name, const std::vector<Vec2>& outline, Color color,
                              int order, Vec3 at = {}) {
  const MaterialPtr material = Material::Unlit(color);
  material->SetBlend(Blend::Alpha);
  const auto shape = AddMesh(parent, std::move(name), Shapes::Polygon(outline), material, at);
  shape->sortingOrder = order;
  return shape;
}

// Takes a diameter, whereas the colliders beside these pictures take a radius; callers that start
// from a radius double it. The same helper draws discs, rings and soft glows, depending on the
// shape given.
Handle<SpriteRenderer> AddDisc(Handle<Node> parent, std::string name, Shape shape, float diameter, Color color,
                               int order, Vec3 at = {}) {
  const auto sprite = AddSprite(parent, std::move(name), Sprite::Builtin(shape), order, at);
  sprite->size = Vec2(diameter);
  sprite->color = color;
  return sprite;
}

// The setup lambda refers to this function's own parameters and moves the points out of them, so
// it relies on `Add` running it once, before it returns. The other builders here depend on the
// same thing when they use a component straight after adding it.
Handle<LineRenderer> AddStroke(Handle<Node> parent, std::string name, std::vector<Vec3> points, float width,
                               Color color, int order) {
  return parent->AddChild(std::move(name))->Add<LineRenderer>([&](LineRenderer& line) {
    line.points = std::move(points);
    line.SetWidth(width);
    line.SetColor(color);
    line.sortingOrder = order;
  });
}

// Runs as one open line from beside the left flipper's hinge, up the left wall, over the top and
// down to the right hinge. The ends, (-1.25, -2.42) and (1.25, -2.42), are not joined: that gap is
// where the ball falls to the pit. Collider and strokes are both made from this path, so what is
// seen and what is hit stay together.
std::vector<Vec2> WallPath() {
  using namespace Layout;
  const Vec2 pivot = kLeftPivot;
  std::vector<Vec2> path;
  path.push_back({pivot.x - 0.05f, pivot.y + 0.08f});
  path.push_back({-kWallX, -1.55f});
  // The left corner's arc has its centre at (-2.25 + 1.2, 3.05 - 1.2) = (-1.05, 1.85). Step 0
  // gives (-2.25, 1.85) on the wall and step 12 gives (-1.05, 3.05) on the top, 7.5 degrees a
  // step. The right arc starts at (1.05, 3.05), so a straight piece 2.1 long joins the two. A
  // larger radius than 2.25 would make the arcs cross.
  const float r = 1.2f;
  for (int i = 0; i <= 12; ++i) {  // the rounded top
    const float a = kPi - (kPi / 2) * i / 12.f;
    path.push_back({-kWallX + r + r * std::cos(a), kTop - r + r * std::sin(a)});
  }
  for (int i = 0; i <= 12; ++i) {
    const float a = kPi / 2 - (kPi / 2) * i / 12.f;
    path.push_back({kWallX - r + r * std::cos(a), kTop - r + r * std::sin(a)});
  }
  path.push_back({kWallX, -1.55f});
  path.push_back({-pivot.x + 0.05f, pivot.y + 0.08f});
  return path;
}

std::vector<Vec3> To3(const std::vector<Vec2>& points) {
  std::vector<Vec3> out;
  for (const Vec2& p : points) out.push_back({p, 0});
  return out;
}

// Builds a hinged blade with its collider on the blade's node and its pictures on a child. It
// serves both the main pair and a board's extra blades, which differ in pivot and length. The left
// blade reaches towards +x and the right one towards -x.
Handle<Flipper> AddBlade(Handle<Node> parent, const std::string& name, bool isRight, Vec2 pivot, float length,
                         const StyleKit& kit) {
  using namespace Layout;
  // Mirrors x and the rest angle. With a positive kRest the left blade is turned by -kRest and the
  // right by +kRest, which lowers both tips.
  const float side = isRight ? -1.f : 1.f;
  const Handle<Node> blade = parent->AddChild(name, {pivot, 0});
  blade->SetLocalEulerAngles({0, 0, -kRest * side});
  const float r0 = 0.11f, r1 = 0.055f;
  // Eighteen points: nine round the back of the hinge, then nine round the tip. At length 0.98 the
  // tip reaches 0.98 + 0.055 = 1.035 from the pivot. The two half circles follow each other
  // counterclockwise, so the straight sides come from joining their ends.
  std::vector<Vec2> outline;
  for (int i = 0; i <= 8; ++i) {  // round at the hinge, tapering to a round tip
    const float a = kPi / 2 + kPi * i / 8.f;
    outline.push_back({side * r0 * std::cos(a), r0 * std::sin(a)});
  }
  for (int i = 0; i <= 8; ++i) {
    const float a = -kPi / 2 + kPi * i / 8.f;
    outline.push_back({side * (length + r1 * std::cos(a)), r1 * std::sin(a)});
  }
  // Mirroring x turns the point order clockwise; reversing the list makes it counterclockwise
  // again, so both blades hand over outlines with the same winding.
  if (isRight) std::ranges::reverse(outline);
  const auto body = blade->Add<Rigidbody2D>([](Rigidbody2D& b) {
    // Without gravity the blade does not sag under its own weight and is left to the motor. It may
    // not sleep, so that it stays in the simulation between strokes, and continuous collision
    // keeps a fast stroke from skipping over the ball.
    b.mass = 4;
    b.gravityScale = 0;
    b.continuous = true;
    b.canSleep = false;
  });
  const auto collider = blade->Add<PolygonCollider2D>();
  collider->SetPoints(outline);
  collider->material = {.friction = 0.3f, .bounciness = 0.1f};
  blade->layer = kLayerSolid;
  const auto hinge = blade->Add<HingeJoint2D>([&](HingeJoint2D& h) {
    h.useLimits = true;
    // The two ranges mirror each other about zero and each spans kTravel, the rest angle plus the
    // raised angle. The signs belong with the side: change them together with the rest angle above
    // and the side given to `Force`.
    h.minAngle = isRight ? 0 : -kTravel;
    h.maxAngle = isRight ? kTravel : 0;
    h.useMotor = true;
    h.maxMotorTorque = 125000;
  });
  // The pictures hang from their own node, which `Flipper` receives as its scaling node, so an
  // animation of the view leaves the collider and the hinge at their size.
  const Handle<Node> view = blade->AddChild("view");
  const auto base = AddShape(view, "base", outline, kit.blade, 0);
  // Despite its name this is the small disc over the hinge, centred on the pivot, with a radius of
  // 0.11 * 0.55 = 0.0605. It is drawn one order above the blade's body.
  std::vector<Vec2> tip;
  for (int i = 0; i <= 10; ++i) {
    const float a = 2 * kPi * i / 10.f;
    tip.push_back({side * (r0 * 0.55f * std::cos(a)), r0 * 0.55f * std::sin(a)});
  }
  const auto add = AddShape(view, "hinge", tip, kit.bladeTip, 1);
  const auto force = blade->Add<Force>([&](Force& f) {
    f.flipperType = isRight ? SideFlipper::Right : SideFlipper::Left;
    f.hinge = hinge;
  });
  (void)body;
  return blade->Add<Flipper>([&](Flipper& f) {
    f.polygonCollider2D = collider;
    f.nodeScale = view;
    f.spriteRendererBase = base;
    f.spriteRendererAdd = add;
    f.nodePivoteRotate = blade->AddChild("pivot");
    f.sideType = isRight ? SideFlipper::Right : SideFlipper::Left;
    f.force = force;
  });
}

Handle<FlipperZone> AddFlippers(Handle<Node> parent, const StyleKit& kit, const OrdersLayers& orders) {
  using namespace Layout;
  const Handle<Node> zone = parent->AddChild("Flippers");
  return zone->Add<FlipperZone>([&](FlipperZone& z) {
    z.leftFlipper = AddBlade(zone, "left", false, kLeftPivot, kBladeLength, kit);
    z.rightFlipper = AddBlade(zone, "right", true, {-kLeftPivot.x, kLeftPivot.y}, kBladeLength, kit);
    // The zone's box is centred on (0, -2.375) and measures 3.5 by 0.95, so it covers the flippers
    // from y -2.85 up to -1.9. It is a trigger: it reports the ball and does not stop it. The
    // level listens to it through `detectionZone`.
    const Handle<Node> wait = zone->AddChild("wait zone", {kWaitZone.Center(), 0});
    wait->Add<BoxCollider2D>([&](BoxCollider2D& box) {
      box.size = kWaitZone.Size();
      box.isTrigger = true;
    });
    z.detectionZone = wait->Add<DetectionZone>();
    // The trigger and its glow are both 4.2 by 1.4, spanning y from -2.75 to -1.35. The sizes are
    // written twice, so change them together or the lit area will not be the one that reacts. The
    // glow starts with zero alpha.
    const Handle<Node> boost = zone->AddChild("slow motion zone", {0, -2.05f, 0});
    boost->Add<BoxCollider2D>([](BoxCollider2D& box) {
      box.size = {4.2f, 1.4f};
      box.isTrigger = true;
    });
    boost->Add<ColliderBoost>();
    z.zoneBoost = AddSprite(boost, "picture", Sprite::Builtin(Shape::Glow), orders.ORDER_BACKGROUND_BALL_POINT_VIEW);
    z.zoneBoost->size = Vec2(4.2f, 1.4f);
    z.zoneBoost->color = kit.wallEdge.WithAlpha(0);
    // Built at y 20, far above the board's top at 3.05, so it is out of the way until it is moved.
    // The line is 1.2 long and shifted by 0.6, which puts its lower end on the node: turning the
    // node swings the line about that end.
    const Handle<Node> aim = zone->AddChild("aim", {0, 20, 0});
    const auto line = AddSprite(aim, "line", Sprite::White(), 0, {0, 0.6f, 0});
    line->size = Vec2(0.05f, 1.2f);
    line->color = kWhite.WithAlpha(0.8f);
    z.targetLine = aim->Add<TargetLine>();
  });
}

// Two colliders make a slope: a solid triangle, and a thin kicker along its long side that carries
// the `Sloper`. The triangle alone gives an ordinary bounce; the kicker is the part with the force
// and the animated edge.
Handle<Sloper> AddSlope(Handle<Node> parent, bool isRight, const StyleKit& kit, const OrdersLayers& orders) {
  const float side = isRight ? -1.f : 1.f;
  // Against the wall, so that no ball is caught behind it, and clear of the lane down to the flipper.
  const Vec2 a{side * -Layout::kWallX, -0.72f}, b{side * -Layout::kWallX, -1.55f}, c{side * -1.42f, -1.9f};
  const Handle<Node> slope = parent->AddChild(isRight ? "right slope" : "left slope");
  // For the left slope a, b, c run counterclockwise: down the wall, then out to the low corner.
  // The mirrored points run the other way, so the right slope reverses them to keep the winding
  // the same.
  std::vector<Vec2> outline = {a, b, c};
  if (isRight) std::ranges::reverse(outline);
  slope->Add<PolygonCollider2D>()->SetPoints(outline);
  slope->layer = kLayerSolid;
  AddShape(slope, "view", outline, kit.slope, orders.ORDER_SLOPPES_NORMAL);
  // The kicking edge faces the middle of the board.
  const Vec2 mid = (a + c) / 2.f;
  // On the left, a to c is (0.83, -1.18), about 1.44 long, and the edge is turned by about -55
  // degrees. On the right the angle is about -125 degrees. The edge's local up therefore points
  // into the board on the left but into the slope on the right; code that works in its local axes
  // has to consider `typeSloper`.
  const Vec2 along = Normalized(c - a);
  const Handle<Node> edge = slope->AddChild("kicker", {mid, 0});
  edge->SetLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * kRadToDeg});
  edge->layer = kLayerSolid;
  edge->Add<BoxCollider2D>([&](BoxCollider2D& box) {
    box.size = {Distance(a, c), 0.06f};
    box.material.bounciness = 0.4f;
  });
  const Handle<Node> scale = edge->AddChild("edge");
  const auto stroke = AddSprite(scale, "view", Sprite::White(), orders.ORDER_SLOPPES_ACTION);
  stroke->size = Vec2(Distance(a, c), 0.07f);
  stroke->color = kit.slopeEdge;
  const auto glow = AddSprite(edge, "glow", Sprite::Builtin(Shape::Glow), orders.ORDER_SLOPPES_ACTION_GLOW);
  glow->size = Vec2(Distance(a, c) * 1.3f, 0.5f);
  glow->color = kit.slopeEdge.WithAlpha(0);
  const auto sloper = edge->Add<Sloper>([&](Sloper& s) {
    s.typeSloper = isRight ? SloperType::Right : SloperType::Left;
    s.glow = glow;
    s.sloperActionPartNodeScale = scale;
    // Stands in front of the kicking edge: at y -1.1 the left edge is at about x -1.98, and this
    // point is at -1.7. It is a child of the slope, not of the turned edge, so its offset is in
    // the board's directions.
    s.nodeSlowMotion = slope->AddChild("aim point", {Vec2(side * -1.7f, -1.1f), 0});
    s.force = 60;
  });
  return sloper;
}

// Makes two sibling nodes, the cell and the splat it leaves. The splat is not under the cell, so a
// mover that takes the cell along does not drag its paint with it. The component on the cell ties
// the two together through `transBolts` and `spriteRendererBoom`.
Handle<ColorCell> AddCell(Handle<Node> parent, const CellSpec& spec, Color color, const OrdersLayers& orders, int index,
                          RandomSource& looks) {
  const Handle<Node> cell = parent->AddChild(fmt::format("cell {}", index), {spec.at, 0});
  const Handle<Node> normal = cell->AddChild("normal");
  AddDisc(normal, "glow", Shape::Glow, 0.62f, color.WithAlpha(0.55f), orders.ORDER_CELL_VIEW_NORMAL - 1);
  AddDisc(normal, "disc", Shape::Disc, 0.3f, color, orders.ORDER_CELL_VIEW_NORMAL);
  AddDisc(normal, "rim", Shape::Ring, 0.36f, kWhite, orders.ORDER_CELL_VIEW_NORMAL + 1);
  AddDisc(normal, "shine", Shape::Disc, 0.09f, kWhite.WithAlpha(0.8f), orders.ORDER_CELL_VIEW_NORMAL + 1,
          {-0.05f, 0.06f, 0});
  // The period depends on the index, from 0.6 s to 0.8 s in steps of 0.05, so neighbouring cells
  // drift out of step; cell 7 gets 0.6 + 0.05 * 2 = 0.7 s. The pulse is on the picture's node, so
  // the trigger does not grow and shrink with it.
  AddEndlessTween<TweenScale>(normal, Vec3(0.92f), Vec3(1.05f), 0.6f + 0.05f * (index % 5));
  const Handle<Node> action = cell->AddChild("action");
  AddDisc(action, "rim", Shape::Ring, 0.3f, kWhite.WithAlpha(0.45f), orders.ORDER_CELL_VIEW_ACTION);
  action->SetActive(false);

  const Handle<Node> splatNode = parent->AddChild(fmt::format("splat {}", index), {spec.at, 0});
  // Each cell takes three draws in this order: turn, size, picture. All cells share one source, so
  // an added, removed or reordered draw changes the splats of the cells after it, and with them
  // the trigger sizes that recorded solutions depend on. A new cell is best appended to the list,
  // since inserting one shifts those behind it.
  splatNode->SetLocalEulerAngles({0, 0, looks.Range(0, 2) * 180.f});
  splatNode->SetLocalScale(Vec3(1 + looks.Range(0.f, 0.3f)));
  const auto splat = AddSprite(splatNode, "paint", FindSprite(fmt::format("flipper/splat_{}", looks.Range(1, 4))),
                               orders.ORDER_PAINT_START_UNDER);
  splat->size = Vec2(0.75f);
  splat->color = color.WithAlpha(0);
  splatNode->layer = kLayerBolt;
  // The paint's trigger starts switched off, matching its zero alpha. Left on, it would let the
  // ball meet paint from a cell that has not burst yet.
  splatNode
      ->Add<CircleCollider2D>([](CircleCollider2D& c) {
        c.radius = 0.28f;
        c.isTrigger = true;
      })
      ->SetEnabled(false);
  splatNode->Add<Bolt>()->sprite = splat;

  // The cell's own trigger has a radius of 0.17, a little beyond the drawn disc's 0.15. It sits on
  // a child node, so its detector needs the link back to the `ColorCell`, which can be set only
  // once that component exists, at the end.
  const Handle<Node> trigger = cell->AddChild("trigger");
  trigger->Add<CircleCollider2D>([](CircleCollider2D& c) {
    c.radius = 0.17f;
    c.isTrigger = true;
  });
  const auto colorCell = cell->Add<ColorCell>([&](ColorCell& c) {
    c.spriteRendererBoom = splat;
    c.viewNormal = normal;
    c.viewAction = action;
    c.colorSet = color;
    c.transBolts = splatNode;
    c.nodeDetection = parent;
  });
  trigger->Add<ColliderDetectionColorCell>()->colorCell = colorCell;
  return colorCell;
}

// A thin wall from a to b, as a polygon.
std::vector<Vec2> WallQuad(Vec2 a, Vec2 b, float thickness) {
  // The ends must differ, or there is no direction to work from. `n` points left of the way from a
  // to b, which makes the corners counterclockwise: from (0, 0) to (1, 0) at thickness 0.08 they
  // are (0, -0.04), (1, -0.04), (1, 0.04) and (0, 0.04).
  const Vec2 d = Normalized(b - a);
  const Vec2 n = Vec2(-d.y, d.x) * (thickness / 2);
  return {a - n, b - n, b + n, a + n};
}

// A raised lane from one end to the other: a deck the paint under it stays under, two rails that hold a ball on it,
// the walls it passes over, and a pair of zones at each end.
Handle<Bridge> AddBridge(Handle<Node> root, const BridgeSpec& spec, int index, const StyleKit& kit,
                         const OrdersLayers& orders) {
  // The rails' middles are 0.48 apart and each rail is 0.05 thick, so 0.43 stays free between
  // them. A wider ball would jam on the lane.
  constexpr float kHalfWidth = 0.24f, kZone = 0.3f;
  const Vec2 d = Normalized(spec.to - spec.from);
  const Vec2 n(-d.y, d.x);
  const float angle = std::atan2(d.y, d.x) * kRadToDeg;
  const Handle<Node> node = root->AddChild(fmt::format("bridge {}", index));
  AddStroke(node, "deck", {Vec3(spec.from, 0), Vec3(spec.to, 0)}, kHalfWidth * 2, kit.wall.WithAlpha(0.55f),
            orders.ORDER_BRIDGE);
  return node->Add<Bridge>([&](Bridge& bridge) {
    bridge.isAvaiableReturnMove = spec.isReturnMove;
    // `n` points to the left of travel, so -1 is the right rail. On a lane going straight up, `n`
    // is (-1, 0) and the right rail lies at x +0.24.
    for (const float side : {-1.f, 1.f}) {
      const Vec2 a = spec.from + n * (side * kHalfWidth), b = spec.to + n * (side * kHalfWidth);
      const Handle<Node> rail = node->AddChild(side < 0 ? "rail right" : "rail left");
      rail->layer = kLayerSolid;
      // Rails and walls underneath go into separate lists because they matter on different levels:
      // the rails for a ball on the deck, the walls for one below it. A collider put in the wrong
      // list would be treated as belonging to the other level.
      bridge.listPolygonCollider2D_wallGhosts.push_back(rail->Add<PolygonCollider2D>([&](PolygonCollider2D& c) {
        c.SetPoints(WallQuad(a, b, 0.05f));
        c.material.bounciness = 0.2f;
      }));
      AddStroke(rail, "view", {Vec3(a, 0), Vec3(b, 0)}, 0.06f, kit.wallEdge, orders.ORDER_BRIDGE + 1);
    }
    for (int w = 0; w < std::ssize(spec.under); ++w) {
      const auto& [a, b] = spec.under[w];
      const Handle<Node> wall = node->AddChild(fmt::format("wall under {}", w));
      wall->layer = kLayerSolid;
      bridge.listPolygonCollider2D_wallBungs.push_back(wall->Add<PolygonCollider2D>([&](PolygonCollider2D& c) {
        c.SetPoints(WallQuad(a, b, 0.08f));
        c.material.bounciness = 0.3f;
      }));
      AddStroke(wall, "view", {Vec3(a, 0), Vec3(b, 0)}, kit.wallWidth * 0.8f, kit.wall, orders.ORDER_FRAMEGROUND);
      AddStroke(wall, "edge", {Vec3(a, 0), Vec3(b, 0)}, kit.wallWidth * 0.3f, kit.wallEdge,
                orders.ORDER_FRAMEGROUND + 1);
    }
    // The box is turned with the lane, so its 0.3 runs along the way of travel and its 0.48 across
    // it, whatever the lane's slant.
    const auto zone = [&](const char* name, Vec2 at) {
      const Handle<Node> z = node->AddChild(name, Vec3(at, 0));
      z->SetLocalEulerAngles({0, 0, angle});
      z->Add<BoxCollider2D>([&](BoxCollider2D& box) {
        box.size = {kZone, kHalfWidth * 2};
        box.isTrigger = true;
      });
      return z->Add<DetectionZone>();
    };
    // The numbers follow the way from entry to exit. Measured along the lane from its start,
    // enter1 covers -0.3 to 0 and enter2 covers -0.03 to 0.27. The 0.03 overlap leaves no gap
    // between the zones, and the order in which they are met tells a ball coming on from one going
    // off. The exit pair mirrors this, with exit1 on the deck and exit2 beyond it.
    bridge.enter1 = zone("enter1", spec.from - d * (kZone * 0.5f));
    bridge.enter2 = zone("enter2", spec.from + d * (kZone * 0.4f));
    bridge.exit1 = zone("exit1", spec.to - d * (kZone * 0.4f));
    bridge.exit2 = zone("exit2", spec.to + d * (kZone * 0.5f));
  });
}

// The cell's splat shows only inside the mask.
void SetCellMask(ColorCell& cell, Handle<ClippingGroup> group) {
  cell.clippingGroup = group;
  group->SetMask();
  const Handle<Node> splat = cell.transBolts;
  // The material is shared by the splats of one mask number. The mask, the splat's material and
  // the splat's own `ClippingGroup` have to carry the same number, otherwise the paint would be
  // tested against another mask.
  cell.spriteRendererBoom->SetMaterial(ObjectLoader::Q()->GetMaterialBolt(group->clippingGroupId));
  splat->Add<ClippingGroup>()->clippingGroupId = group->clippingGroupId;
  splat->Get<Bolt>()->clippingGroup = group;
}

// A single cell goes between its corners by itself; a group, or a turning one, rides on a carrier at its middle.
Handle<EngineColors> AddMover(Handle<Node> cells, const MoverSpec& mover,
                              const std::vector<Handle<ColorCell>>& colorCells) {
  const Handle<Node> engine = cells->AddChild("engine");
  // A lone cell that turns is not treated as single: it needs a carrier for `nodeRotate`, placed
  // at its own position, so it spins on the spot.
  const bool isSingle = mover.cells.size() == 1 && !mover.rotate;
  // The average of the cells' places, so the list must not be empty and its indices must fit the
  // board's cells. With cells at (-1, 1) and (1, 1) it is (0, 1), and corner offsets of -0.5 and
  // 0.5 in x become (-0.5, 1) and (0.5, 1). It is worked out before the loop below moves the cells
  // to a carrier, while their local positions are still relative to `cells`.
  Vec3 rest;
  for (const int index : mover.cells) rest += colorCells[index]->node->LocalPosition();
  rest /= static_cast<float>(mover.cells.size());
  return engine->Add<EngineColors>([&](EngineColors& e) {
    e.speed = mover.speed;
    e.isRightFirst = mover.isRightFirst;
    // Corners and nodes are placed under `cells`, beside whatever moves. Under the carrier they
    // would travel with it and it could not reach them.
    if (mover.corners) {
      e.leftCorner = cells->AddChild("left corner", rest + Vec3(mover.corners->first, 0));
      e.rightCorner = cells->AddChild("right corner", rest + Vec3(mover.corners->second, 0));
    }
    for (int i = 0; i < std::ssize(mover.nodes); ++i) {
      e.transformsNodeList.push_back(cells->AddChild(fmt::format("node {}", i), rest + Vec3(mover.nodes[i], 0)));
    }
    // A single cell is handed over directly and the setup ends here, with no carrier made. The
    // rotation settings below are not missed, since a mover with a rotation does not count as
    // single.
    if (isSingle) {
      e.colorCell = colorCells[mover.cells[0]];
      return;
    }
    const Handle<Node> carrier = cells->AddChild("group", rest);
    std::vector<Handle<ColorCell>> carried;
    for (const int index : mover.cells) {
      colorCells[index]->node->SetParent(carrier);
      carried.push_back(colorCells[index]);
    }
    // The carrier gets one of two components. A counted group is passed as `InterActionObject`,
    // and `moveTransform` is not set here for it; an uncounted one is passed as `engineGroupColor`
    // together with the node to move. Rotation is independent of that choice and turns the same
    // carrier.
    if (mover.isCounted) {
      e.InterActionObject = carrier->Add<ColorGroupMove>([&](ColorGroupMove& g) { g.colorCellsList = carried; });
    } else {
      e.engineGroupColor = carrier->Add<EngineGroupColor>([&](EngineGroupColor& g) { g.listColorCells = carried; });
      e.moveTransform = carrier;
    }
    if (mover.rotate) {
      e.nodeRotate = carrier;
      e.VALUE_ANGLE_ROTATE = *mover.rotate;
      e.VALUE_TIME_ROTATE = mover.rotateTime;
    }
  });
}

// Body and collider sit on the ball's node, with the pictures on children sized as multiples of
// the radius, so one number scales the whole ball. At radius 0.1 the disc is 0.2 across and the
// outline 0.29. The layers take the sorting orders from ORDER_BALL - 2, the shadow, to ORDER_BALL
// + 4, the outline; keep other pieces out of that range.
Handle<BallController> AddBall(Handle<Node> parent, Vec3 at, const OrdersLayers& orders, float radius) {
  const Handle<Node> ball = parent->AddChild("ball", at);
  ball->layer = kLayerBall;
  return ball->Add<BallController>([&](BallController& b) {
    b.body = ball->Add<Rigidbody2D>([](Rigidbody2D& body) {
      body.mass = 1;
      body.continuous = true;
      body.canSleep = false;
      body.angularDrag = 0.5f;
    });
    b.circle = ball->Add<CircleCollider2D>([&](CircleCollider2D& c) {
      c.radius = radius;
      c.material = {.friction = 0.15f, .bounciness = 0.35f};
    });
    const auto shadow = AddDisc(ball, "shadow", Shape::Glow, radius * 3.2f, Color(0, 0, 0, 0.35f),
                                orders.ORDER_BALL - 2, {0.04f, -0.06f, 0});
    (void)shadow;
    b.spriteRenderer = AddDisc(ball, "picture", Shape::Disc, radius * 2, kWhite, orders.ORDER_BALL);
    // Lies over the white disc with zero alpha, so the ball starts without paint.
    b.spriteColor = AddDisc(ball, "paint", Shape::Disc, radius * 2, Color(1, 1, 1, 0), orders.ORDER_BALL + 1);
    b.trans3DView = ball->AddChild("look");
    b.look3D = b.trans3DView->Add<BallLook>([&](BallLook& look) {
      look.sprite = FindSprite("flipper/balls_textures/Ball_1");
      look.diameter = radius * 2;
      look.sortingOrder = orders.ORDER_BALL + 2;
      look.SetMaterial(BallLook::PaintMaterial());
    });
    const Handle<Node> shine = ball->AddChild("shine");
    AddDisc(shine, "spot", Shape::Disc, radius * 0.7f, kWhite.WithAlpha(0.75f), orders.ORDER_BALL + 3,
            {-radius * 0.35f, radius * 0.38f, 0});
    b.spriteOurLine = AddDisc(ball, "outline", Shape::Ring, radius * 2.9f, Color::Hex(0xffe35a), orders.ORDER_BALL + 4);
    b.spriteOurLine->node->SetActive(false);
    // The wall detector has no area of its own here: an area on the ball would burst cells from farther off.
    b.detectionWallSound = ball->AddChild("wall detector")->Add<DetectionWallSound>();
    b.winEffect = ball->AddChild("win");
    AddDisc(b.winEffect, "glow", Shape::Glow, radius * 8, Color::Hex(0xfff3a0).WithAlpha(0.8f), orders.ORDER_BALL - 1);
    b.winEffect->SetActive(false);
  });
}

// The face, rim and digits are pictures without colliders, so the ball rolls across them; the
// plunger is the one solid part. The finished timer is stored straight into the level instead of
// being returned.
void AddSteamClock(Handle<Node> parent, Handle<Level> level, const OrdersLayers& orders) {
  const Handle<Node> clock = parent->AddChild("SteamTimer", {0, 1.95f, 0});
  AddDisc(clock, "face", Shape::Disc, 1.3f, Color::Hex(0x1b2524), orders.ORDER_BACKGROUND_CLOCK_BACK);
  AddDisc(clock, "rim", Shape::Ring, 1.42f, Color::Hex(0xf2c26b), orders.ORDER_BACKGROUND_CLOCK_BACK + 1);
  // Seven segments a digit, as the gauge's lamps.
  static constexpr std::array<uint8_t, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const auto digits = [&](float x) {
    const Handle<Node> place = clock->AddChild("digit", {x, 0, 0});
    const auto number = place->Add<SteamTimerNumbers>();
    std::vector<Handle<Node>>& pictures = number->listNumbers;
    for (int d = 0; d < 10; ++d) {
      const Handle<Node> picture = place->AddChild(fmt::format("digit {}", d));
      const Vec3 at[7] = {{0, 0.24f, 0},       {0.12f, 0.12f, 0},  {0.12f, -0.12f, 0}, {0, -0.24f, 0},
                          {-0.12f, -0.12f, 0}, {-0.12f, 0.12f, 0}, {0, 0, 0}};
      for (int s = 0; s < 7; ++s) {
        // Bit s of the digit's entry switches on the segment at `at[s]`, so the order of the
        // positions must stay that of the table's bits. Segments 0, 3 and 6 lie on the middle axis
        // and are drawn flat; the other four stand upright.
        if (!(kSegments[d] & (1 << s))) continue;
        const auto segment = AddSprite(picture, "segment", Sprite::White(), orders.ORDER_STEAM_TIMER, at[s]);
        segment->size = s == 0 || s == 3 || s == 6 ? Vec2(0.2f, 0.05f) : Vec2(0.05f, 0.2f);
        segment->color = Color::Hex(0xffb347);
      }
      // All ten pictures start hidden. They are added in order, so a digit's value is its index in
      // `listNumbers`.
      picture->SetActive(false);
      pictures.push_back(picture);
    }
    return number;
  };
  // The plunger under the face kicks the ball away.
  const Handle<Node> plunger = clock->AddChild("plunger", {0, -0.78f, 0});
  plunger->layer = kLayerSolid;
  plunger->Add<CircleCollider2D>([](CircleCollider2D& c) {
    c.radius = 0.13f;
    c.material.bounciness = 0.3f;
  });
  // Drawn at the clock asset's scale, its travel pointing down the board.
  const Handle<Node> travel = plunger->AddChild("travel");
  // The knob drawn at 0.71 comes out at 0.71 * 0.366 = 0.26 across, the same as the collider with
  // its radius of 0.13. Changing the scale alone would make the two disagree. The half turn also
  // sends the shaft, drawn downwards, up towards the face.
  travel->SetLocalScale(Vec3(0.366f));
  travel->SetLocalEulerAngles({0, 0, 180});
  const Handle<Node> rod = travel->AddChild("rod");
  const auto shaft = AddSprite(rod, "shaft", Sprite::White(), orders.ORDER_BACKGROUND_CLOCK_BACK + 1, {0, -0.3f, 0});
  shaft->size = Vec2(0.19f, 0.6f);
  shaft->color = Color::Hex(0x8a5a2b);
  AddDisc(rod, "knob", Shape::Disc, 0.71f, Color::Hex(0xd9a441), orders.ORDER_BACKGROUND_CLOCK_BACK + 2);
  AddDisc(rod, "cap", Shape::Disc, 0.33f, Color::Hex(0xf2c26b), orders.ORDER_BACKGROUND_CLOCK_BACK + 3);
  const auto kicker = plunger->Add<DetectionCollider>();
  level->steamTimer = clock->Add<SteamTimer>([&](SteamTimer& timer) {
    // The digit with suffix 1 stands on the left and the one with suffix 0 on the right; swapping
    // the offsets would swap the two figures of the shown time.
    timer.timerNumbers_1 = digits(-0.19f);
    timer.timerNumbers_0 = digits(0.19f);
    timer.detectionCollider = kicker;
    timer.nodeTolkushka = rod;
  });
}

// Builds the brick's solid box, three looks for its stages of damage, a wave, the shards if it is
// glass, and the scoring.
Handle<Brick> AddBrick(Handle<Node> root, const BrickSpec& b, int index, const StyleKit& kit,
                       const DataGameDefines& data) {
  const OrdersLayers& orders = data.ordersLayers;
  const Handle<Node> anchor = root->AddChild(fmt::format("brick {}", index), {b.at, 0});
  anchor->SetLocalEulerAngles({0, 0, b.angle});
  // Everything under the brick's node is drawn at 0.4: the 1.5 by 0.6 box becomes 0.6 by 0.24 on
  // the board.
  anchor->SetLocalScale(Vec3(0.4f));
  anchor->layer = kLayerSolid;
  const auto box = anchor->Add<BoxCollider2D>([](BoxCollider2D& box) {
    box.size = {1.5f, 0.6f};
    box.material.bounciness = 0.4f;
  });
  const auto brick = anchor->Add<Brick>();
  brick->boxCollider2D = box;
  const Color body = b.isGlass ? Color::Hex(0xbfeeff) : kit.bumper;
  const Color looks[3] = {body.WithAlpha(b.isGlass ? 0.7f : 1), body.WithAlpha(b.isGlass ? 0.5f : 0.75f),
                          body.WithAlpha(b.isGlass ? 0.32f : 0.45f)};
  // Look k has k cracks: the first look is whole, the second has one at x -0.3 leaning 25 degrees,
  // the third adds one at x 0.3 leaning -25. The body also fades from look to look. Only the first
  // starts visible.
  for (int k = 0; k < 3; ++k) {
    const Handle<Node> look = anchor->AddChild(fmt::format("look {}", k));
    AddShape(look, "body", Outline::RoundedRect({1.5f, 0.6f}, 0.12f), looks[k], orders.ORDER_BRICK);
    if (b.isGlass) {  // a pane: a bright edge and a glint
      const Handle<Node> pane = look->AddChild("pane");
      if (k == 1) brick->spriteRenderer_view2_glass = pane;
      if (k == 2) brick->spriteRenderer_view3_glass = pane;
      const auto edge = AddSprite(pane, "edge", Sprite::White(), orders.ORDER_BRICK + 1, {0, 0.24f, 0});
      edge->size = Vec2(1.3f, 0.06f);
      edge->color = kWhite.WithAlpha(0.8f);
      const auto glint = AddSprite(pane, "glint", Sprite::White(), orders.ORDER_BRICK + 1, {-0.35f, 0, 0});
      glint->size = Vec2(0.08f, 0.45f);
      glint->color = kWhite.WithAlpha(0.6f);
      glint->node->SetLocalEulerAngles({0, 0, -30});
    }
    for (int crack = 0; crack < k; ++crack) {
      const auto line = AddSprite(look, "crack", Sprite::White(), orders.ORDER_BRICK + 1, {-0.3f + 0.6f * crack, 0, 0});
      line->size = Vec2(0.05f, 0.5f);
      line->color = b.isGlass ? kWhite : kit.bumperRim;
      line->node->SetLocalEulerAngles({0, 0, 25.f - 50 * crack});
    }
    look->SetActive(k == 0);
    (k == 0 ? brick->spriteRenderer_view1 : k == 1 ? brick->spriteRenderer_view2 : brick->spriteRenderer_view3) = look;
  }
  brick->effectWave = AddDisc(anchor, "wave", Shape::Glow, 2.5f, kit.bumperRim.WithAlpha(0), orders.ORDER_BRICK_WAVE);
  brick->effectWave->node->SetLocalScale(Vec3(0));
  if (b.isGlass) {
    // The shards hang from the root and not from the brick, so hiding the brick's node does not
    // cut their burst short. They also escape its 0.4 scale, which is why the emitting box is
    // given as 0.6 by 0.24, the brick's real size.
    const Handle<Node> shards = root->AddChild(fmt::format("glass {}", index), {b.at, 0});
    shards->SetLocalEulerAngles({0, 0, b.angle});
    const auto system = [&](std::string name, Color color, float speed) {
      return shards->AddChild(std::move(name))->Add<ParticleSystem>([&](ParticleSystem& p) {
        p.playOnEnable = false;
        p.duration = 0.15f;
        p.shape = ParticleSystem::Shape::Box;
        p.shapeScale = {0.6f, 0.24f, 0};
        p.startSpeed = {speed * 0.5f, speed};
        p.startLifetime = {0.4f, 0.8f};
        p.startRotation = {0, 360};
        p.spin = {-400, 400};
        p.gravity = {0, -6, 0};
        p.startColor = color;
        p.sprites = {Sprite::White()};
        p.flutter = true;
      });
    };
    const auto glass = shards->Add<BrickGlass>();
    glass->glass_base = system("base", kWhite.WithAlpha(0.5f), 0.5f);
    glass->glass1 = system("glass 1", Color::Hex(0xdff7ff), 2.5f);
    glass->glass2 = system("glass 2", Color::Hex(0xbfeeff), 2);
    glass->glass3 = system("glass 3", kWhite, 3);
    glass->glass4 = system("glass 4", Color::Hex(0x9fdcf5), 1.6f);
    brick->brickGlass = glass;
  }
  const GamesPoints& points = data.gamesPoints;
  // The handlers keep a reference to the points table, not a copy, so the game's data has to
  // outlive the brick. Breaking by the super ball's event scores the same as an ordinary break,
  // while the step event scores the damage points and ignores its number.
  brick->eventCompleteDestruct.Add([&points] { Core::M().AddToScoreGamePoint(points.GAME_POINT_BALL_DESTRUCT_BRICK); });
  brick->eventStepDestruct.Add([&points](int) { Core::M().AddToScoreGamePoint(points.GAME_POINT_BALL_DAMAGE_BRICK); });
  brick->eventImbaBallDestruct.Add([&points] { Core::M().AddToScoreGamePoint(points.GAME_POINT_BALL_DESTRUCT_BRICK); });
  return brick;
}

// The node stands at the start and is turned so that its local up runs along the beam; the parts
// are then placed by y alone, from 0 to the length. From (-1, 0) to (1, 0) the turn is 0 - 90 =
// -90 degrees and the receiver sits at local (0, 2).
Handle<Lazer> AddLazer(Handle<Node> root, const LazerSpec& spec, int index, const OrdersLayers& orders) {
  const Vec2 along = spec.to - spec.from;
  const float length = Length(along);
  const Handle<Node> node = root->AddChild(fmt::format("laser {}", index), {spec.from, 0});
  node->SetLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * kRadToDeg - 90});
  const Color red = Color::Hex(0xff2d55);
  AddDisc(node, "emitter", Shape::Disc, 0.2f, Color::Hex(0x3a3a46), orders.ORDER_LAZER);
  AddDisc(node->AddChild("far", {0, length, 0}), "receiver", Shape::Disc, 0.16f, Color::Hex(0x3a3a46),
          orders.ORDER_LAZER);
  const Handle<Node> beam = node->AddChild("beam");
  // Zero height withdraws the beam at the start. Its sprites are shifted by half the length, so
  // raising the y scale to 1 makes it grow out of the emitter rather than from the middle.
  beam->SetLocalScale({1, 0, 1});
  const auto core = AddSprite(beam, "core", Sprite::White(), orders.ORDER_LAZER_BASE, {0, length / 2, 0});
  core->size = Vec2(0.05f, length);
  core->color = Color::Hex(0xffd6de);
  const auto glow = AddSprite(beam, "glow", Sprite::Builtin(Shape::Glow), orders.ORDER_LAZER_ADD, {0, length / 2, 0});
  glow->size = Vec2(0.45f, length * 1.1f);
  glow->color = red.WithAlpha(0);
  const auto sparks = [&](std::string name, float y) {
    return node->AddChild(std::move(name), {0, y, 0})->Add<ParticleSystem>([&](ParticleSystem& p) {
      p.loop = true;
      p.rate = 18;
      p.shape = ParticleSystem::Shape::Circle;
      p.startSpeed = {0.2f, 0.6f};
      p.startLifetime = {0.2f, 0.4f};
      p.startSize = {0.03f, 0.07f};
      p.startColor = red;
    });
  };
  // The trigger is a child of the laser's node and not of the beam, so it keeps its full length
  // even while the beam is scaled down. A withdrawn beam therefore has to be dealt with by logic,
  // not by the shape of the trigger.
  const Handle<Node> trigger = node->AddChild("detection", {0, length / 2, 0});
  trigger->Add<BoxCollider2D>([&](BoxCollider2D& box) {
    box.size = {0.08f, length};
    box.isTrigger = true;
  });
  const auto detection = trigger->Add<LazerDetection>();
  const auto lazer = node->Add<Lazer>([&](Lazer& l) {
    l.startNode = beam;
    l.lazer_view_1 = core;
    l.lazer_view_2 = glow;
    l.start_laser = sparks("start", 0);
    l.end_laser = sparks("end", length);
    l.lazerDetection = detection;
  });
  detection->lazer = lazer;
  if (spec.isAuto) node->Add<LazerAuto>();
  return lazer;
}

// The trigger's radius is 0.18 against the drawn base's 0.21, so the ball has to come slightly
// over the rim before it counts. The button's type is a pointer into the game's data, which must
// stay alive and in place as long as the button does.
Handle<ButtonCircle> AddFloorButton(Handle<Node> root, const FloorButtonSpec& spec, int index,
                                    const DataGameDefines& data) {
  const Handle<Node> node = root->AddChild(fmt::format("floor button {}", index), {spec.at, 0});
  const Color lamp = spec.isTime5 ? Color::Hex(0x52e07a) : Color::Hex(0xff2d55);
  const Handle<Node> scale = node->AddChild("scale");
  const auto base = AddDisc(scale, "base", Shape::Disc, 0.42f, Color::Hex(0x2b2b36), 0);
  AddDisc(scale, "rim", Shape::Ring, 0.44f, kWhite.WithAlpha(0.7f), data.ordersLayers.ORDER_BUTTON_CIRCLE_ACTION + 1);
  const auto action = AddDisc(scale, "lamp", Shape::Disc, 0.3f, lamp, 0);
  const auto collider = node->Add<CircleCollider2D>([](CircleCollider2D& c) {
    c.radius = 0.18f;
    c.isTrigger = true;
  });
  return node->Add<ButtonCircle>([&](ButtonCircle& b) {
    b.spriteRendererViewBase = base;
    b.spriteRendererViewAction = action;
    b.nodeScale = scale;
    b.circleCollider2 = collider;
    b.TypeButtonLevel =
        spec.isTime5 ? &data.typesButtonsLevel.BUTTON_LEVEL_TIME_5_SEC : &data.typesButtonsLevel.BUTTON_LEVEL_LAZER;
  });
}

Handle<Clock> AddClockFace(Handle<Node> root, Vec2 at, const StyleKit& kit, const OrdersLayers& orders) {
  const Handle<Node> node = root->AddChild("clock", {at, 0});
  const auto back = AddDisc(node, "face", Shape::Disc, 0.7f, kit.wallEdge.WithAlpha(0.9f), 0);
  AddDisc(node, "rim", Shape::Ring, 0.74f, kit.wall, orders.ORDER_BACKGROUND_CLOCK_BACK + 1);
  // The arrow is 0.26 long and raised by 0.13, so its lower end is at the hand's node. Turning
  // that node sweeps the arrow round the centre, with its tip inside the face's radius of 0.35.
  const Handle<Node> hand = node->AddChild("hand");
  const auto arrow = AddSprite(hand, "arrow", Sprite::White(), 0, {0, 0.13f, 0});
  arrow->size = Vec2(0.04f, 0.26f);
  arrow->color = kit.wall;
  return node->Add<Clock>([&](Clock& c) {
    c.clockBack = back;
    c.clockArrow = arrow;
    c.transformNodeClockArrow = hand;
  });
}

}  // namespace

// ---- Assembly

void Level::Init() {
  // `spec` must be filled in before this runs, as the whole board is read from it. Call it once
  // for a level: the building code appends to the lists and adds nodes without clearing what is
  // there, so a second call would double the board.
  SoundManager::IsPlaySoundBallOnTheWall(false);
  Model& model = Core::M();
  model.ResetPaintOrders();
  BuildBoard();
}

// The order matters. The launch point comes before the ball that starts on it, the cells come
// before the masks and movers that refer to them by index, and the paint trail and flipper zone
// exist before anything subscribes to or extends them.
void Level::BuildBoard() {
  const DataGameDefines& data = Core::D();
  const OrdersLayers& orders = data.ordersLayers;
  Model& model = Core::M();
  const StyleKit kit = KitOf(spec.style);
  const Handle<Node> root = node;

  // Background.
  const Handle<Node> back = root->AddChild("BackGround", {0, 0, 1});
  // A style with no back picture of its own gets a plain panel of the same 5.2 by 9.4 size in the
  // kit's colour.
  if (const SpritePtr picture = FindSprite(fmt::format("flipper/styles/{}/back", spec.style))) {
    const auto sprite = AddSprite(back, "picture", picture, orders.ORDER_BACKGROUND);
    sprite->size = Vec2(5.2f, 9.4f);
  } else {
    AddShape(back, "picture", Outline::RoundedRect({5.2f, 9.4f}, 0.1f), kit.back, orders.ORDER_BACKGROUND);
  }
  AddShape(back, "pit", Outline::RoundedRect({5.2f, 1.2f}, 0.05f), kit.pit, orders.ORDER_BACKGROUND + 1,
           {0, Layout::kPitY - 0.25f, 0});

  // Walls.
  const Handle<Node> walls = root->AddChild("walls");
  walls->layer = kLayerSolid;
  const std::vector<Vec2> path = WallPath();
  walls->Add<EdgeCollider2D>([&](EdgeCollider2D& edge) {
    edge.SetPoints(path);
    edge.material = {.friction = 0.1f, .bounciness = 0.3f};
  });
  AddStroke(walls, "wall", To3(path), kit.wallWidth, kit.wall, orders.ORDER_FRAMEGROUND);
  AddStroke(walls, "edge", To3(path), kit.wallWidth * 0.35f, kit.wallEdge, orders.ORDER_FRAMEGROUND + 1);
  // Reaches 3 to each side, past the walls at 2.25, so a ball that leaves through the gap at a
  // slant still meets it. The drawn pit above is a picture only; this box with its tag is what can
  // be hit.
  const Handle<Node> pit = root->AddChild("dead pit", {0, Layout::kPitY, 0});
  pit->tag = "Dead";
  pit->Add<BoxCollider2D>()->size = {6, 0.4f};

  // Launch point.
  ballPoint = root->AddChild("BallPoint", {0, -1.419f, 0});
  AddDisc(ballPoint, "view", Shape::Ring, 0.5f, kWhite.WithAlpha(0.8f), orders.ORDER_BACKGROUND_BALL_POINT_VIEW);
  AddDisc(ballPoint, "dot", Shape::Glow, 0.9f, kWhite.WithAlpha(0.3f), orders.ORDER_BACKGROUND_BALL_POINT_VIEW);
  // This position is also passed to `AddBall` as the ball's place under the root. The two agree as
  // long as the board's root stands at the origin, unturned and unscaled.
  model.pointStartBall = ballPoint->Position();

  // Paint trail.
  drawLine = root->AddChild("DrawLine")->Add<DrawLine>();

  // Slopes and flippers.
  const Handle<Node> slopes = root->AddChild("Slopes");
  sloppersZone = slopes->Add<SloppersZone>();
  sloppersZone->leftSlopper = AddSlope(slopes, false, kit, orders);
  sloppersZone->rightSlopper = AddSlope(slopes, true, kit, orders);
  // Unwanted slopes are built and then switched off, so the handles in `sloppersZone` stay usable.
  // The `Sloper` sits on the kicker, hence the step to its parent: that turns off the solid
  // triangle along with the edge. Steam level "18" has no slopes whatever its spec says.
  if (!spec.hasSlopes || (spec.style == "steam" && spec.level == "18")) {
    sloppersZone->leftSlopper->node->Parent()->SetActive(false);
    sloppersZone->rightSlopper->node->Parent()->SetActive(false);
  }
  flipperZone = AddFlippers(root, kit, orders);
  // The flag follows the ball in and out, but the countdown is refilled only on leaving. A ball
  // that leaves and comes back thus starts with the full waiting time.
  flipperZone->detectionZone->eventDetection.Add(this, [](Level& self, bool isInside) {
    self.isBallInAreaWaitBoss = isInside;
    if (!isInside) Core::M().TimerWaitBossGameOver = Core::D().TIME_WAIT_BOSS_GAMEOVER;
  });
  for (int i = 0; i < std::ssize(spec.blades); ++i) {
    const BladeSpec& blade = spec.blades[i];
    flippersLevel.push_back(AddBlade(root, fmt::format("blade {}", i), blade.isRight, blade.at, blade.length, kit));
  }
  // This is the zone's own method, not the builder of the same name above. It hands over the
  // board's extra blades, which would otherwise be known to the level but not to the zone.
  flipperZone->AddFlippers(flippersLevel);

  // Obstacles.
  for (int i = 0; i < std::ssize(spec.bumpers); ++i) {
    const BumperSpec& b = spec.bumpers[i];
    const Handle<Node> bumper = root->AddChild(fmt::format("bumper {}", i), {b.at, 0});
    bumper->layer = kLayerSolid;
    bumper->Add<CircleCollider2D>([&](CircleCollider2D& c) {
      c.radius = b.radius;
      c.material.bounciness = 0.35f;
    });
    // The three discs share a node apart from the collider, so swelling them does not enlarge what
    // the ball hits. For a radius of 0.2 the collider is 0.4 across, the rim 0.46, the base 0.38
    // and the cap 0.18.
    const Handle<Node> scale = bumper->AddChild("scale");
    const auto rim = AddDisc(scale, "rim", Shape::Disc, b.radius * 2.3f, kit.bumperRim, orders.ORDER_CIRCLES_NORMAL);
    const auto base = AddDisc(scale, "base", Shape::Disc, b.radius * 1.9f, kit.bumper, orders.ORDER_CIRCLES_NORMAL);
    const auto cap =
        AddDisc(scale, "cap", Shape::Disc, b.radius * 0.9f, kit.bumperRim.WithAlpha(0.9f), orders.ORDER_CIRCLES_NORMAL);
    const auto flash =
        AddDisc(bumper, "flash", Shape::Glow, b.radius * 4, kit.bumperRim.WithAlpha(0), orders.ORDER_CIRCLES_ACTION);
    // Only the bumpers that flash under their base ring as well.
    Handle<SpriteRenderer> wave;
    // For the other bumpers the handle stays empty and is passed on so; code using
    // `spriterendererWave` must check it or go by `isViewActionUpper`. The wave starts at zero
    // scale and zero alpha.
    if (b.isUpper) {
      wave = AddDisc(bumper, "wave", Shape::Ring, b.radius * 3, kit.bumperRim.WithAlpha(0), orders.ORDER_CIRCLES_WAVE);
      wave->node->SetLocalScale(Vec3(0));
    }
    bumper->Add<BumperCircle>([&](BumperCircle& c) {
      c.spriterendererViewAction = flash;
      c.spriterendererViewBase = base;
      c.rim = rim;
      c.cap = cap;
      c.nodeScale = scale;
      c.spriterendererWave = wave;
      c.isViewActionUpper = b.isUpper;
      c.force = 40;
    });
  }
  for (int i = 0; i < std::ssize(spec.posts); ++i) {
    // The third number is a radius, not a depth, so the node's z is set to 0 separately.
    const Vec3 p = spec.posts[i];
    const Handle<Node> post = root->AddChild(fmt::format("post {}", i), {p.x, p.y, 0});
    post->layer = kLayerSolid;
    post->Add<CircleCollider2D>([&](CircleCollider2D& c) {
      c.radius = p.z;
      c.material.bounciness = 0.3f;
    });
    AddDisc(post, "view", Shape::Disc, p.z * 2, kit.wall, orders.ORDER_FRAMEGROUND);
    AddDisc(post, "cap", Shape::Disc, p.z * 1.1f, kit.wallEdge, orders.ORDER_FRAMEGROUND + 1);
  }
  // The bar's node stands at the root's origin, so the spec's ends serve unchanged as points for
  // the collider and the strokes.
  for (int i = 0; i < std::ssize(spec.bars); ++i) {
    const auto& [from, to] = spec.bars[i];
    const Handle<Node> bar = root->AddChild(fmt::format("bar {}", i));
    bar->layer = kLayerSolid;
    bar->Add<EdgeCollider2D>([&](EdgeCollider2D& e) {
      e.SetPoints({from, to});
      e.material.bounciness = 0.3f;
    });
    AddStroke(bar, "view", {{from, 0}, {to, 0}}, kit.wallWidth * 0.8f, kit.wall, orders.ORDER_FRAMEGROUND);
    AddStroke(bar, "edge", {{from, 0}, {to, 0}}, kit.wallWidth * 0.3f, kit.wallEdge, orders.ORDER_FRAMEGROUND + 1);
  }
  for (int i = 0; i < std::ssize(spec.bricks); ++i) bricksList.push_back(AddBrick(root, spec.bricks[i], i, kit, data));
  for (int i = 0; i < std::ssize(spec.bridges); ++i) {
    const Handle<Bridge> bridge = AddBridge(root, spec.bridges[i], i, kit, orders);
    bridge->eventBallInAreaBridge.Add(this, &Level::Item_eventBallInAreaBridge);
    bridgesList.push_back(bridge);
  }

  for (int i = 0; i < std::ssize(spec.lasers); ++i) lazersList.push_back(AddLazer(root, spec.lasers[i], i, orders));
  for (int i = 0; i < std::ssize(spec.buttons); ++i) {
    buttonCirclesList.push_back(AddFloorButton(root, spec.buttons[i], i, data));
  }
  if (spec.clock) clock = AddClockFace(root, *spec.clock, kit, orders);
  // In this game lasers and floor buttons take no part in a round.
  for (const Handle<Lazer>& lazer : lazersList) lazer->node->SetActive(false);
  for (const Handle<ButtonCircle>& button : buttonCirclesList) button->node->SetActive(false);

  // Colour cells.
  const Handle<Node> cells = root->AddChild("cells");
  colorCellGroup = cells->Add<ColorCellGroup>();
  // Copied when the board is built, so a later change of the current palette does not recolour
  // these cells. A cell's `color` is used directly as an index and must be 0, 1 or 2.
  const Color palette[3] = {model.currentPaletteStyle.color1, model.currentPaletteStyle.color2,
                            model.currentPaletteStyle.color3};
  // The splats' sizes are their triggers' sizes: they are the board's own, so that a recorded solution replays.
  RandomSource looks(BoardSeed(spec.style, spec.level));
  for (int i = 0; i < std::ssize(spec.cells); ++i) {
    colorCellList.push_back(AddCell(cells, spec.cells[i], palette[spec.cells[i].color], orders, i, looks));
  }
  for (int i = 0; i < std::ssize(spec.masks); ++i) {
    const Vec3 m = spec.masks[i];
    // A frame that its cells' paint shows inside.
    const Handle<Node> mask = cells->AddChild(fmt::format("mask {}", i), {m.x, m.y, 0});
    AddDisc(mask, "frame", Shape::Ring, m.z * 2, kWhite.WithAlpha(0.35f), orders.ORDER_BOLTS_MASKS);
    // Written before any paint is drawn, so that the paint under a bridge is held inside it too.
    const auto writer = AddDisc(mask, "stencil", Shape::Disc, m.z * 2, kWhite, orders.ORDER_PAINT_START_UNDER - 1);
    mask->layer = kLayerMask;
    mask->Add<CircleCollider2D>([&](CircleCollider2D& c) {
      c.radius = m.z;
      c.isTrigger = true;
    });
    const auto group = mask->Add<ClippingGroup>([&](ClippingGroup& g) {
      // Mask numbers start at 1, so 0 is not given to any mask here. They begin at 1 again on the
      // next board, which is why the shared materials are cleared when a level is destroyed.
      g.clippingGroupId = i + 1;
      g.sprite = writer;
    });
    for (int c = 0; c < std::ssize(spec.cells); ++c) {
      // Goes by the cell's resting centre, with the rim counted as inside. For a mask at (0, 1)
      // with radius 0.8, a cell at (0.5, 1.5) is about 0.71 away and is taken; one at (0.8, 1.1)
      // is about 0.81 away and is not. A mover may later carry the cell out without changing its
      // mask.
      if (Distance(spec.cells[c].at, Vec2(m)) <= m.z) SetCellMask(*colorCellList[c], group);
    }
  }
  colorCellGroup->Init(colorCellList);
  // This is how a round is won: the group reports that its cells have burst, and the level ends
  // the game as complete.
  colorCellGroup->eventCompleteBurstsColorCells.Add(this, [](Level& self) { self.EventGameOver(true); });
  for (const MoverSpec& mover : spec.movers) enginesList.push_back(AddMover(cells, mover, colorCellList));

  // The ball.
  ballController = AddBall(root, ballPoint->Position(), orders, data.RADIUS_BALL * data.SCALE_LEVEL);
  ballController->ABS_FORCE = data.ABS_FORCE;
  ballController->eventBallAction.Add(this, &Level::BallController_eventBallAction);
  // The event carries a pointer and the handler dereferences it at once, so it has to be raised
  // with a real cell.
  ballController->eventBallInAreaColorCell.Add(
      this, [](Level& self, ColorCell* cell) { self.ActionOnEventBallInAreaColorCell(*cell); });
  ballController->eventBallInAreaBolt.Add(this, [](Level& self, bool, Color) { self.drawLine->NewPaintOnBall(); });
  ballController->eventBallIsAreaSlowMotionBoost.Add(this, &Level::ActionOnEventBallInAreaBoostSlowMotion);
  ballController->eventBallInAreaDeadPit.Add(this, &Level::ActionOnEventBallInAreaDeadPit);
  // Ball and trail are joined here in both directions: the trail tells the ball when its line is
  // done, and the level's two events below pass on to the trail. Other code can raise those on the
  // level without knowing `DrawLine`. The last handler dereferences the ball, so its event needs
  // one in play.
  drawLine->eventCompleteDrawLine.Add(ballController, &BallController::DrawCompete);
  eventUpperOrderPaint.Add(drawLine, &DrawLine::ActionOnEventUpperOrderPaint);
  eventUpdateDrawLine.Add(drawLine, [](DrawLine& line, BallController* ball) { line.UpdateStart(*ball); });

  // Glow that flashes on a strong hit.
  const auto light = AddSprite(root, "glow", Sprite::Builtin(Shape::Glow), orders.ORDER_LEVEL_GLOW_ADD, {0, 0.5f, 0});
  light->size = Vec2(6, 9);
  light->color = kit.wallEdge.WithAlpha(0);
  glow = light->node;

  // On other boards, boss rounds included, `steamTimer` stays empty, so its users have to check it
  // first.
  if (!model.IsBoss() && spec.style == "steam") AddSteamClock(root, this, orders);
}

// Gives 0 before the group is built as well as when its list is empty, so 0 by itself does not
// prove a win.
int Level::CellsLeft() const { return colorCellGroup ? static_cast<int>(colorCellGroup->listColorCell.size()) : 0; }

void Level::OnDestroy() {
  // The loader outlasts a board and keeps its materials by mask number. Left in place, they would
  // be handed to the next board's masks with the same numbers. The lookup accepts an inactive
  // loader, and the check covers one that is already gone when the scene is torn down.
  if (const auto loader = Scenes::Find<ObjectLoader>(Inactive::Include)) {
    loader->ClearMaterialStencil();
    loader->ClearMaterialBost();
  }
}

}  // namespace flipper
