/*
 * Checks the slime's soft body, a grid of 50 by 50 vertices, together with the surface that looks
 * textures up on it and the presets that tune it. Most tests take a body without springs, step it
 * with one finger for a sixtieth of a second, and compare the new positions, speeds or texture
 * coordinates with those at rest. The spring test repeats the sums one spring at a time and
 * expects the same result. The preset tests drag a body and ask whether it settles.
 */
#include "hub/slime/soft_body.hpp"

#include <gtest/gtest.h>

#include "engine/render/mesh.hpp"
#include "hub/slime/slime_presets.hpp"
#include "hub/slime/slime_surface.hpp"

namespace hub {
namespace {
using namespace engine;

constexpr float kFrame = 1 / 60.0f;
constexpr int kMiddle = 25 + 25 * 50;

// No springs and no pull home, so that a test sees the finger's work alone.
SoftBody Limp() {
  SoftBody body;
  body.stretchFactor = body.physicsSpeed = 0;
  body.Initialize();
  return body;
}

void Touch(SoftBody& body, Vec2 from, Vec2 to, bool up = false) {
  const SlimeFinger finger{{from, 0}, {to, 0}, up};
  body.Step({&finger, 1}, kFrame);
}

TEST(SoftBody, RestsAsARippledDome) {
  const SoftBody body = Limp();
  // The middle lies at about -0.06 - 0.192 = -0.252. The dome bulges towards negative z, so a
  // press shows as a rise in z.
  EXPECT_NEAR(body.posOrig[kMiddle].z, -0.06 + 0.2 * std::sin(5.0), 1e-6);
  EXPECT_EQ(body.posOrig[0], Vec3(-5, -5, 0));
  EXPECT_EQ(body.triangles.size(), 6u * 49 * 49);
  EXPECT_LT(body.normals[kMiddle].z, -0.99f);
}

TEST(SoftBody, AFingerDragsAndPressesTheVertexUnderIt) {
  SoftBody body = Limp();
  const Vec3 rest = body.posOrig[kMiddle];
  Touch(body, rest, Vec2(rest) + Vec2(0.3f, 0));
  // The weight is 1 / (1 + e^-9); the press of 0.5 is eased by 0.3 and shared 6 to 4 with the neighbours.
  EXPECT_NEAR(body.posNew[kMiddle].x - rest.x, 0.29996f, 1e-5);
  EXPECT_NEAR(body.posNew[kMiddle].z - rest.z, 0.09f, 1e-3);
  EXPECT_TRUE(body.isVertexUnderFinger[kMiddle + 3]);
  EXPECT_FALSE(body.isVertexUnderFinger[kMiddle + 4]);
  EXPECT_EQ(body.posNew[kMiddle + 7], body.posOrig[kMiddle + 7]);
}

TEST(SoftBody, ALiftKicksOncePerSubStep) {
  for (const auto& [way, subSteps] : {std::pair{0.0f, 1}, {0.3f, 1}, {0.5f, 2}, {1.5f, 4}, {10.0f, 5}}) {
    SoftBody body = Limp();
    // So wide a finger covers the middle vertex even when the drag ends 10 units away.
    body.fingerRadius = 100;
    body.materialStickiness = 0.1f;
    Touch(body, {}, {way, 0}, true);
    // Each kick is -0.2; the slowing slime then loses 0.3 of its speed.
    EXPECT_NEAR(body.vecData[kMiddle].velocity.z, -0.14f * subSteps, 1e-5) << way;
  }
}

TEST(SoftBody, ADragIsRefusedWhenItOverstretchesOrFolds) {
  for (const bool isFold : {false, true}) {
    SoftBody body = Limp();
    body.isFlipProtection = isFold;
    if (!isFold) body.relativeMovementConstraint = 0.04f;
    const Vec3 rest = body.posOrig[kMiddle];
    Touch(body, rest, Vec2(rest) + Vec2(0.3f, 0));
    EXPECT_EQ(body.posNew[kMiddle].x, rest.x);
    // The two refusals differ: an overstretched drag still lets the press through, while a fold
    // stops the press as well.
    EXPECT_EQ(body.posNew[kMiddle].z == rest.z, isFold);
  }
}

TEST(SoftBody, SpringsActAsIfOneByOneFromTheCentreOut) {
  SoftBody body = Limp();
  for (int i = 0; i < 8; ++i) Touch(body, {i * 0.2f, 0}, {i * 0.2f + 0.2f, 0.1f});
  // Copied before the body steps, so both calculations start from the same distorted shape.
  std::vector<Vec3> expected = body.posNew;
  for (int row = 0; row < 50; ++row) {
    for (int column = 0; column < 50; ++column) {
      // Turns the loop counters into an order from the centre out: columns 0 to 25 become 25 down
      // to 0, and 26 to 49 stay as they are. Each vertex comes up once.
      const int i = body.getIndex_fromXY(column <= 25 ? 25 - column : column, row <= 25 ? 25 - row : row);
      for (const Constraint& spring : body.vecData[i].constraints) {
        const Vec3 span = expected[spring.i] - expected[i];
        // The pull is zero at rest length and changes sign when the spring is squeezed. It reads
        // positions that earlier springs have already moved, so the order affects the result. The
        // 0.1 must equal the stretchFactor set below.
        const Vec3 pull = span * spring.strength * 0.1f * (1 - spring.restDistance / Length(span));
        if (!body.vecData[i].isPermanentlyFixed) expected[i] += pull;
        if (!body.vecData[spring.i].isPermanentlyFixed) expected[spring.i] -= pull;
      }
    }
  }
  body.stretchFactor = 0.1f;
  body.curPhysicsSpeed = 1;
  body.Step({}, kFrame);
  // The margin is for the fast square root.
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_LT(Distance(body.posNew[i], expected[i]), 3e-4f) << i;
}

TEST(SoftBody, RefractionPinsTheTextureToThePlace) {
  SoftBody body = Limp();
  const Vec2 riding = body.uvs[kMiddle];
  Touch(body, body.posOrig[kMiddle], Vec2(body.posOrig[kMiddle]) + Vec2(0.3f, 0));
  EXPECT_EQ(body.uvs[kMiddle], riding);
  body.refractionLevel = 0.05f;
  body.Step({}, kFrame);
  body.refractionLevel = 0;
  body.Step({}, kFrame);
  // The body is 10 units wide, so a drag of 0.3 is 0.3 / 10 = 0.03 of the texture.
  EXPECT_NEAR(body.uvs[kMiddle].x, riding.x + 0.03f, 1e-5);
}

TEST(SlimeSurface, ShowsTheTextureThatWasDraggedThereAndSurvivesABrokenBody) {
  SoftBody body = Limp();
  body.fingerPressStrength = 0;
  body.fingerRadius = 2;
  SlimeSurface surface(body, 9);
  EXPECT_LT(Distance(surface.UvAt({1, -2}), Vec2(0.6f, 0.3f)), 1e-3f);
  Touch(body, {}, {0.3f, 0});
  surface.Update(body);
  EXPECT_LT(Distance(surface.UvAt({0.3f, 0}), Vec2(0.5f)), 2e-3f);

  body.posNew[kMiddle] = Vec3(NAN);
  body.posNew[kMiddle + 5] = Vec3(1e30f);
  surface.Update(body);
  // One vertex that is not a number and one far away must not spoil the rest: (4 + 5) / 10 is
  // still 0.9.
  EXPECT_LT(Distance(surface.UvAt({4, 4}), Vec2(0.9f)), 1e-3f);
}

// `slime-design check-presets` does the same to every preset, for a full minute.
TEST(SlimePresets, TheHandTunedOnesSettleAndAnOverstiffOneDoesNot) {
  const SlimePresets presets = SlimePresets::Load();
  ASSERT_EQ(presets.slimeSettings.size(), 118u);
  for (const int number : presets.ignoreGenerate) {
    EXPECT_TRUE(SettlesAfterDragging(presets.slimeSettings[number], 2)) << number;
  }
  // Shows that the check is able to fail.
  EXPECT_FALSE(SettlesAfterDragging({.stretchFactor = 50}, 0.1f));
}

TEST(SlimePresets, TheGeneratorKeepsNamesAndHandTunedPresets) {
  const SlimePresets before = SlimePresets::Load();
  SlimePresets after = before;
  // The fixed seed matters, because each generated preset must come out with a stretchFactor other
  // than its old one.
  RandomSource random(99);
  after.GenerateSettings(random);
  for (int i = 0; i < 118; ++i) {
    EXPECT_EQ(after.slimeSettings[i].name, before.slimeSettings[i].name);
    EXPECT_EQ(after.slimeSettings[i].stretchFactor == before.slimeSettings[i].stretchFactor,
              std::ranges::count(before.ignoreGenerate, i) == 1)
        << i;
  }
}

}  // namespace
}  // namespace hub
