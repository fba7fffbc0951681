#include "economy/badges/badge_keys.hpp"
#include "economy/badges/lia_indicators.hpp"
#include "economy/economy_test.hpp"
#include "economy/offers/action_offer.hpp"
#include "economy/play_time/time_counter.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/spring_joint.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/jelly_slice_scene.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_color_settings.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_probes.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/loot_boxes.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/cubes_generator.hpp"
#include "shell/localization/localization_assistant.hpp"
#include "shell/sound/sound_player.hpp"

namespace jelly_slice {
namespace {

class JellySlice : public economy::EconomyTest {
 protected:
  void Open(int level, bool isLab = false) {
    Store::SetInt("JS_CurrentLevel", level);
    Store::SetInt("IsTutorial", 0);
    Load([&] { (isLab ? BuildJellySliceLabScene : BuildJellySliceScene)(screen->Root()); });
    RunSeconds(0.5);
    game = JS_Controller::Instance;
    jelly = SliceManager::Instance;
  }

  SliceableCollider& Piece() const { return *jelly->objectToCut->Get<SliceableCollider>(); }
  static double Volume(const SliceableCollider& piece) { return SignedVolume(*piece.mr->mesh); }

  // A plane across the jelly, upright, `share` of its width from its left side.
  bool CutAt(float share) {
    const Bounds bounds = Piece().mr->WorldBounds();
    const Vec3 point{Lerp(bounds.min.x, bounds.max.x, share), bounds.Center().y, bounds.Center().z};
    return Piece().Slice(point, kRight);
  }

