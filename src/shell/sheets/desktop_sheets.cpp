/*
 * Shows the share sheet, the picture picker, the rewarded video and the review request inside the
 * game. Share and picker both go through Open, which dismisses the sheet before, and leave through
 * Close, which destroys the sheet and then gives one answer: a choice, or the stored dismissal.
 * The video is handed to its own component, and a review waits in Update until a menu's card has
 * room. The picker's pictures start as plain squares and are decoded later, one a frame.
 */
#include "shell/sheets/desktop_sheets.hpp"

#include <algorithm>

#include "engine/render/texture.hpp"
#include "engine/ui/ui_texture.hpp"
#include "engine/window/device.hpp"
#include "look/look.hpp"
#include "platform/gallery.hpp"
#include "platform/share_sheet.hpp"
#include "shell/sheets/house_video.hpp"
#include "shell/sheets/review_card.hpp"

namespace shell {

using namespace look;
namespace fs = std::filesystem;

namespace {

constexpr int kThumbnailSide = 240;

// Fills the picker's cells as they come into view, one in a frame: a camera's picture is slow to decode.
class ThumbnailLoader : public Component {
 public:
  struct Cell {
    Handle<UITexture> photo;
    fs::path file;
  };
  std::vector<Cell> unfilled;

  void Update() override {
    // A cell counts as in view while its centre is less than half a screen height from the middle,
    // so cells further down wait until they are scrolled near.
    const auto cell = std::ranges::find_if(
        unfilled, [](const Cell& each) { return std::abs(each.photo->node->Position().y) < kScreenHeight / 2; });
    if (cell == unfilled.end()) return;
    // A file that cannot be loaded keeps its plain square and still leaves the list, so it is not
    // tried again in each frame.
    if (const auto picture = Image::Load(cell->file)) cell->photo->texture->SetPixels(MiddleOf(*picture));
    unfilled.erase(cell);
  }

