/*
 * Turns item counts and named values into what the screen shows. Counters write a count to their
 * label, and masks compare two values and pass the result to nodes or buttons. Both listen to the
 * one event ItemCounter::refresh, so a change of counts reaches them when it is raised, and they
 * also read afresh when enabled. With no game running, counts read as 0.
 */
#include "minigames/match3/item_mask.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/network_clock.hpp"
#include "shell/ads/ads_manager.hpp"

namespace match3 {

std::optional<int> ProfileCount(ItemID item) {
  const auto game = Match3Game::Instance;
  return game ? std::optional(game->Count(item)) : std::nullopt;
}

void ItemCounter::OnCreate() {
  label_ = node->Get<engine::Label>();
  refresh.Add(this, &ItemCounter::Refresh);
}

void ItemCounter::Refresh() {
  if (label_) label_->SetText(fmt::format("{}", ProfileCount(itemID).value_or(0)));
}

bool Compare(int a, ComparisonOperator op, int b) {
  switch (op) {
    case ComparisonOperator::Less: return a < b;
    case ComparisonOperator::Greater: return a > b;
    case ComparisonOperator::Equal: return a == b;
    case ComparisonOperator::EqualLess: return a <= b;
    case ComparisonOperator::EqualGreater: return a >= b;
  }
  return false;
}

// The table holds functions, not values, so each Get reads the present state. "ExtraLifes" with 7
// lives and 5 slots gives 2; with 3 lives it gives 0, not -2.
const std::map<std::string, std::function<int()>>& Reference::References() {
  static const std::map<std::string, std::function<int()>> references = {
      // The lives beyond the slots that hold them.
      {"ExtraLifes",
       [] { return std::max(0, ProfileCount(ItemID::life).value_or(0) - ProfileCount(ItemID::lifeslot).value_or(0)); }},
      {"Ready Rewarded Ad", [] { return shell::AdsManager::IsRewardedAvailable() ? 1 : 0; }},
      {"TimeIsKnown", [] { return NetworkClock::IsKnown() ? 1 : 0; }},
  };
  return references;
}

int Reference::Get(const std::string& key) {
  const auto& references = References();
  const auto it = references.find(key);
  return it == references.end() ? 0 : it->second();
}

std::vector<std::string> Reference::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : References()) keys.push_back(key);
  return keys;
}

int ItemMask::GetValue(const Value& value) {
  switch (value.source) {
    case ComparisonSource::Number: return value.value;
    case ComparisonSource::Reference: return Reference::Get(value.reference);
    case ComparisonSource::Item: return ProfileCount(value.compareItemID).value_or(0);
  }
  return 0;
}

// Under Deactivate a true result shows the object and a false one hides it; under LockButton true
// leaves the button usable. An object without a Button is then left alone.
void ItemMask::Action(engine::Node& object, bool result) const {
  if (action == ComparisonAction::Deactivate) {
    object.SetActive(result);
  } else if (const auto button = object.Get<engine::Button>()) {
    button->interactable = result;
  }
}

void ItemMask::Refresh() {
  const bool result = Result();
  // Direct children only: anything deeper follows its parent's active state, but a nested button
  // must be listed in targets to be locked.
  if (allChild) {
    for (int i = 0; i < node->ChildCount(); ++i) Action(*node->Child(i), result);
  }
  for (const engine::Handle<engine::Node>& target : targets) {
    if (target) Action(*target, result);
  }
}

void ItemMask::Start() {
  Refresh();
  ItemCounter::refresh.Add(this, &ItemMask::Refresh);
}

void ItemMask::OnEnable() { Refresh(); }

int Comparer::Value::Get() const {
  switch (source) {
    case ComparisonSource::Number: return value;
    case ComparisonSource::Item: return ProfileCount(compareItemID).value_or(0);
    case ComparisonSource::Reference: return Reference::Get(reference);
  }
  return 0;
}

// The cast holds because both operator enums give the same numbers, EqualLess being 3 in each. The
// source enums differ, Item being 1 here and 2 for the mask, so they must not be cast likewise.
bool Comparer::GetResult() const {
  return Compare(valueA.Get(), static_cast<match3::ComparisonOperator>(comparionOperator), valueB.Get());
}

}  // namespace match3
