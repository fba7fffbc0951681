#pragma once

#include <optional>

#include "platform/store_review.hpp"
#include "shell/bases/debug_lines.hpp"
#include "shell/bases/persistent.hpp"

namespace Zib {

using namespace shell;

// Keeps the store's review ready, so that it can be shown the moment the player is happy.
class GPP_Review : public Persistent<GPP_Review>, public DebugLines {
 public:
  bool makeRequestAfterReview = false;
  int minimumAPI = 21;
  bool useRetryRequest = true;
  float retryDelayStep = 20;
  float startRetryDelay = 10;
  float maxRetryDelay = 120;  // the pause grows only while it is below this

  bool CanMakeReview() const { return rInfo && currentAPI >= minimumAPI; }
  // Does nothing unless CanMakeReview. The caller learns nothing of the outcome.
  void TryToLaunchReview();
  void TryReviewRequest();

  void OnCreate() override;

 private:
  void OnRequested(platform::ReviewError error, const platform::ReviewInfo& info);
  void OnLaunched(platform::ReviewError error);

  std::optional<platform::ReviewInfo> rInfo;
  int currentAPI = -1;
  float currentRetryRequestDelay = 0;
};

// Shows, when it starts, a review that an earlier screen asked for.
class GPP_ShowDelayedReview : public Component {
 public:
  static constexpr const char* delayedReviewPrefKey = "GPP_DelayedReview";
  static void SetDelayedReview();

  void Start() override;
};

}  // namespace Zib

namespace shell {
using Zib::GPP_Review;
using Zib::GPP_ShowDelayedReview;

// At the hub's next start, or now if the store allows it.
void AskForReview(bool isDelayed);
}  // namespace shell
