/*
 * Makes the things that float in the slime: items chosen by SetItem and spawned by CreateObjects,
 * and coins and crystals that vanish after a time. Each is launched at a vertex of the slime and
 * then follows that vertex through clothVertices, which PublishVertices must have filled before
 * items can spawn. The names lists turn an item's number into an asset path, so their order must
 * match the numbering used elsewhere.
 */
#include "hub/play/swimming_objects_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/widget.hpp"
#include "hub/play/bonus_star.hpp"
#include "hub/play/swimming_object.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "shell/scripts/render_scripts.hpp"

namespace hub {
namespace {

constexpr int kFirstMiniItem = 110;
constexpr int kLastMiniItem = 129;
constexpr int kWinkingItem = 93;
constexpr int kPickupMargin = 400;  // vertices at each end that get no pickup
constexpr int kTriesInSight = 50;

bool IsMini(int64_t number) { return number >= kFirstMiniItem && number <= kLastMiniItem; }

// Empty for a number outside the list, and no asset has that path.
std::string PathOf(const std::string& folder, const std::vector<std::string>& names, int64_t number) {
  return number >= 0 && number < std::ssize(names) ? folder + names[number] : "";
}

// Keeps what follows the last slash: "items/12" gives "12", and a name without a slash stays
// whole.
std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->name.substr(sprite->name.rfind('/') + 1) : ""; }

// The size goes by the number in the name: "205" gives 3.3, "219" 10, "220" 7 and "12" 5. A name
// that is no number gets 4, or 7 if it contains "Halloween".
float DrawnSize(std::string_view name) {
  const std::optional<int> number = ParseInt(name);
  if (!number) return name.find("Halloween") != name.npos ? 7 : 4;
  if (*number >= 200 && *number <= 218) return 3.3f;
  return number == 219 ? 10 : number == 220 ? 7 : 5;
}

// The stars stand over the slime at fixed places, and the slime reaches past the screen's edges: a pickup below a star
// or beyond an edge could be neither seen nor tapped.
bool IsOutOfSight(Vec3 place) {
  constexpr float kClearance = 40;       // a pickup's half width
  constexpr float kStarClearance = 110;  // and more, for its picture stands above its point, and the slime sways
  const Handle<Camera> camera = Camera::Main();
  // Without a camera or a game nothing can be checked, and the place counts as visible.
  if (!camera || !YoxGame::Instance) return false;
  const Vec2 onScreen = camera->WorldToScreenPoint(place);
  // The screen loses 40 on each side.
  const Rect screen = Rect::Around(kScreenSize / 2.f, kScreenSize - Vec2(2 * kClearance));
  if (!screen.Contains(onScreen)) return true;
  return std::ranges::any_of(YoxGame::Instance->bonuses, [&](const Handle<BonusStar>& star) {
    const Handle<Widget> widget = star ? star->node->Get<Widget>() : nullptr;
    if (!widget) return false;
    const Rect rect = widget->ScreenRect();
    // The star's rectangle gains 110 on each side: one of 100 x 100 keeps pickups out of 320 x
    // 320.
    return Rect::Around(rect.Center(), rect.Size() + Vec2(2 * kStarClearance)).Contains(onScreen);
  });
}

Handle<Node> Launch(Handle<Node> protoform, Handle<Node> parent, int vertex, Vec3 angles) {
  const Handle<Node> item = Instantiate(protoform, parent);
  // Placed at once, so that the item is already on its vertex before its first LateUpdate. The
  // template must hold a SwimmingObject.
  item->SetLocalPosition(SlimeMeshDeformer::Instance->posNew.at(vertex));
  item->SetEulerAngles(angles);
  item->Get<SwimmingObject>()->numberOfVertex = vertex;
  return item;
}

}  // namespace

void SwimmingObjectsController::PublishVertices() {
  // A copy, which stays as it was while there is no slime.
  if (SlimeMeshDeformer::Instance) clothVertices = SlimeMeshDeformer::Instance->posNew;
}

void SwimmingObjectsController::SetItem(int num, bool is2d, bool isVip) {
  // Must come before Get2dSprite, which reads the member to choose the folder.
  this->isVip = isVip;
  selectedIs2d = is2d;
  if (is2d) {
    selectedSprite = Get2dSprite(num, false);
  } else {
    selectedbjectProtoform = Get3DProtoform(num);
  }
}

void SwimmingObjectsController::CreateObjects(int count) { StartRoutine(CreateObjects_Cor(count)); }

