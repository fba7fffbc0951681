/*
 * Drives the maker inside a loaded hub: kneading, choosing ingredients, storing the finished
 * slime, and showing it again in jars, game slots and gifts. Finished slimes go through the store,
 * so several tests check the stored keys as well as the objects on screen. Loading the hub again
 * replaces its objects, which is why instances are looked up anew after a load.
 */
#include <set>

#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "hub/gifts/slime_gift_controller.hpp"
#include "hub/lists/optim_make.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/maker/user_slime.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/make_tab.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub/slots/mssc.hpp"
#include "hub/slots/mssc_slot_ui.hpp"
#include "hub_test.hpp"
#include "shell/links/dynamic_link_generator.hpp"

namespace hub {
namespace {

class MakerTest : public HubTest {
 protected:
  MakerTest() {
    HubContent content;
    // Two games, because the slot panel test switches between them.
    content.slimeGames = {{"shops/helix", "Helix", "helix/title", "helix/card"},
                          {"shops/maze", "Maze", "maze/title", "maze/card"}};
    LoadHub(content);
    maker = SlimeMaker::Instance;
  }

  // Completes one step of the making: the bar must be started before it is set to full, and the
  // frame lets the maker react.
  void FillBar() {
    maker->StartProgress();
    maker->SetProgress(1);
    RunFrames();
  }

  Handle<SlimeMaker> maker;
};

TEST_F(MakerTest, AFreshTextureIsStiffButSettlesAfterRoughKneading) {
  constexpr int kLastTexturePreset = 12;
  select->OpenMaker();
  maker->yoxGame->slimeObj->SetActive(true);
  for (int preset = 0; preset <= kLastTexturePreset; ++preset) {
    maker->ChangePreset(preset);
    Input::Feed::FingerDown(0, {360, 730});
    // Three full turns at 25 degrees a frame, on a circle of radius 200.
    for (float turn = 0; turn < 1080; turn += 25) {
      Input::Feed::FingerMove(0, Vec2(360, 730) + Rotated({200, 0}, turn));
      RunFrames();
    }
    Input::Feed::FingerUp(0);
    RunSeconds(4);
    // After four seconds of rest, the movement within a single frame shows whether the mesh still
    // trembles.
    const auto before = maker->SMD->posNew;
    RunFrames();
    float fastest = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      const float step = Distance(before[i], maker->SMD->posNew[i]);
      if (!(step <= fastest)) fastest = step;
    }
    EXPECT_LT(fastest, 0.01f) << "preset " << preset;  // about a pixel
  }
}

TEST_F(MakerTest, EveryCellMakesASlimeThatCanBeShownAgain) {
  std::set<int> textures, colors;
  for (const auto& tabs : {maker->tabs_textures, maker->tabs_colors, maker->tabs_items}) {
    for (const Handle<MakeTab>& tab : tabs) {
      for (const OptimItemInfo_Make& cell : tab->optim_Make->infoSO->list) {
        SlimeRecord slime{.settings = cell.settingsNum};
        // The assignment yields the number, so the record and the set of seen textures are filled
        // in one go.
        if (cell.type == Mode4_TypeBtn::Texture) textures.insert(slime.look.texture = cell.NUM);
        if (cell.type == Mode4_TypeBtn::Color) colors.insert(slime.look.color = cell.NUM);
        // In a record, solid items are told from flat ones by an offset of 100: solid item 4 is
        // stored as 104.
        if (cell.type == Mode4_TypeBtn::Item_3d) slime.look.items = 100 + cell.NUM;
        if (cell.type == Mode4_TypeBtn::Item_2d && cell.NUM != -1) {
          // Sprite 0 is looked up before and after the change: choosing another item must not
          // alter what number 0 stands for.
          const SpritePtr strawberry = maker->soc->Get2dSprite(0, false);
          maker->ChangeItems(slime.look.items = cell.NUM, true, cell.typeLock == economy::TypeOfLock::VIP);
          EXPECT_TRUE(maker->soc->selectedSprite) << cell.NUM;
          EXPECT_EQ(maker->soc->Get2dSprite(0, false), strawberry) << "after item " << cell.NUM;
        }
        EXPECT_TRUE(IsKnownSlime(slime)) << cell.itemIndex;
      }
    }
  }
  // Sets drop duplicates, so these are counts of different textures and colours, however many
  // cells offer the same one.
  EXPECT_EQ(textures.size(), 37u);
  EXPECT_EQ(std::ssize(colors), maker->ColorCount());
}

TEST_F(MakerTest, ABallIsKeptInAListOfItsOwnButTakesRoom) {
  // Loading the list of balls first puts the maker in ball mode, and the slime made below is
  // stored with mode 1.
  maker->LoadUserSlimes(MakeMode::M1_HelixBall);
  select->OpenMaker();
  maker->ChangeTexture(3);
  maker->yoxGame->slimeObj->SetActive(true);
  FillBar();
  maker->ChangeColor(31);
  FillBar();
  maker->ChangeItems(4, true, false);
  FillBar();
  EXPECT_EQ(maker->soc->GetCountItems(), 20);
  EXPECT_EQ(Store::GetInt("UserSlime_0_MakeMode"), 1);
  EXPECT_EQ(maker->GetCountUserSlimes(), 1);

  select->OpenMainSelect();
  // The same stored slime gives one jar in the list of balls and none in the list of plain slimes.
  for (const auto& [mode, jars] : {std::pair{MakeMode::M1_HelixBall, 1u}, {MakeMode::M0_JustSlime, 0u}}) {
    maker->LoadUserSlimes(mode);
    EXPECT_EQ(maker->CurrentSettings().userSlimesParent->GetAllInChildren<UserSlime>(Inactive::Include).size(), jars);
  }
}

TEST_F(MakerTest, TheSlotPanelShowsAsManyViewsAsEachGameHasSlots) {
  MSSC& service = *MSSC::Instance;
  service.gamesSlots[0]->slots.resize(2);
  service.gamesSlots[1]->slots.resize(5);
  service.Init();
  // Going from 2 slots to 5 and back to 2 covers both adding views and getting rid of surplus
  // ones.
  for (const int game : {0, 1, 0}) {
    const Handle<MSSC_GameSlotsInfo> info = service.gamesSlots[game];
    for (const MSSC_Slot& slot : info->slots) slot.SetSlime(true, {}, 0, SlimeRecords::Append({.look = {0, 0, -1}}), 0);
    service.TryOpenGame(info->gameName, true);
    const auto views = service.mainSceneSlotsParent->GetAllInChildren<MSSC_SlotUI>();
    EXPECT_EQ(views.size(), info->slots.size());
    // A view left from the game before would still point to that game's slots.
    for (const auto& view : views) EXPECT_EQ(view->slotInfo.slotsInfo, info);
  }
}

TEST_F(MakerTest, AGiftThatIsStillWrappedOutlastsTheHub) {
  const Handle<Node> links = Node::Create("links");
  links->Add<shell::DynamicLinkGenerator>();
  // The links node has to outlive LoadHub, which replaces the scene.
  Scenes::KeepAcrossLoads(links);
  SlimeGiftController::Instance->TestGetUI();
  LoadHub();
  ASSERT_TRUE(SlimeGiftController::Instance->curGetUI);
  SlimeGiftController::Instance->GetGift();
  EXPECT_EQ(Store::GetInt("UserSlime_0_Texture"), 31);

  // Once the gift is taken, another load must neither wrap it again nor leave the time scale
  // changed.
  LoadHub();
  EXPECT_FALSE(SlimeGiftController::Instance->curGetUI);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace hub
