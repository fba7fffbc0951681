/*
 * Creates the nodes that the kit's pieces stand on, and starts their idle motions. Group, Row and
 * Column all go through NewPart, so they land rightly in scrolling lists too.
 */
#include "look/element.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/table.hpp"

namespace look {
namespace {

// 0 columns sets no limit, which gives a single row; 1 gives a column.
GroupView Line(Handle<Node> parent, std::string name, int columns, float spacing) {
  const GroupView group = Group(parent, std::move(name));
  group->Add<Table>([&](Table& table) {
    table.columns = columns;
    table.spacing = Vec2(spacing);
    table.pivot = Pivot::kCenter;
  });
  return group;
}

}  // namespace

Handle<Node> NewPart(Handle<Node> parent, std::string name) {
  if (const auto list = parent->Get<ScrollView>()) parent = list->Content();
  return parent->AddChild(std::move(name));
}

void AddPulse(Handle<Node> node) {
  // Reads the scale once, at the call: a scale of 2 swings between 2 and 2.14.
  AddEndlessTween<TweenScale>(node, node->LocalScale(), node->LocalScale() * 1.07f, 0.55f);
}

void AddBob(Handle<Node> node) {
  // 7 each way, so 14 from end to end, with the present place in the middle.
  const Vec3 rise = kUp * 7.f;
  AddEndlessTween<TweenPosition>(node, node->LocalPosition() - rise, node->LocalPosition() + rise, 1.1f);
}

void AddSway(Handle<Node> node) {
  // In degrees about the z axis: a node turned by 10 sways between 4 and 16.
  const Vec3 lean = kForward * 6.f;
  AddEndlessTween<TweenRotation>(node, node->LocalEulerAngles() - lean, node->LocalEulerAngles() + lean, 0.9f);
}

GroupView Group(Handle<Node> parent, std::string name) { return {{NewPart(parent, std::move(name))}}; }

GroupView Row(Handle<Node> parent, float spacing) { return Line(parent, "row", 0, spacing); }

GroupView Column(Handle<Node> parent, float spacing) { return Line(parent, "column", 1, spacing); }

}  // namespace look
