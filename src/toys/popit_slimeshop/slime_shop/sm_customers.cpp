/*
 * Runs the customers of the shop: the queue they walk through, the order they bring and the card
 * that shows it. The controller puts a customer into a place, and TryMove advances whoever stands
 * still in front of a gap. An arrival calls TryMove again, so the queue moves on by itself until
 * the front customer stands at the counter and generates an order. That order goes through
 * SM_OrderController::ChangeOrder, whose event refreshes the cards. Leaving frees the front place,
 * which starts the queue moving again, and the customer is destroyed at the exit.
 */
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"

#include "engine/audio/audio_source.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_mask.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_items.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_order_rules.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_paint.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progress_rules.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {

// ---- The order

void SM_Order::GenerateOrder() {
  // TryMove tests this flag, so a customer makes one order however often the queue is checked.
  isGenerated = true;
  slimeIndex = mc->lockController->lockLists.at(0).GetRandomUnlockedIndex(Random::Source());
  // While the tutorial key is unset or 0, the form is 0 whatever the random pick was.
  if (Store::GetInt(SM_FillingFormController::kTutorialKey, 0) == 0) slimeIndex = 0;
  // The slime has to be known before the colours, which are generated for its number of parts.
  slime = mc->fillingFormController->GetSlime(slimeIndex);
  if (mc->paintController) mc->paintController->PrepareOutline(slimeIndex);
  GenerateOreder_Colors();
  GenerateOrder_Items();
}

void SM_Order::GenerateOreder_Colors() {
  // The namespace is spelled out to reach the free function; the bare name would find this member
  // instead. GenerateOrder_Items does the same.
  colors = SlimeMaker_Zr::GenerateOreder_Colors(mc->lockController->lockLists.at(1).GetAllUnlockedItems(),
                                                slime->countParts(), Random::Source());
}

void SM_Order::GenerateOrder_Items() {
  items =
      SlimeMaker_Zr::GenerateOrder_Items(mc->lockController->lockLists.at(2).GetAllUnlockedItems(),
                                         mc->addItemsController->countItemKinds(), postItemChance, Random::Source());
}

// ---- The card and the previews

void SM_OrderController::PreInit() {
  startOrderPreview->SetActive(false);
  if (bigOrderPreviewUI) bigOrderPreviewUI->SetActive(false);
}

// An empty order hides the start preview and is still passed to the listeners. The start button is
// only switched on here, never off.
void SM_OrderController::ChangeOrder(Handle<SM_Order> order) {
  currentOrder = order;
  OnOrderChanged.Raise(order);
  if (order) mc->btnStart->SetActive(true);
  // A form without a mask leaves the panels with their previous sprite.
  if (order && order->slimeIndex >= 0 && order->slimeIndex < static_cast<int>(masks.size())) {
    for (const auto& panel : maskPanels)
      if (panel) panel->sprite = masks[order->slimeIndex];
  }
  startOrderPreview->SetActive(static_cast<bool>(order));
}

void SM_OrderController::OpenBigSlimePreview() { bigOrderPreviewUI->SetActive(true); }
void SM_OrderController::CloseBigSlimePreview() { bigOrderPreviewUI->SetActive(false); }

void SM_OrderUI::OnEnable() {
  mc->orderController->OnOrderChanged.Add(this, &SM_OrderUI::ChangeOrder);
  // The card hears no changes while disabled, so it catches up with the current order as soon as
  // it has subscribed.
  ChangeOrder(mc->orderController->currentOrder);
}

void SM_OrderUI::OnDisable() {
  // At teardown the controllers may already be gone, hence both checks.
  if (mc && mc->orderController) mc->orderController->OnOrderChanged.Remove(this, &SM_OrderUI::ChangeOrder);
}

void SM_OrderUI::ChangeOrder(Handle<SM_Order> order) {
  currentOrder = order;
  // Without an order or a slime the pictures stay as they were; only currentOrder changes.
  if (!order || !order->slime) return;
  InitOrderSprites(order->slime->partSprites, order->colors);
  InitOrderItemsSprites(order->items);
}

void SM_OrderUI::InitOrderSprites(const std::vector<SpritePtr>& sprites, const std::vector<int>& colors) {
  const std::vector<Color>& palette = mc->paintController->allColors;
  for (size_t i = 0; i < orderSpritesUI.size(); ++i) {
    // A slot beyond either list keeps its old sprite and colour and is not hidden.
    if (i >= sprites.size() || i >= colors.size()) continue;
    orderSpritesUI[i]->sprite = sprites[i];
    // The order stores palette indices, not colours; at() throws if an index lies outside the
    // palette.
    orderSpritesUI[i]->color = palette.at(colors[i]);
  }
}

