// Cuts, the health they leave, and what undoes or takes them: medkits, the shield, the second chance.
#include "jelly_slice/jelly_slice_fixture.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"

namespace jelly_slice {
namespace {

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

}  // namespace
}  // namespace jelly_slice
