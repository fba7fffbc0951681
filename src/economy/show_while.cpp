/*
 * Shows or hides a node by asking a condition at each LateUpdate, from a component on the parent,
 * which keeps running while the node is hidden.
 */
#include "economy/show_while.hpp"

namespace economy {

namespace {

class Watcher : public Component {
 public:
  Handle<Node> shown;
  std::function<bool()> holds;

  void LateUpdate() override { shown->SetActive(holds()); }
};

}  // namespace

void ShowWhile(Handle<Node> shown, std::function<bool()> holds) {
  shown->SetActive(false);
  shown->Parent()->Add<Watcher>([&](Watcher& watcher) {
    watcher.shown = shown;
    watcher.holds = std::move(holds);
  });
}

}  // namespace economy
