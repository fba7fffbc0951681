/*
 * Checks how the hub and the flipper game are joined: a stored counter picks the board to play,
 * and the end of a board moves the counter, pays crystals and may bring an interstitial or a
 * review. Open stores the counter, loads the hub and has the helper choose its entry; a test then
 * ends the board, or loads the real game scene, and reads the result from the store, the counting
 * fakes and the live objects. Handles to objects of an earlier load are kept on purpose, to see
 * whether they have gone.
 */
#include <map>
#include <set>

#include "economy/economy_test.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/label.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"
#include "platform/store_review.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/review/gpp_review.hpp"

namespace flipper {
namespace {

// A store that always allows a review and counts the times it is shown.
struct CountingStore : platform::StoreReview {
  // Both flows answer inside the call and without an error, so a review that is asked for is
  // launched without waiting for frames.
  void RequestFlow(Callback<platform::ReviewError, const platform::ReviewInfo&> done) override {
    done(platform::ReviewError::NoError, {"ok"});
  }
  void LaunchFlow(const platform::ReviewInfo&, Callback<platform::ReviewError> done) override {
    ++launches;
    done(platform::ReviewError::NoError);
  }
  int launches = 0;
};

class FlipperGlue : public economy::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // Only a plain pointer is kept to the replacement, to read its count later; the base set-up
    // runs before it is put in place.
    store = &platform::StoreReview::Replace<CountingStore>();
  }
  // The hub with its glue, and the game scene's helper beside it; the hub's counter at `level`.
  void Open(int level) {
    // The counter has to be stored before the hub loads and picks its entry from it. The helper is
    // fetched after the load, because each load brings a new one.
    Store::SetInt(TW_Helper::kCurrentLevelKey, level);
    Load([&] {
      screen->Root()->AddChild("review")->Add<shell::GPP_Review>();
      screen->Root()->AddChild("flipper")->Add<TW_Helper>();
      screen->Root()->AddChild("game scene")->Add<TW_GameScene_Helper>();
    });
    helper = TW_Helper::Instance;
    helper->InitLevelSettings();
  }
  // Ends the board, and waits out the interstitial's 2 s of real time while the game is paused.
  void End(bool isWin) {
    helper->GameOver(isWin);
    // The game's time is stopped so that only real time can bring the ad: none at 1.9 s, and
    // whatever is due by 2.1 s. The caller checks the final count, and the scale is put back for
    // the next board.
    Time::SetScale(0);
    RunSeconds(1.9);
    EXPECT_EQ(ads->interstitials, 0) << "not before 2 s";
    RunSeconds(0.2);
    Time::SetScale(1);
  }

  CountingStore* store = nullptr;
  Handle<TW_Helper> helper;
};

TEST_F(FlipperGlue, TheCounterPlaysItsEntryThenADrawnOneOnceItRunsPastTheList) {
  Open(1);
  // The counter starts at 1 and the list at 0, so counter 1 plays entry 0 and counter 63 plays
  // entry 62, the last boss.
  EXPECT_EQ(helper->levelToLoad, 0);
  EXPECT_EQ(Core::M().current_style(), "wood");
  EXPECT_EQ(Core::M().current_level(), "1");

  const int count = static_cast<int>(helper->allLevels.size());
  ASSERT_EQ(count, 63);
  Open(count);
  EXPECT_EQ(helper->levelToLoad, count - 1);
  EXPECT_EQ(Core::M().current_level(), "boss");
  std::set<int> drawn;
  // The first win moves the counter from 63 to 64, past the list, so from then on a random entry
  // is drawn. InitLevelSettings after each win readies the next board, and the twelve wins add up
  // to 75.
  for (int win = 0; win < 12; ++win) {
    helper->GameOver(true);
    helper->InitLevelSettings();
    // The default of -1 makes a missing key fail the range check instead of passing as entry 0.
    const int index = Store::GetInt(TW_Helper::kLevelToLoadKey, -1);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, count);
    EXPECT_EQ(helper->levelToLoad, index);
    drawn.insert(index);
  }
  EXPECT_GT(drawn.size(), 1u) << "drawn anew at every win";
  EXPECT_EQ(Store::GetInt(TW_Helper::kCurrentLevelKey), count + 12);
  const int kept = helper->levelToLoad;
  helper->GameOver(false);
  helper->InitLevelSettings();
  EXPECT_EQ(helper->levelToLoad, kept) << "a loss keeps the drawn entry";

  // A custom entry goes before both the counter and the drawn entry, though the counter is still
  // past the list.
  helper->customLevelToLoad = 4;
  helper->InitLevelSettings();
  EXPECT_EQ(helper->levelToLoad, 4);
}

