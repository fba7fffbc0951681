#include "engine/scene/engine.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/assets/assets.hpp"
#include "engine/core/folders.hpp"
#include "engine/core/guard.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/scene_list.hpp"
#include "engine/scene/system.hpp"
#include "engine/store/store.hpp"

namespace engine {
namespace {

using Moment = RoutineScheduler::Moment;
using Phase = Lifecycle::Phase;

constexpr int kLargestHeapBlock = 1 << 20;
constexpr int kKeptHeapTop = 8 << 20;

struct InstalledSystem {
  std::unique_ptr<System> system;
  System** instance;
};

struct AppState {
  bool isQuitRequested = false;
  bool isQuitting = false;
  bool isInBackground = false;
  Handle<Node> overlay;
} app;

std::vector<InstalledSystem> systems;  // oldest first
std::vector<System*> runOrder;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(postedMutex);
  return std::exchange(posted, {});
}

// A system that is first used inside a hook runs from the next hook on.
void RunSystems(void (System::*hook)()) {
  if (runOrder.size() != systems.size()) {
    runOrder.clear();
    for (const InstalledSystem& installed : systems) runOrder.push_back(installed.system.get());
    std::stable_sort(runOrder.begin(), runOrder.end(), [](System* a, System* b) { return a->Order() < b->Order(); });
  }
  for (System* system : runOrder) Guarded([&] { (system->*hook)(); });
}

void FreeWhatEnded() {
  // Routines first: their locals may still refer to the components that they ran in.
  RoutineScheduler::Get().FreeEnded();
  Lifecycle::Get().FreeDestroyed();
}

}  // namespace

void System::Install(std::unique_ptr<System> system, System*& instance) {
  instance = system.get();
  systems.push_back({std::move(system), &instance});
}

Engine::Engine() {
  // A fixed bound, so that large blocks, such as the driver's textures, always go back to the system when they are
  // freed. Left to itself the heap raises the bound to the largest block freed, and keeps the next ones in the heap.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  // Drawing takes and frees a megabyte or more in smaller blocks every frame, the software driver most. Were the free
  // top of the heap given back as soon as it passed 128 kB, the next frame would take it again as hundreds of page
  // faults. Releasing the assets still trims the heap.
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
  app = {};
  Time::Loop::Reset();
  Input::Loop::Reset();
  SceneList::Open();
}

Engine::~Engine() {
  app.isQuitting = true;
  SceneList::Close();
  ForgetTemplates();
  FreeWhatEnded();
  runOrder.clear();
  while (!systems.empty()) {
    const InstalledSystem last = std::move(systems.back());
    systems.pop_back();
    *last.instance = nullptr;
  }
  TakePosted();
}

void Engine::Tick(double realSeconds, const std::function<void()>& draw) {
  WallClock::Advance(realSeconds);
  if (app.isInBackground) return;

  Lifecycle& life = Lifecycle::Get();
  RoutineScheduler& routines = RoutineScheduler::Get();
  Time::Loop::BeginFrame(realSeconds, static_cast<bool>(app.overlay));
  Input::Loop::BeginFrame();
  for (const auto& call : TakePosted()) Guarded(call);
  if (SceneList::AdvanceLoads()) routines.Resume(Moment::AfterLoads);
  life.RunStarts();

  while (Time::Loop::NextFixedStep()) {
    life.Run(Phase::FixedUpdate);
    RunSystems(&System::FixedStep);
  }
  RunSystems(&System::Pointer);

  life.RunStarts();
  life.Run(Phase::Update, app.overlay);
  if (!app.overlay) routines.Resume(Moment::AfterUpdate);
  if (!app.overlay) RunSystems(&System::Animate);

  life.RunStarts();
  life.Run(Phase::LateUpdate, app.overlay);
  RunSystems(&System::Layout);
  if (draw) Guarded(draw);

  life.Run(Phase::EndOfFrame, app.overlay);
  if (!app.overlay) routines.Resume(Moment::FrameEnd);
  RunSystems(&System::FrameEnd);
  life.DestroyDue();
  FreeWhatEnded();
  // What the scenes left is given back to the system, which counts it against the game until then.
  if (Assets::ReleaseIfAsked()) malloc_trim(0);
  Store::Commit();
}

void Engine::EnterBackground() {
  if (std::exchange(app.isInBackground, true)) return;
  Input::Feed::CancelAll();
  Lifecycle::Get().Broadcast(&Component::OnBackground);
  Store::Sync();
}

void Engine::Resume() {
  if (!std::exchange(app.isInBackground, false)) return;
  Lifecycle::Get().Broadcast(&Component::OnResume);
  Store::Sync();
}

void Engine::Quit() {
  if (std::exchange(app.isQuitting, true)) return;
  Lifecycle::Get().Broadcast(&Component::OnQuit);
  Store::Sync();
}

namespace Application {

std::string_view Version() { return SLIME_VERSION; }

void Quit() { app.isQuitRequested = true; }
bool IsQuitRequested() { return app.isQuitRequested; }
bool IsInBackground() { return app.isInBackground; }
void PauseAllBut(Handle<Node> overlay) { app.overlay = overlay; }

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = Folders::IsSandboxed() ? nullptr : std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return code == "C" || code == "POSIX" ? "en" : code;
  }
  return "en";
}

void Post(std::function<void()> call) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(call));
}

}  // namespace Application
}  // namespace engine
