#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/callback.hpp"

namespace platform {

using namespace engine;

struct ShareRequest;

// What a phone's system would draw over the game. The desktop has nothing of the kind, so the game supplies it.
class Sheets {
 public:
  // Without one, a video fails to display and every other sheet counts as dismissed.
  static inline Handle<Sheets> current;

  virtual ~Sheets() = default;

  // `closed` is told whether the video was watched to its end.
  virtual void ShowVideo(Callback<bool> closed) = 0;
  virtual bool IsVideoShowing() const = 0;
  // It may wait for as long as the player is busy. `closed` is told whether the player agreed.
  virtual void ShowReview(Callback<bool> closed) = 0;
  virtual void ShowShare(const ShareRequest& request, Callback<> closed) = 0;
  virtual void ShowPicker(const std::vector<std::filesystem::path>& pictures,
                          Callback<std::optional<std::filesystem::path>> closed) = 0;
};

}  // namespace platform
