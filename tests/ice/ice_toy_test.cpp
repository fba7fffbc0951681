/*
 * Plays the ice toy inside a play screen and checks what a pointer does to it: cracks, loose
 * pieces, sounds, holes that let touches through to the slime, and restarts. IceToyTest::Open
 * builds the scene. The tests then feed input, run frames or seconds, and read the outcome from
 * the controller and from shared instances such as CrackPiecePool. Tests that edit the looks do so
 * before Open, and a second Open in one test works on the same looks. The last test builds a
 * drawing sheet of its own instead of the toy.
 */
#include <algorithm>

#include "economy/economy_scene.hpp"
#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_texture.hpp"
#include "engine/ui/widget.hpp"
#include "hub/play/play_scene.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "look/screen.hpp"
#include "support/engine_test.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"
#include "toys/ice_stretch_fluid/ice/crack_sound_player.hpp"
#include "toys/ice_stretch_fluid/ice/ice_scene.hpp"
#include "toys/ice_stretch_fluid/ice/lab/crack_generator.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/simple_mesh_view.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/plate/ice_piece.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_generator.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_visualizer.hpp"
#include "toys/ice_stretch_fluid/ice/plate/split_mesh_controller.hpp"
#include "toys/ice_stretch_fluid/ice/shards/crack_piece_pool.hpp"

namespace RuzEroded {
namespace {

// Index in looks->settings of the look that the restart test leaves cracked for 16 seconds, where
// the first look gets one.
constexpr int kLastingLook = 4;

class IceToyTest : public EngineTest {
 protected:
  void Open(int look = 0) {
    // The toy is added last because it is handed the play screen made just before it.
    LoadScene("hub", [this](Handle<Node> root) {
      economy::AddEconomy(root);
      screen = hub::AddPlayScreen(root);
      toy = AddIceToy(root, screen, looks);
    });
    controller = toy->Get<SplitMeshController>();
    hub::SlimeSettings::Instance()->SetSettings(10);
    screen.game->Open(true);
    // The look is chosen before the toy is switched on, and two frames then pass before a test
    // touches anything.
    looks->SetCurrentSettings(look);
    toy->SetActive(true);
    RunFrames(2);
  }

  // Two plates exist for a while during a restart, the old one and its successor.
  size_t Plates() const { return toy->GetAllInChildren<IcePiece>().size(); }
  // Counts cracks on the controller's last plate alone, so the count falls back to 0 once a
  // restart has put a new plate there.
  size_t Cores() const { return controller->lastPiece->meshCrackGenerator->Model().GetCores().size(); }
  // Views in use hang below the pool's node. One that has melted or been returned is no longer
  // counted, so an empty list means that no piece is left.
  std::vector<Handle<SimpleMeshView>> Pieces() const {
    return CrackPiecePool::Instance->node->GetAllInChildren<SimpleMeshView>();
  }
  size_t Sounds() const { return CrackSoundPLayer::Instance->node->GetAllInChildren<AudioSource>().size(); }
  static Color ColorOf(Handle<SimpleMeshView> view) { return view->GetMeshRenderer()->SharedMaterial()->GetColor(); }
  Color PlateColor() const { return ColorOf(controller->lastPiece->meshView); }
  // Projects the centre of the piece's world bounds, so that pieces can be compared with pointer
  // positions in screen units.
  Vec2 OnScreen(Handle<SimpleMeshView> piece) const {
    return screen.camera->WorldToScreenPoint(piece->GetMeshRenderer()->WorldBounds().Center());
  }
  static bool IsSlimeDeaf() { return hub::SlimeMeshDeformer::Instance->areFingersBlocked; }

