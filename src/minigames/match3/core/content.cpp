/*
 * Keeps two collections: the registered templates, indexed by node name from cItems, and the list
 * of live copies made from them. The static lookups by name go through Ready, which runs
 * Initialize when it has not run yet, so they also work before the registry's own OnCreate. Emit
 * copies a template, notes it in `original` and hands the copy to Add; Kill or OnDestroy takes it
 * out of the list again.
 */
#include "minigames/match3/core/content.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace match3 {

void ILiveContent::Add(Handle<ILiveContent> clone) {
  // Runs before the clone is listed, so a GetAll made inside Initialize does not find the clone
  // itself.
  clone->Initialize();
  all.push_back(clone);
}

void ILiveContent::OnDestroy() { std::erase(all, Handle<ILiveContent>(this)); }

void ILiveContent::Kill() {
  // Leaves the list first, so an OnKill that counts the survivors does not count this one. The
  // erase in OnDestroy then finds nothing to do.
  std::erase(all, Handle<ILiveContent>(this));
  OnKill();
  node->Destroy();
}

void ILiveContent::KillEverything() {
  // Walks a copy because Kill erases from `all`, which would invalidate the iterators. A handle
  // may have emptied by its turn, hence the check.
  for (const Handle<ILiveContent>& live : std::vector(all)) {
    if (live) live->Kill();
  }
  all.clear();
}

bool ILiveContent::EqualContent(Handle<ILiveContent> other) const {
  if (!other) return false;
  if (&*other == this) return true;
  // Two copies match by their shared template; past this line at least one has no `original` and
  // can only match by being the other's template.
  if (original && other->original) return original == other->original;
  return other->original == node || original == other->node;
}

void Content::Initialize() {
  // Must come first: the loops over cItems here and in Emit read entry.item without a check.
  std::erase_if(cItems, [](const Item& entry) { return !entry.item; });
  content_.clear();
  for (const Item& entry : cItems) {
    // emplace leaves an existing key alone and returns false, which is how a repeated name shows.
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

Handle<ILiveContent> Content::Emit(const ContentType& refType, const std::string& name, Handle<Node> parent) {
  if (!Ready()) return {};
  if (!name.empty() && !Instance->content_.contains(name)) throw std::invalid_argument(kWrongName);
  if (!refType.isLive) throw std::invalid_argument(kWrongType);
  for (const Item& entry : Instance->cItems) {
    // An empty name skips the name test, so the type alone decides.
    if ((!name.empty() && entry.item->name != name) || !refType.IsCarriedBy(*entry.item)) continue;
    const Handle<Node> copy = engine::Instantiate(entry.item, parent);
    const auto live = Handle<ILiveContent>(dynamic_cast<ILiveContent*>(refType.find(*copy)));
    if (!live) return {};
    // Set before Add, so that Initialize can already read it.
    live->original = entry.item;
    ILiveContent::Add(live);
    return live;
  }
  return {};
}

std::vector<std::string> ContentSelector::Options() const {
  std::vector<std::string> names;
  if (!Content::Instance) return names;
  for (const Content::Item& entry : Content::Instance->cItems) {
    // This list does not go through Ready, so entries without a template may still be present.
    if (entry.item && targetType.IsCarriedBy(*entry.item)) names.push_back(entry.item->name);
  }
  return names;
}

bool ContentSelector::IsValid() const {
  const std::vector<std::string> options = Options();
  return std::ranges::find(options, name) != options.end();
}

void SDSMask::OnCreate() {
  const Handle<Content> content = Content::Instance;
  if (!content) {
    engine::Log::Error("Content manager is not found");
    return;  // with nothing to tell the features by, the object stays
  }
  // One missing symbol is enough to destroy the node; an empty list of requirements keeps it.
  for (const std::string& symbol : requirements) {
    if (std::ranges::find(content->SDSymbols, symbol) == content->SDSymbols.end()) {
      node->Destroy();
      return;
    }
  }
}

}  // namespace match3
