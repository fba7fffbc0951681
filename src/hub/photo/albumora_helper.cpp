/*
 * Brings a player's picture into the photo mode. A pick and a dropped file both end in CallBack,
 * which loads the image and hands it to EditorTest to become the photo and open the slime.
 * isPicking keeps dropped files out while the picker is open.
 */
#include "hub/photo/albumora_helper.hpp"

#include "engine/window/device.hpp"
#include "hub/photo/game_script_photo.hpp"
#include "hub/photo/square_picture.hpp"
#include "hub/select/yox_select.hpp"
#include "platform/device.hpp"
#include "platform/gallery.hpp"
#include "shell/bases/simple_informer.hpp"

namespace hub {
namespace {

constexpr const char* kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr int kPermissionFrames = 5;

}  // namespace

void AlbumoraHelper::OnEnable() {
  Device::OnFileDropped.Add(this, [](AlbumoraHelper& self, const std::filesystem::path& file) {
    if (!self.isPicking) self.CallBack(file);
  });
}

void AlbumoraHelper::OnDisable() { Device::OnFileDropped.RemoveAll(this); }

void AlbumoraHelper::BtnLoadImageFromGalery() { StartRoutine(Pick_Cor()); }

Routine AlbumoraHelper::Pick_Cor() {
  if (!platform::HasPermission(kStoragePermission)) {
    platform::RequestPermission(kStoragePermission);
    // The request gives no answer here, so the permission is read again after these frames.
    // Without it the routine ends before isPicking is set.
    for (int frame = 0; frame < kPermissionFrames; ++frame) co_await EndOfFrame();
    if (!platform::HasPermission(kStoragePermission)) co_return;
  }
  isPicking = true;
  platform::Gallery::Get().PickImage({this, [](AlbumoraHelper& self, std::optional<std::filesystem::path> file) {
                                        // Cleared on a cancelled pick too, or dropped files would
                                        // stay ignored. A cancel becomes the empty path, which
                                        // CallBack passes over.
                                        self.isPicking = false;
                                        self.CallBack(file.value_or(""));
                                      }});
}

void AlbumoraHelper::CallBack(const std::filesystem::path& path) {
  if (path.empty()) return;
  if (std::optional<Image> picture = platform::LoadPicture(path, kPhotoSide)) return EditorTest(std::move(*picture));
  if (const auto photo = GameScript_Photo::Instance) photo->MakeToast(Phrase("photo/no_picture"));
}

void AlbumoraHelper::EditorTest(Image texture) {
  const auto photo = GameScript_Photo::Instance;
  // TakePhoto comes first because it sets the lastCreatedPhoto that the next line reads.
  if (photo) photo->TakePhoto(std::move(texture), false);
  YoxSelect::Instance->LoadGame_Mode5(photo ? photo->lastCreatedPhoto : nullptr, true);
}

void AlbumoraHelper::ShowDeniedPopup() {
  if (const auto informer = shell::SimpleInformer::Instance) informer->ShowInfo(Phrase("photo/denied").Resolve());
}

}  // namespace hub