  std::shared_ptr<CrackGameplaySettings> looks = LoadIceLooks();
  // Must stay declared after looks, which it reads. It is taken before any plate fades, since a
  // fade can leave this same material dim.
  const Color authored = looks->settings[0].material->GetColor();
  hub::PlayScreen screen;
  Handle<Node> toy;
  Handle<SplitMeshController> controller;
};

// Rows are pressed at y = 47, 358, 669 and 980 in every column. Each press must add exactly one
// core, and its pieces must centre within 190 units of it.
TEST_F(IceToyTest, EveryPressOnTheIceBreaksItWhereItLands) {
  Open();
  size_t presses = 0;
  for (float x = 61; x < kScreenWidth; x += 293) {
    for (float y = 47; y < 1100; y += 311) {
      const size_t before = Pieces().size();
      Tap({x, y});
      RunSeconds(0.1);
      ASSERT_EQ(Cores(), ++presses);
      // Relies on new views coming after the old ones in the list: indices from before onwards
      // belong to this press.
      for (size_t i = before; i < Pieces().size(); ++i) EXPECT_LT(Distance(OnScreen(Pieces()[i]), Vec2(x, y)), 190);
    }
  }
}

TEST_F(IceToyTest, AHeldFingerCracksTenTimesASecondOfGameTime) {
  Open();
  RunSeconds(3);
  // Drags one finger from y = 100 down to 140 + 23 * 40 = 1060 in 24 frames and returns how many
  // cores that added. At ten cracks a second, the 4 or 5 accepted below fit a sweep of about 0.4
  // seconds.
  const auto cracksInSweep = [&](float x) {
    const size_t before = Cores();
    Input::Feed::FingerDown(0, {x, 100});
    for (int frame = 0; frame < 24; ++frame) {
      RunFrames();
      Input::Feed::FingerMove(0, {x, 140.f + frame * 40});
    }
    Input::Feed::FingerUp(0);
    RunFrames(2);
    return Cores() - before;
  };
  EXPECT_GE(cracksInSweep(100), 4u);
  EXPECT_LE(Cores(), 5u);
  EXPECT_GE(Sounds(), 1u);
  Time::SetScale(0);
  EXPECT_EQ(cracksInSweep(600), 1u);  // the one that was due already
  // Game time still stands, yet the sounds must run out and give up their sources.
  RunSeconds(3);
  EXPECT_EQ(Sounds(), 0u);
}

// The first tap opens a hole, and the loop then steps right by 8 until a press meets ice at its
// rim. That press must lift a single piece without starting a crack, which is why the core count
// is still 1 at the end.
TEST_F(IceToyTest, APressBesideAHoleLiftsOnePieceAndOneOnAControlNone) {
  looks->settings[0].commonSettings.crackRadiusExtendedRange = 0;
  Open();
  Tap({360, 640});
  RunSeconds(0.2);
  const size_t before = Pieces().size();
  for (float x = 360; x < 600 && Pieces().size() == before; x += 8) {
    Tap({x, 650});
    RunSeconds(0.1);
  }
  EXPECT_EQ(Pieces().size(), before + 1);

  // A widget over the whole screen takes the pointer, so the tap on whole ice at y = 200 must not
  // add a second core.
  const Handle<Widget> cover = look::Screen(toy, "cover", look::Layer::Game)->AddChild("button")->Add<Widget>();
  cover->size = kScreenSize;
  cover->takesPointer = true;
  Tap({360, 200});
  EXPECT_EQ(Cores(), 1u);
}

TEST_F(IceToyTest, TheSlimeFeelsOnlyThroughAHoleAndCarriesThePieces) {
  Open();
  Input::Feed::FingerDown(0, {360, 640});
  // One frame after the press the slime is still blocked. It may feel the finger only once the
  // hole has opened under it, two frames later.
  RunFrames();
  EXPECT_TRUE(IsSlimeDeaf());
  RunFrames(2);
  EXPECT_FALSE(IsSlimeDeaf());
  const float before = OnScreen(Pieces()[0]).x;
  // The finger moves 50 units to the right in five frames, and the slime must carry the first
  // piece along by more than 10.
  for (int frame = 1; frame <= 5; ++frame) {
    Input::Feed::FingerMove(0, {360.f + frame * 10, 640});
    RunFrames();
  }
  EXPECT_GT(OnScreen(Pieces()[0]).x, before + 10);
}

// The block is a flag on the slime's deformer, not on the toy, so it would outlast the toy if
// destroying the plate under a resting pointer did not clear it.
TEST_F(IceToyTest, APlateThatGoesFromUnderThePointerLiftsItsBlock) {
  Open();
  Input::Feed::Hover({360, 640});
  controller->Restart();
  RunSeconds(1);
  EXPECT_TRUE(IsSlimeDeaf());
  toy->Destroy();
  RunFrames();
  EXPECT_FALSE(IsSlimeDeaf());
}

TEST_F(IceToyTest, PiecesMeltWithoutTintingThePlateAndTheirViewsAreUsedAgain) {
  // With these values a piece lasts two to three seconds. After one second its alpha is therefore
  // between 1 - 1/2 = 0.5 and 1 - 1/3 = 0.67, which the check below covers as 0.58 give or take
  // 0.11.
  looks->settings[0].minTimeDissolve = -3;
  looks->settings[0].maxTimeDissolve = -2;
  Open();
  Tap({360, 300});  // while the plate is still dim
  RunSeconds(1);
  for (const auto& piece : Pieces()) EXPECT_NEAR(ColorOf(piece).a, 0.58f, 0.11f);
  EXPECT_EQ(PlateColor(), authored);
  // 3.1 seconds in all, just past the longest life.
  RunSeconds(2.1);
  EXPECT_TRUE(Pieces().empty());

  // A melted view keeps its almost clear colour when it goes back, so a low alpha tells a reused
  // view from a new one. Its mesh must be gone.
  const Handle<SimpleMeshView> again = CrackPiecePool::Instance->GetView();
  EXPECT_EQ(again->GetMeshRenderer()->mesh, nullptr);
  EXPECT_LT(ColorOf(again).a, 0.1f) << "a new view was made";
}

TEST_F(IceToyTest, ARestartLeavesOneWholePlateAndNoPieces) {
  for (const int look : {0, kLastingLook}) {
    Open(look);
    Tap({360, 640});
    RunSeconds(look == kLastingLook ? 16 : 1);
    // The second restart comes while the first is under way and must not add a third plate. 0.3
    // seconds after it there are two plates and the pieces remain; at 0.5 seconds only an
    // uncracked plate is left.
    controller->Restart();
    RunSeconds(0.3);
    controller->Restart();
    RunSeconds(0.3);
    EXPECT_EQ(Plates(), 2u);
    EXPECT_EQ(PlateColor().a, 1) << "the old plate blinked";
    EXPECT_FALSE(Pieces().empty());
    RunSeconds(0.2);
    EXPECT_EQ(Plates(), 1u);
    EXPECT_EQ(Cores(), 0u);
    EXPECT_TRUE(Pieces().empty());
  }
}

TEST_F(IceToyTest, AFrozenPlateLooksAsItDidAtTheEndOfItsFadeAndShowsTheLivingSlimeInItsHoles) {
  Open();
  // Captures the screen at an eighth of its size times scale and picks the pixel under a screen
  // point. With scale 2, (600, 300) becomes (150, 75) in a picture of 180 x 320.
  const auto seenAt = [](Vec2 point, int scale) {
    const Image picture = Graphics::Capture(90 * scale, 160 * scale);
    const Vec2i pixel = point / 8.f * static_cast<float>(scale);
    const Color color = picture.Pixels()[pixel.y * picture.Width() + pixel.x].ToColor();
    return Vec3(color.r, color.g, color.b);
  };
  constexpr Vec2 kOnIce{600, 300}, kInHole{250, 700};
  // Flat red, and later flat green, makes it plain which slime shows through the plate.
  screen.game->slimeRenderer->SetMaterial(Material::Unlit(Color::Hex(0xff0000)));
  RunSeconds(0.62);
  const Vec3 freezing = seenAt(kOnIce, 2);
  RunSeconds(0.2);
  EXPECT_LT(Distance(seenAt(kOnIce, 2), freezing), 0.08f);
  EXPECT_LT(Distance(seenAt(kOnIce, 4), freezing), 0.15f) << "after the window has grown";

  Tap(kInHole);
  RunSeconds(1);
  // Pieces still lying in the hole would hide the slime. Green must show there although the plate
  // froze over a red one.
  CrackPiecePool::Instance->ReturnAllToPool();
  screen.game->slimeRenderer->SetMaterial(Material::Unlit(Color::Hex(0x00ff00)));
  EXPECT_LT(Distance(seenAt(kInHole, 4), Vec3(0, 1, 0)), 0.05f);
}

TEST_F(IceToyTest, LeavingInMidFadeAndMidCrackLeavesNothingDimOrRunning) {
  Open();
  RunSeconds(0.2);
  controller->Restart();
  Input::Feed::FingerDown(0, {360, 640});
  RunFrames();
  toy->DestroyImmediate();
  Input::Feed::FingerUp(0);
  RunFrames(3);
  // Shows that the toy really was destroyed in mid-fade, with the shared material still dim. The
  // next Open has to bring the authored colour back.
  EXPECT_LT(looks->settings[0].material->GetColor().a, 0.5f);
  // These events are static and outlive the toy, so a listener left behind would be called after
  // its owner is gone.
  EXPECT_TRUE(MeshCrackVisualizer::OnAppear.IsEmpty());
  EXPECT_TRUE(SplitMeshController::OnRestartCommandRecive.IsEmpty());

  Open();
  RunSeconds(1);
  EXPECT_EQ(PlateColor(), authored);
  EXPECT_EQ(looks->settings[0].material->GetColor(), authored);
}

TEST_F(IceToyTest, AnIndexThatNamesNoLookFallsBackOnTheFirst) {
  // Look 1 is opened again between the two bad indices, so the radius of 70 cannot simply be left
  // over from the row before.
  const std::pair<int, float> rows[] = {{1, 88}, {-1, 70}, {1, 88}, {static_cast<int>(looks->settings.size()), 70}};
  for (const auto& [look, radius] : rows) {
    Open(look);
    EXPECT_EQ(CrackExtensions::TOKEN_DEFAULT_CORE_CIRCLE_RADIUS, radius);
    Tap({360, 640});
    EXPECT_FALSE(Pieces().empty());
  }
  for (const int look : Data::Load("select/shelves")["iceLooks"].Ints()) EXPECT_LT(look, std::ssize(looks->settings));
}

TEST_F(IceToyTest, TheSheetDrawsAroundTheClickUntilItIsCleared) {
  Handle<CrackManager> manager;
  LoadScene("sheet", [&](Handle<Node> root) {
    const Handle<Node> sheet = look::Screen(root, "ui", look::Layer::Game)->AddChild("sheet");
    manager = sheet->Add<CrackManager>();
    manager->crackGenerator = sheet->Add<CrackGenerator>();
    manager->crackVisualizer = sheet->Add<CrackVisualizer>();
    manager->crackVisualizer->rawImage = sheet->Add<UITexture>([](UITexture& image) { image.size = kScreenSize; });
  });
  const auto inkedNearClick = [&] {
    // The crop is centred on the click: 80 + 120 = 200 and 880 + 120 = 1000.
    const Image near = manager->crackVisualizer->rawImage->texture->Pixels().Cropped(80, 880, 240, 240);
    return std::ranges::count_if(near.Pixels(), [](Color32 pixel) { return pixel.a > 0; });
  };
  Tap({200, 1000});
  RunFrames(20);
  EXPECT_GT(inkedNearClick(), 81 + 40);  // the dot, and three lines or more
  manager->Restart();
  EXPECT_EQ(inkedNearClick(), 0);
}

}  // namespace
}  // namespace RuzEroded