  Handle<JS_Controller> game;
  Handle<SliceManager> jelly;
};

TEST_F(JellySlice, CutVolumesAddUpAndHealthIsTheShareLeft) {
  Open(4);
  const double whole = Volume(Piece());
  EXPECT_NEAR(jelly->maxVolume, whole, whole * 1e-5);
  const Handle<Node> before = jelly->objectToCut;
  ASSERT_TRUE(CutAt(0.3f));
  const double kept = Volume(Piece());
  EXPECT_NEAR(jelly->curVolume, kept, whole * 1e-5);
  EXPECT_NEAR(kept, whole * 0.7, whole * 0.03);
  EXPECT_FLOAT_EQ(jelly->Health(), jelly->curVolume / jelly->maxVolume);
  // What fell off and what is left make the whole.
  double fallen = 0;
  for (const auto& piece : screen->Root()->GetAllInChildren<SliceableCollider>()) {
    if (piece->isIgnoreMe) fallen += Volume(*piece);
  }
  EXPECT_NEAR(fallen + kept, whole, whole * 1e-4);
  EXPECT_NE(jelly->objectToCut, before);  // the larger half is the new copy
  // Its outline follows the cut; the uncut jelly kept to go back to keeps its own.
  const auto outlineOf = [](const Handle<Node>& piece) { return piece->Find("outline")->Get<MeshRenderer>()->mesh; };
  EXPECT_EQ(outlineOf(jelly->objectToCut), Piece().mr->mesh);
  EXPECT_EQ(jelly->objectList.size(), 2u);
  EXPECT_EQ(outlineOf(jelly->objectList.front()), jelly->objectList.front()->Get<MeshRenderer>()->mesh);
  EXPECT_FALSE(jelly->objectList.front()->IsActiveSelf());  // the uncut jelly, kept to go back to
  // The glow at the jelly's foot narrows with it.
  RunSeconds(2);
  EXPECT_NEAR(game->ball->mainModel->LocalScale().x, jelly->curWidth / jelly->origWidth, 0.05f);
  EXPECT_LT(game->ball->mainModel->LocalScale().x, 0.8f);
}

TEST_F(JellySlice, AMedkitUndoesTheLastCutAndTwoCutsAtOnceCountAsOne) {
  Open(4);
  ASSERT_TRUE(CutAt(0.2f));
  const float once = jelly->curVolume;
  RunSeconds(0.3);
  ASSERT_TRUE(CutAt(0.2f));
  ASSERT_TRUE(CutAt(0.2f));  // at once
  EXPECT_EQ(jelly->objectList.size(), 3u);
  jelly->TutorialMedkit();
  jelly->UseMedkit();
  EXPECT_FLOAT_EQ(jelly->curVolume, once);  // back before both of the quick cuts, and no further
  EXPECT_LT(jelly->medkitLevel, 1);
}

TEST_F(JellySlice, AfterTheGateHasCutTheMedkitDoesNothing) {
  Open(4);
  ASSERT_TRUE(CutAt(0.2f));
  jelly->TutorialMedkit();
  game->gates->TestActionAlt();
  ASSERT_TRUE(game->gates->composite);
  const size_t restorePoints = jelly->objectList.size();
  const float volume = jelly->curVolume;
  jelly->UseMedkit();
  EXPECT_EQ(jelly->objectList.size(), restorePoints);
  EXPECT_FLOAT_EQ(jelly->curVolume, volume);
  EXPECT_GE(jelly->medkitLevel, 100);
}

// Both stamps follow what the knives left, for every gate: against the box the stamp reaches no further than the
// cut; against the jelly itself it ends at the cut and keeps the jelly's cut face as a cut face there.
TEST_F(JellySlice, TheGatesStampFollowsWhatTheKnivesLeft) {
  Open(4);
  const Handle<GatesController> gates = game->gates;
  const auto stamp = [&](void (GatesController::*action)()) {
    (*gates.*action)();
    EXPECT_FALSE(Piece().mr->IsEnabled());
    const Handle<MeshRenderer> look = gates->composite->Get<MeshRenderer>();
    EXPECT_TRUE(IsClosed(*look->mesh));
    return look;
  };
  for (int gate = 0; gate < static_cast<int>(gates->slicerGates.size()); ++gate) {
    gates->currentGates = gate;
    gates->Init();
    jelly->Init();
    const double wholeAgainstBox = SignedVolume(*stamp(&GatesController::TestActionAlt)->mesh);
    const double wholeAgainstJelly = SignedVolume(*stamp(&GatesController::TestAction)->mesh);
    EXPECT_LE(wholeAgainstJelly, wholeAgainstBox + 1e-6) << gate;
    EXPECT_GT(wholeAgainstJelly, wholeAgainstBox * 0.9) << gate;

    // The top of the jelly cut off, through the hole.
    const Bounds whole = Piece().mr->WorldBounds();
    ASSERT_TRUE(Piece().Slice({whole.Center().x, Lerp(whole.min.y, whole.max.y, 0.6f), whole.Center().z}, kUp));
    const Bounds cut = Piece().mr->mesh->GetBounds();
    const Handle<MeshRenderer> alongBox = stamp(&GatesController::TestActionAlt);
    EXPECT_LE(alongBox->mesh->GetBounds().max.y, cut.max.y + 1e-4f) << gate;
    EXPECT_LT(SignedVolume(*alongBox->mesh), wholeAgainstBox * 0.95) << gate << ": a thinner jelly, a thinner shape";

    const Handle<MeshRenderer> alongJelly = stamp(&GatesController::TestAction);
    const Mesh& mesh = *alongJelly->mesh;
    EXPECT_NEAR(mesh.GetBounds().max.y, cut.max.y, 1e-3f) << gate;
    // The hole's own faces in the plain jelly; the jelly's faces with the piece's materials, its cut face a cut face.
    const int own = gates->slicerGates[gate]->SubMeshCount();
    ASSERT_EQ(mesh.SubMeshCount(), own + 2) << gate;
    EXPECT_EQ(alongJelly->SharedMaterial(0), jelly->matJellyNoShader);
    EXPECT_EQ(alongJelly->SharedMaterial(own + 1), Piece().mr->SharedMaterial(1));
    const Mesh::Indices& cutFace = mesh.Triangles(own + 1);
    ASSERT_FALSE(cutFace.empty()) << gate;
    for (const uint32_t corner : cutFace) ASSERT_NEAR(mesh.Positions()[corner].y, cut.max.y, 1e-3f) << gate;
    // Fewer triangles than the jelly has: its own faces are never cut again.
    EXPECT_LT(mesh.AllTriangles().size(), Piece().mr->mesh->AllTriangles().size()) << gate;
  }
}

// While the tutorial runs, parts 5, 12, 31 and 38 of a road stop the run and open screens 1 to 4, and the last fills
// the medkit; other parts, or the same parts once the tutorial is over, go on.
TEST_F(JellySlice, TheTutorialHaltsTheRunAtItsFourParts) {
  Open(1);
  RunSeconds(3);  // the road is built
  const Handle<Tutorial> tutorial = Tutorial::Instance;
  const auto partAt = [&](int index) {
    for (const auto& part : JS_RoadGenerator::Instance->parts) {
      if (part->index == index) return part;
    }
    return Handle<JS_Part>();
  };
  const struct {
    int index, screen;
    bool isTutorial, halts;
  } cases[] = {{5, 1, true, true},  {12, 2, true, true}, {31, 3, true, true},
               {38, 4, true, true}, {6, 0, true, false}, {5, 0, false, false}};
  for (const auto& [index, screen, isTutorial, halts] : cases) {
    tutorial->isTutorial = isTutorial;
    tutorial->currentScreen = 0;
    jelly->medkitLevel = 0;
    game->state = JS_Controller_State::S1_Jumping;
    const Handle<JS_Part> part = partAt(index);
    ASSERT_TRUE(part) << index;
    part->StartPart();
    EXPECT_EQ(game->state == JS_Controller_State::S0_None, halts) << index;
    EXPECT_EQ(tutorial->currentScreen, screen) << index;
    EXPECT_EQ(jelly->medkitLevel >= 100, index == 38 && isTutorial) << index;
  }
}

TEST_F(JellySlice, ACoinRingPaysOnceAsTheJellyPassesAndHoldsNoPickup) {
  Open(4);
  const Handle<JS_Ring> ring =
      Instantiate(JS_RoadGenerator::Instance->ringCoinProtoform, screen->Root())->Get<JS_Ring>();
  ring->Init();
  RunFrames();
  EXPECT_TRUE(ring->node->GetAllInChildren<Pickup>(Inactive::Include).empty());
  const int coins = Coins().currency;
  const int streak = game->currentStreak;
  ring->Take();
  ring->Take();
  RunFrames();
  EXPECT_EQ(Coins().currency - coins, 10);
  EXPECT_EQ(game->currentStreak, streak + 1);
  EXPECT_FALSE(ring->takeObjects->IsActiveSelf());
}

TEST_F(JellySlice, TheChestRoomsVideoOfKeysListensOnlyToItsOwnVideo) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  room->keys = 0;
  ads->isLoaded = false;
  if (!shell::SoundPlayer::Instance) Node::Create("sounds")->Add<shell::SoundPlayer>()->AddSources();
  RunFrames();  // it learns its clips as it starts
  std::vector<std::string> heard;
  AudioSystem::OnHeard.Add(this, [&](const std::string& clip) { heard.push_back(clip); });
  room->ShowAds();  // nothing to show: the button says no
  RunFrames(3);
  AudioSystem::OnHeard.RemoveAll(this);
  EXPECT_EQ(heard, std::vector<std::string>{"deny"});
  ads->isLoaded = true;
  shell::AdsManager::ShowRewarded();  // some other video
  WatchVideo();
  EXPECT_EQ(room->keys, 0);
  EXPECT_FALSE(room->adsUsed);
  room->ShowAds();
  WatchVideo();
  EXPECT_EQ(room->keys, 3);
  room->keys = 0;
  shell::AdsManager::ShowRewarded();
  WatchVideo();
  EXPECT_EQ(room->keys, 0);  // the room let go when its video ended
}

TEST_F(JellySlice, ACutThatLeavesATenthKillsAndTheGameEndsOnce) {
  Open(4);
  const int coins = Coins().currency;
  // The larger half stays: four cuts down the middle leave a sixteenth.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(CutAt(0.48f));
  EXPECT_FALSE(game->IsOver());
  ASSERT_TRUE(CutAt(0.48f));
  RunFrames();
  ASSERT_LE(jelly->Health(), 0.1f);
  EXPECT_TRUE(game->IsOver());
  EXPECT_TRUE(game->gameOverWindowLose->IsActiveSelf());
  game->GameOver(true);  // the last part, after the death
  EXPECT_FALSE(game->gameOverWindowWin->IsActiveSelf());
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 4);
  EXPECT_EQ(Coins().currency, coins);
}

