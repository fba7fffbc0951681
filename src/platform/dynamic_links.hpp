#pragma once

#include <string>
#include <vector>

#include "platform/link_format.hpp"
#include "platform/service.hpp"

namespace platform {

// For a service that keeps links on a server. The desktop's links have no suffix: they carry their whole target.
struct ShortLinkOptions {
  enum class Suffix { Default, Short, Unguessable } suffix = Suffix::Default;
};

struct ShortLinkResult {
  enum class Outcome { Done, Cancelled, Failed } outcome = Outcome::Done;
  std::string link;
  std::string error;
  std::vector<std::string> warnings;
};

// Links that open the game and carry an address to it. The desktop's are "slimetoy://" links, which reach the game
// through the data folder's LinkInbox.
class DynamicLinks : public Service<DynamicLinks> {
 public:
  static std::unique_ptr<DynamicLinks> MakeLocal();

  // The target address of a received link. A link waits until somebody listens, so the one that opened the game
  // is not lost.
  Event<const std::string&> onReceived;

  virtual std::string BuildLongLink(const DynamicLinkComponents& link) const = 0;
  virtual void RequestShortLink(const DynamicLinkComponents& link, const ShortLinkOptions& options,
                                Callback<const ShortLinkResult&> done) = 0;
};

}  // namespace platform
