/*
 * Checks the shell's shared helpers: singletons, the explosion force, easing, render modes and
 * shuffling. Keeper and Visitor are there to compare the two kinds of singleton across a scene
 * load.
 */
#include "engine/core/time.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/material.hpp"
#include "shell/bases/library.hpp"
#include "shell/bases/list_extensions.hpp"
#include "shell/bases/standard_shader_utils.hpp"
#include "support/engine_test.hpp"

namespace shell {

namespace {

using BasesTest = EngineTest;

class Keeper : public Singleton<Keeper> {};
class Visitor : public ProtectedSingleton<Visitor>, public ICustomComponent<Visitor> {
 public:
  void Init(Handle<Component> by) override { owner = by; }
  Handle<Component> owner;
};

TEST_F(BasesTest, ASingletonIsMadeOnceOutlivesItsSceneAndTurnsCopiesAway) {
  const auto keeper = Keeper::Q();
  const auto visitor = Visitor::Instance();
  EXPECT_EQ(keeper->node->name, "Keeper");
  LoadScene("next", [](Handle<Node> root) { root->AddChild("copy")->Add<Keeper>(); });
  // The keeper survives the load, and the copy in the new scene is removed together with its node.
  // The visitor goes with its old scene, which turns its handle false.
  EXPECT_TRUE(keeper && Keeper::Q() == keeper);
  EXPECT_FALSE(visitor || Scenes::FindByName("copy"));

  const auto made = Library::Create<Visitor>(keeper);
  EXPECT_TRUE(made->owner == keeper && made->node->Parent() == keeper->node);
}

TEST_F(BasesTest, AnExplosionFadesOverOneUnitAndHasNoDirectionAtItsCentre) {
  // The push is 8 * (1 - distance): 0.25 gives 6, and from one unit on it is 0, not a pull. At
  // distance 0 there is no direction to normalise, so the body stays at rest.
  for (const auto& [distance, speed] : {std::pair{0.f, 0.f}, {0.25f, 6.f}, {1.5f, 0.f}}) {
    const auto body = Node::Create("ball")->Add<Rigidbody2D>();
    Library::AddExplosionForceCustom(body, 8, {-distance, 0}, 100, 0, ForceMode::Impulse);
    EXPECT_EQ(body->velocity, Vec2(speed, 0));
  }
}

TEST_F(BasesTest, TheTwoRatesOfEasingFollowTheTargetsSign) {
  // Sets the frame time of 0.1 seconds that ToValue multiplies its rates by.
  engine->Tick(0.1);
  // Away from zero the rate is 2, a step of 0.2; back towards zero it is 5, a step of 0.5. A step
  // that would pass the target stops on it, as from 0.9 to 1. A gap of 0.0005 is left as it is,
  // and a target of 0.0005 ends at 0.
  const struct {
    float from, target, after;
  } cases[] = {{0, 1, 0.2f},   {2, 1, 1.5f},         {0, -1, -0.2f}, {-2, -1, -1.5f},
               {-1, 0, -0.5f}, {0.3f, 0.0005f, 0.f}, {0.9f, 1, 1},   {0.9995f, 1, 0.9995f}};
  for (auto [value, target, after] : cases) {
    Library::ToValue(2, 5, target, value);
    EXPECT_NEAR(value, after, 1e-6) << target;
  }
}

TEST_F(BasesTest, ARenderModeUndoesTheOneBeforeIt) {
  using enum StandardShaderUtils::BlendMode;
  // All modes share one material, so each has to set again what the one before it changed.
  const MaterialPtr material = Material::Create("lit");
  for (const auto& [mode, writesDepth, queue] :
       {std::tuple{Fade, false, 3000}, {Cutout, true, 2450}, {Transparent, false, 3000}}) {
    StandardShaderUtils::ChangeRenderMode(*material, mode);
    EXPECT_EQ(material->depthWrite, writesDepth);
    EXPECT_EQ(material->queue, queue);
  }
}

TEST_F(BasesTest, AShuffleCanGiveEveryOrder) {
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    ListExtensions::Shuffle(letters);
    orders.insert(letters);
  }
  // Three letters have 3! = 6 orders. If all are equally likely, 100 shuffles miss one less than
  // once in ten million runs.
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace

}  // namespace shell
