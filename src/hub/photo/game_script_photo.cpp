/*
 * Takes the photo mode's two kinds of picture. CapturePicture squares the screen's image, makes it
 * the painter's starting picture and opens a slime with it. CaptureDonePicture saves the finished
 * screen to a file, which the result panel shows and Share sends. Both go through BeginCapture,
 * then wait for the frame's end before they read the screen, and one isProcessing flag lets only
 * one of them run at a time.
 */
#include "hub/photo/game_script_photo.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "engine/core/folders.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_texture.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/screen_picture.hpp"
#include "hub/paint/toast.hpp"
#include "hub/photo/square_picture.hpp"
#include "hub/photo/web_cam_handler.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "platform/gallery.hpp"
#include "platform/share_sheet.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

constexpr const char* kAppName = "Slime Toy";
// Longer than the select screen takes to bring up the paint tools, which a photo then puts away.
constexpr int kFramesAfterPhoto = 6;

}  // namespace

void GameScript_Photo::LoadPicturesCount() { currentPicturesCount = Store::GetInt(picturesCountToReviewPrefKey); }

void GameScript_Photo::IncreasePicturesCount() {
  currentPicturesCount = SaturatingAdd(currentPicturesCount, 1);
  // Equality makes this ask on one photo only: with a threshold of 3, the third asks and the
  // fourth does not. The saturating sum keeps the count from wrapping round and passing the
  // threshold again.
  if (currentPicturesCount == picturesToShowDelayedReview) shell::AskForReview(useDelayedReview);
  Store::SetInt(picturesCountToReviewPrefKey, currentPicturesCount);
}

void GameScript_Photo::StartCamera() {
  if (const auto camera = WebCamHandler::Instance) camera->StartWebCam();
}

void GameScript_Photo::StopCamera() {
  const auto camera = WebCamHandler::Instance;
  if (!camera) return;
  camera->StopWebCam();
  shell::PlaySound(captureSound);
}

void GameScript_Photo::CapturePicture() {
  if (!isProcessing) StartRoutine(CapturePicture_Cor());
}

void GameScript_Photo::CaptureDonePicture() {
  if (!isProcessing) StartRoutine(CaptureDonePicture_Cor());
}

void GameScript_Photo::BeginCapture() {
  isProcessing = true;
  SwitchOffObjects(false);
  shell::PlaySound(captureSound);
}

Routine GameScript_Photo::CapturePicture_Cor() {
  BeginCapture();
  // Gives the screen a frame without the objects that BeginCapture has hidden.
  co_await EndOfFrame();
  TakePhoto(ReadScreen(), true);
  onScreenRead();
  YoxSelect::Instance->LoadGame_Mode5(lastCreatedPhoto, true);
  economy::AddProgress(economy::TypeAchive::PhotoSlime);
  economy::AddProgress(economy::TypeAchive::Daily_PhotoSlime);
  SwitchOffObjects(true);
  // The other controls are back already, so this button alone is held until the select screen has
  // settled.
  btnTakePicture->interactable = false;

  for (int frame = 0; frame < kFramesAfterPhoto; ++frame) co_await EndOfFrame();
  btnTakePicture->interactable = true;
  isProcessing = false;
  // Checked only after the wait, when the paint tools have come up and can be put away.
  if (YoxSelect::Instance->select_3->IsActiveSelf()) YoxSelect::Instance->BtnDrawing();
  IncreasePicturesCount();
}

void GameScript_Photo::TakePhoto(Image picture, bool useScaler) {
  // The painter and the slime share this one texture. Without rePhoto the canvas keeps its present
  // content, and the photo shows there only when Initialize next runs.
  painter->startingPicture = lastCreatedPhoto = Texture::From(ToSquareTexture(std::move(picture), useScaler));
  if (rePhoto) painter->Initialize();
}

Routine GameScript_Photo::CaptureDonePicture_Cor() {
  BeginCapture();
  co_await EndOfFrame();
  // One texture serves the result panel and the file, so the player sees just what is saved.
  lastSavedScreenTexture = pictureTexture->texture = Texture::From(ReadScreen());
  lastSavedScreenTexture->mipLevels = 2;
  onScreenRead();
  const std::filesystem::path file = Folders::Data() / PictureFileName(productName);
  Log::Info("writeDestination: {}", file.string());
  const bool isSaved = lastSavedScreenTexture->Pixels().Save(file);
  // Emptied on failure, so that Share cannot send the picture from an earlier capture.
  lastSavedFilePath = isSaved ? file : std::filesystem::path();
  isProcessing = false;
  SwitchOffObjects(true);
  if (isSaved) co_return OpenPhotoResultContainer();
  Log::Error("The picture could not be written to {}", file.string());
  MakeToast(Phrase("paint/not_saved", platform::FamiliarName(file.parent_path())));
}

void GameScript_Photo::ShowResult(bool isShown) {
  savedPictureContainer->SetActive(isShown);
  // The slime holds still while the result lies over it, and yields to fingers again once that
  // closes.
  SlimeMeshDeformer::Instance->canDeform = !isShown;
}

void GameScript_Photo::Share() {
  std::error_code ignored;
  // The file may have been deleted since it was saved. With an error code the check does not
  // throw, and an empty path or an unreadable file counts as gone.
  if (!is_regular_file(lastSavedFilePath, ignored)) return MakeToast(Phrase("photo/gone"));
  platform::ShareSheet::Get().Share(
      {.subject = kAppName, .title = kAppName, .text = rateAndroidURL, .file = lastSavedFilePath},
      [](const platform::ShareResult& shared) {
        Log::Info("Share result: {}, selected app: {}", shared.result, shared.app);
      });
}

void GameScript_Photo::SwitchOffObjects(bool active) { SetAllActive(switchoffObjects, active); }

// No picture is passed, so Toast::SetPicture hides the frame and the message stands alone.
void GameScript_Photo::MakeToast(const Text& message) { Toast::Make(toastProtoform, message); }

}  // namespace hub
