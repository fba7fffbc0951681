/*
 * Builds the photo page, the play screen's photo buttons and the window of a saved picture, and
 * also a developer scene with just a camera. AddPhotoMode puts one GameScript_Photo on the
 * services node and passes it to three helpers, which wire their buttons to its methods. The
 * camera feed reports through onStarted, and that event decides whether the page shows the
 * viewfinder or the card for a missing camera. The script's switchoffObjects gathers what a
 * picture must leave out, so a new control laid over the feed or the slime has to be reachable
 * from that list.
 */
#include "hub/photo/photo_scene.hpp"

#include "economy/exchange/plus_currency.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui_texture.hpp"
#include "hub/photo/albumora_helper.hpp"
#include "hub/photo/game_script_photo.hpp"
#include "hub/photo/select_script.hpp"
#include "hub/photo/ui_script.hpp"
#include "hub/photo/web_cam_handler.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/select_scene.hpp"
#include "hub/select/yox_select.hpp"
#include "look/look.hpp"
#include "platform/settings.hpp"

namespace hub {
namespace {

// The shutter, its ring, the gallery and swap buttons beside it and the lab's retry button share
// this height, which keeps them on one line.
constexpr float kShutterY = -376;

Handle<WebCamHandler> AddFeed(Handle<Node> parent) {
  // The UITexture goes on before the handler, because WebCamHandler::OnCreate looks it up on the
  // same node. The requested width is left alone here, since Start computes it anyway.
  const Handle<Node> feed = parent->AddChild("feed");
  feed->Add<UITexture>();
  return feed->Add<WebCamHandler>([](WebCamHandler& camera) { camera.requestHeight = 540; });
}

look::ButtonView AddShutter(Handle<Node> parent) {
  // Added before the button so that it lies beneath it; 184 against 144 leaves a rim of 20 round
  // the shutter.
  look::Shape(parent, "ring", Vec2(184)).At(0, kShutterY);
  return look::Button(parent, "photo/take", look::Pink, look::Icon("camera"))
      .Round()
      .Size(144)
      .At(0, kShutterY)
      .Sound({});
}

Handle<Node> AddNoCameraCard(Handle<Node> page, Handle<AlbumoraHelper> gallery) {
  const Handle<Node> card = look::Card(page, {684, 840}).Named("photo/no_camera").At(0, kPageCenterY).Hidden();
  look::Picture(card, look::Icon("photo/card")).Size(640, 380).At(0, 210);
  look::Shape(card, "frame", {668, 410}).At(0, 208);
  look::Label(card, Phrase("photo/title"), look::Style::Title).Size(620, 64).OneLine().At(0, -44);
  look::Label(card, Phrase("photo/no_camera")).Font(29).Size(600, 110).At(0, -136);
  look::Button(card, "photo/gallery", look::Green, look::Icon("gallery"), Phrase("photo/pick"))
      .Size(600, 116)
      .At(0, -266)
      .Pulse()
      .OnClick(gallery, &AlbumoraHelper::BtnLoadImageFromGalery);
  look::Label(card, Phrase("picker/drop"), look::Style::Caption).Size(620, 76).At(0, -372);  // two lines in Russian
  return card;
}

void AddPage(Handle<Node> page, GameScript_Photo& photo) {
  const auto gallery = page->Add<AlbumoraHelper>();
  const Handle<WebCamHandler> camera = AddFeed(page);
  const Handle<Node> controls = look::Group(page, "controls");
  // The feed is a sibling of this group, not a child, so hiding the group for a picture leaves the
  // camera's image on the screen.
  photo.switchoffObjects.push_back(controls);

  const Handle<Node> live = look::Group(controls, "live").Hidden();
  look::Picture(live, look::Icon("photo/viewfinder")).Size(600, 680).At(0, 96);
  look::Label(live, Phrase("photo/aim"), look::Style::Light).Size(660, 56).OneLine().At(0, 478);
  photo.btnTakePicture = AddShutter(live).OnClick(&photo, &GameScript_Photo::CapturePicture).button;
  look::Button(live, "photo/gallery", look::Green, look::Icon("gallery"))
      .Size(112)
      .At(-220, kShutterY)
      .OnClick(gallery, &AlbumoraHelper::BtnLoadImageFromGalery);
  const Handle<Node> swap = look::Button(controls, "photo/swap", look::White, look::Icon("swap"))
                                .Size(112)
                                .At(220, kShutterY)
                                .Hidden()
                                .OnClick(camera, &WebCamHandler::SwitchModeCamera);
  const Handle<Node> noCamera = AddNoCameraCard(controls, gallery);
  // The card was added after swap and would cover it, so swap moves to the end of the child order.
  swap->SetSiblingIndex(controls->ChildCount());  // the way back from a camera that would not open

  // Success and failure both end here, so the viewfinder and the card are never shown together.
  // The feed is hidden by its alpha and stays active, since deactivating it would run OnDisable.
  // If one of two cameras fails to open, swap appears over the card; if permission is refused, the
  // device list is still empty and swap stays hidden.
  camera->onStarted.Add(camera, [=](WebCamHandler& self, bool isLive) {
    self.texture->takesPointer = isLive;
    self.texture->alpha = isLive ? 1 : 0;
    live->SetActive(isLive);
    noCamera->SetActive(!isLive);
    swap->SetActive(self.devices.size() > 1);
  });
}

// The one way from the play screen back to the select screen that does not load the hub afresh.
void BackToCamera(YoxSelect& select) {
  // No pickup may be left for whatever is opened next.
  select.yoxGame->isStarted = false;
  // Just the children go; the two parents stay, as other objects hold handles to them.
  select.soc->coinsParent->DestroyChildren();
  select.soc->crystalsParent->DestroyChildren();
  // The squish is a looping source, so it would play on over the select screen if it were not
  // stopped.
  select.yoxGame->slimeSoundSource->Stop();
  select.OpenMainSelect();
  select.ShowSelect_05();
  economy::ShowPlusButtons(true);
}

void AddButtons(const Hub& hub, Handle<GameScript_Photo> photo) {
  // The click has two handlers: the first marks that the canvas has already had a photo, the
  // second opens the camera page. The mark must be set before the next picture is taken there.
  hub.select->btnRePhoto = look::Button(hub.play.buttonRow, "photo/again", look::White, look::Icon("photo"))
                               .Size(112)
                               .Hidden()
                               .OnClick(photo, &GameScript_Photo::SetRePhoto)
                               .OnClick(hub.select, BackToCamera);
  hub.select->btnSavePhoto = look::Button(hub.play.buttonRow, "photo/save", look::Violet, look::Icon("save"))
                                 .Size(112)
                                 .Hidden()
                                 .Sound({})
                                 .OnClick(photo, &GameScript_Photo::CaptureDonePicture);
}

void AddResultWindow(Handle<Node> screen, GameScript_Photo& photo) {
  const look::DialogView window = look::Dialog(screen, "window/photo", Phrase("photo/saved"))
                                      .Size(560, 940)
                                      .OnClose(&photo, &GameScript_Photo::ClosePhotoResultContainer);
  photo.savedPictureContainer = window;
  // The plate is 40 larger than the 360 by 640 picture in both directions, which gives the print a
  // border of 20.
  const Handle<Node> print = look::Plate(window, {400, 680}).At(0, 56);
  photo.pictureTexture = print->AddChild("picture")->Add<UITexture>();
  photo.pictureTexture->size = {360, 640};
  photo.pictureTexture->cornerRadius = 20;
  window.Yes(look::Icon("share"), Phrase("photo/share")).Named("photo/share").OnClick(&photo, &GameScript_Photo::Share);
}

}  // namespace

void AddPhotoMode(const Hub& hub, const PaintScreen& paint) {
  const auto photo = hub.services->Add<GameScript_Photo>();
  photo->painter = paint.painter;
  photo->captureSound = LoadAudioClip("Sounds/camera");
  photo->productName = "SlimeToy";
  photo->rateAndroidURL = platform::Settings::Get().StorePage();
  photo->toastProtoform = paint.toastProtoform;
  photo->onScreenRead.Add(paint.flash);
  // This assignment replaces the whole list, so it must come before the push_back calls below and
  // before AddPage, which adds the page's controls.
  photo->switchoffObjects = paint.controls;
  // Coins and crystals hang from the slime, which has to stay in the picture, so their parents are
  // listed by themselves.
  for (const Handle<Node>& each : {hub.select->tabsParent, hub.play.soc->coinsParent, hub.play.soc->crystalsParent}) {
    photo->switchoffObjects.push_back(each);
  }
  AddPage(hub.select->select_5, *photo);
  AddButtons(hub, photo);
  AddResultWindow(hub.dialogs, *photo);
}

void BuildCameraLab(Handle<Node> root) {
  const Handle<Node> screen = look::Screen(root, "ui", look::Layer::Game);
  look::Background(screen);
  // Both scripts sit on the root, outside the groups they hide, so switching pages does not
  // deactivate them.
  const auto pages = root->Add<SelectScript>();
  pages->gameContainer = look::Group(screen, "game").Hidden();
  pages->webCamContaner = look::Group(pages->gameContainer, "camera");
  pages->currentPhotoContaner = look::Group(pages->gameContainer, "current");

  const auto capture = root->Add<UIScript>();
  // The feed lives in the camera group, so opening the last photo stops the camera through
  // OnDisable, and going back starts it again through OnEnable.
  AddFeed(pages->webCamContaner);
  const Handle<Node> controls = look::Group(pages->webCamContaner, "controls");
  capture->swichableUIElements = {controls};
  capture->captureButton = AddShutter(controls).OnClick(capture, &UIScript::SaveNewPhotoByIndex);

  const auto print =
      look::Card(pages->currentPhotoContaner, {490, 840}).At(0, 140)->AddChild("print")->Add<UITexture>();
  print->size = {450, 800};
  // The print gets its new picture from the same event that turns the page, and is registered
  // ahead of the page switch.
  capture->onTaken.Add(print, [](UITexture& self, TexturePtr picture) { self.texture = std::move(picture); });
  capture->onTaken.Add(pages, &SelectScript::OpenCurrentPhotoContainer);
  look::Button(pages->currentPhotoContaner, "photo/again", look::Violet, look::Icon("retry"))
      .At(0, kShutterY)
      .OnClick(pages, &SelectScript::OpenWebCamContainer);
}

}  // namespace hub