TEST_F(JellySlice, TheSecondChanceBringsBackAWholeVisibleJelly) {
  Open(4);
  jelly->MakeCurrentVisible(false);  // as a killer knife leaves it
  game->GameOver(false);
  game->ActivateSecondChance();
  EXPECT_FALSE(game->IsOver());
  EXPECT_FLOAT_EQ(jelly->curVolume, jelly->maxVolume);
  EXPECT_TRUE(Piece().mr->IsEnabled());
  EXPECT_TRUE(jelly->objectToCut->IsActiveInScene());
}

TEST_F(JellySlice, AShieldTakesTheFirstKnife) {
  Open(4);
  jelly->ActivateShield();
  // Under the shield the jelly and its bubbles wear their plain look.
  EXPECT_EQ(Piece().mr->SharedMaterial(0), jelly->matJellyNoShader);
  const auto bubbles = [&] {
    int plain = 0;
    for (const auto& look : Piece().node->GetAllInChildren<MeshRenderer>()) {
      plain += look->SharedMaterial(0) == jelly->matBubblesNoShader;
    }
    return plain;
  };
  EXPECT_GT(bubbles(), 0);
  const Handle<Node> knife = screen->Root()->AddChild("knife");
  EXPECT_FALSE(jelly->SliceMe(knife));
  RunSeconds(0.3);
  EXPECT_FALSE(jelly->isShield);
  EXPECT_FLOAT_EQ(jelly->curVolume, jelly->maxVolume);
  // It goes in a burst of its own, and the jelly's own look comes back.
  EXPECT_EQ(Piece().mr->SharedMaterial(0), jelly->matJellyShader);
  EXPECT_EQ(bubbles(), 0);
  bool hasBurst = false;
  for (const auto& burst : screen->Root()->Root()->GetAllInChildren<ParticleSystem>()) {
    hasBurst = hasBurst || (burst->node->name == jelly->particleShieldOff->name && burst->node->IsActiveInScene());
  }
  EXPECT_TRUE(hasBurst);
}

// The road: each road's end is marked, and where another road follows, a line of slime lies there and the
// finish's mark is hidden; each knife stands on a ring that glows a fifth brighter than its colour.
TEST_F(JellySlice, RoadsEndMarkedAndKnivesStandOnGlowingRings) {
  Open(4);
  RunSeconds(3);  // the first road is built
  const auto road = JS_RoadGenerator::Instance;
  const int last = road->countNeedGenerateParts - 1;
  Handle<JS_Part> end;
  int glowing = 0;
  for (const auto& part : road->parts) {
    if (part->index == last - 1) end = part;
    for (const auto& ring : part->rings) {
      if (ring->ringType != JS_Ring_Type::Ball || !ring->mr) continue;
      const Color own = road->GetMaterialColor(static_cast<int>(ring->color))->GetColor("_EmissionColor");
      const Color glow = ring->mr->SharedMaterial(0)->GetColor("_EmissionColor");
      EXPECT_NEAR(glow.r, own.r * 1.2f, 1e-4f);
      EXPECT_NEAR(glow.g, own.g * 1.2f, 1e-4f);
      ++glowing;
    }
  }
  EXPECT_GT(glowing, 0);
  ASSERT_TRUE(end);
  const Handle<Node> mark = end->node->Find("end");
  ASSERT_TRUE(mark && mark->ChildCount() > 1);
  EXPECT_FALSE(mark->Child(0)->IsActiveSelf());
  const Handle<Node> slime = end->node->Find("slime line");
  ASSERT_TRUE(slime);
  EXPECT_NEAR(glm::dot(slime->Rotation(), Quat(1, 0, 0, 0)), 1, 1e-4f);
}

// The level's last road ends in the finish's mark, shown, with no line of slime. Its gate part carries the gate's
// wall, stood on a knife ring; the jelly's touch takes the wall's collider away.
TEST_F(JellySlice, TheLastRoadEndsInTheFinishMarkAndCarriesTheGateWall) {
  Open(4);
  RunSeconds(3);
  const auto road = JS_RoadGenerator::Instance;
  const Handle<Node> gate = road->ringBallProtoform->Get<JS_Ring>()->knifeProtoforms.at(19);
  ASSERT_TRUE(gate);
  EXPECT_TRUE(gate->Get<Gates>());
  road->howManyRoadsWasGenerated = road->RoadCount() - 1;
  road->Generate(road->endPosition, true);
  RunSeconds(3);
  ASSERT_TRUE(game->isLastBasicRoad);
  const int last = road->countNeedGenerateParts - 1;
  Handle<JS_Part> end;
  Handle<Gates> wall;
  for (const auto& part : road->parts) {
    if (part->index == last - 1) end = part;
    if (const auto found = part->node->GetInChildren<Gates>()) {
      EXPECT_TRUE(part->isTouchGates);
      EXPECT_TRUE(found->node->GetInParents<JS_Ring>());
      wall = found;
    }
  }
  ASSERT_TRUE(end);
  const Handle<Node> mark = end->node->Find("end");
  ASSERT_TRUE(mark && mark->ChildCount() > 1);
  EXPECT_TRUE(mark->Child(0)->IsActiveSelf());
  EXPECT_FALSE(end->node->Find("slime line"));

  ASSERT_TRUE(wall && wall->wall);
  const Handle<MeshCollider> reach = wall->wall->node->Get<MeshCollider>();
  ASSERT_TRUE(reach);
  EXPECT_EQ(wall->wall->node->tag, "Gates");
  wall->node->SetPosition(Piece().mr->WorldBounds().Center());
  RunFrames(3);
  EXPECT_FALSE(wall->wall->node->Get<MeshCollider>());
  EXPECT_TRUE(Piece().mr->IsEnabled());
}

