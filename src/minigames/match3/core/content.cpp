#include "minigames/match3/core/content.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace match3 {

void ILiveContent::Add(Handle<ILiveContent> clone) {
  clone->Initialize();
  all.push_back(clone);
}

void ILiveContent::OnDestroy() { std::erase(all, Handle<ILiveContent>(this)); }

void ILiveContent::Kill() {
  std::erase(all, Handle<ILiveContent>(this));
  OnKill();
  node->Destroy();
}

void ILiveContent::KillEverything() {
  for (const Handle<ILiveContent>& live : std::vector(all)) {
    if (live) live->Kill();
  }
  all.clear();
}

bool ILiveContent::EqualContent(Handle<ILiveContent> other) const {
  if (!other) return false;
  if (&*other == this) return true;
  if (original && other->original) return original == other->original;
  return other->original == node || original == other->node;
}

void Content::Initialize() {
  std::erase_if(cItems, [](const Item& entry) { return !entry.item; });
  content_.clear();
  for (const Item& entry : cItems) {
    if (!content_.emplace(entry.item->name, entry.item).second) {
      throw std::invalid_argument("Two templates are named " + entry.item->name);
    }
  }
  initialized_ = true;
}

bool Content::Ready() {
  if (!Instance) return false;
  if (!Instance->initialized_) Instance->Initialize();
  return true;
}

bool Content::IsTemplate(Handle<Node> node) const {
  return std::ranges::any_of(content_, [&](const auto& entry) { return entry.second == node; });
}

Handle<Node> Content::GetProtoform(const std::string& key) {
  if (!Ready()) return {};
  const auto it = Instance->content_.find(key);
  return it == Instance->content_.end() ? Handle<Node>{} : it->second;
}

Handle<Node> Content::GetItem(const std::string& key, Handle<Node> parent) {
  const Handle<Node> from = GetProtoform(key);
  return from ? engine::Instantiate(from, parent) : Handle<Node>{};
}

void SDSMask::OnCreate() {
  const Handle<Content> content = Content::Instance;
  if (!content) {
    engine::Log::Error("Content manager is not found");
    return;  // with nothing to tell the features by, the object stays
  }
  for (const std::string& symbol : requirements) {
    if (std::ranges::find(content->SDSymbols, symbol) == content->SDSymbols.end()) {
      node->Destroy();
      return;
    }
  }
}

}  // namespace match3
