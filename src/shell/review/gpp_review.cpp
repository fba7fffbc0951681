/*
 * Gets a review ready ahead of time and launches it on demand. A successful request leaves its
 * info in rInfo, a launch uses that up, and a failed request may start a timer for another try.
 * GPP_ShowDelayedReview keeps a wish for a review in the store until its own next start.
 */
#include "shell/review/gpp_review.hpp"

#include "engine/store/store.hpp"
#include "platform/device.hpp"

namespace Zib {

using platform::ReviewError;
using platform::StoreReview;

void GPP_Review::OnCreate() {
  if (!Settle()) return;
  currentRetryRequestDelay = startRetryDelay;
  currentAPI = platform::kApiLevel;
  DebugLog("API Version: {}", currentAPI);
  TryReviewRequest();
}

void GPP_Review::TryReviewRequest() {
  if (currentAPI < minimumAPI) return;
  DebugLog("MakeReviewRequest");
  StoreReview::Get().RequestFlow({this, &GPP_Review::OnRequested});
}

void GPP_Review::OnRequested(ReviewError error, const platform::ReviewInfo& info) {
  if (error == ReviewError::NoError) {
    rInfo = info;
    return DebugLog("Review Request Complete! ReviewInfo{}", info.token);
  }
  DebugLog("Review Request Erorr: {}", NameOf(error));
  if (!useRetryRequest || error != ReviewError::ErrorRequestingFlow) return;
  // The pause grows before it is used: with the defaults the retries wait 30, 50, 70, 90, 110 and
  // then 130 seconds, one step past maxRetryDelay, and stay there.
  if (maxRetryDelay > currentRetryRequestDelay) currentRetryRequestDelay += retryDelayStep;
  After(currentRetryRequestDelay, {this, &GPP_Review::TryReviewRequest});
}

void GPP_Review::TryToLaunchReview() {
  if (!CanMakeReview()) return;
  DebugLog("LaunchReview");
  StoreReview::Get().LaunchFlow(*rInfo, {this, &GPP_Review::OnLaunched});
}

void GPP_Review::OnLaunched(ReviewError error) {
  // The info serves one launch, failed or not, so CanMakeReview is false until another request
  // succeeds.
  rInfo.reset();
  if (error != ReviewError::NoError) return DebugLog("Review Launch Erorr: {}", NameOf(error));
  DebugLog("Launch Review No Errors!");
  if (makeRequestAfterReview) TryReviewRequest();
  DebugLog("Review Launch Complete!");
}

void GPP_ShowDelayedReview::SetDelayedReview() { Store::SetInt(delayedReviewPrefKey, 1); }

void GPP_ShowDelayedReview::Start() {
  if (Store::GetInt(delayedReviewPrefKey) != 1) return;
  if (GPP_Review::Instance) GPP_Review::Instance->TryToLaunchReview();
  // One wish gives one attempt, whatever came of it.
  Store::SetInt(delayedReviewPrefKey, 0);
}

}  // namespace Zib

void shell::AskForReview(bool isDelayed) {
  if (isDelayed) return GPP_ShowDelayedReview::SetDelayedReview();
  if (const auto review = GPP_Review::Instance) review->TryToLaunchReview();
}
