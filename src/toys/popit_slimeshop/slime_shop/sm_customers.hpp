#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"

namespace engine {
class Animator;
class AudioSource;
class UIMask;
class UISprite;
}  // namespace engine

namespace SlimeMaker_Zr {

// What one customer asks for.
class SM_Order : public Component {
 public:
  Handle<SM_MainController> mc;
  float postItemChance = 0.5f;
  bool isGenerated = false;
  int slimeIndex = 0;
  std::vector<int> colors;
  std::vector<int> items;
  Handle<SM_Slime> slime;

  void Init(Handle<SM_MainController> controller) { mc = controller; }
  void GenerateOrder();
  void GenerateOreder_Colors();
  void GenerateOrder_Items();
};

class SM_OrderController : public Component {
 public:
  Handle<SM_MainController> mc;
  Handle<SM_Order> currentOrder;
  Handle<Node> bigOrderPreviewUI, startOrderPreview;
  std::vector<SpritePtr> masks;  // one a form: the outline that the previews are clipped to
  std::vector<Handle<UIMask>> maskPanels;
  Event<Handle<SM_Order>> OnOrderChanged;

  void PreInit();
  void ChangeOrder(Handle<SM_Order> order);
  void OpenBigSlimePreview();
  void CloseBigSlimePreview();
};

// The order card.
class SM_OrderUI : public Component {
 public:
  Handle<SM_MainController> mc;
  std::vector<Handle<UISprite>> orderSpritesUI;
  std::vector<Handle<Node>> orderItemsUI;
  std::vector<Handle<Label>> orderItemCounts;
  float itemSpacing = 60;  // the wanted items stand in a row, centred
  Handle<SM_Order> currentOrder;

  void OnEnable() override;
  void OnDisable() override;
  void ChangeOrder(Handle<SM_Order> order);
  void InitOrderSprites(const std::vector<SpritePtr>& sprites, const std::vector<int>& colors);
  void InitOrderItemsSprites(const std::vector<int>& items);
};

enum class SM_Customer_State { Stay, MoveToNextPlace, MoveOut, Destory };

class SM_CustomerMover : public SM_SimpleMover {};

// What a customer says, in a voice of its own: hello at the counter, then how it likes the slime.
class SM_CustomerVoice : public Component {
 public:
  Handle<AudioSource> source;  // its pitch is the customer's
  AudioClipPtr hello, happy, sad;

  void Say(const AudioClipPtr& clip) const;
};

class SM_Customer : public Component {
 public:
  Handle<SM_MainController> mc;
  SM_Customer_State state = SM_Customer_State::Stay;
  Handle<SM_Order> order;
  Handle<SM_CustomerMover> mover;
  Handle<SM_CustomerVoice> voice;
  float speed = 10;
  Handle<Node> getOrderPoint;
  Handle<Animator> animator;
  std::vector<std::string> animTriggers_Idle, animTriggers_Win, animTriggers_Lose;
  std::string animTrigger_Move, animTrigger_Take;

  void Init(Handle<SM_MainController> controller);
  void GenerateOrder();
  void SetState(SM_Customer_State newState);
  void MoveToPlace(Handle<class SM_CustomerPlace> place);
  void OnTweenPositionEnd();
  void PlayAnimation_Move();
  void PlayAnimation_Take();
  void PlayRandomAnimation_Idle();
  void PlayRandomAnimation_Win();
  void PlayRandomAnimation_Lose();
  void AnimatorSetActive(bool isActive, float delay);
  Routine AnimatorSetActive_Cor(bool isActive, float delay);

 private:
  float MoveTime(Vec3 to) const;
};

class SM_CustomerPlace : public Component {
 public:
  Handle<SM_CustomerPlace> nextPlace;
  Handle<SM_Customer> customer;
};

class SM_CustomersController : public Component {
 public:
  static constexpr const char* kRandomIndexKey = "SM_CustomersController_randomCustomerIndex";

  Handle<SM_MainController> mc;
  std::vector<Handle<Node>> customersProtoforms;  // filled as they are first needed
  std::string customerProtoformsPath;
  std::vector<std::string> customerProtoformsNames;
  Handle<Node> customersParent;
  std::vector<Handle<SM_CustomerPlace>> places;  // 0 at the counter; newcomers appear at 2
  Handle<Node> moveOutTransform;
  // Where the customer at the counter waits while its slime is made: behind, out of the shot over the bench.
  Handle<Node> waitingSpot;
  float stepTime = 1;  // as long as the camera takes between the counter and the bench

  void PreInit();
  void Init() {}
  void InstantiateCustomer(int place);
  void TryMove();
  void OnCustomerMoveOut(Handle<SM_Customer> customer);
  void StepBackFromCounter();
  void ComeBackToCounter();
  void DestroyCustomer(Handle<SM_Customer> customer);
  Handle<Node> GetCUstomerProtoform(int index);
  int randomCustomerIndex();
  Handle<SM_Customer> firtsCustomer() const;
};

}  // namespace SlimeMaker_Zr
