/*
 * Builds the collection page from three grids in one scroll view: shelves, shadows and jars. They
 * share a row height and a total width, so that row n of one meets row n of the others. The grids
 * and the templates for their cells are handed on through YoxSelect and the returned settings, and
 * the count label through the maker.
 */
#include "hub/maker/collection_scene.hpp"

#include "economy/badges/badge_marks.hpp"
#include "engine/scene/templates.hpp"
#include "hub/maker/jar_scene.hpp"
#include "hub/maker/user_slime.hpp"
#include "hub/select/select_scene.hpp"
#include "hub/select/yox_select.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

constexpr Vec2 kPitch{330, 320};
constexpr Vec2 kJarSize{220, 250};
// The jars are 250 tall around their nodes and end at -125. Shelf, shadow and sign are all placed
// from this height to meet them.
constexpr float kJarBottom = -120;

Handle<Node> AddLayer(Handle<Node> content, std::string name, int columns) {
  const auto grid = content->AddChild(std::move(name))->Add<Grid>();
  grid->maxPerLine = columns;
  // Each layer is 660 wide in all: one board of 660, or two jars of 330.
  grid->cellWidth = kPitch.x * 2 / static_cast<float>(columns);
  grid->cellHeight = kPitch.y;
  return grid->node;
}

// A jar's worth of room that can be pressed.
look::ButtonView JarButton(Handle<Node> root, const std::string& name) {
  look::ButtonView jar;
  jar.node = Templates::Create(root, name);
  jar->Add<Widget>()->size = kJarSize;
  jar.button = look::MakePressable(jar);
  return jar.Sound("");
}

Handle<Node> SlimeTemplate(Handle<Node> root) {
  const look::ButtonView jar = JarButton(root, "cell");
  const auto slime = jar->Add<UserSlime>();
  // `AddJar` stores the jar's sprites in the slime component, which therefore has to exist first.
  AddJar(jar, *slime);
  return jar.OnClick(slime, &UserSlime::LoadSlime);
}

Handle<Node> MakeNewTemplate(Handle<Node> root) {
  const look::ButtonView jar = JarButton(root, "make/new");
  const auto glass = look::Picture(jar, look::Icon("maker/jar_back")).Size(kJarSize.x, kJarSize.y);
  look::Badge(glass, look::Green, {}, look::Icon("plus")).Size(112, 108).At(0, 4).Pulse();
  look::Label(glass, Phrase("maker/new")).Font(26).Size(172, 44).OneLine().At(0, -82);
  economy::AddListBadge(jar, economy::LIA_ItemType::MakeItem);
  const auto opener = jar->Add<BtnMakeNewSlime>();
  opener->parentSprite = glass.sprite;
  return jar.OnClick(opener, &BtnMakeNewSlime::OnClick);
}

Handle<Label> AddSign(Handle<Node> cells) {
  const Handle<Node> sign = look::Group(cells, "sign");
  const auto card = look::Card(sign, {270, 200}).At(0, kJarBottom + 92);
  look::Picture(card, look::Icon("slime"), 124).At(0, 106).Bob();
  look::Label(card, Phrase("maker/collection")).Font(30).Size(236, 44).OneLine().At(0, 14);
  return look::Badge(card, look::Violet, "0").Size(170, 62).At(0, -44).label;
}

}  // namespace

SettingsForMakeMode AddCollection(const Hub& hub, SlimeMaker& maker) {
  YoxSelect& select = *hub.select;
  const auto view = select.select_4->AddChild("shelves", {0, kPageCenterY, 0})->Add<ScrollView>();
  view->size = kPageSize;
  view->padding = 10;
  select.boards_parent = AddLayer(view->Content(), "boards", 1);
  // Templates hang from the hub's root, not from the layers, where they would take up a place in
  // the grid.
  select.select4_board = Templates::Create(hub.root, "board");
  look::Picture(select.select4_board, look::Icon("select/shelf")).Size(712, 56).At(0, kJarBottom - 12);
  select.shadows_parent = AddLayer(view->Content(), "shadows", 2);
  select.select4_shadow = Templates::Create(hub.root, "shadow");
  look::Shape(select.select4_shadow, "glow", {300, 34}, look::kInk.WithAlpha(0.4f)).At(0, kJarBottom + 2);

  SettingsForMakeMode mode;
  mode.userSlimesParent = AddLayer(view->Content(), "jars", 2);
  mode.cupSlime_protoform = SlimeTemplate(hub.root);
  mode.cupSlime_MakeNew_protoform = MakeNewTemplate(hub.root);
  // The sign goes in while the grid is empty and so is child 0. The index of 1 below leaves it out
  // of what is deleted.
  maker.inventoryCountLabel = AddSign(mode.userSlimesParent);
  maker.inventoryCountLabel->node->name = "label/collection";
  mode.firstIndexForDeleteChildrenInGrid = 1;
  return mode;
}

}  // namespace hub
