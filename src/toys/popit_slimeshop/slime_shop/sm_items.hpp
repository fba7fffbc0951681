/*
 * Declares the item-adding stage: a controller that holds the stage's state and chosen kind, the
 * buttons that choose a kind, and the jar that drops it. A button passes its index to the
 * controller, which updates the buttons and the jar. The jar in turn reads the controller's state
 * each frame and spawns the chosen kind. They reach one another through the main controller
 * handle.
 */
#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_stage_lesson.hpp"

namespace engine {
class UISprite;
}

namespace SlimeMaker_Zr {

using namespace engine;

class SM_MainController;

// Start lasts only within SetState, which turns it into Update; End stays until the stage is
// started again.
enum class SM_AddItemsController_State { None, Start, Update, End };

class SM_BtnSetItem : public Component {
 public:
  Handle<SM_MainController> mc;
  Handle<UISprite> spriteItemUI;
  Handle<Node> lockIcon, selectedIcon;
  int itemIndex = 0;
  bool isLocked = false;
  bool isSelected = false;

  void SetItemIndex(int index);
  void SetLocked(bool locked);
  void SetSelected(bool selected);
  void Click();
};

class SM_JarController;

// The sample items of one kind that sit in the jar.
struct SM_JarController_JarItems {
  int itemIndex = 0;
  bool isInstantiated = false;
  std::vector<Handle<Node>> itemsOnScene;
};

class SM_JarController : public Component {
 public:
  Handle<SM_MainController> mc;
  float heightAboveDesk = 4.3f;
  Handle<Node> moveObj;
  // Where the jar is heading, not where it is; from Start on, its y is heightAboveDesk.
  Vec3 curPosition;
  Handle<Node> jarParent;
  MaterialPtr jarMaterial;
  std::vector<Color> jarColors;
  std::vector<Handle<Node>> itemPoints;
  float itemScale = 1;
  std::vector<SM_JarController_JarItems> jarItems;
  bool isSloped = false;
  Handle<Node> slopeRotationPoint, raycastStart;
  uint32_t layerRaycast = ~0u;
  float spawnDelay = 0.5f;
  // Seconds of full tilt left before the next drop. It begins at 0, so the very first drop needs
  // no wait.
  float spawnTimer = 0;
  Handle<Node> spawnPoint;
  float speedMoveItems = 10;
  float spawnEndOffset = 0.2f;
  // Items that missed the slime; they play no part in the score.
  std::vector<Handle<Node>> excessItems;

  void PreInit(int countKinds);
  void StateChanged(SM_AddItemsController_State state);
  void SetCurItemIndex(int index);
  void SpawnItem(Vec3 point, bool isFallOnSlime);
  void DestroyExcessItems();
  void Update() override;
};

class SM_AddItemsController : public Component {
 public:
  Handle<SM_MainController> mc;
  std::vector<Handle<Node>> itemProtoforms;
  SM_AddItemsController_State state = SM_AddItemsController_State::None;
  std::vector<SpritePtr> itemsSpritesForGameUI;
  Handle<Node> widgetUI;
  std::vector<Handle<SM_BtnSetItem>> itemButtons;
  Handle<Node> btnRestart, btnDone;
  SM_StageLesson lesson{"SM_AddItemsController_IsTutorialShowed"};
  Handle<SM_JarController> jarController;
  int curItemIndex = 0;

  int countItemKinds() const { return static_cast<int>(itemProtoforms.size()); }
  void PreInit();
  void Init() { SetState(SM_AddItemsController_State::Start); }
  void SetState(SM_AddItemsController_State newState);
  void SetCurItemIndex(int index);
  Handle<Node> GetItemProtoform(int index) const;
  SpritePtr GetSpriteForGameUI(int index) const;
  void BtnDone() { SetState(SM_AddItemsController_State::End); }
  void Restart();
};

}  // namespace SlimeMaker_Zr
