#pragma once

#include <filesystem>
#include <string>

#include "platform/service.hpp"

namespace platform {

struct ShareRequest {
  std::string subject, title, text;
  std::filesystem::path file;  // a picture; empty to share the text alone
};

struct ShareResult {
  std::string result;  // "Shared" or "NotShared"
  std::string app;
};

// Hands a link or a picture to other programs. The desktop's shows it, and copies the link or the file's path to
// the clipboard.
class ShareSheet : public Service<ShareSheet> {
 public:
  static std::unique_ptr<ShareSheet> MakeLocal();

  static inline Event<const ShareRequest&> OnShared;

  virtual void Share(const ShareRequest& request, Callback<const ShareResult&> done = {}) = 0;
};

}  // namespace platform
