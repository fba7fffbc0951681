#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/phrase.hpp"

namespace engine {
class Button;
class Image;
class UITexture;
}  // namespace engine

namespace hub {

using namespace engine;

class Painter;
class Toast;

// The photo screen: turns what the camera shows into a slime, and saves and shares pictures of that slime.
// Its routines go on while the photo page is hidden, so it must not sit on that page.
class GameScript_Photo : public Single<GameScript_Photo> {
 public:
  Handle<Painter> painter;  // its canvas carries the photo to the slime
  AudioClipPtr captureSound;
  std::string productName;  // begins the pictures' file names
  Handle<Toast> toastProtoform;
  std::vector<Handle<Node>> switchoffObjects;  // what must not be in a picture
  Handle<Button> btnTakePicture;
  Event<> onScreenRead;
  bool isProcessing = false;
  TexturePtr lastCreatedPhoto;
  bool rePhoto = false;  // the canvas has had a photo, and must be told of the next

  bool useDelayedReview = true;
  int picturesToShowDelayedReview = 5;
  int currentPicturesCount = 0;
  std::string picturesCountToReviewPrefKey = "PicturesCountToReview";

  std::filesystem::path lastSavedFilePath;  // empty after a failed write
  Handle<Node> savedPictureContainer;
  Handle<UITexture> pictureTexture;
  TexturePtr lastSavedScreenTexture;
  std::string rateAndroidURL;  // the text that goes with a shared picture

  void Init() { LoadPicturesCount(); }
  void LoadPicturesCount();
  void IncreasePicturesCount();
  void StartCamera();
  void StopCamera();

  // Makes a slime of what the screen shows.
  void CapturePicture();
  // Squares the picture, and hands it to the canvas.
  void TakePhoto(Image picture, bool useScaler);
  void SetRePhoto() { rePhoto = true; }

  // Saves what the screen shows, and offers it for sharing.
  void CaptureDonePicture();
  void OpenPhotoResultContainer() { ShowResult(true); }
  void ClosePhotoResultContainer() { ShowResult(false); }
  void Share();

  void SwitchOffObjects(bool active);
  void MakeToast(const Text& message);

  void OnCreate() override { Init(); }

 private:
  void BeginCapture();
  Routine CapturePicture_Cor();
  Routine CaptureDonePicture_Cor();
  void ShowResult(bool isShown);
};

}  // namespace hub