// The follower holds on to whatever piece is the jelly now; the rolling stops while the jelly hops.
TEST_F(JellySlice, TheFollowerHoldsOnToTheJellyAndTheRollingStopsInAHop) {
  Open(4);
  const auto joint = game->slimeFolower->Get<SpringJoint>();
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->connectedBody, Piece().node->Get<Rigidbody>());
  ASSERT_TRUE(CutAt(0.3f));
  EXPECT_EQ(joint->connectedBody, Piece().node->Get<Rigidbody>());
  game->GameTap();
  RunSeconds(0.3);
  EXPECT_TRUE(game->ball->soundBallMove->IsPlaying());
  game->ball->Hop(0.08f, 1, true);
  RunFrames(2);
  EXPECT_FALSE(game->ball->soundBallMove->IsPlaying());
  RunSeconds(1.2);
  EXPECT_TRUE(game->ball->soundBallMove->IsPlaying());
}

TEST_F(JellySlice, AWinPaysForTheHealthLeftOnlyOnce) {
  Open(4);
  ASSERT_TRUE(CutAt(0.5f));
  const int coins = Coins().currency;
  const float health = jelly->Health();
  game->GameOver(true);
  RunSeconds(1);
  const int paid = Coins().currency - coins;
  EXPECT_EQ(paid, 2 * static_cast<int>(100 * health) + 2 * 0);
  game->gameOverWindowWin->SetActive(false);
  game->gameOverWindowWin->SetActive(true);
  RunFrames();
  EXPECT_EQ(Coins().currency - coins, paid);
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
}

TEST_F(JellySlice, TheRoadWearsTheChosenStyleAndItsEdgeTheColourTheJellyRidesIn) {
  Store::SetInt(JS_ColorSettings::kRoadKey, 2);
  Open(4);
  const auto settings = JS_ColorSettings::Instance;
  const auto road = JS_RoadGenerator::Instance;
  ASSERT_GE(settings->roadMaterials.size(), 3u);
  // The style of an earlier visit is worn from the start.
  EXPECT_EQ(road->mats[0]->GetColor(), settings->roadMaterials[2]->GetColor());

  game->ChangeColorBall(0);
  // The edge glows in the jelly's colour; the pulse of the glow may have dimmed it by a frame.
  const Color red = game->ball->GetColor();
  EXPECT_GT(red.r, red.g);
  RunFrames();
  const Color edge = road->mats[2]->GetColor("_EmissionColor");
  EXPECT_NEAR(edge.g / edge.r, red.g / red.r, 1e-3);
  EXPECT_NEAR(edge.b / edge.r, red.b / red.r, 1e-3);
  EXPECT_EQ(jelly->col1, game->ball->cameraColors[0]);
  // The background cubes glow in it too, in their pool, which waits hidden.
  EXPECT_EQ(settings->cubesMaterial->GetColor("_EmissionColor"), settings->cubesColors[0]);
  const auto pool = runners::SR_CubesGenerator::Instance;
  ASSERT_EQ(pool->cubes.size(), 70u);
  EXPECT_FALSE(pool->cubes.front()->IsActiveSelf());

  settings->ChangeRoad(1);
  EXPECT_EQ(Store::GetInt(JS_ColorSettings::kRoadKey, 0), 1);
  EXPECT_EQ(road->mats[1]->GetColor(), settings->roadMaterials[1]->GetColor());
  // A style beyond the list changes nothing.
  settings->ChangeRoad(static_cast<int>(settings->roadMaterials.size()));
  EXPECT_EQ(TakeLogged("_roadNum >= roadMaterials.Length"), 1);
  EXPECT_EQ(Store::GetInt(JS_ColorSettings::kRoadKey, 0), 1);
  EXPECT_EQ(road->mats[0]->GetColor(), settings->roadMaterials[1]->GetColor());
}

TEST_F(JellySlice, ABubbleStaysOnlyWhereTheJellyIs) {
  Open(4);
  // A box 6 across with a hollow 2 across in its middle.
  const Handle<Node> solid = screen->Root()->AddChild("hollow box", {5, 0, 0});
  solid->Add<MeshCollider>()->SetMesh(
      Shapes::Combine({{.mesh = Shapes::Box(Vec3(6))}, {.mesh = Shapes::Box(Vec3(2))}}));
  const auto probe = [&](Vec3 at) {
    const Handle<Node> bubble = solid->AddChild("bubble", at);
    const auto test = bubble->Add<TestRaycast>();
    test->distance = 20;
    test->CheckRays();
    RunFrames();
    return bool(bubble);
  };
  EXPECT_TRUE(probe({2, 0, 0}));      // in the wall, beyond the hollow from the left
  EXPECT_TRUE(probe({-2, 2, 2}));     // in a corner
  EXPECT_FALSE(probe({0, 0.5f, 0}));  // in the hollow: every ray meets the box, but leaves it again
  EXPECT_FALSE(probe({4, 0, 0}));     // beside it
  EXPECT_EQ(TakeLogged("Destroy Bubble"), 2);
}

TEST_F(JellySlice, ATargetPaysItsTierOnceAndTheLevelIsWonOnce) {
  Open(4);
  const Handle<Node> node = screen->Root()->AddChild("target");
  const auto target = node->Add<JS_Target>();
  target->centerPoint = node;
  target->rewardInfos = {{25, "perfect", 50, {}}, {60, "great", 30, {}}, {1000, "nice", 10, {}}};
  EXPECT_EQ(target->CalculateResult(24), 0);
  EXPECT_EQ(target->CalculateResult(25), 1);
  EXPECT_EQ(target->CalculateResult(5000), 2);
  RunFrames();
  target->Hit({0.04f, 0, 0});
  EXPECT_EQ(target->lastMoney, 30);
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
  EXPECT_FALSE(target->IsEnabled());
  // The last part ends the level after the target: the win holds and is not paid again.
  game->GameOver(true);
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
}

