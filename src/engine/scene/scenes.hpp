#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"

namespace engine {

enum class LoadMode {
  Single,    // replaces every loaded scene, and becomes the active one
  Additive,  // over the others
};

// A load or an unload that is under way. A routine that awaits it resumes after the new scene's components are
// created and before they start; the result tells whether it succeeded.
class SceneLoad {
 public:
  struct State;
  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsDone() const;  // also when it failed
  bool HasFailed() const;
  float Progress() const;  // 0..1
  // Called with whether it succeeded, at the same moment as an awaiting routine; at once if it is done already.
  void OnDone(Callback<bool> listener) const;

  bool await_ready() const { return IsDone(); }
  void await_suspend(Routine::Frame routine);
  bool await_resume() const { return !HasFailed(); }

 private:
  std::shared_ptr<State> state_;
};

namespace Scenes {

// Composes a scene below its root. It runs inside Assemble, so nothing wakes until it returns.
using Builder = std::function<void(Handle<Node> root)>;

// A scene's name is also its address. The first one registered is the app's first scene.
void Register(std::string name, Builder builder);
std::vector<std::string> Registered();

// Neither happens within the calling frame. An unknown name fails, and changes nothing.
SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
SceneLoad Unload(std::string name);
bool IsLoading();

std::vector<std::string> Loaded();  // oldest first
bool IsLoaded(std::string_view name);
Handle<Node> Root(std::string_view name);
// The scene that parentless nodes join.
std::string Active();
void SetActive(std::string_view name);
// The name of the scene that holds the node; empty for one that is kept across loads.
std::string Of(Handle<Node> node);

// Moves the node out of its scene, to where no load reaches it.
void KeepAcrossLoads(Handle<Node> node);

// After a scene's components are created and before they start.
extern Event<const std::string&, LoadMode> OnLoaded;

// The roots of the loaded scenes, after the one that holds what is kept across loads.
std::vector<Handle<Node>> Roots();
// Templates included.
int NodeCount();

// Searches of every scene. By name and by tag they find active nodes only.
Handle<Node> FindByName(std::string_view name);
std::vector<Handle<Node>> FindAllByTag(std::string_view tag);
Handle<Node> FindByTag(std::string_view tag);

template <class T>
Handle<T> Find(Inactive inactive = Inactive::Skip) {
  for (const Handle<Node>& root : Roots()) {
    if (const auto found = root->GetInChildren<T>(inactive)) return found;
  }
  return {};
}

template <class T>
std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Handle<T>> all;
  for (const Handle<Node>& root : Roots()) {
    for (const auto& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
  }
  return all;
}

}  // namespace Scenes
}  // namespace engine
