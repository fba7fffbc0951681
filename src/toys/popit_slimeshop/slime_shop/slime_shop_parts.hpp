// The slime shop's scene, built in parts: its templates, the room with the stages in it, and the screen over them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collision_layers.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tweens.hpp"
#include "look/stage.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_game_over.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_items.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_paint.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"

namespace SlimeMaker_Zr::shop_scene {

constexpr int kBenchLayer = 8;
constexpr int kSlimeLayer = 9;
constexpr uint32_t kAimMask = MaskOfLayer(kBenchLayer) | MaskOfLayer(kSlimeLayer);
constexpr float kFloorY = -3.5f;
constexpr int kPictureSide = 192;
constexpr int kOutlineSide = 512;
constexpr const char* kCustomersPath = "SlimeShop/Customers/";
constexpr const char* kSlimesPath = "SlimeShop/Slimes/";
constexpr const char* kShopTable = "shops/slime_shop";

struct ShopData {
  int formsOpen, colorsOpen, itemsOpen;
  std::vector<Color> palette, jar;
  std::vector<std::string> items;
  std::vector<float> stars;
  std::vector<int> upgrades;
};

struct Controllers {
  Handle<SM_MainController> mc;
  Handle<SM_FillingFormController> filling;
  Handle<SM_PaintController> paint;
  Handle<SM_AddItemsController> items;
  Handle<SM_CustomersController> customers;
  Handle<SM_OrderController> orders;
  Handle<SM_GameOver> gameOver;
  Handle<SM_LockController> locks;
  Handle<SM_RoomUpgrader> room;
};

struct World {
  look::StageView stage;
  Handle<Node> root, slimeParent, splash;
};

Handle<AudioSource> AddSource(Handle<Node> parent, std::string_view clip, bool loop = false, float volume = 1);

template <class Mover>
Handle<Mover> AddMover(Handle<Node> node, float duration = 1) {
  const auto mover = node->Add<Mover>();
  mover->tweenPos = AddTween<TweenPosition>(node, {}, {}, duration, Ease::InOutSine);
  mover->tweenPos->ignoreTimeScale = false;
  mover->tweenRot = AddTween<TweenRotation>(node, {}, {}, duration, Ease::InOutSine);
  mover->tweenRot->ignoreTimeScale = false;
  mover->tweenPos->onFinished.Add(mover, &Mover::TweenEnd);
  return mover;
}

// A picture of a form or of its parts, drawn when first shown and kept for later visits.
SpritePtr PictureOf(std::string key, std::function<Image()> make);
void BuildItem(Handle<Node> node, const std::string& name);
// The slimes' and the customers' templates.
void ProvideTemplates(const ShopData& data);
// The room, the queue, the bench's stages and the camera's poses.
void AddWorld(World& world, Controllers& c, const ShopData& data);
// Everything on the screen over the world.
void AddShopUi(Handle<Node> root, Controllers& c, const ShopData& data, World& world);

}  // namespace SlimeMaker_Zr::shop_scene
