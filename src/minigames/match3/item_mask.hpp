// What depends on the player's item counts: a label that shows one, a rule that shows, hides or locks objects by two
// values compared, the named values that such rules read, and the same comparison as plain data.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/engine/item_id.hpp"

namespace engine {
class Label;
}

namespace match3 {

// The player's count of an item, or nothing while no record is loaded.
std::optional<int> ProfileCount(ItemID item);

// A label on its own object showing the player's count of one item.
class ItemCounter : public engine::Component {
 public:
  // Run after every change of the player's item counts, and of what the masks and labels read.
  static inline engine::Event<> refresh;
  static void RefreshAll() { refresh(); }

  ItemID itemID = ItemID::coin;

  // The decimal count, "0" with no record.
  void Refresh();

  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 private:
  engine::Handle<engine::Label> label_;
};

enum class ComparisonOperator { Less = 0, Greater = 1, Equal = 2, EqualLess = 3, EqualGreater = 4 };
// a `op` b; an operator outside the five gives false.
bool Compare(int a, ComparisonOperator op, int b);

// The named values that masks and labels read. The table is built at the first question and kept.
struct Reference {
  // Each key's value now; 0 for an unknown key.
  static int Get(const std::string& key);
  // In ascending order.
  static std::vector<std::string> Keys();

 private:
  static const std::map<std::string, std::function<int()>>& References();
};

enum class ComparisonSource { Number = 0, Reference = 1, Item = 2 };
enum class ComparisonAction { Deactivate = 0, LockButton = 1 };

// Compares two values and, by the result, shows or hides (or locks or unlocks the buttons of) its own children and
// the listed objects.
class ItemMask : public engine::Component {
 public:
  struct Value {
    ComparisonSource source = ComparisonSource::Number;
    int value = 1;
    std::string reference;
    ItemID compareItemID = ItemID::coin;
  };

  Value A, B;
  ComparisonOperator mustBe = ComparisonOperator::Less;
  bool allChild = true;
  std::vector<engine::Handle<engine::Node>> targets;
  ComparisonAction action = ComparisonAction::Deactivate;

  static int GetValue(const Value& value);
  bool Result() const { return Compare(GetValue(A), mustBe, GetValue(B)); }
  void Refresh();

  void Start() override;
  void OnEnable() override;

 private:
  void Action(engine::Node& object, bool result) const;
};

// The same comparison as plain data, for whatever asks it in code.
struct Comparer {
  enum class ComparisonOperator { Less = 0, Greater = 1, Equal = 2, EqualLess = 3, EqualGreater = 4 };
  // Its own order, unlike the mask's.
  enum class ComparisonSource { Number = 0, Item = 1, Reference = 2 };
  struct Value {
    ComparisonSource source = ComparisonSource::Number;
    int value = 1;
    std::string reference;
    ItemID compareItemID = ItemID::coin;

    int Get() const;
  };

  ComparisonOperator comparionOperator = ComparisonOperator::Less;
  Value valueA, valueB;

  bool GetResult() const;
};

}  // namespace match3
