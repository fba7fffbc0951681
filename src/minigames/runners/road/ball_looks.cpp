/*
 * Builds the runners' ball models out of engine shapes and switches between them. ProvideBallLooks
 * registers a callback that fills a template's node by name, and WearLook loads those templates as
 * folder plus name, so a folder has to be provided before its looks are worn. A look's tinted body
 * sits on its own node and its trim below, a split that BallRendererOf relies on.
 */
#include "minigames/runners/road/ball_looks.hpp"

#include <algorithm>

#include "economy/shop/shop_table.hpp"
#include "engine/core/log.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "hub/slots/slime_in_game.hpp"
#include "hub/slots/slots_scene.hpp"
#include "look/palette.hpp"
#include "look/stage.hpp"

namespace runners {
namespace {

using namespace engine;
using Shapes::Piece;

// The renderer goes on the look's own node because BallRendererOf tries that node first.
void SetBody(Handle<Node> model, MeshPtr mesh) {
  const auto body = model->Add<MeshRenderer>();
  body->mesh = std::move(mesh);
  body->SetMaterial(look::Toy(kWhite));
}

// Each piece brings its own colour, so one combined mesh under a white material serves them all.
void AddTrim(Handle<Node> model, const std::vector<Piece>& pieces) {
  AddMesh(model, "trim", Shapes::Combine(pieces), look::Toy(kWhite));
}

// Eyes and a smile on the side that looks along the road, away from the camera: the face shows in the shop and
// as the ball turns.
std::vector<Piece> Face(float depth) {
  // The bead is 1 across, so a piece's scale is its full size: an eye is 0.14 wide, 0.2 high and
  // 0.1 deep.
  const MeshPtr bead = Shapes::Sphere(0.5f, 12);
  std::vector<Piece> pieces;
  for (const float side : {-1.f, 1.f}) {
    pieces.push_back({bead, {side * 0.18f, 0.08f, depth}, look::kInk, {}, {0.14f, 0.2f, 0.1f}});
    pieces.push_back({bead, {side * 0.18f - 0.02f, 0.13f, depth + 0.04f}, kWhite, {}, Vec3(0.05f)});
  }
  pieces.push_back({Shapes::Torus(0.08f, 0.022f, 16, 6), {0, -0.1f, depth}, look::kInk, {0, 0, 0}, {1, 0.6f, 1}});
  return pieces;
}

void Ball(Handle<Node> model) { SetBody(model, Shapes::Sphere()); }

void Slime(Handle<Node> model) {
  SetBody(model, Shapes::Blob(0.5f, 0.05f, 7));
  AddTrim(model, Face(-0.45f));
}

void Jelly(Handle<Node> model) {
  SetBody(model, Shapes::RoundedBox(Vec3(0.9f), 0.26f));
  AddTrim(model, Face(-0.45f));
}

void Star(Handle<Node> model) {
  std::vector<Vec2> outline;
  // Ten corners 36 degrees apart, even ones at radius 0.7 and odd ones at 0.4, give five tips, the
  // first pointing straight up.
  for (int i = 0; i < 10; ++i) outline.push_back(Rotated({0, i % 2 == 0 ? 0.7f : 0.4f}, 36.f * static_cast<float>(i)));
  SetBody(model, Shapes::Extrusion(outline, 0.36f, 0.1f));
}

void Gem(Handle<Node> model) {
  // The profile starts and ends at radius 0, which closes the gem at both ends; eight segments
  // leave it faceted.
  SetBody(model, Shapes::Lathe({{0, -0.52f}, {0.6f, 0.14f}, {0.38f, 0.46f}, {0, 0.46f}}, 8));
}

void Beach(Handle<Node> model) {
  SetBody(model, Shapes::Sphere());
  std::vector<Piece> bands;
  const Color colors[] = {Color::Hex(0xffffff), Color::Hex(0xffd24d), Color::Hex(0x63c4ff)};
  for (int i = 0; i < 3; ++i) {
    // A ring turned by 180 degrees falls on itself, so steps of 60 space three of them evenly.
    bands.push_back({Shapes::Torus(0.5f, 0.035f, 32, 6), {}, colors[i], {0, 60.f * static_cast<float>(i), 90}});
  }
  AddTrim(model, bands);
}

// The mesh hangs on a child, so BallRendererOf reaches it through SlimeInGame, and isIgnoreColor
// decides whether it hands the renderer out.
void UserSlime(Handle<Node> model, const std::string& gameName, bool isSlimeColored) {
  hub::MakeSlimeBall(AddMesh(model, "slime", Shapes::Sphere(), look::Toy(look::kPink)), gameName)->isIgnoreColor =
      isSlimeColored;
}

struct Look {
  std::string_view name;
  void (*build)(Handle<Node> model);
};

// ProvideBallLooks gives the names out in this order, so "Ball" is the fallback wherever its list
// is used.
constexpr Look kLooks[] = {{"Ball", Ball}, {"Slime", Slime}, {"Jelly", Jelly},
                           {"Star", Star}, {"Gem", Gem},     {"Beach", Beach}};
constexpr std::string_view kUserSlime = "UserSlime";

}  // namespace

std::vector<std::string> ProvideBallLooks(const std::string& folder, const std::string& gameName, bool isSlimeColored) {
  // The callback runs when a template is loaded, which can be after this call has returned, so it
  // captures copies. It answers false for a name it has no look for.
  Templates::Provide(folder, [gameName, isSlimeColored](std::string_view name, Handle<Node> node) {
    if (name == kUserSlime) {
      UserSlime(node, gameName, isSlimeColored);
      return true;
    }
    const Look* look = std::ranges::find(kLooks, name, &Look::name);
    if (look != std::end(kLooks)) look->build(node);
    return look != std::end(kLooks);
  });
  std::vector<std::string> names;
  for (const Look& look : kLooks) names.emplace_back(look.name);
  names.emplace_back(kUserSlime);
  return names;
}

std::vector<std::string> LooksOfShop(std::string_view table, const std::vector<std::string>& looks) {
  std::vector<std::string> names;
  const economy::ShopTable shop = economy::ShopTable::Load(table);
  for (const economy::ShopItem& item : shop.tabs.at(0).items) {
    const Data model = item.row["model"];
    model.Require(std::ranges::find(looks, model.String()) != looks.end(), "no such look");
    // Items may skip numbers or come in any order, so the list only grows and gaps get the first
    // look: items 0 and 3 alone give four names, with 1 and 2 filled in.
    names.resize(std::max<size_t>(names.size(), static_cast<size_t>(item.index) + 1), looks.front());
    names[static_cast<size_t>(item.index)] = model.String();
  }
  return names;
}

Handle<MeshRenderer> BallRendererOf(Handle<Node> look) {
  if (const auto own = look->Get<MeshRenderer>()) return own;
  // The search includes inactive nodes, so a hidden look still yields its renderer.
  const auto slime = look->GetInChildren<hub::SlimeInGame>(Inactive::Include);
  if (!slime || !slime->isIgnoreColor || !slime->ballRenderer) return {};
  return slime->ballRenderer->node->Get<MeshRenderer>();
}

Handle<Node> WearLook(std::vector<Handle<Node>>& looks, const std::vector<std::string>& names,
                      const std::string& folder, Handle<Node> parent, int& index) {
  // Hiding comes before the resize, since a shorter list of names drops the handles at the end and
  // those nodes could no longer be reached.
  for (const auto& look : looks) {
    if (look) look->SetActive(false);
  }
  looks.resize(names.size());
  // With no names every index is out of range, so index becomes 0 before the empty answer below.
  if (index < 0 || index >= static_cast<int>(names.size())) {
    Log::Error("_index >= models.Length");
    index = 0;
  }
  if (names.empty()) return {};
  Handle<Node>& look = looks[static_cast<size_t>(index)];
  if (!look) {
    look = Instantiate(Templates::Load(folder + names[static_cast<size_t>(index)]), parent);
    look->SetLocalPosition({});
  }
  if (look) look->SetActive(true);
  return look;
}

}  // namespace runners
