/*
 * Assembles the slime shop: reads and checks its data, provides the templates, puts the
 * controllers on one node and links them, then builds the world and the screen over it. The main
 * controller is the hub of these links: it holds a handle to each of the others, and they hold one
 * back to it. The lab scene builds the same shop and lays a balance and two shortcut buttons over
 * it. A small component in the hub settles an owed reward without the shop being built.
 */
#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/render/mesh.hpp"
#include "engine/tween/animator.hpp"
#include "hub/hub_scene.hpp"
#include "look/look.hpp"
#include "toys/popit_slimeshop/slime_shop/slime_shop_parts.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_forms.hpp"

namespace SlimeMaker_Zr {

using namespace shop_scene;

namespace {

// Reads the shop's table and checks the counts that the rest of the scene relies on, so a mistake
// in the data shows up here and not in the middle of a game.
ShopData LoadShopData() {
  const Data data = Data::Load("slime_shop/shop");
  ShopData shop{.formsOpen = data["forms"]["firstCountUnlocked"].IntIn(1, static_cast<int>(Forms().size())),
                .colorsOpen = data["colors"]["firstCountUnlocked"].Int(),
                .itemsOpen = data["items"]["firstCountUnlocked"].Int(),
                .palette = data["colors"]["palette"].Colors(),
                .jar = data["jar"].Colors(),
                .items = data["items"]["kinds"].Strings(),
                .stars = data["stars"].Floats(),
                .upgrades = data["upgrades"].Ints()};
  // The first order takes a colour for every part, and they must differ.
  data["colors"]["firstCountUnlocked"].Require(
      shop.colorsOpen >= kPartsPerForm && shop.colorsOpen <= static_cast<int>(shop.palette.size()),
      "expected at least one open colour for every part of a form");
  // The count may not exceed the list: with 10 kinds, 1 to 10 may be open at the start.
  data["items"]["firstCountUnlocked"].Require(
      shop.itemsOpen >= 1 && shop.itemsOpen <= static_cast<int>(shop.items.size()),
      "expected an open item within the list");
  // One threshold for each of the three stars that the result window builds.
  data["stars"].Require(shop.stars.size() == 3, "expected three thresholds");
  data["jar"].Require(!shop.jar.empty(), "expected a colour");
  return shop;
}

// Waits for the hub's wallets, which come up with the hub.
class SM_OwedRewardAtStart : public Component {
 public:
  void Start() override { SM_GameOver::SettleOwedReward(); }
};

}  // namespace

// Gets a node of its own under the hub's services, so the check runs there even if the shop is
// never opened.
void AddOwedRewardToHub(const hub::Hub& hub) { hub.services->AddChild("slime_shop/owed")->Add<SM_OwedRewardAtStart>(); }

// The order matters: the controllers must exist before they are linked, and the world must stand
// before the screen, which reads what was put into c and world.
void BuildSlimeShopScene(Handle<Node> root) {
  const ShopData data = LoadShopData();
  ProvideTemplates(data);
  Controllers c;
  const Handle<Node> game = root->AddChild("slime shop");
  c.mc = game->Add<SM_MainController>();
  c.filling = game->Add<SM_FillingFormController>();
  c.paint = game->Add<SM_PaintController>();
  c.items = game->Add<SM_AddItemsController>();
  c.customers = game->Add<SM_CustomersController>();
  c.orders = game->Add<SM_OrderController>();
  c.gameOver = game->Add<SM_GameOver>();
  c.locks = game->Add<SM_LockController>();
  c.room = game->Add<SM_RoomUpgrader>();
  const auto mc = c.mc;
  mc->fillingFormController = c.filling;
  mc->paintController = c.paint;
  mc->addItemsController = c.items;
  mc->customersController = c.customers;
  mc->orderController = c.orders;
  mc->gameOver = c.gameOver;
  mc->lockController = c.locks;
  mc->roomUpgrader = c.room;
  mc->orderChecker = game->Add<SM_OrderChecker>();
  mc->giveOrderController = game->Add<SM_GiveOrderController>();
  // Takes the address of each mc field and fills them all in one go. The checker and the giver are
  // reached through mc, so they must have been added above. A new controller with an mc field
  // needs an entry here, or its link stays empty.
  for (auto* link : {&c.filling->mc, &c.paint->mc, &c.items->mc, &c.customers->mc, &c.orders->mc, &c.gameOver->mc,
                     &c.locks->mc, &c.room->mc, &mc->orderChecker->mc, &mc->giveOrderController->mc})
    *link = mc;

  // The order is fixed: AddShopUi fills the pictures and colours of these lists by position, 0 for
  // forms, 1 for colours and 2 for items.
  c.locks->lockLists = {
      {.listName = "Forms", .firstCountUnlocked = data.formsOpen, .countItems = static_cast<int>(Forms().size())},
      {.listName = "Colors",
       .firstCountUnlocked = data.colorsOpen,
       .countItems = static_cast<int>(data.palette.size())},
      {.listName = "Items", .firstCountUnlocked = data.itemsOpen, .countItems = static_cast<int>(data.items.size())}};
  c.gameOver->qualityToShowStars = data.stars;
  c.room->costsUpgrade = data.upgrades;

  // The filling sound and the two musics loop; the others play once each time they are started.
  mc->soundsController = game->Add<SM_SoundsController>([&](SM_SoundsController& sounds) {
    sounds.no = AddSource(game, "Sounds/deny");
    sounds.minusMoney = AddSource(game, "Sounds/buy");
    sounds.plusMoney = AddSource(game, "Sounds/coins");
    sounds.gameover_win = AddSource(game, "Sounds/win");
    sounds.gameover_lose = AddSource(game, "Sounds/lose");
    sounds.postItem = AddSource(game, "Sounds/drop", false, 0.6f);
    sounds.finishSlime = AddSource(game, "Sounds/sparkle");
    sounds.progressBarFilling = AddSource(game, "Sounds/reel_spin", true, 0.5f);
    sounds.openGift = AddSource(game, "Sounds/unlock");
    sounds.musics = {AddSource(game, "Sounds/music_play", true, 0.6f),
                     AddSource(game, "Sounds/music_calm", true, 0.6f)};
  });

  // The world starts without a stage; AddShopUi later takes its camera for the aim, so AddWorld
  // has to come first.
  World world{.root = root->AddChild("world")};
  AddWorld(world, c, data);
  AddShopUi(root, c, data, world);
}

}  // namespace SlimeMaker_Zr

namespace SlimeMaker_Zr {

void BuildSlimeShopLabScene(Handle<Node> root) {
  BuildSlimeShopScene(root);
  // The controller is looked up in the finished tree, since the builder returns nothing; inactive
  // nodes are searched as well.
  const auto mc = root->GetInChildren<SM_MainController>(Inactive::Include);
  const auto lab = look::Screen(root, "lab", look::Layer::Game, 1);
  // Alone, the scene has no wallet bar over it: the balance shows here, and follows every change.
  const auto money = look::Wallet(lab, look::Icon("coin"), "label/money").At(-60, 560);
  mc->moneyLabels.push_back(money.label);
  const auto tools = look::Column(lab, 12).At(296, 120);
  look::Button(tools, "lab/money", look::Amber, look::Icon("coins")).OnClick(mc, &SM_MainController::Debug_GiveMoney);
  look::Button(tools, "lab/items", look::Violet, look::Icon("skip")).OnClick(mc, &SM_MainController::Debug_GoTo3);
}

}  // namespace SlimeMaker_Zr
