/*
 * Plays on the play screen with a simulated finger and clock, checking pay for touching, pickups,
 * bonus stars, sounds, presets and the items in the slime. Pay and running bonuses live in the
 * store: tests measure it as a difference, or write values there before opening the screen.
 * Pickups and items ride on numbered vertices of the slime's mesh, so their place is checked by
 * vertex number or by where the camera shows them. Spawning and expiry happen as time runs, so the
 * amounts of time are part of what is tested.
 */
#include "economy/economy_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/widget.hpp"
#include "hub/play/bonus_star.hpp"
#include "hub/play/lava.hpp"
#include "hub/play/play_scene.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_object.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/slime/slime_materials.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "support/engine_test.hpp"

namespace hub {
namespace {

class PlayScreenTest : public EngineTest {
 protected:
  // Called by each test rather than by the constructor, because some must write to the store
  // before the screen reads it. Mode and preset are set before the game opens.
  void Open(int mode = 1) {
    LoadScene("hub", [this](Handle<Node> root) {
      economy::AddEconomy(root);
      screen = AddPlayScreen(root);
    });
    game = screen.game;
    soc = screen.soc;
    game->mode = mode;
    SlimeSettings::Instance()->SetSettings(0);
    game->Open(true);
    screen.gameContainer->SetActive(true);
  }

  // Measures a gain, not a balance, so it holds whatever earlier steps have paid.
  template <class Action>
  int Earned(const char* key, Action action) {
    const int before = Store::GetInt(key);
    action();
    return Store::GetInt(key) - before;
  }

  int CoinsForHolding(double seconds) {
    return Earned("shopcurrency", [&] {
      Input::Feed::FingerDown(0, {360, 640});
      RunSeconds(seconds);
      Input::Feed::FingerUp(0);
      // The release is noticed only as frames run. Without them a following hold could seem to
      // continue this one.
      RunFrames(2);
    });
  }

  // Marks the pickup's vertex as a finger would, without the pay for touching.
  int Take(const char* key, Handle<Node> parent) {
    game->SMD->canDeform = false;
    const Handle<Node> pickup = parent->GetInChildren<SwimmingObject>()->node;
    // Kept apart because the pickup and its node are gone once it has been collected.
    const int vertex = pickup->Get<SwimmingObject>()->numberOfVertex;
    game->SMD->isVertexUnderFinger[vertex] = true;
    const int earned = Earned(key, [this] { RunFrames(3); });
    game->SMD->isVertexUnderFinger[vertex] = false;
    // A handle to a destroyed node counts as false: the pickup must be gone, not just hidden.
    EXPECT_FALSE(pickup);
    return earned;
  }

  bool IsOffered(int star) const { return game->bonuses[star]->star3d->IsActiveSelf(); }

