/*
 * Gives each test its own engine, store, folders, seed and clock, and drives that engine by hand.
 * Time passes in fixed steps through RunFrames, on which the other helpers build, so results do
 * not depend on the machine's speed. Log entries are gathered from before the engine exists until
 * it is gone, and the destructor judges what is left of them.
 */
#include "support/engine_test.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/folders.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/inspector.hpp"

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "slime-test-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so it needs the string's own buffer, and the
  // path is taken afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() {
  using namespace std::chrono;
  // Tests draw small pictures, and run side by side: the software driver's threads would only be in the way.
  setenv("LP_NUM_THREADS", "0", false);
  Log::SetPrintLevel(LogLevel::Warning);
  Log::OnEntry.Add(this, [this](const LogEntry& entry) { logged_.push_back(entry); });
  Folders::UseSandbox(folder.Path());
  Random::Seed(1);
  WallClock::Simulate(sys_days(2025y / March / 10) + 12h);
  // Created last, so that it starts with the sandbox, seed and clock already in place.
  engine = std::make_unique<Engine>();
}

EngineTest::~EngineTest() {
  // The engine goes first, while the Store is still open and the log still listened to, so a fault
  // during its shutdown counts as well.
  engine.reset();
  Store::Close();
  for (const LogEntry& entry : logged_) EXPECT_NE(entry.level, LogLevel::Fault) << entry.text;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->Tick(1.0 / Time::kMaxFrameRate);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * Time::kMaxFrameRate)); }

void EngineTest::LoadScene(const std::string& name, const std::function<void(Handle<Node>)>& build) {
  Scenes::Register(name, build);
  for (const SceneLoad load = Scenes::Load(name); !load.IsDone();) RunFrames();
}

void EngineTest::Tap(Vec2 screenPoint) {
  Input::Feed::FingerDown(0, screenPoint);
  RunFrames();
  Input::Feed::FingerUp(0);
  RunFrames();
}

int EngineTest::TakeLogged(std::string_view text) {
  // Erasing is what claims an entry: a fault taken here no longer reaches the destructor's check.
  return std::erase_if(logged_, [&](const LogEntry& entry) { return entry.text.find(text) != std::string::npos; });
}

void ExpectFingerSized(std::string_view prefix) {
  constexpr float kFinger = 88;
  std::vector<Inspector::Control> controls;
  for (const Inspector::Control& control : Inspector::VisibleControls()) {
    if (control.takesPointer && control.name.starts_with(prefix)) controls.push_back(control);
  }
  // With no match the loops below would check nothing and pass, so a misspelt prefix has to fail
  // here.
  EXPECT_FALSE(controls.empty()) << "nothing named " << prefix << " shows";
  for (size_t i = 0; i < controls.size(); ++i) {
    const Inspector::Control& control = controls[i];
    EXPECT_GE(std::min(control.rect.width, control.rect.height), kFinger - 0.5f) << control.name;
    EXPECT_TRUE(Inspector::TapPoint(control)) << control.name << " is out of reach";
    // Starting after i compares each pair once and no control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(control.rect.Overlaps(controls[j].rect)) << control.name << " overlaps " << controls[j].name;
    }
  }
}

}  // namespace engine
