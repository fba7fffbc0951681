/*
 * Copies the text or the file's path to the clipboard, raises OnShared and has the game's sheet
 * show the request; `done` is called when that sheet closes.
 */
#include "platform/share_sheet.hpp"

#include "engine/window/device.hpp"
#include "platform/sheets.hpp"

namespace platform {
namespace {

class ClipboardShare : public ShareSheet {
 public:
  void Share(const ShareRequest& request, Callback<const ShareResult&> done) override {
    std::error_code error;
    // A named file decides alone, even if there is text as well. With the error code, a path that
    // cannot be examined does not throw.
    const bool hasContent = request.file.empty() ? !request.text.empty() : exists(request.file, error);
    if (!hasContent || !Sheets::current) {
      Later([done] { done({"NotShared"}); });
      return;
    }
    Device::CopyToClipboard(request.file.empty() ? request.text : request.file.string());
    OnShared(request);
    Sheets::current->ShowShare(request, [done] { done({"Shared", "clipboard"}); });
  }
};

}  // namespace

std::unique_ptr<ShareSheet> ShareSheet::MakeLocal() { return std::make_unique<ClipboardShare>(); }

}  // namespace platform
