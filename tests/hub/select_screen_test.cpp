/*
 * Loads the hub and checks what its selection screen opens, shows, starts and stores. Tests that
 * depend on saved state write the Store before LoadHub, because pages and rewards are decided from
 * it; the rest change `select` afterwards and open a tab again to see the effect. Slime lists are
 * fed made-up records through one inner tab, and the packaged records are then loaded one by one
 * as games. Cells arrive over several frames, so frames are run before a check that needs them.
 * The last tests cover the review request, the present and the maker's tutorial.
 */
#include <gmock/gmock.h>

#include <set>

#include "economy/locks/custom_currency_li.hpp"
#include "economy/locks/lock_indices.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "hub/hub_scene.hpp"
#include "hub/lists/optim_helper.hpp"
#include "hub/lists/optim_select.hpp"
#include "hub/play/lava.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/present/christmas_present.hpp"
#include "hub/select/select_lizun.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/tutorials/one_time_tutorial.hpp"
#include "hub/tutorials/tutorials_scene.hpp"
#include "hub_test.hpp"

namespace hub {
namespace {

using testing::ElementsAre;

class SelectScreenTest : public HubTest {
 protected:
  Optim_Select& List(int group, int tab) const {
    return *select->innerTabsSettings.at(group).innerTab.at(tab).optimSelectInfo.As<Optim_Select>();
  }
  // Gives a list that has never been opened these records, and opens it.
  Optim_Select& OpenListOf(std::vector<OptimItemInfo_Select> records) const {
    Optim_Select& list = List(1, 3);
    // With the packaged asset let go, the records in info are the ones shown, and a test can
    // change them and open the tab again.
    list.infoSO = nullptr;
    list.info = std::move(records);
    select->OpenTab(1, 3);
    return list;
  }
  static OptimItemInfo_Select Slime() {
    OptimItemInfo_Select record;
    record.IsEnableItem = true;
    return record;
  }
  // Counts active children only, since a hidden cell stays in the grid: further down, 13 children
  // show as 12.
  static int Shown(const Handle<Grid>& grid) { return std::ssize(ActiveChildren(*grid->node)); }
};

TEST_F(SelectScreenTest, ReopensTheStoredListOrElseTheSlimes) {
  const std::pair<int, Handle<Node> YoxSelect::*> cases[] = {
      {3, &YoxSelect::selectContainer_3}, {9, &YoxSelect::gamesSelectContainer_9},
      {10, &YoxSelect::select_10},        {11, &YoxSelect::select_11},
      {12, &YoxSelect::select_12},        {5, &YoxSelect::select_1}};
  for (const auto& [stored, page] : cases) {
    Store::SetInt("LastSelect", stored);
    LoadHub();
    // All six pages are looked at, so a second page left open beside the right one fails too.
    for (const auto& other : cases)
      EXPECT_EQ((*select.*other.second)->IsActiveInScene(), other.second == page) << stored;
  }
  Store::SetInt("LastSelect", -1);
  LoadHub();
  EXPECT_FALSE(select->select_1->IsActiveInScene());
}

TEST_F(SelectScreenTest, AnInnerTabThatCannotShowOpensTheFirst) {
  LoadHub();
  InnerTabs& tabs = select->innerTabsSettings[1];
  // A stored 4 now points at a tab with nothing to show, while -1 names no tab at all. Both must
  // end at tab 0.
  tabs.innerTab[4].optimSelectInfo = nullptr;
  for (const auto& [stored, opened] : {std::pair{2, 2}, {4, 0}, {-1, 0}, {14, 0}}) {
    Store::SetInt("InnerTab_Slimes_lastIndex", stored);
    tabs.Init();
    EXPECT_TRUE(tabs.innerTab[opened].isTabActive) << stored;
    // The tab that really opened is written back, so a bad number does not survive in the Store.
    EXPECT_EQ(Store::GetInt("InnerTab_Slimes_lastIndex"), opened);
  }
}

// Opening 13 records makes 2 cells at once and 6 in the next frame, which gives 8. Leaving the tab
// stops the filling there. Coming back must end at 13 children and not 21, because the first 8 are
// used again.
TEST_F(SelectScreenTest, CellsComeInBatchesStopWithTheirTabAndAreReused) {
  LoadHub();
  Optim_Select& list = OpenListOf(std::vector(13, Slime()));
  EXPECT_EQ(list.sceneObjects.size(), 2u);
  RunFrames(1);
  EXPECT_EQ(list.sceneObjects.size(), 8u);

  select->OpenTab(1, 0);
  // At 6 cells a frame, three frames would be ample for the missing 5, so a count still at 8 shows
  // that the filling stopped.
  RunFrames(3);
  EXPECT_EQ(list.sceneObjects.size(), 8u);

  // A disabled record keeps its cell with the node switched off, so cell and record indices still
  // match.
  list.info[2].IsEnableItem = false;
  select->OpenTab(1, 3);
  EXPECT_EQ(list.gridItems->node->ChildCount(), 13);
  EXPECT_EQ(Shown(list.gridItems), 12);
  EXPECT_FALSE(list.sceneObjects[2]->node->IsActiveSelf());
  EXPECT_EQ(Shown(list.gridBoards), 4);

  list.info.resize(2);
  select->OpenTab(1, 3);
  EXPECT_EQ(Shown(list.gridItems), 2);
  EXPECT_EQ(Shown(list.gridBoards), 1);
}

TEST_F(SelectScreenTest, ACellIsNewUntilPlayedAndAVipOneIsReportedOnce) {
  LoadHub();
  OptimItemInfo_Select record = Slime();
  record.NUM = 10;
  record.settingsNum = 5;
  record.isNew = true;
  record.typeLock = economy::TypeOfLock::VIP;
  record.itemIndex = 307;
  const auto cell = OpenListOf({record}).sceneObjects.at(0);
  RunFrames(2);
  EXPECT_TRUE(cell->iconNew->IsActiveSelf());

  cell->node->Get<SelectLizun>()->OnClick();
  // The key runs the record's numbers together, so NUM 10 and settingsNum 5 appear as 105. The VIP
  // report names itemIndex 307 as 7.
  EXPECT_EQ(Store::GetInt("SceneObject_1105-1"), 1);
  EXPECT_EQ(Store::GetInt("Play_VIP_Slime_7"), 1);
  select->OpenTab(1, 3);
  EXPECT_FALSE(cell->iconNew->IsActiveSelf());
}

TEST_F(SelectScreenTest, TheAdsSwitchOpensVideoLocksOnly) {
  LoadHub();
  // The two records differ only in typeLock, so the switch has to go by the kind of lock and not
  // open the whole list.
  select->unlockAdsItems = true;
  OptimItemInfo_Select video = Slime();
  video.typeLock = economy::TypeOfLock::Simple;
  Optim_Select& list = OpenListOf({video, Slime()});
  RunFrames(2);
  EXPECT_TRUE(list.sceneObjects[0]->lockItem->IsOpen());
  EXPECT_FALSE(list.sceneObjects[1]->lockItem->IsOpen());
}

TEST_F(SelectScreenTest, CollectionsCountOnlyWhatCanBeUnlocked) {
  Optim_Select list;
  auto asset = std::make_shared<OptimItemInfo_Select_List>();
  asset->list.assign(5, Slime());
  // Items 1 to 4 are stored as unlocked and item 0 is not. Items 2, 3 and 4 then each lose a
  // different flag, and any one of the three is enough to leave the count, so the total is 2 and
  // not 5.
  for (int i = 0; i < 5; ++i) {
    asset->list[i].itemIndex = i;
    if (i > 0) economy::StoreUnlocked(i);
  }
  asset->list[2].IsEnableItem = asset->list[3].IsEnableLockItem = asset->list[4].lockOnStart = false;
  list.infoSO = asset;
  const economy::UnlockCount count = OptimHelper::CheckSlimesLockItems(list);
  EXPECT_EQ(count.total, 2);
  EXPECT_EQ(count.available, 1);
}

TEST_F(SelectScreenTest, EachModeDressesTheSlimeItsOwnWay) {
  struct Case {
    int mode, item;
    const char* material;
    size_t glows;
    bool isRecolourable;
    const char* labels;
  };
  // The item number decides more than the picture. In mode 1, item 7 is glitter and can be
  // recoloured, while 512 takes lava material 12, glows and cannot be recoloured, yet its label
  // keeps 512. In mode 10 it is the material that keeps the number: 35 stays 35 there and is
  // labelled gems 5.
  const Case cases[] = {
      {1, 7, "Slimes/glitter/7", 0, true, "VemoSlime glitter 7"},
      {1, 512, "Slimes/lava/12", 1, false, "VemoSlime lava 512"},
      {6, 2, "Slimes/candy/2", 0, false, "Slime2 Slime2 2"},
      {8, 3, "Slimes/halloween/3", 1, false, "SlimeHalloween SlimeHalloween 3"},
      {10, 35, "Slimes/crystal/35", 0, false, "Slime10_crystals gems 5"},
      {10, 51, "Slimes/crystal/51", 0, false, "Slime10_crystals treasures 51"},
      {12, 4, "Slimes/ice/4", 0, false, "IceSlime IceSlime 4"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.labels);
    // LoadGame hides the selection container, so each case needs a new hub for the last check to
    // mean anything.
    LoadHub();
    select->LoadGame(expected.mode, expected.item, 2, false, -1);
    const YoxGame& game = *select->yoxGame;
    EXPECT_EQ(game.slimeRenderer->SharedMaterial(), LoadMaterial(expected.material));
    EXPECT_EQ(SlimeSettings::Instance()->currentSettings.name, "Butter");
    EXPECT_EQ(game.slimeObj->GetAll<Lava>().size(), expected.glows);
    EXPECT_EQ(game.btnChangeColor->IsActiveSelf(), expected.isRecolourable);
    EXPECT_EQ(Camera::Main()->backgroundColor, expected.mode == 8 ? kBlack : kWhite);
    EXPECT_EQ(select->fa_gameMode + " " + select->fa_Category + " " + select->fa_selectedItemIndex, expected.labels);
    EXPECT_EQ(Store::GetInt("mode"), expected.mode);
    EXPECT_FALSE(select->selectContainer->IsActiveSelf());
  }
}

// One code carries both the kind of item and its number. In a list cell, 0 to 109 are flat items,
// and solid ones start at 110, so 131 is solid item 131 - 110 = 21. Code 130 stands apart as item
// 30 with 60 pieces. The codes from -118 down keep their own value as the item and bring their own
// batches, two of them for -119 and -120. -1 means no items.
TEST(FloatingItemCodesTest, EachRangeHasItsItemAndItsCount) {
  constexpr ItemCounts counts{15, 8};
  const std::pair<int, FloatingItems> ofCells[] = {
      {-1, {}},
      {0, {0, true, {15}}},
      {109, {109, true, {15}}},
      {110, {0, false, {8}}},
      {130, {30, false, {60}}},
      {131, {21, false, {8}}},
      {-118, {-118, true, {30}}},
      {-119, {-119, true, {15, 30}}},
      {-120, {-120, true, {15, 30}}},
      {-121, {-121, true, {7}}},
      {-130, {-130, true, {7}}},
  };
  for (const auto& [code, items] : ofCells) EXPECT_EQ(ItemsOfListCell(code, counts), items) << code;
  // For a user's slime the solid items start at 100, so 100 here is what 110 is in a cell. A code
  // passed to the wrong function would pick another item.
  const std::pair<int, FloatingItems> ofUserSlimes[] = {
      {-1, {}}, {99, {99, true, {15}}}, {100, {0, false, {8}}}, {130, {30, false, {60}}}, {-10, {-10, true, {300}}}};
  for (const auto& [code, items] : ofUserSlimes) EXPECT_EQ(ItemsOfUserSlime(code, counts), items) << code;
}

// A wrong row would otherwise show only when a player had paid for it.
TEST_F(SelectScreenTest, EveryPackagedSlimeIsWhatItsCellShowsAndHasALockOfItsOwn) {
  LoadHub();
  // Both sets span all groups and tabs. insert reports false for a repeat, so slimes that share a
  // lock or a key fail even from different lists.
  std::set<int> locks;
  std::set<std::string> seenKeys;
  for (const InnerTabs& group : select->innerTabsSettings) {
    for (const InnerTab& tab : group.innerTab) {
      const auto asset = tab.optimSelectInfo.As<Optim_Select>()->infoSO;
      EXPECT_GE(asset->list.size(), 12u) << tab.name;
      EXPECT_FALSE(asset->list.at(0).IsLockable()) << tab.name;
      for (const OptimItemInfo_Select& slime : asset->list) {
        const std::string icon = slime.IconPath(asset->resourceSpritesPath);
        SCOPED_TRACE(icon);
        EXPECT_TRUE(economy::locks::kHubSlimes.Contains(slime.itemIndex) && locks.insert(slime.itemIndex).second);
        EXPECT_TRUE(
            seenKeys.insert(SelectLizun::SeenKey(slime.mode, slime.NUM, slime.settingsNum, slime.itemsNum)).second);
        // Only the slot machine gives VIP slimes away, and it knows only the lists that have a category.
        EXPECT_FALSE(slime.typeLock == economy::TypeOfLock::VIP &&
                     slime.category == economy::OptimItemInfo_Category::None);
        // A code without batches has no sprite to look up. Default counts will do, as only the
        // kind and the number matter here.
        if (const FloatingItems items = ItemsOfListCell(slime.itemsNum, {}); !items.batches.empty()) {
          EXPECT_TRUE(items.is2d ? select->soc->Get2dSprite(items.num, false) : select->soc->Get3dSprite(items.num));
        }
        select->LoadGame(slime.mode, slime.NUM, slime.settingsNum, false, -1);
        // Cutting the icon's path after its first slash gives the material's path, so the two must
        // agree from there on. This ties the picture in the cell to the slime that is played.
        EXPECT_EQ(select->yoxGame->slimeRenderer->SharedMaterial(), LoadMaterial(icon.substr(icon.find('/') + 1)));
      }
    }
  }
}

TEST_F(SelectScreenTest, OnlyTheFifthPaintingAsksForAReview) {
  // The three calls count 4, 5 and 6, so only the middle one may ask.
  Store::SetInt("PaintMode1Counter", 3);
  LoadHub();
  std::vector<bool> asked;
  for (int i = 0; i < 3; ++i) {
    // Without this, the request made at 5 would still be found at 6.
    Store::Delete("GPP_DelayedReview");
    select->IncreasePaintMode1Count();
    asked.push_back(Store::Has("GPP_DelayedReview"));
  }
  EXPECT_THAT(asked, ElementsAre(false, true, false));
  EXPECT_EQ(Store::GetInt("PaintMode1Counter"), 6);
  EXPECT_FALSE(Store::Has("PaintMode2Counter"));
}

TEST_F(SelectScreenTest, ThePresentPaysOnceHoweverOftenItsCueComes) {
  Store::Delete("ChristmasPresentGot");
  LoadHub();
  const int before = economy::RewardedVideoController::Instance->currency;
  const auto cue = ChristmasPresent::Instance->sceneAnimation->Get<ChristmasAnimationEvent>();
  cue->GivePresent();
  RunSeconds(7);
  // The first payment has had 7 seconds to finish, so a second one would show as 20000.
  cue->GivePresent();
  EXPECT_EQ(economy::RewardedVideoController::Instance->currency, before + 10000);
  EXPECT_FALSE(ChristmasPresent::Instance->uiPanel->IsActiveSelf());
  EXPECT_EQ(Store::GetString("ChristmasPresentGot"), "03/10/2025");
}

TEST_F(SelectScreenTest, TheMakersTutorialHoldsItsButtonsUntilClosedAndNeverReturns) {
  Handle<Button> button;
  Handle<Node> screen;
  const auto build = [&](Handle<Node> root) {
    screen = root;
    button = root->AddChild("buttons")->Add<Button>();
    AddEndMakeTutorial(button->node, button->node, {button});
  };
  LoadScene("maker", build);
  RunFrames(2);
  EXPECT_FALSE(button->interactable);
  screen->GetInChildren<ClosePopup>()->OnClick();
  RunFrames(1);
  EXPECT_TRUE(button->interactable);

  LoadScene("maker", build);
  EXPECT_TRUE(button->interactable);
  // Hidden nodes are searched too, so a popup that was built but kept inactive also fails.
  EXPECT_FALSE(screen->GetInChildren<ClosePopup>(Inactive::Include));
}

// It speaks of the Gift button, which a gift that came to the player lacks: there it waits for a slime of the player's
// own. And it goes once one of the buttons that it speaks of is pressed.
TEST_F(SelectScreenTest, TheMakersTutorialWaitsForAGiftButtonAndGoesWithAPress) {
  Handle<Node> screen;
  Handle<Button> play;
  const auto build = [&](bool canGive) {
    // canGive is copied because the outer lambda's parameter is gone by the time LoadScene calls
    // this one.
    return [&, canGive](Handle<Node> root) {
      screen = root;
      const Handle<Node> buttons = root->AddChild("buttons");
      play = buttons->AddChild("play")->Add<Button>();
      AddEndMakeTutorial(buttons, canGive ? buttons->AddChild("gift") : Handle<Node>());
    };
  };
  LoadScene("maker", build(false));
  RunFrames(2);
  EXPECT_FALSE(screen->GetInChildren<ClosePopup>(Inactive::Include));
  // The tutorial is not marked as shown, so it is still due in a later scene that has a Gift
  // button.
  EXPECT_FALSE(Store::Has("Tutorial_EndMake_IsShown"));

  LoadScene("maker", build(true));
  RunFrames(2);
  const Handle<ClosePopup> note = screen->GetInChildren<ClosePopup>();
  ASSERT_TRUE(note);
  play->OnClick();
  EXPECT_FALSE(note->node->IsActiveInScene());
}

}  // namespace
}  // namespace hub
