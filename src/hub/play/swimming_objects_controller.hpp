#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
class Widget;
}  // namespace engine

namespace hub {
using namespace engine;

inline constexpr const char* kSolidItemsFolder = "Items/3d/";
inline constexpr const char* kItemIconsFolder = "Items/icons/";

// Puts items and pickups into the slime, and knows every item by number. It outlives the slime, which a mini-game
// destroys: from then on it still serves pictures and templates, and creates nothing.
//
// Flat items are 0 to 230, and a negative number n stands for 100 - n. Solid ones are 0 to 30.
class SwimmingObjectsController : public Single<SwimmingObjectsController> {
 public:
  std::string resourceSpritesPath_objects = kSolidItemsFolder;
  std::string resourceSpritesPath_sprites3d = kItemIconsFolder;
  std::string resourceSpritesPath_sprites2d = "Items/2d/";
  std::string resourceSpritesPath_sprites2d_VIP = "Items/vip/";
  std::vector<std::string> objectsNames, spritesNames3d, spritesNames2d;

  Handle<Node> parent3dItems, parent2dItems, coinsParent, crystalsParent;
  Handle<Node> items2dProtoform, coinProtoform, crystalProtoform;
  Handle<AudioSource> coinSound;
  std::vector<Color> randomColors;  // for the mini items
  float miniItemScale = 0.5f;       // hundreds of them float at once

  std::vector<Vec3> clothVertices;  // the slime's vertices in this frame, in its own space
  std::vector<Handle<Node>> spawnedItems;

  bool selectedIs2d = false;
  bool isVip = false;
  SpritePtr selectedSprite;
  Handle<Node> selectedbjectProtoform;

  // The first few solid items fall in a cluster, where the maker's bowl is.
  int items3DInJar = 5;
  int step = 50;
  // The round hole through which the maker shows the slime. While it is on screen, items land where it shows them.
  Handle<Widget> pourWindow;

  void SetItem(int num, bool is2d, bool isVip);
  // At the end of this frame.
  void CreateObjects(int count);
  void ClearObjects();
  void InitItemsInJar();
  int GetCountItems() const;
  // With `isPPindex`, of a saved item code; without, of the last flat item that was created.
  bool IsNewMiniItems(int index, bool isPPindex) const;

  // Each gives nothing for a number that names nothing.
  SpritePtr Get2dSprite(int num, bool isVip) const;
  SpritePtr Get3dSprite(int num) const;
  Handle<Node> Get3DProtoform(int num) const;
  Handle<Node> Get2DProtoform() const { return items2dProtoform; }

  void GenerateCoin();
  void GenerateCrystal();

  // For the designers' tool, which fills these lists, turns them into names and empties them again.
  std::vector<Handle<Node>> itemsProtoforms;
  std::vector<SpritePtr> sprites3d, sprites2d;
  void Set_SpritesNames_2dAnd3d();
  void Set_ScenodesName();
  void Set_DeleteSprites_S2_gradients();
  void Set_DeleteProtoforms() { itemsProtoforms.clear(); }
  // Loads every named asset, and answers how many are missing.
  int CheckAll() const;

  void Update() override { PublishVertices(); }
  // Again, since the slime may have stepped after this component's update.
  void LateUpdate() override { PublishVertices(); }

 private:
  void PublishVertices();
  Routine CreateObjects_Cor(int count);
  Handle<Node> CreatNewObject_2d();
  Handle<Node> CreatNewObject_3d(bool inJar);
  void GeneratePickup(Handle<Node> protoform, Handle<Node> parent, float lifetime);
  // Any vertex, or one that shows through the pour window while it is open.
  int RandomVertex(const Node& parent) const;

  int tempInt = 0;
  int itemsToSpawnInJar = 0;
  int itemsSpawnedInJar = 0;
};

}  // namespace hub