// Once the level is won, a knife, cutting or killing, that the jelly still meets changes nothing.
TEST_F(JellySlice, AKnifeAfterTheWinNeitherCutsNorEndsTheGameAgain) {
  Open(4);
  game->GameOver(true);
  ASSERT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
  const int coins = Coins().currency;
  const auto ring = JS_RoadGenerator::Instance->ringBallProtoform->Get<JS_Ring>();
  for (const JS_Knife_Type type : {JS_Knife_Type::Knife1_Mill, JS_Knife_Type::Knife12_Bzzzz}) {
    const Handle<Node> knife = Instantiate(ring->knifeProtoforms.at(static_cast<size_t>(type)), screen->Root());
    knife->SetActive(true);
    knife->SetPosition(Piece().mr->WorldBounds().Center());
    RunFrames();
    for (const auto& blade : knife->GetAllInChildren<SlimeKnife>()) {
      Piece().OnTriggerEnter(blade->node->Get<Collider>());
    }
    RunSeconds(0.5);
  }
  EXPECT_FLOAT_EQ(jelly->curVolume, jelly->maxVolume);
  EXPECT_EQ(jelly->objectList.size(), 1u);
  EXPECT_TRUE(Piece().mr->IsEnabled());
  EXPECT_TRUE(game->gameOverWindowWin->IsActiveSelf());
  EXPECT_FALSE(game->gameOverWindowLose->IsActiveSelf());
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
  EXPECT_EQ(Coins().currency, coins);
}

// A stored skin or road style outside its list, such as the -1 of an emptied slot, wears the first: the jelly's
// colours, the shop's check mark and the road.
TEST_F(JellySlice, AStoredSkinOrRoadOutsideItsListWearsTheFirst) {
  for (const int stored : {-1, 99}) {
    Store::SetInt(JS_ShopSelector::kKey, stored);
    Store::SetInt(JS_ColorSettings::kRoadKey, stored);
    Open(4);
    EXPECT_EQ(jelly->currentColor, 0) << stored;
    EXPECT_EQ(jelly->matJellyShader->GetColor("_Color_1"), jelly->matInfoJelly[0].color_1) << stored;
    screen->Root()->Find("skins")->SetActive(true);  // the shop opened
    RunFrames();
    const auto check = JS_Game::Instance->slimeSelector->check;
    ASSERT_TRUE(check && check->Parent()) << stored;
    const auto button = check->Parent()->Get<JS_ShopSelector>();
    ASSERT_TRUE(button) << stored;
    EXPECT_EQ(button->itemIndex, 0) << stored;
    const auto settings = JS_ColorSettings::Instance;
    EXPECT_EQ(JS_RoadGenerator::Instance->mats[0]->GetColor(), settings->roadMaterials[0]->GetColor()) << stored;
    EXPECT_EQ(Store::GetInt(JS_ColorSettings::kRoadKey), 0) << stored;
  }
  // A skin with tones for the jelly but none for its bubbles is no skin either.
  const int last = static_cast<int>(jelly->matInfoJelly.size()) - 1;
  jelly->matInfoBubbles.pop_back();
  jelly->SetColor(last);
  EXPECT_EQ(jelly->currentColor, 0);
}

// The medkit's drops on the road and the lumps that a cut throws off are of the skin that is worn.
TEST_F(JellySlice, TheDropsAndTheLumpsWearTheSkinsColour) {
  Open(4);
  const auto drop = JS_RoadGenerator::Instance->takeSlimeProtoform->Find("jelly");
  ASSERT_TRUE(drop);
  const auto lumps = jelly->particleJellyDamage->Get<ParticleSystem>();
  ASSERT_TRUE(lumps->mesh);
  for (const int skin : {1, 0}) {
    jelly->SetColor(skin);
    const Color tone = jelly->matInfoJelly[static_cast<size_t>(skin)].color_1;
    EXPECT_EQ(drop->Get<MeshRenderer>()->SharedMaterial()->GetColor(), tone) << skin;
    EXPECT_EQ(lumps->SharedMaterial()->GetColor(), tone) << skin;
    EXPECT_EQ(jelly->particleJellyDeath->Get<ParticleSystem>()->SharedMaterial()->GetColor(), tone) << skin;
  }
}

TEST_F(JellySlice, TheMoverWearsItsStoredLookAndAnUnknownOneIsTheFirst) {
  Store::SetInt(JS_Ball::kLookKey, -1);
  Open(4);
  const auto ball = game->ball;
  ASSERT_GE(ball->models.size(), 2u);
  EXPECT_TRUE(ball->models[0]->IsActiveSelf());
  ball->ChangeModel(1);
  EXPECT_FALSE(ball->models[0]->IsActiveSelf());
  EXPECT_TRUE(ball->models[1]->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(JS_Ball::kLookKey), 1);
  // The look's outline takes the colour the jelly rides in.
  game->ChangeColorBall(2);
  EXPECT_EQ(ball->mr2->SharedMaterial(0)->GetColor("_OutlineColor"), ball->GetColor());
  ball->ChangeModel(static_cast<int>(ball->models.size()));
  EXPECT_EQ(TakeLogged("_index >= models.Length"), 1);
  EXPECT_TRUE(ball->models[0]->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(JS_Ball::kLookKey), 1);
}

