/*
 * Puts the player's slimes into a mini-game at three points: a helper node in the scene,
 * jar-shaped cells in the shop, and the ball that is played with. The helper and the ball both
 * take the game's name from the caller. Each component is filled inside the callback given to Add,
 * and the two builders that return something hand back a handle to it.
 */
#include "hub/slots/slots_scene.hpp"

#include "economy/locks/lock_plate.hpp"
#include "economy/show_while.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/maker/jar_scene.hpp"
#include "hub/slots/mssc_game_scene_helper.hpp"
#include "hub/slots/mssc_slot_ui.hpp"
#include "hub/slots/slime_in_game.hpp"

namespace hub {
namespace {

constexpr int kPointsOnSphere = 12;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kItemScalePerRadius = 6;
constexpr int kBeforeTheShop = -10;

}  // namespace

void AddSlimeSlots(Handle<Node> root, std::string gameName) {
  // The callback borrows gameName and moves it out, so it relies on Add running it before this
  // function returns.
  root->AddChild("slime slots")->Add<MSSC_GameSceneHelper>([&](MSSC_GameSceneHelper& helper) {
    helper.startOrder = kBeforeTheShop;
    helper.gameName = std::move(gameName);
  });
}

Handle<economy::SlimeSlotView> AddSlotView(const look::CellView& cell) {
  return cell->Add<MSSC_SlotUI>([&](MSSC_SlotUI& slot) {
    const Handle<MSSC_SlotUI> view = &slot;
    // The contents are laid out for a card 220 wide, so a card of 330 gives a scale of 1.5.
    const float scale = cell.card->size.x / 220;
    const look::GroupView content = look::Group(cell, "slot").Scale(scale);
    content->SetSiblingIndex(cell.selected->SiblingIndex() + 1);  // the bin lies on that frame
    look::Picture(content, look::Icon("maker/jar_back")).Size(154, 175).At(0, 4);
    // A pale slime in the empty jar says what the jar is for to someone who cannot read yet.
    const auto ghost = look::Picture(content, look::Icon("slime"), 112).Tint(kWhite.WithAlpha(0.45f)).At(0, -6);
    slot.iconPlusUI = look::Badge(content, look::Green, {}, look::Icon("plus")).Size(72, 70).At(0, -12).Pulse();
    // The trash button is a child of this group, so it shows only while the group does.
    slot.slimeUI = look::Group(content, "slime").Hidden();
    AddJar(slot.slimeUI, slot).Scale(0.7f).At(0, 4);
    // The handle is tested before it is used, and an empty one hides the ghost.
    economy::ShowWhile(ghost, [filled = slot.slimeUI] { return filled && !filled->IsActiveSelf(); });
    look::Button(slot.slimeUI, "slot/delete", look::Pink, look::Icon("trash"))
        .Round()
        .Size(68)
        .At(76, 78)
        .OnClick(view, &MSSC_SlotUI::DeleteUserSlimeInSlot);
    slot.lockItem = economy::AddLock(cell);
    slot.lockItem->node->SetActive(false);
    slot.lockItem->onUnlockLocal.Add(view, &MSSC_SlotUI::SendAnalytics);
    cell.OnClick(view, &MSSC_SlotUI::OnSlotClick);
  });
}

Handle<SlimeInGame> MakeSlimeBall(Handle<MeshRenderer> ball, std::string gameName, float radius) {
  return ball->node->Add<SlimeInGame>([&](SlimeInGame& slime) {
    slime.gameName = std::move(gameName);
    slime.ballRenderer = ball;
    // A spiral from pole to pole spreads the points evenly.
    for (int i = 0; i < kPointsOnSphere; ++i) {
      // With 12 points y runs from 11/12 down to -11/12. It stays off the poles, so ring is above
      // 0 and outward is not parallel to kUp in the rotation below.
      const float y = 1 - (2.f * static_cast<float>(i) + 1) / kPointsOnSphere;
      const float ring = std::sqrt(1 - y * y), angle = kGoldenAngle * static_cast<float>(i);
      const Vec3 outward{ring * std::cos(angle), y, ring * std::sin(angle)};
      // The points are children of the ball and turn with it, 1 percent outside its surface.
      const Handle<Node> point = ball->node->AddChild("point", outward * radius * 1.01f);
      point->SetLocalRotation(LookRotation(outward, kUp));
      point->SetLocalScale(radius * kItemScalePerRadius);
      slime.pointsOnSphere.push_back(point);
    }
  });
}

}  // namespace hub
