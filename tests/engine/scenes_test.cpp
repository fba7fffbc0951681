/*
 * Loads and unloads small registered scenes and checks progress, waiters, the single instance and
 * what is left after a failure. A loader component that survives scene changes awaits each load
 * and records in `outcome` how far the new scene had come when it was resumed. A separate test
 * counts page faults to see that memory freed in one frame serves the next.
 */
#include "engine/scene/scenes.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <vector>

#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Wallet : Single<Wallet> {
  bool isCreated = false, isStarted = false;
  void OnCreate() override { isCreated = true; }
  void Start() override { isStarted = true; }
};

struct Loader : Component {
  std::string outcome;
  Routine Load(std::string name, LoadMode mode) {
    const bool isLoaded = co_await Scenes::Load(name, mode);
    const auto wallet = Wallet::Instance;
    // The wallet is read only after a successful load, so a scene loaded this way needs one alive,
    // its own or that of a scene still loaded.
    outcome = !isLoaded ? "failed" : wallet->isCreated && !wallet->isStarted ? "between creation and start" : "late";
  }
};

class SceneLoading : public EngineTest {
 protected:
  SceneLoading() {
    Scenes::Register("hub", [](Handle<Node> root) { root->AddChild("wallet")->Add<Wallet>(); });
    Scenes::Register("game", [](Handle<Node> root) { root->AddChild("ball")->tag = "Player"; });
    Scenes::Register("broken", [](Handle<Node> root) {
      root->AddChild("wallet")->Add<Wallet>();
      throw std::runtime_error("bad table");
    });
    // A Single load replaces the scenes, and without this the loader would go with them before it
    // could record the outcome. Its member initializer has already run here.
    Scenes::KeepAcrossLoads(loader->node);
  }
  void Load(std::string name, LoadMode mode) {
    loader->StartRoutine(loader->Load(name, mode));
    RunFrames(3);
  }
  Handle<Loader> loader = Node::Create("loader")->Add<Loader>();
};

TEST_F(SceneLoading, ALoadShowsProgressAndResumesItsWaiterBetweenCreationAndStart) {
  const SceneLoad load = Scenes::Load("game");
  EXPECT_EQ(load.Progress(), 0);
  RunFrames();
  EXPECT_TRUE(Scenes::IsLoading() && load.Progress() > 0 && !load.IsDone());
  Load("hub", LoadMode::Single);
  EXPECT_EQ(loader->outcome, "between creation and start");
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("hub"));
}

TEST_F(SceneLoading, AnAdditiveSceneLeavesTheActiveOneAndAnUnloadLeavesNoInstance) {
  Load("hub", LoadMode::Single);
  const int nodes = Scenes::NodeCount();
  Load("game", LoadMode::Additive);
  EXPECT_EQ(Scenes::Of(Node::Create("stray")), "hub");
  EXPECT_EQ(Scenes::Of(Scenes::FindByTag("Player")), "game");

  const Handle<Wallet> old = Wallet::Instance;
  Load("hub", LoadMode::Single);
  EXPECT_TRUE(Wallet::Instance && !old);
  // The count matches the one taken before the additive load, so the stray node, the ball and the
  // first wallet are all gone.
  EXPECT_EQ(Scenes::NodeCount(), nodes);

  Scenes::Unload("hub");
  RunFrames(3);
  EXPECT_FALSE(Wallet::Instance);
  EXPECT_TRUE(loader);
}

TEST_F(SceneLoading, AFailedLoadSaysSoAndWakesNothing) {
  Load("hub", LoadMode::Single);
  const Handle<Wallet> wallet = Wallet::Instance;
  // The first name was never registered; the second fails after its wallet was added, and that
  // half-built wallet must not displace the living instance.
  for (const auto& [name, mode] : {std::pair("nowhere", LoadMode::Single), std::pair("broken", LoadMode::Additive)}) {
    loader->outcome.clear();
    Load(name, mode);
    EXPECT_EQ(loader->outcome, "failed");
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("hub"));
    EXPECT_TRUE(wallet && Wallet::Instance == wallet);
  }
  EXPECT_EQ(TakeLogged("bad table"), 1);
}

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Minor faults add up over the life of the process, so only differences between two readings
  // mean anything.
  return usage.ru_minflt;
}

using FrameMemory = EngineTest;

// As drawing does: a few megabytes in blocks under the bound for large ones, taken and freed every frame.
TEST_F(FrameMemory, WhatAFrameFreesServesTheNextWithoutPageFaults) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
  constexpr size_t kBlock = 96 << 10;
  const auto frame = [] {
    std::vector<std::unique_ptr<char[]>> blocks;
    // Writing every byte makes the system back each page with memory; untouched pages would cause
    // no faults to count.
    for (int i = 0; i < 32; ++i) std::memset(blocks.emplace_back(new char[kBlock]).get(), 1, kBlock);
  };
  // The first frame may fault while the heap grows. Afterwards, 20 frames of 768 pages would cost
  // about 15360 faults if the memory went back each time.
  frame();
  const long before = PageFaults();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_LT(PageFaults() - before, 200) << "of 20 frames of " << 32 * kBlock / 4096 << " pages each";
}

}  // namespace
}  // namespace engine