TEST_F(JellySlice, PickupsInARowEarnACompliment) {
  Open(4);
  game->streakInfo = {{0, "", 1}, {2, "nice", 1}, {4, "great", 1}};
  const auto compliments = [&] { return game->rewardsParent->ChildCount(); };
  const int before = compliments();
  game->AddStreak();
  EXPECT_EQ(compliments(), before);
  game->AddStreak();  // the tier of two
  EXPECT_EQ(compliments(), before + 1);
  game->AddStreak();
  EXPECT_EQ(compliments(), before + 1);
  // A cut ends the run: two more reach the tier of two again, not that of four.
  ASSERT_TRUE(CutAt(0.2f));
  EXPECT_EQ(game->currentStreak, 0);
  game->AddStreak();
  game->AddStreak();
  EXPECT_EQ(compliments(), before + 2);
  EXPECT_EQ(game->currentStreak, 2);
}

TEST_F(JellySlice, APickupAnswersTheJellyAloneAndOnce) {
  Open(4);
  const Handle<Node> slime = Instantiate(JS_RoadGenerator::Instance->takeSlimeProtoform, screen->Root());
  slime->SetActive(true);
  const Handle<Pickup> pickup = slime->Get<Pickup>();
  const Handle<Node> knife = screen->Root()->AddChild("knife");
  pickup->OnTriggerEnter(knife->Add<BoxCollider>());
  ASSERT_TRUE(CutAt(0.2f));
  Handle<Collider> offcut;
  for (const auto& piece : screen->Root()->GetAllInChildren<SliceableCollider>()) {
    if (piece->isIgnoreMe) offcut = piece->node->Get<Collider>();
  }
  ASSERT_TRUE(offcut);
  pickup->OnTriggerEnter(offcut);
  EXPECT_FLOAT_EQ(jelly->medkitLevel, 0);
  const Handle<Collider> body = jelly->objectToCut->Get<Collider>();
  pickup->OnTriggerEnter(body);
  pickup->OnTriggerEnter(body);  // still there until the frame ends
  EXPECT_FLOAT_EQ(jelly->medkitLevel, 10.1f);
}

TEST_F(JellySlice, PassingASelectorRingCountsTowardsTheStreakAndPaysNothing) {
  Open(4);
  const Handle<JS_Ring> ring =
      Instantiate(JS_RoadGenerator::Instance->ringSelectorProtoform, screen->Root())->Get<JS_Ring>();
  ring->color = JS_RoadGenerator_Colors::Yellow;
  ring->Init();
  const int coins = Coins().currency;
  const int streak = game->currentStreak;
  ring->Take();
  ring->Take();
  EXPECT_EQ(Coins().currency, coins);
  EXPECT_EQ(game->currentStreak, streak + 1);
}

TEST_F(JellySlice, TheMusicPlaysFromTheMenuOnSoADelayedStartChangesNothing) {
  Open(4);
  EXPECT_TRUE(game->musicSound->IsPlaying());
  game->isMusicDelay = true;
  game->GameTap();
  RunFrames();
  EXPECT_TRUE(game->musicSound->IsPlaying());
  // It plays on through the end of a run, lost or won.
  game->GameOver(false);
  RunFrames();
  EXPECT_TRUE(game->musicSound->IsPlaying());
  game->BtnReset();
  game->GameTap();
  game->GameOver(true);
  RunSeconds(1);
  EXPECT_TRUE(game->musicSound->IsPlaying());
}

// The figure in a chest that gives a skin wears that skin, whichever the jelly wears.
TEST_F(JellySlice, TheFigureInAChestWearsTheSkinItGives) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  const Handle<Chest> chest = room->chests.at(0);
  chest->GiveSkin();
  ASSERT_GT(chest->skinIndex, 0);
  const auto skin = static_cast<size_t>(chest->skinIndex);
  EXPECT_EQ(room->chestSlime->GetColor("_Color_1"), jelly->matInfoJelly[skin].color_1);
  EXPECT_EQ(room->chestSlime->GetColor("_Color_2"), jelly->matInfoJelly[skin].color_2);
  EXPECT_EQ(room->chestBubbles->GetColor("_Color_1"), jelly->matInfoBubbles[skin].color_1);
  EXPECT_EQ(jelly->matJellyShader->GetColor("_Color_1"), jelly->matInfoJelly[0].color_1);
}

TEST_F(JellySlice, AChestOpensOnceAVisitAndTakesOneKey) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  const Handle<Chest> chest = room->chests.at(0);
  chest->OnClick();
  RunSeconds(2);
  ASSERT_FALSE(room->isBlock);
  EXPECT_EQ(room->keys, 2);
  const int coins = Coins().currency;
  chest->OnClick();
  RunSeconds(2);
  EXPECT_EQ(room->keys, 2);
  EXPECT_EQ(Coins().currency, coins);
  // The next visit closes it again.
  room->node->SetActive(false);
  room->node->SetActive(true);
  EXPECT_FALSE(chest->isOpened);
  EXPECT_EQ(room->keys, 3);
}

// A chest tapped as the boxes still come in opens and goes back to its own place, not to where it was in its flight.
TEST_F(JellySlice, AChestTappedAsItComesInReturnsToItsPlace) {
  Open(4);
  const Handle<ChestsManager> room = game->chestsManager;
  room->node->SetActive(true);
  RunSeconds(2);
  const Handle<Chest> chest = room->chests.back();
  const Handle<Node> holder = chest->lootBox->node->Parent();
  const Vec3 place = holder->Position();
  room->node->SetActive(false);
  room->node->SetActive(true);
  RunFrames(2);
  ASSERT_GT(Distance(holder->Position(), place), 0.1f) << "still on its way in";
  chest->OnClick();
  EXPECT_TRUE(room->isBlock);
  RunSeconds(2);
  EXPECT_FALSE(room->isBlock);
  EXPECT_LT(Distance(holder->Position(), place), 1e-3f);
  // It stays there as the next chest opens.
  room->chests.front()->OnClick();
  RunSeconds(2);
  EXPECT_LT(Distance(holder->Position(), place), 1e-3f);
}