// Stored numbers that name no entry play wood 1, and a win from there stores the counter of wood 2.
TEST_F(FlipperGlue, StoredCountersOutOfRangePlayTheFirstEntryAndAreCorrectedByTheNextWin) {
  const int count = 63;
  struct Case {
    int counter;
    int levelToLoad;
    int after;  // the counter stored by a win
  };
  // A counter below 1 is taken as 1, so the win stores 2. A counter of 64 is valid and is kept;
  // only its drawn entry, 99 or -3, is replaced by entry 0, so the win stores 65.
  for (const Case& c : {Case{0, 0, 2}, {-5, 0, 2}, {count + 1, 99, count + 2}, {count + 1, -3, count + 2}}) {
    Store::SetInt(TW_Helper::kLevelToLoadKey, c.levelToLoad);
    Open(c.counter);
    EXPECT_EQ(helper->levelToLoad, 0) << c.counter << " " << c.levelToLoad;
    EXPECT_EQ(Core::M().current_style(), "wood");
    EXPECT_EQ(Core::M().current_level(), "1");
    helper->GameOver(true);
    EXPECT_EQ(Store::GetInt(TW_Helper::kCurrentLevelKey), c.after) << c.counter;
  }
}

// A second swap asked for while one runs is refused; once it is over the loader takes the next.
TEST_F(FlipperGlue, TheSceneLoaderRefusesASecondSwapWhileOneRuns) {
  std::map<std::string, int> builds;
  for (const char* name : {"FlipperSwapA", "FlipperSwapB"}) {
    // The name is captured by value, as it changes with each turn of the loop, while the counts
    // are shared by reference.
    Scenes::Register(name, [&builds, name](Handle<Node>) { ++builds[name]; });
  }
  LoadScene("FlipperSwapHome", [](Handle<Node> root) {
    root->AddChild("loader")->Add<Daubix_SceneLoader>([](Daubix_SceneLoader& l) { l.isDontDestroyOnLoad = false; });
  });
  const Handle<Daubix_SceneLoader> loader = Daubix_SceneLoader::Instance;
  ASSERT_TRUE(loader);
  loader->LoadNewLevel("FlipperSwapA", true);
  // Asked for before any frame has run, so the first swap is still under way. The request is
  // dropped and not queued, since the second scene has not been built even ten frames later.
  loader->LoadNewLevel("FlipperSwapB", true);
  EXPECT_TRUE(loader->isLoadingNow);
  RunFrames(10);
  EXPECT_FALSE(loader->isLoadingNow);
  EXPECT_EQ(builds["FlipperSwapA"], 1);
  EXPECT_EQ(builds["FlipperSwapB"], 0) << "asked for while the first swap ran";
  EXPECT_TRUE(Scenes::IsLoaded("FlipperSwapA"));

  // This form names the scene to leave first and the scene to load second.
  loader->LoadNewLevel("FlipperSwapA", "FlipperSwapB", true);
  RunFrames(10);
  EXPECT_FALSE(Scenes::IsLoaded("FlipperSwapA")) << "unloaded by the swap";
  EXPECT_EQ(builds["FlipperSwapB"], 1);
}

