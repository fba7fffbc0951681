/*
 * Puts a key-value store through restarts, damaged files, a full disk, a read-only disk and a
 * killed process. The cases share a fixture whose folder outlives each reopening, so a further
 * call of Open stands in for a restart. They write through the static Store, open it again and
 * compare what comes back; where trouble is expected they also count the logged messages.
 */
#include "engine/store/store.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/files.hpp"
#include "engine/core/random.hpp"
#include "engine/store/database.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStore : public EngineTest {
 protected:
  void Open() { ASSERT_TRUE(Store::Open(folder.Path())); }
  const fs::path file = folder.Path() / "settings.db";
};

TEST_F(SettingsStore, ValuesKeepTheirTypeAcrossARestart) {
  // The length is passed because the text holds a zero byte after five characters, where a plain
  // literal would end.
  const std::string awkward("7'); \0\xff", 7);
  Open();
  Store::SetInt("changes type", 1);
  Store::SetInt("deleted", 1);
  RunFrames();
  Store::SetString("changes type", "12");
  Store::SetFloat("whole float", 3);
  Store::SetInt(awkward, -5);
  Store::SetString("text", awkward);
  Store::Delete("deleted");
  Open();
  const std::map<std::string, Store::Value> expected{
      {"changes type", "12"}, {"whole float", 3.f}, {awkward, -5}, {"text", awkward}};
  EXPECT_EQ(Store::Snapshot(), expected);
  // A stored string is not converted: "12" asked for as an int gives the default, 9.
  EXPECT_EQ(Store::GetInt("changes type", 9), 9);
}

TEST_F(SettingsStore, ADamagedFileIsMovedAsideAndTheLastGoodCopyUsed) {
  const std::function<std::string(std::string)> damages[] = {
      [](std::string) { return ""; },
      [](std::string bytes) { return bytes.substr(0, bytes.size() - 100); },
      [](std::string bytes) { return bytes.substr(0, 8192); },
      [](std::string bytes) { return std::string(bytes.size(), 'x'); },
      [](std::string bytes) { return bytes.replace(4096, 4096, 4096, '\xff'); },
  };
  Open();
  for (int i = 0; i < 1000; ++i) Store::SetInt(fmt::format("lockitem_{}", i), 1);
  int round = 0;
  for (const auto& damage : damages) {
    // The number differs each round, so a copy one session old would be noticed. The 1001 entries
    // below are the 1000 items and the coins.
    Store::SetInt("coins", ++round);
    Store::Close();
    const std::string damaged = damage(*ReadFile(file));
    ASSERT_TRUE(WriteFile(file, damaged));
    Open();
    EXPECT_EQ(Store::GetInt("coins"), round);
    EXPECT_EQ(Store::Snapshot().size(), 1001u);
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), round)), damaged);
    EXPECT_EQ(TakeLogged("last good copy"), 1);
  }
}

TEST_F(SettingsStore, OnAFullDiskItSaysSoOnceAndSavesWhenItCan) {
  Open();
  Store::SetInt("before", 1);
  ASSERT_TRUE(Store::Sync());

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 0; a lowered hard limit could not be raised again without
  // privileges. SIGXFSZ is ignored because it would end the process instead of letting the write
  // fail.
  const rlimit full{0, roomy.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  bool wasSaved = false;
  for (int coins = 1; coins <= 3; ++coins) {
    Store::SetInt(fmt::format("during {}", coins), coins);
    wasSaved |= Store::Sync();
  }
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_FALSE(wasSaved);
  EXPECT_EQ(TakeLogged("Cannot save"), 1);

  // The three values refused earlier are still pending and are saved now, which makes four with
  // "before".
  EXPECT_TRUE(Store::Sync());
  Open();
  EXPECT_EQ(Store::Snapshot().size(), 4u);
}

TEST_F(SettingsStore, ADiskThatTurnedReadOnlyAfterACrashStillGivesTheLatestProgress) {
  // A copy of an open store is what a crash leaves: the latest changes are in the log alone.
  Open();
  Store::SetInt("coins", 1);
  ASSERT_TRUE(Store::Sync());
  Store::SetInt("coins", 2);
  Store::Commit();
  const fs::path log = file.string() + "-wal";
  const TemporaryFolder crashed;
  // Commit is not followed by Sync here, so both files are copied again until the copy reads back
  // 2.
  for (Store::Value saved; saved != Store::Value(2);) {
    for (const fs::path& each : {file, log}) ASSERT_TRUE(WriteFile(crashed.Path() / each.filename(), *ReadFile(each)));
    saved = Store::Database::Read(crashed.Path() / file.filename()).at("coins");
  }
  Store::Close();

  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  for (const auto& entry : fs::directory_iterator(crashed.Path())) fs::permissions(entry, fs::perms{0444});
  fs::permissions(crashed.Path(), fs::perms{0555});
  // Root passes over permission bits, so the effective user is changed for the check and restored
  // afterwards.
  if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "nothing is read-only to root";
  EXPECT_TRUE(Store::Open(crashed.Path()));
  EXPECT_EQ(Store::GetInt("coins"), 2);
  Store::Close();
  EXPECT_EQ(TakeLogged("Cannot save"), 1);
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(crashed.Path(), fs::perms::owner_all);
}

constexpr int kFortune = 1'000'000'000;

// Coins and unlocked add up to kFortune at the end of a frame, for example 999,999,997 and 3 after
// three frames, but not between Update and LateUpdate. Flush is called in that very gap.
struct Shopper : Component {
  void Update() override {
    Store::SetInt("coins", Store::GetInt("coins", kFortune) - 1);
    if (Random::Chance(0.01f)) Store::Flush();
  }
  void LateUpdate() override { Store::SetInt("unlocked", Store::GetInt("unlocked") + 1); }
};

TEST_F(SettingsStore, AKilledProcessNeverLeavesHalfAPurchaseAndOwnsItsFolderUntilThen) {
  Node::Create("shopper")->Add<Shopper>();
  int unlocked = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const int frames = Random::Range(1, 3000);
    const pid_t game = fork();
    if (game == 0) {
      if (!Store::Open(folder.Path())) _exit(1);
      // Every few rounds something is surely on disk, however slow the disk is.
      RunFrames();
      if (round % 20 == 19) Store::Sync();
      RunFrames(frames);
      close(ready[1]);
      for (;;) RunFrames();
    }
    // The read below ends only when no write end is left open, so the parent gives up its own; the
    // child closes the other once its frames are done.
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    EXPECT_FALSE(Store::Open(folder.Path()));
    kill(game, SIGKILL);
    // Waits until the process is really gone, since its hold on the folder lasts as long as it
    // does.
    waitpid(game, nullptr, 0);

    Open();
    ASSERT_EQ(Store::GetInt("coins", kFortune) + Store::GetInt("unlocked"), kFortune) << "round " << round;
    ASSERT_GE(Store::GetInt("unlocked"), unlocked);
    unlocked = Store::GetInt("unlocked");
    Store::Close();
  }
  EXPECT_GT(unlocked, 0);
  EXPECT_EQ(TakeLogged("damaged"), 0);
}

}  // namespace
}  // namespace engine
