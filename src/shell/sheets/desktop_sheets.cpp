#include "shell/sheets/desktop_sheets.hpp"

#include "engine/render/texture.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/ui_texture.hpp"
#include "engine/window/device.hpp"
#include "look/look.hpp"
#include "platform/gallery.hpp"
#include "platform/share_sheet.hpp"
#include "shell/sheets/house_video.hpp"

namespace shell {

using namespace look;
namespace fs = std::filesystem;

namespace {

constexpr float kReviewSeconds = 6;
constexpr int kThumbnailSide = 240;

// The middle of a picture, which is read only if its cell is ever drawn.
TexturePtr Thumbnail(const fs::path& file) {
  return Texture::Lazy(kThumbnailSide, kThumbnailSide, [file] {
    const Image picture = Image::Load(file).value_or(Image(1, 1, kWell));
    const int side = std::min(picture.Width(), picture.Height());
    return picture.Cropped((picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side)
        .Resized(kThumbnailSide, kThumbnailSide);
  });
}

// As large as fits the box.
void AddPhoto(Handle<Node> parent, const TexturePtr& texture, Vec2 box) {
  const auto photo = parent->AddChild("photo")->Add<UITexture>();
  photo->texture = texture;
  photo->size = texture->Size() * std::min(box.x / texture->Width(), box.y / texture->Height());
  photo->cornerRadius = 24;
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
  Dismiss();
  onDismissed = std::move(dismissed);
  Assemble([&] { sheet = build(); });
  sheet->SetActive(true);
}

void DesktopSheets::Close(Callback<> answer) {
  if (!sheet) return;
  sheet->DestroyImmediate();
  onDismissed = nullptr;
  Device::OnFileDropped.RemoveAll(this);
  answer();
}

// It comes unasked, so it displaces no other sheet, blocks nothing, and leaves by itself.
void DesktopSheets::ShowReview(Callback<bool> closed) {
  if (sheet) return closed(false);
  Open([closed] { closed(false); },
       [&] {
         const auto card = Card(node, {672, 200}).At(0, 400).Named("review").Hidden();
         card->Add<PopIn>();
         Picture(card, Icon("shell/mascot_pink"), 160).At(-236, 0).Sway();
         look::Label(card, Phrase("review/question")).Size(400, 50).OneLine().At(60, 56);
         look::Button(card, "review/rate", Green, Icon("star"), Phrase("review/rate"))
             .Size(330, 92)
             .At(60, -36)
             .OnClick(this, [this, closed] { Close([closed] { closed(true); }); });
         look::Button(card, "review/close", Pink, Icon("close"))
             .Round()
             .Size(88)
             .At(306, 76)
             .OnClick(this, &DesktopSheets::Dismiss);
         Sequence(card.node).RealTime().Wait(kReviewSeconds).Call({this, &DesktopSheets::Dismiss});
         return card.node;
       });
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
    look::Label(Plate(dialog, {540, 120}).At(0, -200), isLink ? request.text : request.file.string(), Style::Caption)
        .Font(22)
        .Size(500, 104)
        .Named("share/text");
    dialog.Yes(Icon("check"), Phrase("common/ok")).OnClick(this, &DesktopSheets::Dismiss);
    return dialog.node;
  });
}

void DesktopSheets::ShowPicker(const std::vector<fs::path>& pictures, Picked closed) {
  const auto pick = [this, closed](const fs::path& file) { Close([closed, file] { closed(file); }); };
  Open([closed] { closed(std::nullopt); },
       [&] {
         const auto dialog = Dialog(node, "picker", Phrase("picker/title"))
                                 .Size(660, pictures.empty() ? 640 : 1000)
                                 .OnClose(this, &DesktopSheets::Dismiss);
         if (pictures.empty()) {
           dialog.Hero(Icon("picture"));
           dialog.Message(Phrase("picker/empty"));
         } else {
           const auto list = List(dialog, "pictures", {620, 770}, 3, {200, 200}).At(0, 35);
           for (size_t i = 0; i < pictures.size(); ++i) {
             const auto cell = Plate(list, {188, 188}).Named(fmt::format("picture/{}", i));
             AddPhoto(cell, Thumbnail(pictures[i]), {176, 176});
             MakePressable(cell)->onClick.Add(this, [pick, file = pictures[i]] { pick(file); });
           }
         }
         look::Label(dialog, Phrase("picker/drop"), Style::Caption).Font(28).Size(560, 90).At(0, dialog.Bottom() + 80);
         return dialog.node;
       });
  Device::OnFileDropped.Add(this, pick);
}

}  // namespace shell