TEST_F(FlipperGlue, TheThirdWinAsksForAReviewAndOddWinsAndEveryTenthLossShowAnInterstitial) {
  struct Case {
    int level;
    bool isWin;
    int interstitials;
    int reviews;
  };
  // The level is the counter before the ending. At 3 a win is odd too, but the review takes the
  // place of the ad; 5 shows the ad and 4 nothing. For losses 20 is a tenth one and 21 is not, and
  // only a win moves the counter.
  for (const Case& c : {Case{3, true, 0, 1}, {5, true, 1, 0}, {4, true, 0, 0}, {20, false, 1, 0}, {21, false, 0, 0}}) {
    Open(c.level);
    // The fake store lives on through all the cases, so its count starts again here.
    store->launches = 0;
    End(c.isWin);
    EXPECT_EQ(ads->interstitials, c.interstitials) << c.level;
    EXPECT_EQ(store->launches, c.reviews) << c.level;
    EXPECT_EQ(Store::GetInt(TW_Helper::kCurrentLevelKey), c.level + (c.isWin ? 1 : 0));
  }
}

TEST_F(FlipperGlue, AWinPaysTwoCrystalsAndLaterEndingsOrSkipsPayNothing) {
  Open(2);
  // The balance is compared with its value before the win, so the test does not depend on what the
  // economy starts with.
  const int before = Crystals().currentValue;
  helper->GameOver(true);
  EXPECT_EQ(Crystals().currentValue, before + 2);
  helper->SkipLevel();
  EXPECT_EQ(Crystals().currentValue, before + 2) << "a skip after the end pays nothing";
}

TEST_F(FlipperGlue, TheHubStartRidsAnEarlierVisitOfItsLastingObjects) {
  Open(1);
  GUILoader::Q();
  ObjectLoader::Q();
  const Handle<Core> earlier = Scenes::Find<Core>();
  ASSERT_TRUE(earlier);
  const Handle<SoundManager> earlierSounds = SoundManager::Instance;
  ASSERT_TRUE(earlierSounds);
  Open(1);  // the hub again
  RunFrames();
  EXPECT_FALSE(earlier) << "the earlier visit's model is gone";
  EXPECT_FALSE(earlierSounds) << "and its sounds with it";
  // Inactive objects are searched as well, so one that was merely hidden would still be found.
  EXPECT_FALSE(Scenes::Find<GUILoader>(Inactive::Include));
  EXPECT_FALSE(Scenes::Find<ObjectLoader>(Inactive::Include));
  EXPECT_TRUE(Scenes::Find<Core>()) << "a fresh one serves this visit";
}

// The board of a visit is built under its own entry's rules, and every ball falls under the game's gravity.
TEST_F(FlipperGlue, TheFirstBoardOfAVisitIsBuiltUnderTheHubsEntryAndItsGravity) {
  Open(1);  // wood 1 last time
  std::string builtStyle, builtLevel;
  Vec2 builtGravity;
  // The model is read before the scene is built, at the moment when the board takes its rules from
  // it. Reading it after the load would miss an entry that was set too late.
  Scenes::Register(kSceneName, [&](Handle<Node> root) {
    builtStyle = Core::M().current_style();
    builtLevel = Core::M().current_level();
    builtGravity = Physics2D::Settings().gravity;
    BuildGameScene(root);
  });
  // Wood has 21 levels, so counter 22 is the first of steam. It is stored after the hub has
  // already chosen wood 1, so the button has to read the counter again.
  Store::SetInt(TW_Helper::kCurrentLevelKey, 22);  // steam 1
  // A wrong gravity is set on purpose, so the later checks pass only if the game sets its own.
  Physics2D::Settings().gravity = {0, -3};
  // The flag is static and outlives a scene, so it is cleared before the load and again at the end
  // of the test.
  shell::HubLink::minigameLoaded = false;
  helper->BtnLoadScene();
  RunFrames(5);
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_EQ(builtStyle, "steam");
  EXPECT_EQ(builtLevel, "1");
  EXPECT_EQ(builtGravity, Core::D().VALUE_GRAVITY_NORM);
  EXPECT_EQ(GameManager::Instance->level->spec.style, "steam");
  EXPECT_EQ(Core::M().Timer, Core::D().TIME_ROUND_GAME) << "the steam clock, not wood's";
  GameManager::Instance->StartBall({0, 1}, 0.5f);
  RunFrames();
  EXPECT_EQ(Physics2D::Settings().gravity, Core::D().VALUE_GRAVITY_NORM) << "the first ball too";
  shell::HubLink::minigameLoaded = false;
}

