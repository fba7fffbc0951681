/*
 * Tests the painting page and the photo page through the whole hub, with input fed as fingers or
 * by calling what the buttons call. Most checks read pixels back from the drawing canvas, which
 * both pages share: a picked or taken photo becomes the canvas, and another page may replace it.
 * Pages, toasts and captures need frames or seconds to pass before their result can be read.
 * Cameras are replaced by fakes of one plain colour, so a single pixel tells which camera a
 * picture came from. The last two tests need no hub and check plain calculations.
 */
#include "engine/assets/files.hpp"
#include "engine/core/folders.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_texture.hpp"
#include "hub/paint/color_buttons.hpp"
#include "hub/paint/painter.hpp"
#include "hub/paint/painter_game.hpp"
#include "hub/paint/picture_manager.hpp"
#include "hub/paint/toast.hpp"
#include "hub/photo/albumora_helper.hpp"
#include "hub/photo/game_script_photo.hpp"
#include "hub/photo/square_picture.hpp"
#include "hub/photo/web_cam_handler.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub_test.hpp"
#include "platform/share_sheet.hpp"

namespace hub {
namespace {

constexpr Color32 kRed{255, 0, 0}, kBlue{0, 0, 255}, kPaper{255, 255, 255};

// Each shows one colour: the first red, the second blue.
class FakeCameras : public platform::Cameras {
 public:
  std::vector<platform::CameraDevice> devices;

  std::vector<platform::CameraDevice> List() override { return devices; }
  // Without devices there is no feed, as on a machine that has no camera. The colour follows the
  // name, not the place in the list.
  std::unique_ptr<platform::CameraFeed> Open(const std::string& name, Vec2i, int) override {
    return devices.empty() ? nullptr : std::make_unique<Feed>(name == "front" ? kBlue : kRed);
  }

 private:
  struct Feed : platform::CameraFeed {
    explicit Feed(Color32 color) : color(color) {}
    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
    bool IsPlaying() const override { return isPlaying; }
    // Reports a new picture each time it is asked, whether playing or not.
    bool Update(Texture& texture) override {
      texture.SetPixels(Image(64, 48, color));
      return true;
    }
    Color32 color;
    bool isPlaying = false;
  };
};

class PaintTest : public HubTest {
 protected:
  PaintTest() { LoadHub(); }

