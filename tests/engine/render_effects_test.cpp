// Effects, particles and trails.
#include "engine/render_fixture.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

TEST_F(RenderTest, AnEffectRunsItsCourseWithItsChildrenAndThenGoes) {
  const auto parent = root->AddChild("effect")->Add<ParticleSystem>([](ParticleSystem& system) {
    system.playOnEnable = false;
    system.destroyWhenDone = true;
    system.burst = 10;
    system.duration = 0.1f;
  });
  const auto child = parent->node->AddChild("late")->Add<ParticleSystem>([](ParticleSystem& system) {
    system.playOnEnable = false;
    system.startDelay = 1;
    system.rate = 20;
  });
  RunSeconds(0.5);
  parent->Play();
  RunSeconds(0.5);
  EXPECT_EQ(parent->ParticleCount(), 10);
  EXPECT_EQ(child->ParticleCount(), 0);
  RunSeconds(1);
  EXPECT_EQ(parent->ParticleCount(), 0);
  EXPECT_NEAR(child->ParticleCount(), 10, 1);
  RunSeconds(1.7);
  EXPECT_FALSE(parent);
}

// A box four times as long as it is wide, at half size: its two ends hold 2 / 18 of its surface.
TEST_F(RenderTest, ParticlesFromAMeshStartOnItsSurfaceSpreadByAreaAndHeadOut) {
  const Vec3 center{1, 2, 0}, half{2, 0.5f, 0.5f};
  const auto system = root->AddChild("jelly", center)->Add<ParticleSystem>([](ParticleSystem& added) {
    added.playOnEnable = false;
    added.shape = ParticleSystem::Shape::Mesh;
    added.shapeMesh = Shapes::Box({4, 1, 1});
    added.startLifetime = 10;
    added.maxParticles = 5000;
  });
  system->node->SetLocalScale(Vec3(0.5f));
  system->node->SetLocalEulerAngles({0, 0, 90});
  // How far each lies outside the box, in the box's own units.
  const auto beyond = [&] {
    std::vector<float> distances;
    for (const Vec3& position : system->ParticlePositions()) {
      const Vec3 inBox = glm::abs(system->node->InverseTransformPoint(position)) - half;
      distances.push_back(std::max({inBox.x, inBox.y, inBox.z}));
    }
    return distances;
  };

  system->startSpeed = 0;
  system->Emit(3000);
  for (const float distance : beyond()) ASSERT_NEAR(distance, 0, 1e-4);
  int onEnds = 0;
  for (const Vec3& position : system->ParticlePositions())
    onEnds += std::abs(system->node->InverseTransformPoint(position).x) > half.x - 1e-4f;
  EXPECT_NEAR(onEnds / 3000.f, 2 / 18.f, 0.02);

  system->Clear();
  system->startSpeed = 1;
  system->Emit(300);
  system->Simulate(0.4f);
  for (const float distance : beyond()) ASSERT_NEAR(distance, 0.4f, 1e-3) << "each left along its face's normal";

  // Flattened to a plate or a stick, or mirrored: they still leave its faces, outwards.
  for (const Vec3& scale : {Vec3(2, 0, 1), Vec3(0, 0, 1), Vec3(-1, 1, 1), Vec3(-1, 0, 1)}) {
    system->Clear();
    system->shapeScale = scale;
    system->Emit(300);
    system->Simulate(0.1f);
    for (const Vec3& position : system->ParticlePositions()) {
      const Vec3 inBox = glm::abs(system->node->InverseTransformPoint(position)) - half * glm::abs(scale);
      ASSERT_NEAR(std::max({inBox.x, inBox.y, inBox.z}), 0.1f, 1e-3) << scale.x << " " << scale.y << " " << scale.z;
    }
  }
}

TEST_F(RenderTest, ParticlesDrawTrailsBehindThemInOneCall) {
  const auto system = root->AddChild("sparks", {-2, 0, 0})->Add<ParticleSystem>([](ParticleSystem& added) {
    added.playOnEnable = false;
    added.shape = ParticleSystem::Shape::Fan;
    added.direction = {1, 0, 0};
    added.spread = 0;
    added.startSpeed = 4;
    added.startSize = 0.3f;
    added.startLifetime = 1;
    added.colorOverLifetime = {};
    added.trails.enabled = true;
    added.trails.lifetime = 0.5f;
    added.trails.widthRatio = 3;  // wide enough to be seen near its tail
  });
  system->Emit(1);
  // From x = -2 at 4 a second: at x = 1 now, and it passed x = -1 half a second ago.
  RunSeconds(0.75);
  const Color32 behind = At({0, 0});
  EXPECT_GT(behind.r, 40) << "half way along the trail";
  EXPECT_LT(behind.r, 215) << "fading towards its tail";
  EXPECT_EQ(At({-1.2f, 0}), Color32(kBlack)) << "it is no older than its lifetime";
  EXPECT_EQ(At({1.4f, 0}), Color32(kBlack)) << "nothing ahead of the particle";
  system->trails.enabled = false;
  EXPECT_EQ(At({0, 0}), Color32(kBlack));
  system->trails.enabled = true;
  // It died at x = 2 a third of a second ago, having passed x = 1.6 less than its trail's lifetime ago.
  RunSeconds(0.6);
  EXPECT_EQ(At({1.6f, 0}), Color32(kBlack)) << "the trail goes with its particle";

  system->shape = ParticleSystem::Shape::Box;
  system->shapeScale = {0, 8, 0};
  system->Emit(20);
  RunSeconds(0.3);
  At({0, 0});
  EXPECT_EQ(Graphics::DrawCalls(), 2) << "all the trails, then all the particles";
}

TEST_F(RenderTest, ATrailFollowsItsNodeAndDiesAway) {
  const auto trail = root->AddChild("ball", {-2, 0, 0})->Add<TrailRenderer>();
  trail->SetWidth(0.5f);
  RunFrames(2);
  trail->node->SetPosition({2, 0, 0});
  RunFrames(2);
  EXPECT_EQ(At({0, 0}), Color32(kWhite));
  RunSeconds(1);
  EXPECT_EQ(At({0, 0}), Color32(kBlack));
}

}  // namespace
}  // namespace engine