void SM_OrderUI::InitOrderItemsSprites(const std::vector<int>& items) {
  const auto wanted = [&](size_t i) { return i < items.size() && items[i] != kNotWanted; };
  int shown = 0;
  for (size_t i = 0; i < orderItemsUI.size(); ++i) shown += wanted(i);
  // Centres the row on x 0. Three items with a spacing of 10 start at -10 and land on -10, 0 and
  // 10; a single item lands on 0. Since x advances only after a shown item, unwanted ones leave no
  // gap.
  float x = -(shown - 1) * itemSpacing / 2;
  for (size_t i = 0; i < orderItemsUI.size(); ++i) {
    orderItemsUI[i]->SetActive(wanted(i));
    if (!wanted(i)) continue;
    orderItemsUI[i]->SetLocalPosition({x, 0, 0});
    x += itemSpacing;
    if (i < orderItemCounts.size() && orderItemCounts[i])
      orderItemCounts[i]->SetText(fmt::format("{}-{}", items[i], kMostItems));
  }
}

// ---- A customer

void SM_Customer::Init(Handle<SM_MainController> controller) {
  mc = controller;
  order->Init(controller);
}

void SM_CustomerVoice::Say(const AudioClipPtr& clip) const {
  if (source && clip) source->PlayOneShot(clip);
}

void SM_Customer::GenerateOrder() {
  order->GenerateOrder();
  // Announced after generating, so that listeners read a finished order.
  mc->orderController->ChangeOrder(order);
  if (voice) voice->Say(voice->hello);
}

// Walking time follows from distance: 10 units at speed 5 take 2 seconds. The speed must not be 0.
float SM_Customer::MoveTime(Vec3 to) const { return Distance(node->Position(), to) / speed; }

// Handles the walk alone; the caller has to update which place holds the customer, as TryMove
// does.
void SM_Customer::MoveToPlace(Handle<SM_CustomerPlace> place) {
  state = SM_Customer_State::MoveToNextPlace;
  PlayAnimation_Move();
  mover->MoveAndRotate(place->node, MoveTime(place->node->Position()), 0);
}

void SM_Customer::SetState(SM_Customer_State newState) {
  state = newState;
  switch (state) {
    case SM_Customer_State::Destory: mc->customersController->DestroyCustomer(this); break;
    case SM_Customer_State::MoveOut: {
      const Handle<Node> exit = mc->customersController->moveOutTransform;
      mover->MoveAndRotate(exit, MoveTime(exit->Position()), 0);
      // Frees the counter at once, so the queue closes up while this customer is still walking to
      // the exit.
      mc->customersController->OnCustomerMoveOut(this);
      PlayAnimation_Move();
      break;
    }
    case SM_Customer_State::MoveToNextPlace: PlayAnimation_Move(); break;
    case SM_Customer_State::Stay: break;
  }
}

void SM_Customer::OnTweenPositionEnd() {
  if (state == SM_Customer_State::MoveToNextPlace) {
    // Stay must be set before TryMove, which moves only standing customers and takes an order only
    // from one. TryMove may send this customer straight on, so the state is read again before an
    // idle animation starts. A step back from the counter ends in Stay and passes through here
    // without effect.
    state = SM_Customer_State::Stay;
    mc->customersController->TryMove();
    if (state == SM_Customer_State::Stay) PlayRandomAnimation_Idle();
  }
  if (state == SM_Customer_State::MoveOut) SetState(SM_Customer_State::Destory);
}

void SM_Customer::PlayAnimation_Move() {
  if (animator) animator->CrossFade(animTrigger_Move, 0.15f);
}

void SM_Customer::PlayAnimation_Take() {
  if (animator) animator->CrossFade(animTrigger_Take, 0.15f);
}

void SM_Customer::PlayRandomAnimation_Idle() {
  if (animator && !animTriggers_Idle.empty()) animator->CrossFade(Random::Source().Pick(animTriggers_Idle), 0.2f);
}

void SM_Customer::PlayRandomAnimation_Win() {
  if (animator && !animTriggers_Win.empty()) animator->CrossFade(Random::Source().Pick(animTriggers_Win), 0.15f);
  if (voice) voice->Say(voice->happy);
}

void SM_Customer::PlayRandomAnimation_Lose() {
  if (animator && !animTriggers_Lose.empty()) animator->CrossFade(Random::Source().Pick(animTriggers_Lose), 0.15f);
  if (voice) voice->Say(voice->sad);
}

