/*
 * Plays the stretch scene with simulated fingers and compares where the model's bones end up with
 * where the fingers went. The fixture opens the scene in its constructor, and its helpers feed an
 * input event and run a frame, so a test reads as a series of gestures followed by measurements in
 * screen pixels. Bones are measured at rest before the first touch, and these points serve both to
 * grab a limb and to check its return. The chosen model passes through the Store, the rest through
 * the scene's Instance handles.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/slider.hpp"
#include "support/engine_test.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_rig.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_selector.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/model_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/slime_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"
#include "toys/ice_stretch_fluid/stretch/stretch_scene.hpp"

namespace stretch {
namespace {

using namespace VudurizavOzivuz;
using Zib::StretchGame;

constexpr const char* kLastModelKey = "Stretch_LastModelSelected";

class Stretch : public EngineTest {
 protected:
  Stretch() { Open(); }
  // A test may call this again after writing to the Store, to see what a new scene makes of the
  // stored value.
  void Open() {
    LoadScene(kSceneName, BuildStretchScene);
    RunFrames(2);
  }

  // Looked up anew on each call, so the helpers keep working after Open has replaced the scene or
  // another model was selected.
  static Handle<Node> Model() { return CharacterSelector::Instance->SelectedCharacter()->node; }
  static Vec2 OnScreen(const char* bone) {
    return CharacterSelector::Instance->gameCamera->WorldToScreenPoint(Model()->Find(bone)->Position());
  }
  // Brings the angle into the range around zero, so a turn reported as 315 degrees reads as -45
  // and its direction can be checked.
  static float HeadTurn() { return DeltaAngle(0, Model()->Find("rig:Neck")->EulerAngles().y); }

  void Press(int finger, Vec2 point) {
    Input::Feed::FingerDown(finger, point);
    RunFrames();
  }
  void Slide(int finger, Vec2 point) {
    Input::Feed::FingerMove(finger, point);
    RunFrames();
  }
  void Lift(int finger) {
    Input::Feed::FingerUp(finger);
    RunFrames();
  }
};

TEST_F(Stretch, TwoLimbsFollowTwoFingersAndGlideBack) {
  const Vec2 hand = OnScreen("rig:RightArmTip"), foot = OnScreen("rig:LeftLegTip");
  Press(0, hand);
  Press(1, foot);
  Slide(0, {690, 1000});
  Slide(1, {60, 180});
  // The paw goes four fifths of the way from the arm's own reach, 11.9 units from the shoulder, to the finger.
  const Vec2 shoulder(360 + 4.6f * 16, 640 + 1.2f * 16), reach = MoveTowards(shoulder, Vec2(690, 1000), 11.9f * 16);
  // With 16 pixels to a unit the shoulder is at (433.6, 659.2) and the arm's own reach ends near
  // (548, 811), so the paw is expected within 12 pixels of about (662, 962).
  EXPECT_LT(Distance(OnScreen("rig:RightArmTip"), Lerp(reach, Vec2(690, 1000), 0.8f)), 12);
  EXPECT_NEAR(Distance(OnScreen("rig:LeftLegTip"), Vec2(60, 180)), 48, 6) << "a fifth of a gap of 240";
  // The checks above look at bones. This one reads the posed mesh, which would stay low if the
  // skin did not move with them.
  EXPECT_GT(Model()->Get<SkinnedMeshRenderer>()->PosedMesh()->GetBounds().max.y, 17.5f) << "the skin follows";

  Lift(0);
  RunSeconds(3);
  EXPECT_LT(Distance(OnScreen("rig:RightArmTip"), hand), 1);
  EXPECT_GT(Distance(OnScreen("rig:LeftLegTip"), foot), 100) << "the other finger still holds";
}

TEST_F(Stretch, ATargetIsKeptOutOfTheBodyAndStretchesOnlyBeyondItsGap) {
  const auto limb = CharacterSelector::Instance->SelectedCharacter()->characterRig->TwoBoneTransformers().at(1);
  const Vec3 root = limb->rootScalingPoint->Position();
  limb->Target()->Init({.parabolaA = 0.5f, .angleParabola = 90, .displacementParabola = {1, 0, 0}}, limb->root);
  // The area's edge here is x = 1 + 0.5 * y * y, measured from the root. At y = 2 that is 3, so a
  // point at x = -9 is brought to x = 3 with its y and z kept, while the next point, at x = 4, is
  // already beyond the edge and must come back unchanged.
  EXPECT_LT(Distance(limb->Target()->GetPositionInArea(root + Vec3(-9, 2, 3)), root + Vec3(3, 2, 3)), 1e-4);
  EXPECT_EQ(limb->Target()->GetPositionInArea(root + Vec3(4, 2, 0)), root + Vec3(4, 2, 0));

  for (const auto& [gap, delta] : {std::pair(1.f, 0.f), {1.95f, 0.5f}, {7.f, 1.f}}) {
    // No frame runs inside this loop, so the tip stays where it is and each gap is exact when the
    // delta is read.
    limb->Target()->node->SetPosition(limb->tip->Position() + kRight * gap);
    EXPECT_NEAR(limb->TransitionDelta(), delta, 1e-3);
  }
}

TEST_F(Stretch, ALimbIsLetGoWhenItsTouchIsCancelledOrEndsUnderAWindow) {
  const std::function<void()> endings[] = {
      [&] { Input::Feed::CancelAll(); },
      [&] {
        StretchGame::Instance->ShowTutorial();
        Lift(0);
        StretchGame::Instance->CloseTutorial();
      },
  };
  const Vec2 hand = OnScreen("rig:LeftArmTip");
  // The scene is not reopened between the endings. The second press finds the hand because the
  // first pass has checked that it came back.
  for (const auto& end : endings) {
    Press(0, hand);
    Slide(0, {20, 950});
    // The limb must really have been pulled away, or its being at rest later would prove nothing.
    ASSERT_GT(Distance(OnScreen("rig:LeftArmTip"), hand), 100);
    end();
    RunSeconds(3);
    EXPECT_LT(Distance(OnScreen("rig:LeftArmTip"), hand), 1);
  }
}

TEST_F(Stretch, TheHeadTurnsByTheAngleSweptAndSpringsBack) {
  const Vec2 head = OnScreen("rig:Neck");
  Press(0, head + Vec2(0, 80));
  // The finger starts straight above the neck, and (-80, 80) lies 45 degrees to the left of that.
  // The next point, (200, 200), lies 45 degrees to the right and farther out, so it is the angle
  // that counts and not the distance.
  Slide(0, head + Vec2(-80, 80));
  EXPECT_NEAR(HeadTurn(), 45, 0.5f);
  Slide(0, head + Vec2(200, 200));
  EXPECT_NEAR(HeadTurn(), -45, 0.5f);
  Lift(0);
  RunSeconds(2);
  EXPECT_NEAR(HeadTurn(), 0, 0.5f);
}

TEST_F(Stretch, AHeldHeadCarriesTheBodyUnlessAWindowIsOpen) {
  const Vec2 head = OnScreen("rig:Neck");
  const auto carry = [&](bool canMove) {
    StretchGame::canMoveModel = canMove;
    Press(0, head + Vec2(0, 40));
    // Holding still this long makes the gesture a carry. In the turning test the finger slides
    // right after the press and the head turns instead.
    RunSeconds(0.3);
    Slide(0, head + Vec2(100, 190));
    Lift(0);
    EXPECT_NEAR(HeadTurn(), 0, 0.01f);
    // The flag is static and would outlast this scene, so it is set back before the lambda
    // returns.
    StretchGame::canMoveModel = true;
    RunSeconds(1);
    return OnScreen("rig:Neck") - head;
  };
  EXPECT_LT(Length(carry(false)), 0.1f);
  // The finger goes from (0, 40) to (100, 190) relative to the neck, so the body should have moved
  // by the difference, (100, 150).
  EXPECT_LT(Distance(carry(true), Vec2(100, 150)), 0.1f);
  // Sent home, it glides there: on its way after a frame, and there within a second.
  StretchGame::Instance->ResetBodyMover();
  RunFrames();
  const float away = Distance(OnScreen("rig:Neck"), head);
  EXPECT_GT(away, 0.1f);
  // The way home is about 180 pixels long, and the first frame must cover more than 10 of them.
  EXPECT_LT(away, Length(Vec2(100, 150)) - 10);
  RunSeconds(1);
  EXPECT_LT(Distance(OnScreen("rig:Neck"), head), 0.1f);
}

// Dropped anywhere, it stays where it was let go, but no farther than its reach: in sight, above the spring's card.
TEST_F(Stretch, ABodyCarriedFarStopsAtTheEdgeOfItsReach) {
  const Vec2 head = OnScreen("rig:Neck");
  // Each row holds the finger's way and the body's expected offset. The limits work on each axis
  // separately: (600, -900) ends at (120, -120), where shortening it along its own direction would
  // give (80, -120).
  for (const auto& [towards, stop] : {std::pair{Vec2(600, -900), Vec2(120, -120)},
                                      {Vec2(-600, 900), Vec2(-120, 200)},
                                      {Vec2(60, 80), Vec2(60, 80)}}) {
    StretchGame::Instance->ResetBodyMover();
    RunSeconds(1);
    Press(0, head + Vec2(0, 40));
    RunSeconds(0.3);
    Slide(0, head + Vec2(0, 40) + towards);
    Lift(0);
    RunSeconds(1);
    EXPECT_LT(Distance(OnScreen("rig:Neck") - head, stop), 0.5f) << towards.x;
  }
}

TEST_F(Stretch, TheStoredModelComesBackWithItsSpringAndAStrayIndexGivesTheFirst) {
  // The constructor has already opened the scene once, so the index takes effect with the Open
  // that follows.
  Store::SetInt(kLastModelKey, 5);
  Open();
  EXPECT_EQ(Model()->name, "alien");
  EXPECT_NEAR(StretchGame::Instance->stretchSlider->Value(), 0.04f, 1e-5);
  EXPECT_NEAR(SlimeSettingsContainer::SpeedMove(), 0.5f, 1e-5);
  CharacterSelector::Instance->SelectNextCharacter();
  EXPECT_EQ(Model()->name, "bear");

  Store::SetInt(kLastModelKey, 99);
  Open();
  // The Store is read rather than the model's name: the stray index has to be replaced there too.
  EXPECT_EQ(Store::GetInt(kLastModelKey), 0);
}

}  // namespace
}  // namespace stretch