// The next board's reload takes the old board away at once, not only with the scene that held it.
TEST_F(FlipperGlue, AReloadTakesTheBoardAwayAtOnce) {
  Open(1);
  Scenes::Register(kSceneName, BuildGameScene);
  shell::HubLink::minigameLoaded = false;
  helper->BtnLoadScene();
  RunFrames(5);
  ASSERT_TRUE(GameManager::Instance && GameManager::Instance->level);
  const Handle<Level> board = GameManager::Instance->level;
  const Handle<GameManager> game = GameManager::Instance;
  helper->ReloadGame();
  // One step is enough for the old board to go. The new scene needs the further five frames below,
  // and comparing the managers shows that it was really built anew.
  RunFrames();
  EXPECT_FALSE(board) << "the board is gone";
  RunFrames(5);
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_NE(GameManager::Instance, game) << "and a new scene has the next one";
  EXPECT_TRUE(GameManager::Instance->level);
  shell::HubLink::minigameLoaded = false;
}

TEST_F(FlipperGlue, TheHubsMoneyLabelsGiveWayToTheGamesOwnUntilTheBoardIsOver) {
  Open(1);
  // Each label gets a holder of its own, because it is the label's parent that is hidden and
  // shown.
  const Handle<Node> coinHolder = screen->AddChild("coins"), crystalHolder = screen->AddChild("crystals");
  helper->baseLabelMoney = coinHolder->AddChild("label")->Add<Label>();
  helper->baseLabelCrystals = crystalHolder->AddChild("label")->Add<Label>();
  helper->baseLabelMoney->SetText("300");
  const Handle<TW_GameScene_Helper> scene = TW_GameScene_Helper::Instance;
  scene->newMoney = screen->AddChild("game coins");
  scene->copyLabelMoney = scene->newMoney->Add<CopyLabel>();
  // Only the target of the copy is set here; its "300" has to come from the hub's label.
  scene->copyLabelMoney->labelTo = scene->newMoney->Add<Label>();
  scene->Init();
  RunFrames();
  EXPECT_FALSE(coinHolder->IsActiveSelf());
  EXPECT_FALSE(crystalHolder->IsActiveSelf());
  EXPECT_TRUE(scene->newMoney->IsActiveSelf());
  EXPECT_EQ(scene->copyLabelMoney->labelTo->GetText(), "300") << "a copy of the hub's coins";
  scene->SwitchUI(true);  // a shop opens
  EXPECT_TRUE(coinHolder->IsActiveSelf());
  scene->SwitchUI(false);
  // Once the board is over, the hub's labels are shown and SwitchUI(false) no longer hides them.
  // Without that rule, a shop closed over the lose window would take the balance away.
  helper->GameOver(false);
  EXPECT_TRUE(crystalHolder->IsActiveSelf()) << "the end of a board shows the hub's";
  scene->SwitchUI(false);  // a shop closing over the lose window
  EXPECT_TRUE(crystalHolder->IsActiveSelf()) << "and keeps them";
  EXPECT_FALSE(scene->newMoney->IsActiveSelf());
  scene->node->Destroy();
  // The mark of a finished board is cleared before the frames run, so the hub's coins have to stay
  // visible without it once the scene's helper is gone.
  helper->isGameOver = false;
  RunFrames();
  EXPECT_TRUE(coinHolder->IsActiveSelf());
}

}  // namespace
}  // namespace flipper