Routine SwimmingObjectsController::CreateObjects_Cor(int count) {
  // The selection is read after this wait, so a SetItem later in the same frame still decides what
  // is made. The slime is checked after it too, since it may be gone by then.
  co_await EndOfFrame();
  if (!SlimeMeshDeformer::Instance || clothVertices.empty()) co_return;
  for (int i = 0; i < count; ++i) {
    if (selectedIs2d) {
      spawnedItems.push_back(CreatNewObject_2d());
    } else if (selectedbjectProtoform) {
      // The first itemsToSpawnInJar solid items go into the jar, and the rest land anywhere.
      const bool inJar = itemsSpawnedInJar < itemsToSpawnInJar;
      spawnedItems.push_back(CreatNewObject_3d(inJar));
      itemsSpawnedInJar += inJar;
    }
  }
}

// While the pour window is shown, picks among the vertices inside the circle that fits in it: a
// window of 300 x 200 gives a radius of 100 around its centre. If none lies there, or no window is
// shown, any vertex will do.
int SwimmingObjectsController::RandomVertex(const Node& parent) const {
  const int count = static_cast<int>(clothVertices.size());
  const Handle<Camera> camera = Camera::Main();
  if (!pourWindow || !pourWindow->node->IsActiveInScene() || !camera) return Random::Range(0, count);
  const Rect window = pourWindow->ScreenRect();
  const float radius = std::min(window.width, window.height) / 2;
  std::vector<int> shown;
  for (int vertex = 0; vertex < count; ++vertex) {
    const Vec2 onScreen = camera->WorldToScreenPoint(parent.TransformPoint(clothVertices[vertex]));
    if (Length(onScreen - window.Center()) <= radius) shown.push_back(vertex);
  }
  return shown.empty() ? Random::Range(0, count) : shown[Random::Range(0, static_cast<int>(shown.size()))];
}

Handle<Node> SwimmingObjectsController::CreatNewObject_3d(bool inJar) {
  int vertex = RandomVertex(*parent3dItems);
  if (inJar) {
    // Replaces the vertex drawn above by one of 1025, 1075 and so on up to 1475, then shifts it by
    // up to `step`. The result must still be a vertex of the slime, or Launch throws.
    vertex = Random::Range(20, 30) * 50 + 25;
    vertex += Random::Range(-step, step);
  }
  const Handle<Node> item = Launch(selectedbjectProtoform, parent3dItems, vertex, Random::InsideUnitSphere() * 360.0f);
  if (inJar) item->name += "_InJar";
  return item;
}

Handle<Node> SwimmingObjectsController::CreatNewObject_2d() {
  const Handle<Node> item = Launch(items2dProtoform, parent2dItems, RandomVertex(*parent2dItems), {-90, 180, 0});
  const std::string name = NameOf(selectedSprite);
  if (name == "Custom_93") {
    item->Add<shell::SpriteRendererSpriteChanger>([&](shell::SpriteRendererSpriteChanger& changer) {
      // Entries 92, 93 and 94 of the list, in that order.
      for (const int offset : {-1, 0, 1}) changer.sprites.push_back(Get2dSprite(kWinkingItem + offset, false));
    });
  }
  // Kept in a member, because IsNewMiniItems answers from it for the flat item made last. A name
  // that is no number counts as 0, which is no mini item.
  tempInt = ParseInt(name).value_or(0);
  SpriteRenderer& picture = *item->Get<SpriteRenderer>();
  picture.sprite = selectedSprite;
  picture.size = Vec2(DrawnSize(name));
  if (IsMini(tempInt)) item->SetLocalScale(item->LocalScale() * miniItemScale);
  picture.color = IsMini(tempInt) ? Random::Pick(randomColors) : kWhite;
  // The fainter it is, the deeper it seems to lie.
  picture.color.a = Random::Range(0.5f, 1.0f);
  // An alpha of 0.73 gives 73, so fainter items are drawn beneath stronger ones.
  picture.sortingOrder = TruncateToInt(picture.color.a * 100);
  return item;
}

void SwimmingObjectsController::ClearObjects() {
  // The list is emptied before anything is destroyed, and items already gone are skipped. Coins
  // and crystals aren't in it and stay.
  for (const Handle<Node>& item : std::exchange(spawnedItems, {})) {
    if (item) item->Destroy();
  }
  InitItemsInJar();
}

void SwimmingObjectsController::InitItemsInJar() {
  // From 1 to items3DInJar, as the upper bound is excluded.
  itemsToSpawnInJar = Random::Range(1, items3DInJar + 1);
  itemsSpawnedInJar = 0;
}

