/*
 * Assembles a scene for trying one room: the stage and room sprites, the camera controls, the
 * upgrade button with its choice window, and a row of buttons that put on whole skins. The
 * components find each other through handles set here and through the Instance of the camera and
 * upgrade controllers. One loaded table supplies both the room and the skin panel.
 */
#include "toys/popit_slimeshop/rooms/rooms_lab_scene.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"
#include "toys/popit_slimeshop/rooms/camera_controller.hpp"
#include "toys/popit_slimeshop/rooms/room_ui.hpp"
#include "toys/popit_slimeshop/rooms/room_upgrades.hpp"

namespace SlimeShop {
namespace {

constexpr float kPixelsPerUnit = 180;  // the room's pictures are drawn in pixels of 1000 x 800
constexpr float kRoomHalfHeight = 5;

// Takes the centre and size in picture pixels, measured from the room's node with y upwards. The
// walls, 1000 x 480 at height 160, become about 5.56 x 2.67 units at 0.89. The sprite is empty
// until InitRooms or an upgrade sets it.
Handle<SpriteRenderer> Piece(Handle<Node> room, std::string name, Vec2 centre, Vec2 size, int order) {
  const auto sprite = AddSprite(room, std::move(name), {}, order, Vec3(centre / kPixelsPerUnit, 0));
  sprite->size = size / kPixelsPerUnit;
  return sprite;
}

Handle<RoomUI> AddRoom(Handle<Node> content, RoomData data) {
  const Handle<Node> node = content->AddChild("room");
  return node->Add<RoomUI>([&](RoomUI& room) {
    room.roomData = std::move(data);
    // The walls reach from -80 to 400 and the floor from -440 to -80, so they meet without a gap
    // or overlap; move or resize them together.
    room.wallsUI = Piece(node, "walls", {0, 160}, {1000, 480}, 0);
    room.floorUI = Piece(node, "floor", {0, -260}, {1000, 360}, 0);
    // The orders 0, 0, 1 and 3 equal the depths that ReadSkin gives these pieces, so an upgrade,
    // which copies the depth, does not change the layering.
    room.doorUI = Piece(node, "door", {-330, 70}, {180, 300}, 1);
    room.counterUI = Piece(node, "counter", {120, -200}, {460, 170}, 3);
    // The order here is the order in which decorations are unlocked, and the number of spots
    // limits how many can show.
    const Vec2 spots[] = {{-110, 230}, {330, 230}, {-430, -150}, {420, -120}, {110, -70}, {-200, -280}};
    for (const Vec2& spot : spots) room.itemsUI.push_back(Piece(node, "item", spot, {130, 130}, 4));
    // Its place, size and order are only a start; UpgradeRoomItem copies them from the piece being
    // replaced and switches the node on.
    room.fadeUIHelper = Piece(node, "fade", {}, {100, 100}, 5);
    room.fadeUIHelper->node->SetActive(false);
  });
}

// Where the camera looks and how far it shows, for whoever tries the controls.
class ViewReadout : public Component {
 public:
  Handle<Node> content;
  Handle<Camera> camera;
  Handle<Label> label;

