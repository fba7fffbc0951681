/*
 * Follows the way from the first scene to the hub and from a button into a game, with loads and
 * services that succeed or fail. The tests let time run until hubLoads changes and then look at
 * the loading screen, the ads and the logged errors. LoadButtonTest also writes what happens into
 * steps, because there the order matters and differs with and without the loading screen.
 */
#include "engine/ui/inspector.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "platform/game_services.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/loading/button_load_game.hpp"
#include "shell/loading/scene_loader.hpp"
#include "shell/startup/plugin_initializer.hpp"
#include "shell_test.hpp"

namespace shell {

namespace {

TEST_F(ShellTest, TheLoadingScreenCoversTheWholeStartUpAndItsBarNeverGoesBack) {
  LoadScene(HubLink::kFirstScene, [](Handle<Node> root) { BuildInitScene(root, HubLink::kHubScene); });
  const auto screen = LoadingScreen::Instance;
  float shown = 0;
  const double seconds = SecondsUntil([&] {
    // The exchange hands back the previous frame's fill while storing the current one, so every
    // frame is compared with the one before it.
    EXPECT_LE(std::exchange(shown, screen->progressBarUI->fillAmount), screen->progressBarUI->fillAmount);
    EXPECT_EQ(screen->loadingScreen->IsActiveSelf(), hubLoads == 0);
    EXPECT_LE(screen->loadingLabel->GetText().size(), std::string("Loading...").size());
    return hubLoads > 0;
  });
  EXPECT_LT(seconds, 2.6);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
}

TEST_F(ShellTest, TheHubLoadsThoughNoServiceEverStarts) {
  struct FailingCore : platform::GameServices {
    // Reports failure from within Start itself, before the caller gets control back.
    void Start(const std::string&, Callback<bool> done) override { done(false); }
  };
  platform::GameServices::Replace<FailingCore>();
  // Must come before StartUp, which runs with these settings.
  UseSettings(R"({"adsEnabled": false, "analyticsEnabled": false})");
  EXPECT_LT(StartUp(), 3.5);
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());
  EXPECT_EQ(TakeLogged("UnavailableDisabled"), 1);
}

TEST_F(ShellTest, WithoutTheSequenceTheHubLoadsAtOnceAndTheServicesJoinIn) {
  LoadScene(HubLink::kFirstScene, [](Handle<Node> root) {
    BuildInitScene(root, HubLink::kHubScene);
    // Switched off while the scene is being built, before the sequence can begin. The search
    // includes inactive nodes.
    root->GetInChildren<PluginInitializer>(Inactive::Include)->useInitializer = false;
  });
  EXPECT_LT(SecondsUntil([&] { return hubLoads > 0; }), 0.1);
  RunSeconds(10);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
  // The services finish long after the hub has loaded, and that must not load it a second time.
  EXPECT_EQ(hubLoads, 1);
}

TEST_F(ShellTest, TheFirstSceneLoadedAgainLeavesTheServicesAsTheyWere) {
  StartUp();
  const auto sequencer = PluginInitializer::Instance;
  const auto screen = LoadingScreen::Instance;
  Scenes::Load(HubLink::kFirstScene);
  RunSeconds(5);
  // The handle is tested as well as compared, since it turns false once its object is destroyed.
  EXPECT_TRUE(sequencer && sequencer == PluginInitializer::Instance && screen == LoadingScreen::Instance);
  EXPECT_EQ(Scenes::FindAll<LoadingScreen>().size(), 1u);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
}

class LoadButtonTest : public ShellTest, public testing::WithParamInterface<bool> {
 protected:
  // Starts the shell first, so the hub has been loaded once before any click. The scene "game" is
  // registered whatever scene the button is given.
  Handle<ButtonLoadGame> ButtonFor(const char* scene) {
    StartUp();
    Scenes::Register("game", [this](Handle<Node>) { steps.push_back("built"); });
    const auto button = Node::Create("button")->Add<ButtonLoadGame>();
    button->scene = scene;
    button->useLoadingScreen = GetParam();
    HubLink::OnGameOpening.Add(this, [this] { steps.push_back("opening"); });
    HubLink::OnDeleteObjectsInMiniGames.Add(this, [this, button](bool isAtOnce) {
      steps.push_back(isAtOnce ? "deleted at once" : "deleted");
      // The button's own node goes with the hub's objects, so the load has to finish without it.
      button->node->Destroy();
    });
    return button;
  }

  Names steps;
};

TEST_P(LoadButtonTest, ADoubleTapOpensOneGame) {
  const auto button = ButtonFor("game");
  button->OnClick();
  button->OnClick();
  // No frame has run since the clicks, so the screen has to appear within the click itself.
  EXPECT_EQ(LoadingScreen::isShown, GetParam());
  RunFrames(5);
  // Behind the screen the game is built first and the hub's objects are then deleted at once;
  // without it they go before the game is built. Each step appears once although there were two
  // clicks.
  EXPECT_EQ(steps,
            GetParam() ? (Names{"opening", "built", "deleted at once"}) : (Names{"opening", "deleted", "built"}));
  EXPECT_TRUE(HubLink::minigameLoaded);
  EXPECT_FALSE(LoadingScreen::isShown);
}

TEST_P(LoadButtonTest, AFailedLoadBringsAWholeHubBack) {
  ButtonFor("nowhere")->OnClick();
  RunFrames(10);
  EXPECT_EQ(TakeLogged("Failed to load scene at address: nowhere"), 1);
  TakeLogged("nowhere");
  // The first load is the start-up's and the second the recovery. Without the screen the hub's
  // objects are deleted before the game is built, so closing the screen would not be enough.
  EXPECT_EQ(hubLoads, 2);
  EXPECT_FALSE(HubLink::minigameLoaded || LoadingScreen::isShown);
}
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheScreen, LoadButtonTest, testing::Bool());

TEST_F(ShellTest, ASceneLoaderCallsBackOnlyForALoadThatSucceededAndCanTryAgain) {
  Scenes::Register("game", [](Handle<Node>) {});
  const auto loader = Node::Create("loader")->Add<SceneLoader>();
  // Otherwise the loader would go with its scene when "game" loads, before it could call back.
  Scenes::KeepAcrossLoads(loader->node);
  for (const char* name : {"nowhere", "game"}) {
    loader->LoadScene(name, [this, name] { events.push_back(name); });
    RunFrames(10);
  }
  TakeLogged("nowhere");
  EXPECT_EQ(events, Names{"game"});
}

TEST_F(ShellTest, AStoreThatFailsDuringTheStartUpIsToldOfOnceTheHubShows) {
  ASSERT_TRUE(WriteFile(folder.Path() / "file", ""));
  // A folder cannot exist beneath a plain file, so opening succeeds but the later Sync fails.
  ASSERT_TRUE(Store::Open(folder.Path() / "file/no folder"));
  LoadScene(HubLink::kFirstScene, [](Handle<Node> root) { BuildInitScene(root, HubLink::kHubScene); });
  // Fails while the hub is not loaded yet, so the notice has to wait for it.
  ASSERT_FALSE(Store::Sync());
  SecondsUntil([] { return Scenes::IsLoaded(HubLink::kHubScene); });
  RunSeconds(1);
  EXPECT_TRUE(Inspector::Find("toast/text"));
  RunSeconds(5);
  // The first toast has gone by now, and a second failure brings no new one.
  ASSERT_FALSE(Store::Sync());
  RunSeconds(1);
  EXPECT_FALSE(Inspector::Find("toast/text"));
}

}  // namespace

}  // namespace shell
