/*
 * Checks how AdsManager pays rewards, repeats failed loads and spaces interstitials, and that the
 * game stands still behind a video. In the AdsTest cases a scripted network replaces the real one,
 * and the test plays its part by calling callbacks such as onRewardReceived and onHidden. The
 * order of those calls decides who is paid. Receivers add their mark to heard, and the lock signal
 * adds a bar, so one string shows the whole course.
 */
#include "engine/core/time.hpp"
#include "platform/ad_network.hpp"
#include "shell_test.hpp"

namespace shell {

namespace {

// Loads what it is told to, and leaves the rest to the test.
class ScriptedNetwork : public platform::AdNetwork {
 public:
  void Initialize(const std::string&) override {
    Later([this] { onInitialized(); });
  }
  void CreateBanner(const std::string&, platform::BannerPosition, Color) override {}
  void LoadInterstitial(const std::string&) override {}
  // No callback follows a load, so the test has to report success or failure itself.
  void LoadRewarded(const std::string&) override { ++loads; }
  bool IsRewardedReady(const std::string&) const override { return isReady; }
  void ShowRewarded(const std::string&) override {}

  int loads = 0;
  bool isReady = true;
};

class AdsTest : public ShellTest {
 protected:
  void SetUp() override {
    AdsManager::OnRewardedVideoShown_Lock.Add(this, [this] { heard += '|'; });
    StartUp();
  }
  void Subscribe(char mark, Handle<Object> owner) {
    AdsManager::OnRewardedVideoShown.Add(owner, [this, mark] { heard += mark; });
  }

  // Members are initialised before SetUp runs, so the replacement is in place when StartUp begins.
  ScriptedNetwork& network = platform::AdNetwork::Replace<ScriptedNetwork>();
  std::string heard;
};

TEST_F(AdsTest, AVideoPaysOnceThoseWhoSubscribedBeforeItAndStillExist) {
  const auto gone = Node::Create("gone");
  Subscribe('a', this);
  Subscribe('x', gone);
  Subscribe('b', this);
  AdsManager::ShowRewarded();
  // Owner x dies and y subscribes while the video is showing; neither is paid. The list is empty
  // afterwards, so y does not wait for the next video either.
  gone->DestroyImmediate();
  Subscribe('y', this);
  network.onRewardReceived("");
  network.rewarded.onHidden("");
  // One bar comes from the reward and one from the close.
  EXPECT_EQ(heard, "ab||");
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.IsEmpty());
}

TEST_F(AdsTest, ARewardAfterTheCloseIsNotPaid) {
  Subscribe('a', this);
  AdsManager::ShowRewarded();
  network.rewarded.onHidden("");
  network.onRewardReceived("");
  // Both callbacks still raise the lock signal, but after the close the late reward finds nobody
  // to pay.
  EXPECT_EQ(heard, "||");
}

TEST_F(AdsTest, ReceiversOutlastAVideoThatIsMissingOrFailsToDisplay) {
  Subscribe('a', this);
  network.isReady = false;
  AdsManager::ShowRewarded();
  network.isReady = true;
  AdsManager::ShowRewarded();
  network.rewarded.onDisplayFailed("", "error");
  EXPECT_EQ(heard, "");
  // One load belongs to the start-up, so the missing and the failed video together asked for one
  // more.
  EXPECT_EQ(network.loads, 2);
  AdsManager::ShowRewarded();
  network.onRewardReceived("");
  EXPECT_EQ(heard, "a|");
}

TEST_F(AdsTest, FailedLoadsBackOffAndASuccessResetsThePause) {
  const auto pauseAfterFailure = [&] {
    network.rewarded.onLoadFailed("", "NoFill");
    // The count is captured after the failure is reported, so the wait ends with the repeated
    // load.
    return RoundToInt(SecondsUntil([&, before = network.loads] { return network.loads > before; }));
  };
  // The pause doubles with every failure, from 2 up to 2^6 = 64 at the sixth, and stays there.
  for (const int pause : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(pauseAfterFailure(), pause);
  network.rewarded.onLoaded("");
  EXPECT_EQ(pauseAfterFailure(), 2);
}

TEST_F(AdsTest, NothingLoadsBehindTheLoadingScreen) {
  LoadingScreen::Instance->isDisableHide = true;
  LoadingScreen::Instance->Show();
  network.rewarded.onHidden("");
  RunSeconds(5);
  // This one load is the start-up's. The load due after the close is held back until the screen is
  // hidden.
  EXPECT_EQ(network.loads, 1);
  LoadingScreen::Instance->Hide();
  RunSeconds(1.5);
  EXPECT_EQ(network.loads, 2);
}

TEST_F(AdsTest, TheGateSpacesInterstitialsAndThoseThatPassAreCounted) {
  const auto countAfter = [&](double seconds, bool isInstant) {
    RunSeconds(seconds);
    AdsManager::ShowInterstitial(isInstant);
    return Store::GetInt("AnalyticsEvent_IntBannerCount");
  };
  EXPECT_EQ(countAfter(0, false), 1);
  EXPECT_EQ(countAfter(10, true), 2);
  // The instant one passed just 10 seconds after the first and restarted the wait, so 49 seconds
  // are too few and 51 are enough. The refused call in between does not restart it.
  EXPECT_EQ(countAfter(49, false), 2);
  EXPECT_EQ(countAfter(2, false), 3);
  // Three were counted, yet int1 is the only interstitial event sent.
  EXPECT_EQ(events, (Names{"day1", "int1"}));
}

// Counts by every clock that a game might use.
class Stopwatch : public Component {
 public:
  int updates = 0;
  bool hasRung = false;

  void Start() override { StartRoutine(Ring_Cor()); }
  void Update() override { ++updates; }

 private:
  Routine Ring_Cor() {
    co_await RealSeconds(2);
    hasRung = true;
  }
};

TEST_F(ShellTest, TheGameStandsStillBehindAVideoAndKeepsItsOwnTimeScale) {
  StartUp();
  const auto watch = Node::Create("game")->Add<Stopwatch>();
  RunFrames();
  const float before = Time::Now();
  AdsManager::ShowRewarded();
  Time::SetScale(0.5f);
  // The watch has at most one update so far, and the next comes when the video ends, about 5
  // seconds later.
  EXPECT_NEAR(SecondsUntil([&] { return watch->updates > 1; }), 5, 0.1);
  EXPECT_NEAR(Time::Now(), before, 0.02f);
  EXPECT_EQ(Time::Scale(), 0.5f);
  // The routine still needs its full 2 seconds, so its real-time wait stood still behind the video
  // too. The scale of 0.5 does not stretch it to 4.
  EXPECT_NEAR(SecondsUntil([&] { return watch->hasRung; }), 2, 0.1);
}

}  // namespace

}  // namespace shell