 private:
  static Image MiddleOf(const Image& picture) {
    // A 4000 by 3000 picture is cut to the 3000 square that starts at x 500, then shrunk to 240.
    const int side = std::min(picture.Width(), picture.Height());
    return picture.Cropped((picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side)
        .Resized(kThumbnailSide, kThumbnailSide);
  }
};

// As large as fits the box.
Handle<UITexture> AddPhoto(Handle<Node> parent, const TexturePtr& texture, Vec2 box) {
  const auto photo = parent->AddChild("photo")->Add<UITexture>();
  photo->texture = texture;
  // The smaller ratio wins, so neither side overflows: 640 by 320 in a box of 520 by 360 scales by
  // 0.8125 to 520 by 260. Smaller textures are enlarged the same way.
  photo->size = texture->Size() * std::min(box.x / texture->Width(), box.y / texture->Height());
  photo->cornerRadius = 24;
  return photo;
}

}  // namespace

void DesktopSheets::Build(Handle<Node> parent) {
  const auto sheets = Screen(parent, "sheets", Layer::Dialogs, 200, InputGroup::Overlay)->Add<DesktopSheets>();
  sheets->video = HouseVideo::Build(parent);
}

void DesktopSheets::OnCreate() {
  if (!current) current = this;
}

void DesktopSheets::ShowVideo(Callback<bool> closed) { video->Play(std::move(closed)); }

bool DesktopSheets::IsVideoShowing() const { return video->IsPlaying(); }

void DesktopSheets::Open(Callback<> dismissed, const std::function<Handle<Node>()>& build) {
  // Must come before the new callback is stored, since closing the old sheet clears onDismissed.
  Dismiss();
  onDismissed = std::move(dismissed);
  Assemble([&] { sheet = build(); });
  sheet->SetActive(true);
}

// The answer is taken by value, so Dismiss can pass onDismissed and have it cleared here before
// the call. It is called last, when the sheet is gone, so it may open another. With no sheet up,
// nothing is answered.
void DesktopSheets::Close(Callback<> answer) {
  if (!sheet) return;
  sheet->DestroyImmediate();
  onDismissed = nullptr;
  Device::OnFileDropped.RemoveAll(this);
  answer();
}

void DesktopSheets::Update() {
  const auto card = ReviewCard::Instance;
  // The exchange empties the request as it hands it over, so one request shows the card once.
  if (waitingReview && card && card->IsMenuAtRest()) card->Show(std::exchange(waitingReview, nullptr));
}

void DesktopSheets::ShowShare(const platform::ShareRequest& request, Callback<> closed) {
  Open(closed, [&] {
    const bool isLink = request.file.empty();
    const auto dialog =
        Dialog(node, "share", Phrase("share/title"), Blue).Size(620, 900).OnClose(this, &DesktopSheets::Dismiss);
    const auto picture = Group(dialog, "picture").At(0, 190);
    if (auto image = isLink ? std::nullopt : platform::LoadPicture(request.file, 640)) {
      AddPhoto(picture, Texture::From(std::move(*image)), {520, 360});
    } else {
      Sunburst(picture, 380);
      Picture(picture, Icon("gift"), 220).Sway();
    }
    look::Label(dialog, Phrase(isLink ? "share/link_copied" : "share/path_copied")).Size(540, 110).At(0, -70);
    // A link or a path is one long word: broken over lines, it can be read, where shrunk onto one it could not.
    const auto text = look::Label(Plate(dialog, {540, 150}).At(0, -215),
                                  isLink ? request.text : platform::FamiliarName(request.file), Style::Caption)
                          .Font(30)
                          .Size(500, 130)
                          .Named("share/text");
    text.label->breaksWords = true;
    text.label->lineSpacing = 1.1f;
    dialog.Yes(Icon("check"), Phrase("common/ok")).OnClick(this, &DesktopSheets::Dismiss);
    return dialog.node;
  });
}

void DesktopSheets::ShowPicker(const std::vector<fs::path>& pictures, Picked closed) {
  // The callback and the file are copied into the answer, because Close destroys the cell whose
  // handler is running.
  const auto pick = [this, closed](const fs::path& file) { Close([closed, file] { closed(file); }); };
  Open([closed] { closed(std::nullopt); },
       [&] {
         // As tall as its rows of pictures, up to four of them; more scroll.
         const int rows = static_cast<int>(std::min<size_t>((pictures.size() + 2) / 3, 4));
         const float listHeight = std::min(770, rows * 200 + 30);
         const auto dialog = Dialog(node, "picker", Phrase("picker/title"))
                                 .Size(660, pictures.empty() ? 640 : listHeight + 230)
                                 .OnClose(this, &DesktopSheets::Dismiss);
         if (pictures.empty()) {
           dialog.Hero(Icon("picture"));
           dialog.Message(Phrase("picker/empty"));
         } else {
           const int columns =
               static_cast<int>(std::min<size_t>(pictures.size(), 3));  // one or two stand in the middle
           const auto list = List(dialog, "pictures", {620, listHeight}, columns, {200, 200}).At(0, 35);
           const auto loader = dialog->Add<ThumbnailLoader>();
           for (size_t i = 0; i < pictures.size(); ++i) {
             const auto cell = Plate(list, {188, 188}).Named(fmt::format("picture/{}", i));
             loader->unfilled.push_back({AddPhoto(cell, Texture::From(Image(1, 1, kWell)), {176, 176}), pictures[i]});
             MakePressable(cell)->onClick.Add(this, [pick, file = pictures[i]] { pick(file); });
           }
         }
         look::Label(dialog, Phrase("picker/drop"), Style::Caption).Font(28).Size(560, 90).At(0, dialog.Bottom() + 80);
         return dialog.node;
       });
  // Added after Open, whose dismissal of an earlier sheet removes this object's drop handlers.
  Device::OnFileDropped.Add(this, pick);
}

}  // namespace shell