TEST_F(JellySlice, TapsOnTheAdChestWithNoVideoLeaveNoListenerBehind) {
  Open(4);
  for (int i = 1; i < static_cast<int>(JS_Game::Instance->skinsSprites.size()); ++i) {
    Store::SetInt(fmt::format("lockitem_{}", 3200 + i), 1);  // every skin owned: the chest gives coins
  }
  game->chestsManager->node->SetActive(true);
  const Handle<AdsChest> adsChest = game->chestsManager->node->GetInChildren<AdsChest>();
  ads->isLoaded = false;
  for (int i = 0; i < 3; ++i) adsChest->OnClick();
  ads->isLoaded = true;
  const int coins = Coins().currency;
  shell::AdsManager::ShowRewarded();  // a video of something else
  WatchVideo();
  EXPECT_TRUE(adsChest->chest->IsActiveSelf());
  EXPECT_EQ(Coins().currency, coins);
  adsChest->OnClick();
  adsChest->OnClick();
  WatchVideo();
  EXPECT_FALSE(adsChest->chest->IsActiveSelf());
  EXPECT_GE(Coins().currency - coins, 75);
  EXPECT_LE(Coins().currency - coins, 150);
}

TEST_F(JellySlice, AnAdChestWhoseVideoFailedIsNotOpenedByTheKeysVideo) {
  Open(4);
  for (int i = 1; i < static_cast<int>(JS_Game::Instance->skinsSprites.size()); ++i) {
    Store::SetInt(fmt::format("lockitem_{}", 3200 + i), 1);  // every skin owned: the chest gives coins
  }
  game->chestsManager->node->SetActive(true);
  const Handle<AdsChest> adsChest = game->chestsManager->node->GetInChildren<AdsChest>();
  adsChest->OnClick();
  shell::AdsManager::OnRewardedVideoFailed();  // the ad chest's video does not display
  const int coins = Coins().currency;
  game->chestsManager->ShowAds();  // the video for three more keys
  WatchVideo();
  EXPECT_TRUE(adsChest->chest->IsActiveSelf());
  EXPECT_EQ(Coins().currency, coins);
}

TEST_F(JellySlice, WhatAnotherGameReplacesGoesOnlyWhenItHasLoadedAndOnlyOnce) {
  static int loads = 0;
  Scenes::Register("JellySliceTestGame", [](Handle<Node>) { ++loads; });
  Open(4);
  const auto menu = JS_Game::Instance;
  const std::vector<Handle<Node>> replaced = menu->objectsDeleteInMiniGames;
  // All of the scene's own: the second chance's offer, the win and lose sounds, and last its templates, which never
  // wake.
  const Handle<Node> templates = replaced.back();
  EXPECT_EQ(game->roadGenerator->partProtoform->Parent(), templates);
  for (const Handle<Node>& own : {game->secondChanceOffer->node, game->soundWin->node, game->soundLose->node})
    EXPECT_TRUE(std::ranges::find(replaced, own) != replaced.end()) << own->name;
  const auto playTime = screen->Root()->AddChild("play time")->Add<economy::TimeCounter>();
  menu->sceneKH = "JellySliceTestGame";  // even when it names a scene, this game loads none
  menu->OpenMiniGame(MiniGameType::G4_KH);
  RunSeconds(2);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Store::GetInt("Achieve_Daily_Play4Games_3"), 1);
  for (const auto& object : replaced) EXPECT_TRUE(object && (object == templates || object->IsActiveSelf()));
  // A game that fails to load takes nothing away, and the button can be tried again.
  Scenes::Register("JellySliceBrokenGame", [](Handle<Node>) { throw std::runtime_error("broken"); });
  menu->sceneHG = "JellySliceBrokenGame";
  menu->OpenMiniGame(MiniGameType::G3_HG);
  RunSeconds(2);
  TakeLogged("broken");
  for (const auto& object : replaced) EXPECT_TRUE(object && (object == templates || object->IsActiveSelf()));
  EXPECT_EQ(playTime->type, economy::TimeCounterType::None);  // the time is still the jelly's
  menu->sceneHG = "JellySliceTestGame";
  menu->OpenMiniGame(MiniGameType::G3_HG);
  menu->OpenMiniGame(MiniGameType::G3_HG);
  RunSeconds(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(playTime->type, economy::TimeCounterType::InHalfGlass);
  for (const auto& object : replaced) EXPECT_FALSE(object);
}

TEST_F(JellySlice, ChoosingANewSkinClearsItsBadgeAndTheOlderKeyIsSeparate) {
  Store::SetInt(economy::ItemBadgeKey(3201), 1);
  Open(4, true);
  screen->Root()->Find("skins")->SetActive(true);  // the shop opened
  RunFrames();
  Handle<JS_ShopSelector> second;
  for (const auto& selector : screen->Root()->GetAllInChildren<JS_ShopSelector>(Inactive::Include)) {
    if (selector->itemIndex == 1) second = selector;
  }
  ASSERT_TRUE(second && second->indicator);
  EXPECT_TRUE(second->indicator->IsActive());
  second->OnClick();
  EXPECT_FALSE(Store::Has(economy::ItemBadgeKey(3201)));
  EXPECT_FALSE(second->indicator->indicatorIcon->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(JS_ShopSelector::kKey), 1);
  EXPECT_EQ(jelly->currentColor, 1);
  EXPECT_FALSE(Store::Has(ShopSelector::kKey));
  // The older selector keeps its own key.
  screen->Root()->GetInChildren<ShopSelector>(Inactive::Include)->OnClick();
  EXPECT_EQ(Store::GetInt(ShopSelector::kKey), 1);
  EXPECT_EQ(Store::GetInt(JS_ShopSelector::kKey), 1);
  TakeLogged("LIA_Indicator_Item_3201");
}

// The settings' switch and swatches are each a finger wide, side by side.
TEST_F(JellySlice, TheSettingsChoicesAreAFingerWide) {
  Open(4);
  JS_Game::Instance->node->Root()->GetInChildren<JS_GUIHelper>(Inactive::Include)->OpenSettings();
  RunSeconds(1);
  ExpectFingerSized("settings/");
}

