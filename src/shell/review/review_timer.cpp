/*
 * Adds up frame time until the wait is over, then leaves the request that GPP_ShowDelayedReview
 * picks up when it starts. Load must come before Update, since it reads the stored key that
 * prevents a second request.
 */
#include "shell/review/review_timer.hpp"

#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "shell/review/gpp_review.hpp"

namespace shell {

void ReviewTimer::Load() {
  reviewShowed = Store::Has(reviewShowedPrefKey);
  currentTimerToReview = 0;
}

void ReviewTimer::Update() {
  if (reviewShowed) return;
  currentTimerToReview += Time::Delta();
  if (currentTimerToReview < timeToShowDelayedReview) return;
  GPP_ShowDelayedReview::SetDelayedReview();
  reviewShowed = true;
  Store::SetInt(reviewShowedPrefKey, 1);
}

}  // namespace shell
