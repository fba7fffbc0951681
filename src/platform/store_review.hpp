#pragma once

#include <string>

#include "platform/service.hpp"

namespace platform {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
std::string_view NameOf(ReviewError error);

// The store's permission for one showing.
struct ReviewInfo {
  std::string token;
};

// The store's in-app review. Like a store's, the desktop's has a quota: it shows its sheet once in a run, and never
// again after the player has agreed. The caller cannot tell.
class StoreReview : public Service<StoreReview> {
 public:
  static std::unique_ptr<StoreReview> MakeLocal();

  virtual void RequestFlow(Callback<ReviewError, const ReviewInfo&> done) = 0;
  virtual void LaunchFlow(const ReviewInfo& info, Callback<ReviewError> done) = 0;
};

}  // namespace platform
