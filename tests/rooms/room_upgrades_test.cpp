/*
 * Loads the rooms lab scene, empties the current room's list of upgrades, and checks that the
 * controller hides its button and opens no choice window.
 */
#include <gtest/gtest.h>

#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/rooms/room_ui.hpp"
#include "toys/popit_slimeshop/rooms/room_upgrades.hpp"
#include "toys/popit_slimeshop/rooms/rooms_lab_scene.hpp"

namespace SlimeShop {
namespace {

class RoomUpgradesTest : public EngineTest {};

// A room with no upgrade steps shows no upgrade button, and an upgrade asked for anyway offers nothing.
TEST_F(RoomUpgradesTest, ARoomWithoutStepsHasNoButtonAndOffersNothing) {
  LoadScene("RoomsLab", BuildRoomsLabScene);
  const auto upgrades = RoomUpgradeController::Instance;
  const auto choose = ChooseUpgradeController::Instance;
  ASSERT_TRUE(upgrades && choose && upgrades->currentRoomUI);
  ASSERT_FALSE(upgrades->upgradeList.empty());
  // The button has to be visible first, or finding it hidden later would prove nothing.
  EXPECT_TRUE(upgrades->upgradeButton->IsActiveSelf());

  const auto room = upgrades->currentRoomUI;
  room->roomData.upgrades.upgradeList.clear();
  // The controller has an upgradeList of its own, so the room is set again to bring the emptied
  // data into it.
  upgrades->SetCuttentRoomUI(room);
  EXPECT_TRUE(upgrades->upgradeList.empty());
  EXPECT_FALSE(upgrades->upgradeButton->IsActiveSelf());
  upgrades->UpgradeRoom();
  RunFrames(2);
  EXPECT_FALSE(choose->chooseWindow->IsActiveSelf());
  EXPECT_EQ(upgrades->currentUpgradeIndex, 0);
}

}  // namespace
}  // namespace SlimeShop