TEST_F(JellySlice, TheShadowButtonShowsAndStoresItsState) {
  Open(4);
  const auto shadows = JS_Game::Instance->shadowContoller;
  ASSERT_TRUE(shadows->dirLight && shadows->spr && shadows->btnSounds);
  EXPECT_EQ(shadows->dirLight, jelly->dirLight);  // the scene gives it none: it takes the jelly body's sun
  EXPECT_EQ(shadows->dirLight->shadows, Light::Shadows::None);
  EXPECT_EQ(shadows->spr->sprite, shadows->spriteOff);
  EXPECT_FALSE(shadows->btnSounds->IsEnabled());
  shadows->OnClick();
  EXPECT_EQ(Store::GetInt(ShadowController::kKey), 1);
  EXPECT_EQ(shadows->dirLight->shadows, Light::Shadows::Hard);
  EXPECT_EQ(shadows->spr->sprite, shadows->spriteOn);
  EXPECT_TRUE(shadows->btnSounds->IsEnabled());
  // A switch with a button and no picture of its own shows its state on the button's picture.
  const Handle<Node> node = screen->Root()->AddChild("another switch");
  const auto shown = node->AddChild("icon")->Add<UISprite>();
  const auto button = node->Add<Button>();
  const auto other = node->Add<ShadowController>([&](ShadowController& self) {
    self.btn = button;
    self.spriteOn = shadows->spriteOn;
    self.spriteOff = shadows->spriteOff;
  });
  EXPECT_EQ(shown->sprite, shadows->spriteOn);
  EXPECT_EQ(other->dirLight, jelly->dirLight);
  other->OnClick();
  EXPECT_EQ(shown->sprite, shadows->spriteOff);
  EXPECT_EQ(jelly->dirLight->shadows, Light::Shadows::None);
}

// The menu's level reads the phrase for the level, a blank and the level, in either language, and "Level 12" where
// the scene has no phrases.
TEST_F(JellySlice, TheMenuShowsTheLevelAfterTheWordForIt) {
  Open(12);
  const Handle<JS_Game> menu = JS_Game::Instance;
  const shell::PhraseService service = shell::LocalizationAssistant::main;
  shell::LocalizationAssistant::main = {};
  menu->UpdateLevelGUI();
  RunFrames();
  EXPECT_EQ(menu->levelText->GetText(), "Level 12");
  shell::LocalizationAssistant::main = service;
  // With phrases, the label shows the level's own phrase, which must read just so.
  for (const shell::SystemLanguage language : {shell::SystemLanguage::English, shell::SystemLanguage::Russian}) {
    shell::PhraseTable table = shell::LocalizationAssistant::Load(language);
    EXPECT_EQ(table["common/level_number"], table["common/level"] + " {0}") << static_cast<int>(language);
  }
}

TEST_F(JellySlice, AGameButtonShowsTheBestOfItsConfigOnceThereIsOne) {
  for (const char* scene : {"ColorRoad", "SlimeRoad", "HalfGlass"}) Scenes::Register(scene, [](Handle<Node>) {});
  Store::SetInt("ColorRecord0", 40);
  Open(4);
  for (const auto& opener : screen->Root()->GetAllInChildren<OpenMiniGame>(Inactive::Include)) {
    const bool isColor = opener->miniGame == MiniGameType::G1_ColorRoad;
    EXPECT_EQ(opener->recordContainer->IsActiveSelf(), isColor);
    if (isColor) {
      EXPECT_EQ(opener->recordText->GetText(), "40/100");
    }
  }
}

TEST_F(JellySlice, GivingUpARunGoesBackToTheMenuAndCountsAsALoss) {
  Open(4);
  game->GameTap();
  RunSeconds(1);
  const int loses = game->countLoses;
  game->FastGameOver();
  EXPECT_EQ(game->countLoses, loses + 1);
  EXPECT_EQ(game->state, JS_Controller_State::S0_None);
  EXPECT_TRUE(JS_Game::Instance->selectContainer->IsActiveSelf());
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 4);
}

TEST_F(JellySlice, ABubbleThatSticksOutOfWhatHoldsItGoes) {
  Open(4);
  const Handle<Node> holder = screen->Root()->AddChild("holder", {3, 0, 0});
  holder->Add<BoxCollider>()->size = Vec3(1);
  const auto bubble = [&](Vec3 at) {
    const Handle<Node> node = holder->AddChild("bubble", at);
    const auto small = node->Add<SphereCollider>([](SphereCollider& sphere) {
      sphere.isTrigger = true;
      sphere.radius = 0.1f;
    });
    node->Add<CheckCollider>()->small = small;  // `big` is found on the parent
    return node;
  };
  const Handle<Node> inside = bubble({0.3f, 0, 0});
  const Handle<Node> across = bubble({0, 0.45f, 0});
  RunFrames(2);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(across);
}

TEST_F(JellySlice, ASkinWithAPatternWearsItFromTheStartOnSurfaceAndCuts) {
  Store::SetInt(JS_ShopSelector::kKey, 7);
  Open(4);
  const auto menu = JS_Game::Instance;
  ASSERT_TRUE(menu->texturesBase.at(7));
  EXPECT_EQ(jelly->matJellyShader->GetTexture(), menu->texturesBase[7]);
  EXPECT_EQ(jelly->matSection->GetTexture(), menu->texturesCut[7]);
  EXPECT_TRUE(jelly->matJellyShader->IsKeywordEnabled("HAS_MainTex"));
  ASSERT_FALSE(menu->texturesBase.at(0));
  menu->SetTexture(0);  // a plain skin
  EXPECT_FALSE(jelly->matJellyShader->GetTexture());
  EXPECT_FALSE(jelly->matSectionNoShader->IsKeywordEnabled("HAS_MainTex"));
}

}  // namespace
}  // namespace jelly_slice
