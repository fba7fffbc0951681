/*
 * Loads the cloth scene for each test, chooses a preset and acts as a finger, by fed input or by a
 * direct force, then reads the result from the deformer's own fields. Settings, grid and deformer
 * are reached through shared instances, so a preset chosen earlier in a test can still show after
 * a later one. Fed input takes effect only as frames run.
 */
#include "engine/input/input.hpp"
#include "engine/render/mesh.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/slime/cloth/cloth_scene.hpp"
#include "hub/slime/cloth/grid.hpp"
#include "hub/slime/cloth/mesh_deformer.hpp"
#include "support/engine_test.hpp"

namespace Zib {
namespace {

// 840 = 20 * 41 + 20, the middle element of 41 rows of 41.
constexpr int kMiddle = 41 * 41 / 2;

class ClothSlime : public EngineTest {
 protected:
  ClothSlime() { LoadScene("cloth", BuildClothScene); }

  MeshDeformer& Choose(int preset) {
    SlimeSettings::Instance->SetSettings(preset);
    Grid::Instance->StartRoutine(Grid::Instance->ClothActivate_Cor());
    RunFrames(3);
    return *MeshDeformer::Instance;
  }
};

TEST_F(ClothSlime, EveryPresetDentsUnderAFingerAndSpringsBack) {
  for (const int preset : {0, 1, 2, 3, 4, 5, 6, 7, 109}) {
    SCOPED_TRACE(preset);
    const MeshDeformer& body = Choose(preset);
    const auto dent = [&] { return body.displacedVertices[kMiddle].z - body.originalVertices[kMiddle].z; };
    Input::Feed::FingerDown(0, kScreenSize / 2.0f);
    RunFrames(15);
    EXPECT_TRUE(body.MeshTouched());
    EXPECT_GT(dent(), 1);
    Input::Feed::FingerUp(0);
    RunSeconds(5);
    EXPECT_FALSE(body.MeshTouched());
    EXPECT_LT(std::abs(dent()), 0.6f);
  }
}

TEST_F(ClothSlime, AVertexAtTheVeryRadiusIsNotTakenAndWaterWidensItForGood) {
  MeshDeformer& body = Choose(0);
  body.node->SetRotation(Quat());
  // The squared lengths are 2 and 1.9801: the first point leaves the vertex free (-1), the second
  // gives it to finger 3.
  for (const auto& [point, holder] : {std::pair{Vec3(1, 1, 0), -1}, {Vec3(1, 0.99f, 0), 3}}) {
    body.AddDeformingForce(point, 0, 3);
    EXPECT_EQ(body.fingerId[kMiddle], holder);
  }
  // Going through preset 2 is the point: back on preset 0 the squared radius is 4.
  Choose(2);
  EXPECT_EQ(Choose(0).sqrMagn_FingerRadius, 4);
}

TEST_F(ClothSlime, WhileTheMakerMakesABallEveryPresetIsTheBalls) {
  const auto maker = SlimeSettings::Instance->node->Add<hub::SlimeMaker>();
  maker->SetEnabled(false);
  for (const auto& [mode, name] :
       {std::pair{hub::MakeMode::M1_HelixBall, "Ball"}, {hub::MakeMode::M0_JustSlime, "Jelly"}}) {
    maker->currentMakeMode = mode;
    SlimeSettings::Instance->SetSettings(1);
    EXPECT_EQ(SlimeSettings::Instance->currentSettings.name, name);
  }
}

TEST_F(ClothSlime, ALiftStartsOneWave) {
  const MeshDeformer& body = Choose(4);
  Tap({360, 640});
  RunFrames(10);
  ASSERT_TRUE(body.adds->isWave);
  const Vec3 origin = body.adds->wavePoint->Position();
  // This tap comes while the wave is running and must not move its origin.
  Tap({200, 900});
  RunFrames(10);
  EXPECT_EQ(body.adds->wavePoint->Position(), origin);
  RunSeconds(1);
  EXPECT_FALSE(body.adds->isWave);
}

}  // namespace
}  // namespace Zib