int SwimmingObjectsController::GetCountItems() const {
  return parent3dItems && parent2dItems ? parent3dItems->ChildCount() + parent2dItems->ChildCount() : 0;
}

bool SwimmingObjectsController::IsNewMiniItems(int index, bool isPPindex) const {
  // With isPPindex, an index of -15 means number 115. The 64-bit sum can't overflow, even for the
  // lowest int.
  return IsMini(isPPindex ? int64_t{100} - index : tempInt);
}

SpritePtr SwimmingObjectsController::Get2dSprite(int num, bool isVip) const {
  // Negative numbers continue the list past 100: -1 is 101 and -15 is 115. VIP pictures are found
  // by the number itself, the others by the name at that place in the list.
  const int64_t number = num < 0 ? int64_t{100} - num : num;
  return FindSprite(isVip || this->isVip ? resourceSpritesPath_sprites2d_VIP + std::to_string(number)
                                         : PathOf(resourceSpritesPath_sprites2d, spritesNames2d, number));
}

SpritePtr SwimmingObjectsController::Get3dSprite(int num) const {
  return FindSprite(PathOf(resourceSpritesPath_sprites3d, spritesNames3d, num));
}

Handle<Node> SwimmingObjectsController::Get3DProtoform(int num) const {
  // A null result is allowed: CreateObjects_Cor then makes no solid items.
  return Templates::TryLoad(PathOf(resourceSpritesPath_objects, objectsNames, num));
}

void SwimmingObjectsController::GenerateCoin() {
  GeneratePickup(coinProtoform, coinsParent, YoxGame::Instance->timeDestroyCoin);
}

void SwimmingObjectsController::GenerateCrystal() {
  GeneratePickup(crystalProtoform, crystalsParent, YoxGame::Instance->timeDestroyCrystal);
}

void SwimmingObjectsController::GeneratePickup(Handle<Node> protoform, Handle<Node> parent, float lifetime) {
  if (!SlimeMeshDeformer::Instance) return;
  const std::vector<VectorData>& vertices = SlimeMeshDeformer::Instance->vecData;
  const std::vector<Vec3>& places = SlimeMeshDeformer::Instance->posNew;
  int vertex = 0;
  for (int tries = 0;; ++tries) {
    // Needs more than 800 vertices, so that the range isn't empty, and at least one in it that
    // isn't fixed, or the loop wouldn't end.
    vertex = Random::Range(kPickupMargin, static_cast<int>(vertices.size()) - kPickupMargin);
    if (vertices.at(vertex).isPermanentlyFixed) continue;
    // Once 50 tries are used up, fixed vertices included, the next free vertex is taken even if it
    // is out of sight.
    if (tries >= kTriesInSight || !IsOutOfSight(parent->TransformPoint(places.at(vertex)))) break;
  }
  Launch(protoform, parent, vertex, {45, Random::Range(0.0f, 360.0f), 0})->Destroy(lifetime);
}

void SwimmingObjectsController::Set_SpritesNames_2dAnd3d() {
  // `transform` writes into existing elements, so the lists get their length first. A null sprite
  // leaves an empty name and the numbers after it don't shift.
  spritesNames2d.resize(sprites2d.size());
  spritesNames3d.resize(sprites3d.size());
  std::ranges::transform(sprites2d, spritesNames2d.begin(), NameOf);
  std::ranges::transform(sprites3d, spritesNames3d.begin(), NameOf);
}

void SwimmingObjectsController::Set_ScenodesName() {
  objectsNames.clear();
  // A missing template still takes up a place, so that the later ones keep their numbers.
  for (const Handle<Node>& protoform : itemsProtoforms) objectsNames.push_back(protoform ? protoform->name : "");
}

// The names stay, and pictures are found through them from then on. Set_SpritesNames_2dAnd3d must
// run before this; run afterwards, it would empty the names too.
void SwimmingObjectsController::Set_DeleteSprites_S2_gradients() {
  sprites2d.clear();
  sprites3d.clear();
}

// Looks up every listed name the way the game does and counts the failures; 0 means that all were
// found. The flat ones are sought in the VIP folder if the last SetItem was for a VIP item.
int SwimmingObjectsController::CheckAll() const {
  int missing = 0;
  for (int i = 0; i < std::ssize(spritesNames2d); ++i) missing += !Get2dSprite(i, false);
  for (int i = 0; i < std::ssize(spritesNames3d); ++i) missing += !Get3dSprite(i);
  for (int i = 0; i < std::ssize(objectsNames); ++i) missing += !Get3DProtoform(i);
  return missing;
}

}  // namespace hub
