// The player's record: who it belongs to, whether it holds anything yet, and how it is kept on the device and online.
#include "minigames/match3/profile_assistant.hpp"

#include "engine/core/wall_clock.hpp"
#include "engine/store/store.hpp"
#include "minigames/match3/network_clock.hpp"
#include "support/engine_test.hpp"

namespace match3 {
namespace {

namespace Store = engine::Store;
using engine::Handle;
using engine::Node;

// The counts a new player starts with. An item not listed here, such as paint, is measured against
// 0.
constexpr InitialItem kFirstStart[] = {{ItemID::glove, 2}, {ItemID::spin, 1}};

TEST(User, IsEmptyUntilItHasWonOrItsItemsChanged) {
  struct Case {
    const char* what;
    std::function<void(User&)> change;
    bool isEmpty;
  };
  // An item makes the record non-empty by differing from its starting count, in either direction:
  // 1 glove against 2, or 3 paint against 0. A level does so by its best score, not by how often
  // it was played.
  const Case cases[] = {
      {"new", [](User&) {}, true},
      {"holding the first-start counts", [](User& u) { u.Count(ItemID::glove, kFirstStart); }, true},
      {"a first-start item spent", [](User& u) { u.SetCount(ItemID::glove, 1); }, false},
      {"an item of no first-start count at 0", [](User& u) { u.SetCount(ItemID::paint, 0); }, true},
      {"an item of no first-start count given", [](User& u) { u.SetCount(ItemID::paint, 3); }, false},
      {"a level played without a score", [](User& u) { u.levels[1].totalCount = 4; }, true},
      {"a level won", [](User& u) { u.levels[1].bestScore = 120; }, false},
  };
  for (const Case& c : cases) {
    User user;
    c.change(user);
    EXPECT_EQ(user.IsEmpty(kFirstStart), c.isEmpty) << c.what;
  }
}

TEST(User, IsTheSamePlayerByItsIdAndDevice) {
  User user;
  user.userID = "7";
  user.hardwareID = "phone";
  user.name = "Mia";
  User other = user;
  other.name = "Leo";
  other.levels[3].bestScore = 10;
  EXPECT_TRUE(user.CompareTo(other)) << "whatever else it holds";
  other.hardwareID = "tablet";
  EXPECT_FALSE(user.CompareTo(other));
  // Takes the device back to "phone", so that the id alone is what differs in the last check.
  other = user;
  other.userID = "";
  EXPECT_FALSE(user.CompareTo(other));
}

// Runs one ProfileAssistant in a scene. The save wait, the network's time and the connection
// events are static and outlive a test, so the time is cleared both before and after.
class ProfileTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("profile", [](Handle<Node> root) { root->AddChild("profile")->Add<ProfileAssistant>(); });
    assistant = ProfileAssistant::Instance;
    // Ends a wait that an earlier save may have left, which would otherwise refuse the first
    // online save here.
    ProfileAssistant::saveAccess.Break();
    NetworkClock::now.reset();
  }
  void TearDown() override { NetworkClock::now.reset(); }

  // Reads the device afresh on each call, so the checks see what was written and not the User in
  // memory.
  User Stored() { return UserUtils::ReadProfileFromDevice(); }

  const std::vector<std::string> save{"SAVE"}, plain{};
  Handle<ProfileAssistant> assistant;
};

