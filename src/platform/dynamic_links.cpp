/*
 * Watches the link inbox and passes the target of each valid link to the listeners of
 * DynamicLinks; it also builds links to send. Making the service puts InboxWatcher to use, which
 * looks again only after LinkInbox::kPeriod has passed. Until somebody listens and no video is
 * showing, links stay in the inbox.
 */
#include "platform/dynamic_links.hpp"

#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/window/device.hpp"
#include "platform/link_inbox.hpp"
#include "platform/sheets.hpp"

namespace platform {
namespace {

class InboxWatcher : public System {
 public:
  void Pointer() override {
    if (Time::PreciseUnscaled() < nextLook) return;
    nextLook = Time::PreciseUnscaled() + LinkInbox::kPeriod;

    // A gift opens a window, which must not happen behind a video.
    const auto& onReceived = DynamicLinks::Get().onReceived;
    // This must come before TakeAll, which deletes the files: a link taken with nobody listening
    // would be lost.
    if (onReceived.IsEmpty() || (Sheets::current && Sheets::current->IsVideoShowing())) return;

    for (const std::string& link : inbox.TakeAll()) {
      Device::RaiseWindow();
      if (const auto target = TargetOfLink(link)) {
        onReceived(*target);
      } else {
        Log::Warning("Not a link of this game: {:.80}", link);
      }
    }
  }

 private:
  LinkInbox inbox{Folders::Data()};
  double nextLook = 0;
};

class SchemeLinks : public DynamicLinks {
 public:
  SchemeLinks() { System::Use<InboxWatcher>(); }

  std::string BuildLongLink(const DynamicLinkComponents& link) const override { return LongLink(link); }

  void RequestShortLink(const DynamicLinkComponents& link, const ShortLinkOptions&,
                        Callback<const ShortLinkResult&> done) override {
    ShortLinkResult result{.link = ShortLink(link)};
    if (TargetOfLink(result.link) != link.target) {
      result = {.outcome = ShortLinkResult::Outcome::Failed, .error = "the link domain must be slimetoy://NAME"};
    }
    Later([=] { done(result); });
  }
};

}  // namespace

std::unique_ptr<DynamicLinks> DynamicLinks::MakeLocal() { return std::make_unique<SchemeLinks>(); }

}  // namespace platform