  // Takes the page as a pointer to the method that opens it, then runs frames so the page is built
  // before a test touches it.
  void Open(void (YoxSelect::*page)()) {
    (*select.*page)();
    RunFrames(8);
  }
  // Fetches the canvas on each call, since changing pages can replace it. The coordinates must
  // stay below 1: at 1 the pixel would lie just past the edge.
  static Color32 CanvasAt(Vec2 uv) {
    Texture& canvas = *Painter::Instance->DrawingTexture();
    return canvas.Pixels().Get(uv.x * canvas.Width(), uv.y * canvas.Height());
  }
  // Mixing points are given in pixels of the blank canvas, so dividing by its side gives texture
  // coordinates.
  static Color32 BlobAt(Vec2 point) { return CanvasAt(point / float{Painter::kBlankSide}); }
  // An empty text means that no toast exists, which lets tests wait for one to go.
  static std::string ToastText() {
    const auto toast = Scenes::Find<Toast>();
    return toast ? toast->label->GetText() : "";
  }
  // Hands the picture straight to the album helper in place of a choice made in the system's
  // album.
  void PickPicture(Color32 color) {
    Open(&YoxSelect::ShowSelect_05);
    Scenes::Find<AlbumoraHelper>()->EditorTest(Image(40, 60, color));
    RunFrames(8);
  }
};

TEST_F(PaintTest, PaintLandsUnderTheFingerOnTheDraggedSlime) {
  Open(&YoxSelect::ShowSelect_03_JustDraw);
  Painter::Instance->SetPaintColor(kBlack, 0.5f);
  Painter::Instance->brushSize = 6;
  const Vec2 from{150, 700}, to{520, 900};
  // Read before the finger goes down. The slime moves under the drag, so later the same screen
  // point shows another part of the canvas.
  const Vec2 atRest = SlimeMeshDeformer::Instance->UvAtScreenPoint(to);
  Input::Feed::FingerDown(0, from);
  for (float step = 0; step <= 20; ++step) {
    Input::Feed::FingerMove(0, Lerp(from, to, step / 20));
    RunFrames();
  }
  // Has to be read while the finger still holds the slime, before it springs back.
  const Vec2 dragged = SlimeMeshDeformer::Instance->UvAtScreenPoint(to);
  // The two places must be more than twice the brush size of 6 apart, or paint meant for one could
  // also colour the other.
  ASSERT_GT(Distance(dragged, atRest) * Painter::kBlankSide, 12) << "the slime must have moved for this to tell";
  EXPECT_LT(CanvasAt(dragged).r, 128);
  EXPECT_EQ(CanvasAt(atRest), kPaper);

  Input::Feed::FingerUp(0);
  RunFrames(2);
  // One undo takes back the whole drag, though it was painted over many frames.
  Painter::Instance->DoUndo();
  EXPECT_EQ(CanvasAt(dragged), kPaper);
}

TEST_F(PaintTest, NothingIsPaintedWhileAPanelOrTheWebcamIsOnOrDrawingIsOff) {
  Open(&YoxSelect::ShowSelect_03_JustDraw);
  // Tries a tap in the middle and reports whether it left paint. The canvas is cleared after
  // reading, so a tap that did paint cannot count for the next try.
  const auto paints = [&] {
    Tap({360, 640});
    RunFrames();
    const bool isPainted = CanvasAt(Vec2(0.5f)) != kPaper;
    Painter::Instance->ClearImage();
    RunSeconds(1);
    return isPainted;
  };
  PainterGame& game = *PainterGame::Instance;
  // Each pair turns painting off and on again. The webcam and the drawing button are toggles, so
  // the same method stands on both sides.
  const std::pair<Callback<>, Callback<>> switches[] = {
      {{&game, &PainterGame::ShowColorCircle}, {&game, &PainterGame::CloseColorCircle}},
      {{&game, &PainterGame::ToggleWebcam}, {&game, &PainterGame::ToggleWebcam}},
      {{select, &YoxSelect::BtnDrawing}, {select, &YoxSelect::BtnDrawing}}};
  for (const auto& [off, on] : switches) {
    off();
    EXPECT_FALSE(paints());
    // Painting has to work again afterwards, which also shows that the tap itself was a fair
    // trial.
    on();
    EXPECT_TRUE(paints());
  }
}

TEST_F(PaintTest, TheCustomBrushStampsItsPictureUnderTheFinger) {
  Open(&YoxSelect::ShowSelect_03_JustDraw);
  Painter::Instance->drawMode = Painter::DrawMode::CustomBrush;
  Painter::Instance->customBrush = Texture::From(Image(40, 40, kBlue));
  Tap({360, 640});
  EXPECT_EQ(CanvasAt(Vec2(0.5f)), kBlue);
  // A twentieth of the canvas away on both axes, this point must lie outside the stamped picture.
  EXPECT_EQ(CanvasAt(Vec2(0.55f)), kPaper);
}

TEST_F(PaintTest, MixingStartsFromEachRowsFirstColourAndANewChoiceDropsTheThird) {
  Open(&YoxSelect::ShowSelect_03_MixingColors);
  PainterGame& game = *PainterGame::Instance;
  const PictureManager& blobs = *PictureManager::Instance;
  EXPECT_EQ(BlobAt(blobs.point1), Color32(game.colorsUP.at(0)->color));
  EXPECT_EQ(BlobAt(blobs.point2), Color32(game.colorsDown.at(0)->color));

  const Color32 third{128, 1, 255};
  // The components are limited to 0..1 and rounded to bytes: 0.5 gives 127.5 and so 128, 0.002
  // gives 0.51 and so 1, and 7 is cut to 1 and gives 255.
  game.AddThirdColor({0.5f, 0.002f, 7});
  EXPECT_EQ(BlobAt(blobs.point3), third);
  // A new choice in the upper row repaints its blob and drops the third colour, while the lower
  // row keeps its mark.
  game.colorsUP.at(2)->OnClick();
  EXPECT_EQ(BlobAt(blobs.point1), Color32(game.colorsUP.at(2)->color));
  EXPECT_NE(BlobAt(blobs.point3), third);
  EXPECT_FALSE(game.colorsUP.at(0)->activeColorSprite->IsActiveSelf());
  EXPECT_TRUE(game.colorsDown.at(0)->activeColorSprite->IsActiveSelf());
}

TEST_F(PaintTest, ACaptureSavesOnePictureOfTheSlimeAlone) {
  Open(&YoxSelect::ShowSelect_03_JustDraw);
  Painter::Instance->UseBlankCanvas(kRed);
  PainterGame::Instance->productName = "Paint";
  // Puts a toast on the screen on purpose, so that the pixels below can show it was left out of
  // the picture.
  PainterGame::Instance->MakeToast("in the way");
  PainterGame::Instance->CapturePicture();
  RunSeconds(0.95);  // the clock is in its next second by now
  PainterGame::Instance->CapturePicture();
  RunSeconds(2);

  const std::filesystem::path pictures = Folders::Pictures() / "Paint";
  // The name holds the time in seconds, so a second capture would have made a second file. One
  // file means the call was ignored, not that it wrote over the first.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 1);
  const auto picture = Image::Load(pictures / "Paint_2025-03-10-120000.png");
  ASSERT_TRUE(picture);
  // Where the home button, the wallet, the toast and the palette are.
  for (const Vec2i& at : {Vec2i(40, 1200), Vec2i(300, 1216), Vec2i(60, 1040), Vec2i(360, 165)}) {
    const Color32 pixel = picture->Get(at.x, at.y);
    // The canvas is red, so clearly more red than blue means that slime is seen here and no
    // control covers it.
    EXPECT_GT(pixel.r, pixel.b + 40) << at.x << ", " << at.y;
  }
  EXPECT_EQ(ToastText(), "paint/saved");
  EXPECT_TRUE(select->gameContainer->IsActiveSelf());
  RunSeconds(3);
  EXPECT_EQ(ToastText(), "");
}

TEST_F(PaintTest, AFailedWriteIsToldAndAMissingFileIsNotShared) {
  int shares = 0;
  platform::ShareSheet::OnShared.Add(this, [&] { ++shares; });
  PickPicture(kRed);
  // A plain file stands where the folder "blocked" would have to be made, so saving to
  // "blocked/Slime" fails.
  ASSERT_TRUE(WriteFile(folder.Path() / "blocked", "a file where the folder should be"));
  GameScript_Photo& photo = *GameScript_Photo::Instance;
  PainterGame::Instance->productName = photo.productName = "blocked/Slime";

  PainterGame::Instance->CapturePicture();
  RunFrames(2);
  EXPECT_EQ(ToastText(), "paint/not_saved");
  // The next failure shows the same text, so this toast must be gone first or the check would pass
  // without a new one.
  RunSeconds(6);

  photo.CaptureDonePicture();
  RunFrames(2);
  EXPECT_EQ(ToastText(), "paint/not_saved");
  EXPECT_FALSE(photo.savedPictureContainer->IsActiveSelf());
  RunSeconds(6);

  photo.productName = "Slime";
  photo.CaptureDonePicture();
  RunFrames(2);
  EXPECT_TRUE(photo.savedPictureContainer->IsActiveSelf());
  EXPECT_FALSE(SlimeMeshDeformer::Instance->canDeform);
  // Removing succeeds only if the file was there, so this also proves that the picture was saved.
  ASSERT_TRUE(std::filesystem::remove(photo.lastSavedFilePath));
  photo.Share();
  EXPECT_EQ(ToastText(), "photo/gone");
  EXPECT_EQ(shares, 0);
}

TEST_F(PaintTest, ClearingRestoresThePhotoUntilTheCanvasIsUsedAnotherWay) {
  PickPicture(kRed);
  GameScript_Photo::Instance->SetRePhoto();
  // The second photo replaces the first as what clearing goes back to: blue, not red.
  PickPicture(kBlue);
  Tap({360, 640});
  EXPECT_NE(CanvasAt(Vec2(0.5f)), kBlue);
  Painter::Instance->ClearImage();
  EXPECT_EQ(CanvasAt(Vec2(0.5f)), kBlue);

  // Opening the drawing page gives up the photo, so the canvas is paper again and the button for
  // saving a photo is hidden.
  Open(&YoxSelect::ShowSelect_03_JustDraw);
  EXPECT_EQ(CanvasAt(Vec2(0.5f)), kPaper);
  EXPECT_FALSE(select->btnSavePhoto->IsActiveSelf());
  select->TestEnableDrawing();
  EXPECT_EQ(CanvasAt(Vec2(0.5f)), Color32(kBlack));
}

TEST_F(PaintTest, APhotoIsWhatTheChosenCameraShowsAndTheFifthAsksForAReview) {
  // The fakes must be in place before the page opens and looks for cameras.
  platform::Cameras::Replace<FakeCameras>().devices = {{"back"}, {"front"}};
  GameScript_Photo& photo = *GameScript_Photo::Instance;
  // Starting at 3, the rounds take pictures 4, 5 and 6, and only the fifth asks for a review.
  photo.currentPicturesCount = 3;
  for (const auto& [color, asks] : {std::pair{kBlue, 0}, {kRed, 1}, {kBlue, 0}}) {
    Open(&YoxSelect::ShowSelect_05);
    // The choice of camera lasts from round to round, so one switch in each gives front, back,
    // front.
    WebCamHandler::Instance->SwitchModeCamera();
    RunFrames();
    EXPECT_EQ(WebCamHandler::Instance->texture->uvRect.width < 0, color == kBlue) << "the front camera is a mirror";
    photo.CapturePicture();
    // The second press comes before the first picture is done and must not count. Counted twice,
    // the first round would already reach 5 and ask.
    photo.CapturePicture();
    RunFrames(10);
    // The shutter, the wallets and the tabs are not in it.
    for (const float y : {0.02f, 0.2f, 0.5f, 0.95f}) EXPECT_EQ(CanvasAt({0.55f, y}), color) << y;
    EXPECT_FALSE(WebCamHandler::Instance->IsPlaying());
    EXPECT_FALSE(select->select_3->IsActiveSelf());
    EXPECT_EQ(Store::GetInt("GPP_DelayedReview"), asks);
    // Cleared so that each round sees only its own request.
    Store::SetInt("GPP_DelayedReview", 0);
    photo.SetRePhoto();
  }
  EXPECT_EQ(Store::GetInt("PicturesCountToReview"), 6);
}

TEST_F(PaintTest, WithoutACameraItsControlsDoNothing) {
  Open(&YoxSelect::ShowSelect_05);
  WebCamHandler::Instance->SwitchModeCamera();
  GameScript_Photo::Instance->StartCamera();
  EXPECT_FALSE(WebCamHandler::Instance->frontCamera);
  EXPECT_FALSE(WebCamHandler::Instance->IsPlaying());
}

TEST(WebCamHandlerTest, AsksForANarrowerPictureOnALongerScreen) {
  // The height over the width decides, and a limit belongs to the narrower side: 1.39 gives 960,
  // 1.4 gives 720, 2.0 gives 640.
  for (const auto& [height, width] : {std::pair{139, 960}, {140, 720}, {199, 720}, {200, 640}}) {
    EXPECT_EQ(WebCamHandler::GetWidthByAspect(100, height), width) << height;
  }
}

TEST(SquarePictureTest, ScalesTurnsAndCentres) {
  struct Case {
    Vec2i size;
    bool useScaler;
    Vec2i corner;
    bool isTurned;
  };
  // The side is 1280. 1920 x 1080 is turned and scaled to 720 x 1280, leaving (1280 - 720) / 2 =
  // 280 at each side. 1080 x 2340 becomes about 590 wide, leaving 345. Unscaled, 800 x 600 is
  // turned to 600 x 800 and leaves 340 and 240.
  for (const Case& c : {Case{{1920, 1080}, true, {280, 0}, true}, Case{{1080, 2340}, true, {345, 0}, false},
                        Case{{800, 600}, false, {340, 240}, true}}) {
    // Blue, with a red top left corner that is too small to show in the margins' blur.
    Image picture(c.size.x, c.size.y, kBlue);
    // Rows count from the bottom, so this start puts the mark at the top.
    picture.Paste(Image(12, 12, kRed), 0, c.size.y - 12);
    const Image square = ToSquareTexture(picture, c.useScaler);
    ASSERT_EQ(square.Width(), 1280);
    // A turned picture has its top left corner at the top right, so the column is counted from the
    // other edge.
    const Vec2i red{c.isTurned ? 1279 - c.corner.x : c.corner.x, 1279 - c.corner.y};
    EXPECT_EQ(square.Get(red.x, red.y), kRed) << c.size.x;
    // One pixel further out is already margin, so the corner is exact to the pixel.
    EXPECT_LT(square.Get(red.x + (c.isTurned ? 1 : -1), red.y).r, 64) << c.size.x;
  }
}

}  // namespace
}  // namespace hub