  void Update() override {
    // Nothing is written until all three handles are set.
    if (!content || !camera || !label) return;
    const Vec3 at = content->LocalPosition();
    label->SetText(Text(fmt::format("x {:.1f}  y {:.1f}  zoom {:.1f}", at.x, at.y, camera->orthographicSize)));
  }
};

void AddChoice(Handle<Node> screen, Handle<Node> upgradeButton) {
  const auto window = look::Dialog(screen, "window/choose", Phrase("slime_shop/choose"), look::Amber).Size(640, 460);
  const auto row = look::Group(window, "choices").At(0, -30);
  screen->Add<ChooseUpgradeController>([&](ChooseUpgradeController& choose) {
    choose.chooseWindow = window;
    choose.upgradeButton = upgradeButton;
    // Centres at -200, 0 and 200; cells 180 wide leave gaps of 20. Three buttons mean that at most
    // three skins can be offered for a step.
    for (int i = 0; i < 3; ++i) {
      const auto cell = look::Cell(row, fmt::format("choose/{}", i)).Size(180, 200).At((i - 1) * 200.f, 0);
      const auto button = cell->Add<ChooseButton>();
      button->buttonScript = cell->GetOrAdd<Button>();
      button->buttonIcon = look::Shape(cell, "solid", Vec2(150)).sprite;
      // Matches the 150 pixel shape above, so setting a picture keeps the icon within the same
      // square.
      button->iconSize = 150;
      choose.chooseButtons.push_back(button);
    }
  });
}

}  // namespace

void BuildRoomsLabScene(Handle<Node> root) {
  const auto stage = look::FlatStage(root, kRoomHalfHeight, look::kCandySky);
  const RoomData data = LoadRoomData();
  const Handle<Node> content = root->AddChild("rooms");
  // The room takes its own copy, since the default skin and the others are needed again below.
  // Sorting the room's steps therefore leaves this table as it was.
  const auto room = AddRoom(content, data);

  stage.camera->node->Add<CameraController>([&](CameraController& camera) {
    camera.camera = stage.camera;
    camera.roomDragObject = content;
    camera.dragBounds = Rect::Around({}, {3, 2.5f});
    // The class defaults of 0.5 to 1, and the speed of 4, are multiplied by the room's half height
    // of 5: sizes run from 2.5 to 5, and a pinch changes them by 20 units a second.
    camera.cameraSizeBounds = {kRoomHalfHeight * 0.5f, kRoomHalfHeight};
    camera.zoomSpeed = 4 * kRoomHalfHeight;
  });
  // A child of the room's node, so the sparkles follow when the room is panned.
  const auto sparkle = look::Sparkles(room->node).Scale(look::kWorldScale);

  const auto screen = look::Screen(root, "rooms", look::Layer::Game);
  look::HomeButton(screen).OnClick(&shell::HubLink::ReturnToHub);
  // The "0" is replaced by the step's price once a room is set.
  const auto upgrade =
      look::Button(screen, "rooms/upgrade", look::Green, look::Icon("coin"), "0").Size(260, 110).At(0, -540);
  look::Label(upgrade, Phrase("slime_shop/upgrade"), look::Style::Light).Font(28).At(0, 76);
  AddChoice(screen, upgrade);
  const auto view = look::Label(screen, Text(""), look::Style::Caption).Named("rooms/view").At(0, 380);
  view->Add<ViewReadout>([&](ViewReadout& readout) {
    readout.content = content;
    readout.camera = stage.camera;
    readout.label = view.label;
  });

  const auto controller = root->AddChild("upgrades")->Add<RoomUpgradeController>([&](RoomUpgradeController& upgrades) {
    // The choice window was given this same button, so both controllers switch it on and off; the
    // upgrade controller has the last word after a choice.
    upgrades.upgradeButton = upgrade;
    upgrades.upgradePriceLabel = upgrade.label;
    upgrades.upgradePriceLabel->node->name = "label/price";
    upgrades.upgradeCurrencySprite = upgrade.icon;
    upgrades.upgradeParticle = sparkle.particles;
    // Each currency type has an entry, so every step finds its icon.
    upgrades.currencySettings = {{RoomUpgradeCurrencyType::Coins, look::Icon("coin").sprite},
                                 {RoomUpgradeCurrencyType::Crystals, look::Icon("crystal").sprite},
                                 {RoomUpgradeCurrencyType::Custom, look::Icon("star").sprite}};
  });
  upgrade.OnClick(controller, &RoomUpgradeController::UpgradeRoom);

  // InitRooms looks up the camera and upgrade controllers by Instance and skips a missing one, so
  // both are put in the scene before this.
  const Handle<Node> rooms = root->AddChild("controller");
  rooms->Add<RoomsController>([&](RoomsController& controllerOf) {
    controllerOf.defaultSkin = data.defaultSkin;
    controllerOf.roomUIs = {room};
    controllerOf.saveController = rooms->Add<SaveController>();
  });

  // The designers' skins, all at once.
  const auto debug = look::Row(screen, 10).At(0, 470);
  // The panel changes pictures only: the current upgrade step and its price stay as they are.
  const auto skins = debug->Add<DebugSetRoomSkin>([&](DebugSetRoomSkin& panel) {
    panel.roomUI = room;
    panel.defaultSkin = data.defaultSkin;
    panel.skins = data.skins;
  });
  look::Button(debug, "skin/default", look::White, "0").Size(96).OnClick(skins, &DebugSetRoomSkin::SetSkinDefault);
  // Buttons 1 to 3 use skins[0] to skins[2], so the table needs three skins besides the default.
  look::Button(debug, "skin/1", look::Blue, "1").Size(96).OnClick(skins, &DebugSetRoomSkin::SetSkin1);
  look::Button(debug, "skin/2", look::Green, "2").Size(96).OnClick(skins, &DebugSetRoomSkin::SetSkin2);
  look::Button(debug, "skin/3", look::Violet, "3").Size(96).OnClick(skins, &DebugSetRoomSkin::SetSkin3);
}

}  // namespace SlimeShop
