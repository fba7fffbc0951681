/*
 * Keeps the loaded scenes and carries out loads and unloads across frames. Load and Unload only
 * queue a request; one call of SceneList::AdvanceLoads marks it ready, and the next has Carry
 * build or remove the scene and then tells the listeners. All of this shares `world`, which has no
 * lock. SceneList::Open must come first, since it makes the kept root that Root, Roots and
 * KeepAcrossLoads rely on.
 */
#include "engine/scene/scenes.hpp"

#include <algorithm>
#include <deque>

#include "engine/assets/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scene_list.hpp"

namespace engine {

struct SceneLoad::State {
  std::string name;
  LoadMode mode = LoadMode::Single;
  bool isUnload = false;
  float progress = 0;
  bool isDone = false;
  bool hasFailed = false;
  Event<bool> onDone;
};

namespace {

// A load shows this for one frame, so that a loading screen is drawn before the scene is built.
constexpr float kReadyToBuild = 0.9f;

struct Scene {
  std::string name;
  Handle<Node> root;
  Handle<Node> shelf;
};

struct World {
  std::vector<std::pair<std::string, Scenes::Builder>> builders;
  Scene kept;
  std::vector<Scene> loaded;
  std::string active;
  std::deque<std::shared_ptr<SceneLoad::State>> pending;
} world;

Scene MakeScene(const std::string& name) {
  return {name, Lifecycle::Get().AddRoot(name, true), Lifecycle::Get().AddRoot(name + " templates", false)};
}

// The first match, thus the oldest: a scene loaded twice as Additive has two entries under one
// name. The pointer lasts only until world.loaded changes.
const Scene* Named(std::string_view name) {
  const auto found = std::find_if(world.loaded.begin(), world.loaded.end(), [&](auto& s) { return s.name == name; });
  return found == world.loaded.end() ? nullptr : &*found;
}

const Scene& Holding(Handle<Node> node) {
  const Handle<Node> root = node ? node->Root() : nullptr;
  for (const Scene& scene : world.loaded) {
    // A null root must match nothing, since a scene that Remove is taking apart is still listed
    // when its handles are null already.
    if (root && (scene.root == root || scene.shelf == root)) return scene;
  }
  return world.kept;
}

// It stays listed while its components say their last words, so what they create goes with it.
void Remove(const Scene scene) {
  // The parameter is a copy because callers pass an entry of world.loaded, which the erase below
  // destroys.
  if (scene.root) scene.root->DestroyImmediate();
  if (scene.shelf) scene.shelf->DestroyImmediate();
  std::erase_if(world.loaded, [](const Scene& other) { return !other.shelf; });
  if (!Named(world.active)) world.active = world.loaded.empty() ? "" : world.loaded.front().name;
}

void RemoveAll() {
  while (!world.loaded.empty()) Remove(world.loaded.back());
}

bool Build(const std::string& name, LoadMode mode) {
  const auto entry =
      std::find_if(world.builders.begin(), world.builders.end(), [&](auto& e) { return e.first == name; });
  if (entry == world.builders.end()) {
    Log::Error("There is no scene named \"{}\"", name);
    return false;
  }
  // A copy, because a builder may call Register, which changes the list that `entry` points into.
  const Scenes::Builder build = entry->second;
  if (mode == LoadMode::Single) {
    RemoveAll();
    // Set before building, so that templates loaded by the builder land on the new scene's shelf.
    world.active = name;
  }
  const Scene scene = world.loaded.emplace_back(MakeScene(name));
  const bool isBuilt = Guarded([&] { Assemble([&] { build(scene.root); }); });
  if (isBuilt) {
    Scenes::OnLoaded(name, mode);
  } else {
    // A failed Single load has removed the old scenes by now, so none is left: the active name
    // becomes empty, and Root("") answers the kept root.
    Remove(scene);
  }
  // Built, the scene holds what it shares with those before it: what only they used goes.
  if (mode == LoadMode::Single) Assets::ReleaseUnusedAtFrameEnd();
  return isBuilt;
}

bool Carry(const SceneLoad::State& load) {
  if (!load.isUnload) return Build(load.name, load.mode);
  const Scene* scene = Named(load.name);
  if (scene) Remove(*scene);
  return scene != nullptr;
}

SceneLoad Request(SceneLoad::State request) {
  return SceneLoad(world.pending.emplace_back(std::make_shared<SceneLoad::State>(std::move(request))));
}

// Adds the matches below `parent` depth first, parents before their children. An inactive child
// hides its whole subtree. `parent` itself is not tested, so these searches never answer a scene's
// root.
void CollectActive(Handle<Node> parent, std::string Node::*field, std::string_view text,
                   std::vector<Handle<Node>>& into) {
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const Handle<Node> child = parent->Child(i);
    if (!child->IsActiveInScene()) continue;
    if (*child.*field == text) into.push_back(child);
    CollectActive(child, field, text, into);
  }
}

std::vector<Handle<Node>> FindActive(std::string Node::*field, std::string_view text) {
  std::vector<Handle<Node>> found;
  for (const Handle<Node>& root : Scenes::Roots()) CollectActive(root, field, text, found);
  return found;
}

Handle<Node> First(const std::vector<Handle<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

// A SceneLoad without a state counts as done and failed, so awaiting it does not suspend and gives
// false.
bool SceneLoad::IsDone() const { return !state_ || state_->isDone; }
bool SceneLoad::HasFailed() const { return !state_ || state_->hasFailed; }
float SceneLoad::Progress() const { return IsDone() ? 1 : state_->progress; }

void SceneLoad::OnDone(Callback<bool> listener) const {
  if (IsDone()) return listener(!HasFailed());
  state_->onDone.Add(std::move(listener));
}

void SceneLoad::await_suspend(Routine::Frame routine) {
  const auto isOver = [](void* self) { return static_cast<SceneLoad*>(self)->IsDone(); };
  // The wait keeps a bare pointer to this object, which must stay in place until the routine
  // resumes, as a temporary in a co_await does.
  routine.promise().wait = {detail::Wait::Load, 0, isOver, this};
}

void SceneList::Open() {
  world.kept = MakeScene("kept");
  world.loaded.push_back(MakeScene(""));
}

void SceneList::Close() {
  RemoveAll();
  Lifecycle::Get().DestroyRoots();
  world = {};
}

bool SceneList::AdvanceLoads() {
  bool hasEnded = false;
  // A load that these callbacks ask for is younger than this frame, and is left alone.
  size_t older = world.pending.size();
  // For example, A is marked in frame 1 and built in frame 2. If its listener then asks for B,
  // `older` is 0 and B stays unmarked until frame 3, to be built in frame 4. The == is exact, as
  // progress is assigned from the same constant.
  for (; older > 0 && world.pending.front()->progress == kReadyToBuild; --older) {
    const auto load = world.pending.front();
    load->hasFailed = !Carry(*load);
    load->isDone = hasEnded = true;
    world.pending.pop_front();
    // The load is done and off the queue by now, so a listener added from here on is called at
    // once.
    std::exchange(load->onDone, {}).Raise(!load->hasFailed);
  }
  for (size_t i = 0; i < older; ++i) world.pending[i]->progress = kReadyToBuild;
  return hasEnded;
}

Handle<Node> SceneList::Shelf(Handle<Node> inScene) { return Holding(inScene).shelf; }

namespace Scenes {

Event<const std::string&, LoadMode> OnLoaded;

void Register(std::string name, Builder builder) {
  std::erase_if(world.builders, [&](const auto& entry) { return entry.first == name; });
  world.builders.emplace_back(std::move(name), std::move(builder));
}

std::vector<std::string> Registered() {
  std::vector<std::string> names;
  for (const auto& entry : world.builders) names.push_back(entry.first);
  return names;
}

SceneLoad Load(std::string name, LoadMode mode) { return Request({.name = std::move(name), .mode = mode}); }
SceneLoad Unload(std::string name) { return Request({.name = std::move(name), .isUnload = true}); }
bool IsLoading() { return !world.pending.empty(); }

std::vector<std::string> Loaded() {
  std::vector<std::string> names;
  for (const Scene& scene : world.loaded) {
    if (!scene.name.empty()) names.push_back(scene.name);
  }
  return names;
}

bool IsLoaded(std::string_view name) { return Named(name) != nullptr; }

Handle<Node> Root(std::string_view name) {
  if (const Scene* scene = Named(name)) return scene->root;
  // Between scenes new nodes still need a home.
  return name.empty() ? world.kept.root : nullptr;
}

std::string Active() { return world.active; }

void SetActive(std::string_view name) {
  if (IsLoaded(name)) world.active = name;
}

std::string Of(Handle<Node> node) {
  const Scene& scene = Holding(node);
  // Compared by address, because the kept scene has a name of its own, which is not to be
  // answered.
  return &scene == &world.kept ? "" : scene.name;
}

void KeepAcrossLoads(Handle<Node> node) {
  // What is already somewhere below the kept root stays there, since SetParent would take it from
  // its parent.
  if (node->Root() != world.kept.root) node->SetParent(world.kept.root);
}

std::vector<Handle<Node>> Roots() {
  std::vector<Handle<Node>> roots{world.kept.root};
  for (const Scene& scene : world.loaded) roots.push_back(scene.root);
  std::erase(roots, nullptr);
  return roots;
}

int NodeCount() { return Lifecycle::Get().NodeCount(); }

Handle<Node> FindByName(std::string_view name) { return First(FindActive(&Node::name, name)); }
std::vector<Handle<Node>> FindAllByTag(std::string_view tag) { return FindActive(&Node::tag, tag); }
Handle<Node> FindByTag(std::string_view tag) { return First(FindAllByTag(tag)); }

}  // namespace Scenes
}  // namespace engine