  PlayScreen screen;
  Handle<YoxGame> game;
  Handle<SwimmingObjectsController> soc;
};

TEST_F(PlayScreenTest, TouchingPaysAtOnceThenEverFaster) {
  Open(7);
  EXPECT_EQ(CoinsForHolding(0.05), 2);
  // 27 payments' worth in six seconds, less a frame or two lost at each.
  EXPECT_NEAR(CoinsForHolding(6), 48, 2);
  game->ActivateBonus(true);
  EXPECT_NEAR(CoinsForHolding(6), 88, 4);
  // While tracing, touching pays nothing, even with the bonus on.
  game->isTracing = true;
  EXPECT_EQ(CoinsForHolding(1), 0);
}

TEST_F(PlayScreenTest, PickupsPayDoubleAndOtherwiseExpire) {
  Open();
  RunFrames(2);
  EXPECT_EQ(Take("shopcurrency", soc->coinsParent), 20);
  EXPECT_EQ(Take("CustomCurrencyValue", soc->crystalsParent), 2);
  game->ActivateBonus(true);
  soc->GenerateCoin();
  EXPECT_EQ(Take("shopcurrency", soc->coinsParent), 40);

  // Mode 3 is the one in which painting gets no pickups of its own, so the 200 made here can all
  // run out below.
  game->mode = 3;
  for (int i = 0; i < 200; ++i) soc->GenerateCrystal();
  for (const auto& pickup : soc->crystalsParent->GetAllInChildren<SwimmingObject>()) {
    const int vertex = pickup->numberOfVertex;
    // With 50 vertices to a row, this allows rows 8 to 41 without the first and last column.
    // Vertex 449, for example, is 8 * 50 + 49 and lies on the edge.
    EXPECT_TRUE(vertex >= 400 && vertex < 2100 && vertex % 50 != 0 && vertex % 50 != 49) << vertex;
  }
  RunSeconds(5.1);
  EXPECT_EQ(soc->crystalsParent->ChildCount(), 0);
}

// The two bonus stars stand over the slime, and the slime reaches past the screen: a pickup under a star or beyond an
// edge could be neither seen nor tapped.
TEST_F(PlayScreenTest, PickupsFloatInSightClearOfTheBonusStars) {
  Open();
  RunFrames(2);
  std::vector<Rect> stars;
  for (const Handle<BonusStar>& star : game->bonuses) stars.push_back(star->node->Get<Widget>()->ScreenRect());
  ASSERT_EQ(stars.size(), 2u);
  for (int i = 0; i < 150; ++i) soc->GenerateCoin();
  for (int i = 0; i < 150; ++i) soc->GenerateCrystal();
  int pickups = 0;
  for (const Handle<Node>& parent : {soc->coinsParent, soc->crystalsParent}) {
    for (const auto& pickup : parent->GetAllInChildren<SwimmingObject>()) {
      const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(pickup->node->Position());
      for (const Rect& star : stars) EXPECT_FALSE(star.Contains(onScreen)) << onScreen.x << " " << onScreen.y;
      // Taking 80 off the size leaves a border of 40 pixels on each side.
      EXPECT_TRUE(Rect::Around(kScreenSize / 2.f, kScreenSize - Vec2(80)).Contains(onScreen))
          << onScreen.x << " " << onScreen.y;
      ++pickups;
    }
  }
  // The game may add pickups of its own to the 300. The count also shows that the checks in the
  // loop really ran.
  EXPECT_GE(pickups, 300);
}

TEST_F(PlayScreenTest, AStoredBonusGoesOnAndItsEndBringsTheStarBack) {
  // 2.5 seconds are left of one bonus, while the negative timer means that the other is not
  // running.
  Store::SetFloat("YoxGame_Timer_Bonus", 2.5f);
  Store::SetFloat("YoxGame_X2_Spawn_Coin_timer", -1);
  Open();
  // 2.2 seconds in, the bonus is still on; 0.4 more makes 2.6 and passes its end.
  RunSeconds(2.2);
  EXPECT_TRUE(game->bonusIcon->IsActiveSelf());
  EXPECT_FALSE(game->X2_Spawn_Coin);
  EXPECT_FALSE(IsOffered(0));
  EXPECT_TRUE(IsOffered(1));
  EXPECT_LT(Store::GetFloat("YoxGame_Timer_Bonus"), 2.5f);
  RunSeconds(0.4);
  EXPECT_FALSE(game->bonusIcon->IsActiveSelf());
  // The default of 9 tells a stored 0 from a key that is missing.
  EXPECT_EQ(Store::GetFloat("YoxGame_Timer_Bonus", 9), 0);
  EXPECT_TRUE(IsOffered(0));
}

// A star that nobody takes is on offer for 15 s, beats faster and shrinks as it goes, and comes back whole after its
// rest.
TEST_F(PlayScreenTest, AnUntakenStarHurriesAwayAndComesBackWhole) {
  Open();
  const Handle<Node> star = game->bonuses[0]->star3d;
  RunSeconds(11);
  EXPECT_EQ(star->LocalScale().x, 1);
  float smallest = 1, largest = 1;
  // At most 500 steps of 0.01 s, or 5 s after the first 11, which takes in the end of the offer at
  // 15 s. Small steps are needed to catch the peaks of the beat.
  for (int step = 0; step < 500 && star->IsActiveSelf(); ++step) {
    RunSeconds(0.01);
    smallest = std::min(smallest, star->LocalScale().x);
    largest = std::max(largest, star->LocalScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_LT(smallest, 0.5f);
  RunSeconds(1);
  EXPECT_FALSE(IsOffered(0));
  RunSeconds(80);
  ASSERT_TRUE(IsOffered(0));
  // The star shrank on its way out, so its scale has to be restored when it returns.
  EXPECT_EQ(star->LocalScale(), Vec3(1));
}

TEST_F(PlayScreenTest, PaintingHasNoPickupsStarsOrBonuses) {
  // Even a bonus with time left must not start in this mode.
  Store::SetFloat("YoxGame_Timer_Bonus", 30);
  Open(3);
  RunSeconds(1);
  EXPECT_EQ(soc->coinsParent->ChildCount(), 0);
  EXPECT_FALSE(IsOffered(0) || IsOffered(1) || game->isBonusActivate);
}

TEST_F(PlayScreenTest, OnlyAMovingFingerSquishesExceptInTheMakersBowl) {
  // There is no sound 99; the first one is used in its place.
  Store::SetInt("SlimeGame_SlimeSoundNum", 99);
  Open();
  EXPECT_EQ(game->currentSlimeSound, game->slimeSounds[0]);
  Input::Feed::FingerDown(0, {360, 700});
  RunFrames(2);
  EXPECT_TRUE(game->slimeSoundSource->IsPlaying());
  // The finger stays down but does not move, and that alone ends the sound.
  RunSeconds(0.3);
  EXPECT_FALSE(game->slimeSoundSource->IsPlaying());
  // With a maker container set, a resting finger counts as moving too, but only at the bowl: at
  // height 700 it does, at 430 it does not.
  game->makerContainer = Node::Create("maker");
  RunSeconds(0.3);
  EXPECT_TRUE(game->isTouchAndMove);
  Input::Feed::FingerMove(0, {360, 430});
  RunFrames(2);
  EXPECT_FALSE(game->isTouchAndMove);
}

TEST_F(PlayScreenTest, NothingSpawnsOnceAMiniGameHasDestroyedTheSlime) {
  Open();
  RunFrames(2);
  shell::HubLink::OnDeleteObjectsInMiniGames.Raise(false);
  RunSeconds(9);
  EXPECT_FALSE(game->slimeObj);
  EXPECT_FALSE(Scenes::Find<SwimmingObject>());
  // The models that items are copied from are not destroyed along with the slime.
  EXPECT_TRUE(soc->Get3DProtoform(30));
}

TEST_F(PlayScreenTest, SomePresetsSlowTheFramesOrGlowForGood) {
  Open();
  // Preset 1 comes last, so the frame rate and the lava found below were left by the presets
  // before it and not taken back.
  for (const int preset : {116, 52, 52, 1}) SlimeSettings::Instance()->SetSettings(preset);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(game->slimeObj->GetAll<Lava>().size(), 2u);
  // The jelly's 0.03 comes back through the slider.
  EXPECT_NEAR(game->SMD->stretchFactor, 0.037f, 1e-6);
  SlimeSettings::Instance()->SetSettings(118);
  EXPECT_EQ(TakeLogged("No slime preset"), 1);
}

TEST_F(PlayScreenTest, AFlatItemsNameGivesItsSize) {
  Open(7);
  for (const auto& [number, size] :
       {std::pair{0, 5.0f}, {93, 4.0f}, {100, 7.0f}, {-15, 5.0f}, {205, 3.3f}, {-119, 10.0f}, {220, 7.0f}}) {
    soc->SetItem(number, true, false);
    soc->CreateObjects(1);
    RunFrames(2);
    // Items from earlier rounds may still be there; the newest is at the end.
    const Handle<Node> item = soc->spawnedItems.back();
    EXPECT_EQ(item->Get<SpriteRenderer>()->size, Vec2(size)) << number;
    EXPECT_EQ(item->LocalPosition(), game->SMD->posNew[item->Get<SwimmingObject>()->numberOfVertex]);
    // Of all the numbers in the table, only -15 counts as a new mini item.
    EXPECT_EQ(soc->IsNewMiniItems(0, false), number == -15);
  }
}

TEST_F(PlayScreenTest, SolidItemsBeginWithACluster) {
  Open(7);
  soc->ClearObjects();
  soc->SetItem(4, false, false);
  soc->CreateObjects(20);
  RunFrames(1);
  ASSERT_EQ(soc->GetCountItems(), 20);
  EXPECT_TRUE(soc->spawnedItems[0]->name.ends_with("_InJar"));
  // Vertex 1250 begins row 25 of 50, and 275 to either side is five and a half rows, so the
  // cluster sits around the middle.
  EXPECT_NEAR(soc->spawnedItems[0]->Get<SwimmingObject>()->numberOfVertex, 1250, 275);
  EXPECT_FALSE(soc->spawnedItems[5]->name.ends_with("_InJar"));
}

// The maker shows the slime through a round hole: what is poured in lands where it shows, while the hole is open.
TEST_F(PlayScreenTest, ItemsLandInThePourWindowWhileItIsOpen) {
  Open(7);
  const Handle<Widget> window = screen.gameContainer->AddChild("window")->Add<Widget>();
  window->size = {300, 300};
  soc->pourWindow = window;
  const auto inWindow = [&] {
    return std::ranges::count_if(soc->spawnedItems, [&](const Handle<Node>& item) {
      const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(item->Position());
      // The window's half width is 150, and 15 more are allowed for the settling. Measuring from
      // the centre makes the hole round although the widget is square.
      return Length(onScreen - window->ScreenRect().Center()) <= 165;  // the slime settles a little
    });
  };
  for (const bool isOpen : {true, false}) {
    window->node->SetActive(isOpen);
    soc->ClearObjects();
    soc->SetItem(3, true, false);
    soc->CreateObjects(30);
    RunFrames(2);
    ASSERT_EQ(soc->GetCountItems(), 30);
    if (isOpen)
      EXPECT_EQ(inWindow(), 30);
    else
      EXPECT_LT(inWindow(), 15);
  }
}

TEST_F(PlayScreenTest, EveryItemAndMaterialLoadsAndNoOtherNumberDoes) {
  Open();
  EXPECT_EQ(soc->spritesNames2d.size(), 231u);
  EXPECT_EQ(soc->objectsNames.size(), 31u);
  EXPECT_EQ(soc->CheckAll(), 0);
  // 231 is the first number past the last sprite, 230. Negative item numbers are in use, and
  // INT_MIN is the one whose sign cannot be turned within an int.
  for (const int number : {231, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(soc->Get2dSprite(number, false) || soc->Get3dSprite(number) || soc->Get3DProtoform(number));
  }
  for (const SlimeShelf& shelf : SlimeShelves()) {
    for (const std::string& name : shelf.materials) EXPECT_TRUE(FindMaterial(shelf.folder + name));
    // The number after the last must find nothing: on a shelf of 12 materials, that is "12".
    EXPECT_FALSE(FindMaterial(shelf.folder + std::to_string(shelf.materials.size())));
  }
}

}  // namespace
}  // namespace hub