void SM_Customer::AnimatorSetActive(bool isActive, float delay) {
  if (delay == 0) {
    if (animator) animator->SetEnabled(isActive);
  } else {
    StartRoutine(AnimatorSetActive_Cor(isActive, delay));
  }
}

Routine SM_Customer::AnimatorSetActive_Cor(bool isActive, float delay) {
  co_await Seconds(delay);
  // Checked after the wait, since the animator may have gone in the meantime.
  if (animator) animator->SetEnabled(isActive);
}

// ---- The queue

void SM_CustomersController::PreInit() {
  // Each place points to the one nearer the counter; place 0 keeps no next place.
  for (size_t i = 0; i + 1 < places.size(); ++i) places[i + 1]->nextPlace = places[i];
  customersProtoforms.resize(customerProtoformsNames.size());
  // The first customer appears at the third place and walks up, so the order comes only after two
  // moves.
  InstantiateCustomer(2);
  TryMove();
}

int SM_CustomersController::randomCustomerIndex() {
  const int count = static_cast<int>(customerProtoformsNames.size());
  // The stored number decides whose turn it is, with a random start when none is stored. The max
  // keeps the range from being empty when there are no names.
  const int stored = Store::GetInt(kRandomIndexKey, Random::Range(0, std::max(count, 1)));
  const SM_CustomerTurn turn = NextCustomer(stored, count);
  Store::SetInt(kRandomIndexKey, turn.next);
  return turn.now;
}

Handle<Node> SM_CustomersController::GetCUstomerProtoform(int index) {
  // A reference into the cache, so the assignment below fills the slot. If loading gives nothing,
  // the slot stays empty and the next call tries again.
  Handle<Node>& protoform = customersProtoforms.at(index);
  if (!protoform) protoform = Templates::TryLoad(customerProtoformsPath + customerProtoformsNames.at(index));
  return protoform;
}

void SM_CustomersController::InstantiateCustomer(int place) {
  const Handle<SM_CustomerPlace> at = places.at(place);
  if (at->customer) {
    Log::Error("Wrong Place");
    return;
  }
  const Handle<Node> protoform = GetCUstomerProtoform(randomCustomerIndex());
  const Handle<Node> copy = Instantiate(protoform, at->node->Position(), at->node->Rotation(), customersParent);
  const auto customer = copy->Get<SM_Customer>();
  // The customer and its order need the controller before TryMove can ask for an order.
  customer->Init(mc);
  at->customer = customer;
}

void SM_CustomersController::TryMove() {
  // Going from the front backwards lets the whole queue shift in one pass: when 1 moves to 0,
  // place 1 is free by the time 2 is checked. Each customer still moves one place at most, because
  // the place it enters has already been passed.
  for (size_t index = 1; index < places.size(); ++index) {
    const auto& place = places[index];
    if (!place->nextPlace->customer && place->customer && place->customer->state == SM_Customer_State::Stay) {
      const Handle<SM_Customer> walker = place->customer;
      walker->MoveToPlace(place->nextPlace);
      places[index - 1]->customer = walker;
      place->customer = {};
    }
  }
  const auto first = firtsCustomer();
  // Waiting for Stay holds the order back until the customer has reached the counter.
  if (first && !first->order->isGenerated && first->state == SM_Customer_State::Stay) first->GenerateOrder();
}

void SM_CustomersController::OnCustomerMoveOut(Handle<SM_Customer> customer) {
  const auto first = firtsCustomer();
  if (!first || first != customer) {
    Log::Error("firtsCustomer is wrong");
    return;
  }
  // Cleared before TryMove, which would otherwise find the counter taken and move nobody into it.
  places[0]->customer = {};
  TryMove();
}

void SM_CustomersController::StepBackFromCounter() {
  const auto first = firtsCustomer();
  if (!first || !waitingSpot || first->state != SM_Customer_State::Stay) return;
  first->PlayAnimation_Move();
  // The state stays Stay and place 0 stays taken, so nobody moves up while the customer waits
  // further back.
  first->mover->Move(waitingSpot->Position(), stepTime, 0);
}

void SM_CustomersController::ComeBackToCounter() {
  const auto first = firtsCustomer();
  if (!first || first->state != SM_Customer_State::Stay) return;
  first->mover->Move(places.at(0)->node->Position(), stepTime, 0);
}

void SM_CustomersController::DestroyCustomer(Handle<SM_Customer> customer) { customer->node->Destroy(); }

// Gives an empty handle when there are no places or nobody is at the counter, so callers test the
// result first.
Handle<SM_Customer> SM_CustomersController::firtsCustomer() const {
  return places.empty() ? Handle<SM_Customer>() : places[0]->customer;
}

}  // namespace SlimeMaker_Zr
