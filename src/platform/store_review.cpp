/*
 * Lets the game's own sheet ask for a review, and opens the store page if the player agrees. Each
 * path answers NoError, so a caller goes on in the same way whether or not the sheet was shown.
 */
#include "platform/store_review.hpp"

#include <utility>

#include "engine/core/enum_names.hpp"
#include "engine/store/store.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"
#include "platform/sheets.hpp"

namespace platform {
namespace {

constexpr const char* kReviewedKey = "StoreReview_Done";

class ReviewSheet : public StoreReview {
 public:
  void RequestFlow(Callback<ReviewError, const ReviewInfo&> done) override {
    Later([done] { done(ReviewError::NoError, {Settings::Get().packageId}); });
  }

  void LaunchFlow(const ReviewInfo&, Callback<ReviewError> done) override {
    // The exchange stands last, so a launch without a sheet does not use up the one showing.
    if (!Sheets::current || Store::Has(kReviewedKey) || std::exchange(wasShown, true)) {
      Later([done] { done(ReviewError::NoError); });
      return;
    }
    Sheets::current->ShowReview([done](bool agreed) {
      if (agreed) {
        // Stored on agreement alone: a player who declined can be asked again in another run.
        Store::SetInt(kReviewedKey, 1);
        OpenUrl(Settings::Get().StorePage());
      }
      done(ReviewError::NoError);
    });
  }

 private:
  bool wasShown = false;
};

}  // namespace

std::string_view NameOf(ReviewError error) {
  constexpr auto kNames = engine::MakeEnumNames<ReviewError>({"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow"});
  return kNames[error];
}

std::unique_ptr<StoreReview> StoreReview::MakeLocal() { return std::make_unique<ReviewSheet>(); }

}  // namespace platform
