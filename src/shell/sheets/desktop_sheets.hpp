#pragma once

#include "engine/scene/node.hpp"
#include "platform/sheets.hpp"

namespace shell {

using namespace engine;

class HouseVideo;

// Draws the platform's sheets with the game's own kit, over every scene. One shows at a time.
class DesktopSheets : public Component, public platform::Sheets {
 public:
  using Picked = Callback<std::optional<std::filesystem::path>>;

  static void Build(Handle<Node> parent);

  void ShowVideo(Callback<bool> closed) override;
  bool IsVideoShowing() const override;
  void ShowReview(Callback<bool> closed) override { waitingReview = std::move(closed); }
  void ShowShare(const platform::ShareRequest& request, Callback<> closed) override;
  void ShowPicker(const std::vector<std::filesystem::path>& pictures, Picked closed) override;

  void OnCreate() override;
  void Update() override;

 private:
  // Dismisses the sheet that shows, and builds and shows another.
  void Open(Callback<> dismissed, const std::function<Handle<Node>()>& build);
  // Takes the sheet away, and then gives `answer` in place of the dismissal.
  void Close(Callback<> answer);
  void Dismiss() { Close(onDismissed); }

  Handle<HouseVideo> video;
  Handle<Node> sheet;
  Callback<> onDismissed;
  Callback<bool> waitingReview;  // for a ReviewCard to have room
};

}  // namespace shell
