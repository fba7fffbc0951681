/*
 * Checks when RateDialog shows itself, by play time or by the calendar, and how GPP_Review repeats
 * a refused request. The dialog keeps its reference under one Store key, as a number of played
 * seconds or as a date in text. The tests therefore move time by writing that key, by running
 * frames or by advancing WallClock, and then count the showings.
 */
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/review/rate_dialog.hpp"
#include "shell_test.hpp"

namespace shell {

namespace {

constexpr const char* kReference = RateDialog::reminderLastDateProtoformName;

class RateTest : public ShellTest {
 protected:
  // Loads the hub anew with its own dialog, so what has to last from one opening to the next goes
  // through the Store.
  Handle<RateDialog> Open(TimeCountType type) {
    LoadScene("hub", [&](Handle<Node> root) {
      const auto reminder = root->Add<RateDialog>();
      reminder->disableAll = reminder->showOnce = false;
      reminder->timeCountType = type;
    });
    return RateDialog::Instance;
  }
  static int Showings() { return Store::GetInt(RateDialog::reminderShowCountProtoformName); }
};

TEST_F(RateTest, PlayTimeIsSavedAtEveryMultipleHoweverLongTheFramesAre) {
  Open(TimeCountType::InGame);
  for (int multiple = 1; multiple <= 3; ++multiple) {
    while (Time::Now() < 30 * multiple + 1) engine->Tick(0.23);
    // Frames of 0.23 seconds step over the exact multiple. The save comes with the first frame
    // past it, up to 0.23 late.
    EXPECT_NEAR(Store::GetFloat(kReference), 30 * multiple, 0.24);
  }
}

TEST_F(RateTest, ItWaitsOutAGameAndShowsInTheNextHub) {
  // One second short of an hour. The two seconds below pass it while showing is forbidden, so the
  // need stays open until the next hub.
  Store::SetFloat(kReference, 3599);
  Open(TimeCountType::InGame)->canShowInRuntime = false;
  RunSeconds(2);
  EXPECT_TRUE(RateDialog::Instance->IsNeedShowRateDialog_InGame());
  EXPECT_EQ(Showings(), 0);
  Open(TimeCountType::InGame);
  EXPECT_EQ(Showings(), 1);
  // Showing starts the count again from 0. The default of -1 tells a stored 0 from a missing
  // value.
  EXPECT_EQ(Store::GetFloat(kReference, -1), 0);
}

TEST_F(RateTest, ByTheCalendarItShowsAfterAnHourThenAWeekAndNeverOnceRated) {
  Store::SetString(kReference, "damaged");
  // The damaged date counts as absent, so the hour runs from the first opening: 3500 seconds are
  // too few, 3601 enough. After that 604,000 fall short of a week's 604,800, and 604,801 pass it.
  for (const auto& [seconds, showings] : {std::pair{0, 0}, {3500, 0}, {101, 1}, {604'000, 1}, {801, 2}}) {
    WallClock::Advance(seconds);
    Open(TimeCountType::Both);
    EXPECT_EQ(Showings(), showings) << seconds;
  }
  RateDialog::Instance->Rate();
  // More than a week, which would bring the dialog back had it not been rated.
  WallClock::Advance(700'000);
  Open(TimeCountType::Both);
  EXPECT_EQ(Showings(), 2);
}

TEST_F(ShellTest, ARefusedReviewRequestIsRetriedAfterGrowingPauses) {
  struct RefusingStore : platform::StoreReview {
    void RequestFlow(Callback<platform::ReviewError, const platform::ReviewInfo&> done) override {
      ++requests;
      done(platform::ReviewError::ErrorRequestingFlow, {});
    }
    // A refused request must not lead on to the launch.
    void LaunchFlow(const platform::ReviewInfo&, Callback<platform::ReviewError>) override { ADD_FAILURE(); }
    int requests = 0;
  };
  const auto& store = platform::StoreReview::Replace<RefusingStore>();
  Node::Create("review")->Add<GPP_Review>()->TryToLaunchReview();
  // The pause grows by 20 seconds after each refusal, from 30 up to 130, and stays there.
  for (const int pause : {30, 50, 70, 90, 110, 130, 130}) {
    EXPECT_NEAR(SecondsUntil([&, before = store.requests] { return store.requests > before; }), pause, 0.1);
  }
}

}  // namespace

}  // namespace shell