TEST_F(ProfileTest, ADamagedRecordReadsAsANewPlayerOnThisDevice) {
  const User fresh = Stored();
  EXPECT_FALSE(fresh.hardwareID.empty()) << "a new player's record names the device";
  EXPECT_EQ(fresh.hardwareID, UserUtils::NewProfile().hardwareID);
  User user = fresh;
  user.levels[2].bestScore = 300;
  UserUtils::WriteProfileOnDevice(&user);
  const std::string record = Store::GetString(UserUtils::kUserKey);
  EXPECT_EQ(Stored().BestScore(2), 300);
  std::string spoilt = record;
  // Turns the first "300" into "900", still a well-formed number of the same length, so the damage
  // can't be noticed by the digits alone. This needs the score to stand in the record as plain
  // digits. The read must give 0, not 900.
  spoilt[spoilt.find("300")] = '9';
  Store::SetString(UserUtils::kUserKey, spoilt);
  EXPECT_EQ(Stored().BestScore(2), 0);
  Store::SetString(UserUtils::kUserKey, record);
  EXPECT_EQ(Stored().BestScore(2), 300) << "the character put back";
  UserUtils::RemoveProfileFromDevice();
  EXPECT_FALSE(Store::Has(UserUtils::kUserKey));
  // Removal also clears the second key, named as the record's own with "@" after it.
  EXPECT_FALSE(Store::Has(std::string(UserUtils::kUserKey) + "@"));
  // A null user is accepted and stores nothing.
  UserUtils::WriteProfileOnDevice(nullptr);
  EXPECT_FALSE(Store::Has(UserUtils::kUserKey));
}

// The online copy waits for the network's time, a page tagged "SAVE", 3 s since the last, and no connection under
// way; the device's copy waits for nothing.
TEST_F(ProfileTest, APageSavesOnTheDeviceAlwaysAndOnlineWhenItMay) {
  User user = UserUtils::NewProfile();
  user.levels[1].bestScore = 50;
  EXPECT_FALSE(assistant->TryToSaveProfile(user, save)) << "the network's time is not known";
  EXPECT_EQ(Stored().BestScore(1), 50);
  EXPECT_FALSE(user.lastSave);

  NetworkClock::now = 638'000'000'000'000'000;
  // This refusal must not start the 3 s wait, since the next call saves at once.
  EXPECT_FALSE(assistant->TryToSaveProfile(user, plain)) << "not a page to save on";
  EXPECT_TRUE(assistant->TryToSaveProfile(user, save));
  // The time of the save is set on the caller's own User, and the device's copy carries it too.
  EXPECT_EQ(user.lastSave, NetworkClock::now);
  EXPECT_EQ(Stored().lastSave, NetworkClock::now);
  user.levels[1].bestScore = 60;
  EXPECT_FALSE(assistant->TryToSaveProfile(user, save)) << "3 s have not passed";
  EXPECT_EQ(Stored().BestScore(1), 60);
  // Ends the wait, so that the next refusal can come only from the connection.
  engine::WallClock::Advance(3);

  ProfileAssistant::onConnectionStarted.Raise();
  EXPECT_TRUE(assistant->isConnecting);
  user.levels[1].bestScore = 70;
  EXPECT_FALSE(assistant->TryToSaveProfile(user, save)) << "a connection is being made";
  EXPECT_EQ(Stored().BestScore(1), 70) << "the device's copy is kept all the same";
  ProfileAssistant::onConnectionStatusChanged.Raise("Signing in");
  EXPECT_EQ(assistant->connectionStatus, "Signing in");
  // A failure ends the connecting state and logs its message once.
  ProfileAssistant::onConnectionFailed.Raise("no network");
  EXPECT_FALSE(assistant->isConnecting);
  EXPECT_EQ(TakeLogged("no network"), 1);
  // Signing out holds back online saves just as signing in does, until it finishes.
  ProfileAssistant::onDisconnectionStarted.Raise();
  EXPECT_TRUE(assistant->isConnecting);
  ProfileAssistant::onDisconnectionFinished.Raise();
  EXPECT_FALSE(assistant->isConnecting);
  // No time has passed since the refusal during the connection, so a refused save does not renew
  // the wait.
  EXPECT_TRUE(assistant->TryToSaveProfile(user, save));

  // The events outlive the assistant, so it must take its listeners off as it goes, or a later
  // raise would call into a destroyed component.
  assistant->node->Destroy();
  RunFrames();
  ProfileAssistant::onConnectionStarted.Raise();  // heard by nobody
  EXPECT_EQ(ProfileAssistant::onConnectionStarted.Count(), 0);
}

}  // namespace
}  // namespace match3
