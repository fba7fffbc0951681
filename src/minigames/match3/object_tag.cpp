/*
 * Keeps one table, shared by all tags, from tag to the nodes registered under it. Add and Remove
 * maintain it, and the lookups return copies holding live nodes only, so callers may keep or
 * change them.
 */
#include "minigames/match3/object_tag.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"

namespace match3 {

std::map<std::string, std::vector<Handle<Node>>, std::less<>>& ObjectTag::Objects() {
  static std::map<std::string, std::vector<Handle<Node>>, std::less<>> objects;
  return objects;
}

void ObjectTag::Initialize() {
  for (const Handle<ObjectTag>& tag : engine::Scenes::FindAll<ObjectTag>(engine::Inactive::Include)) tag->Add();
}

void ObjectTag::Add() {
  // Remembers the name it was registered under, so Remove finds the right list even if `tag` has
  // changed since.
  _tag = tag;
  Objects()[_tag].push_back(node);
}

void ObjectTag::Remove() {
  if (_tag.empty()) return;
  const auto it = Objects().find(_tag);
  if (it == Objects().end()) return;
  // Erases every entry of this node under the tag, so one registered twice is gone after a single
  // call.
  std::erase(it->second, Handle<Node>(node));
  if (it->second.empty()) Objects().erase(it);
}

std::vector<Handle<Node>> ObjectTag::Get(std::string_view tag) {
  const auto it = Objects().find(tag);
  if (it == Objects().end()) return {};
  std::vector<Handle<Node>> alive;
  std::ranges::copy_if(it->second, std::back_inserter(alive), [](const Handle<Node>& n) { return bool(n); });
  return alive;
}

Handle<Node> ObjectTag::GetFirst(std::string_view tag) {
  const std::vector<Handle<Node>> found = Get(tag);
  return found.empty() ? Handle<Node>() : found.front();
}

Handle<Node> ObjectTag::GetRandom(std::string_view tag) {
  const std::vector<Handle<Node>> found = Get(tag);
  return found.empty() ? Handle<Node>() : engine::Random::Source().Pick(found);
}

}  // namespace match3
