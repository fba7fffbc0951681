// One level: its board, what starts in each slot, the colours, the rule, goals, moves and star scores. Stored as one
// XML text a level; `Preload` reads only the header, `Load` the rest when the level is played.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/match3/core/geometry.hpp"
#include "minigames/match3/engine/item_color.hpp"

namespace pugi {
class xml_node;
}

namespace match3 {

struct LevelParameter {
  std::string name;
  float Float = 0;
  ItemColor color = ItemColor::Unknown;
  Int2 coordinate;
  std::string text;

  // Rounded half to even.
  int Int() const;
  void SetInt(int value) { Float = static_cast<float>(value); }
  bool Bool() const { return Float == 1; }
  void SetBool(bool value) { Float = value ? 1.f : 0.f; }
};

// Finds a parameter by name in a list, or adds an empty one.
LevelParameter& Param(std::vector<LevelParameter>& list, std::string_view name);
const LevelParameter* FindParam(const std::vector<LevelParameter>& list, std::string_view name);

struct SlotContent {
  enum class Type { Chip = 0, Block = 1, Modifier = 2, Unknown = 3 };
  std::string name;  // a template's
  Type type = Type::Unknown;
  std::vector<LevelParameter> parameters;

  LevelParameter& operator[](std::string_view key) { return Param(parameters, key); }
  bool HasParameter(std::string_view key) const { return FindParam(parameters, key) != nullptr; }

  // One content as its own element, as a level file writes it in a slot; an extended generator keeps its cases so.
  std::string ToXml() const;
  // Throws std::runtime_error on malformed text.
  static SlotContent FromXml(std::string_view xml);
};

struct SlotSettings {
  Int2 position;
  std::vector<SlotContent> content;

  const SlotContent* Chip() const { return Get(SlotContent::Type::Chip); }
  // Replaces every chip entry.
  void SetChip(SlotContent chip);
  const SlotContent* Block() const { return Get(SlotContent::Type::Block); }
  const SlotContent* Current() const { return Block() ? Block() : Chip(); }
  bool HasContent(std::string_view name) const;
  const SlotContent* Get(SlotContent::Type type) const;
};

struct LevelGoalInfo {
  std::string type;  // the goal template's name
  std::vector<LevelParameter> parameters;
  LevelParameter& operator[](std::string_view key) { return Param(parameters, key); }
  const LevelParameter* Find(std::string_view key) const { return FindParam(parameters, key); }
};

struct SlotExtension {
  Int2 coord;
  std::vector<LevelParameter> parameters;
};

struct LevelExtension {
  std::string type;
  std::vector<SlotExtension> slots;
  std::vector<LevelParameter> level;
};

struct BigObjectSettings {
  Int2 position;
  SlotContent content;
};

struct LevelDesign {
  static constexpr int kMinSize = 4;
  static constexpr int kMaxSize = 12;
  static constexpr int kMaxDeepHeight = 50;
  static constexpr int kMaxColors = 6;

  std::string type;   // the level rule template
  std::string bonus;  // the complete-bonus template
  std::string chipPhysic;
  bool randomizeColors = true;
  std::vector<ItemColor> mask;
  int number = 0;
  bool deep = false;
  int deepHeight = 12;
  int colorCount = 4;
  int firstStarScore = 100;
  int secondStarScore = 200;
  int thirdStarScore = 300;
  std::vector<LevelParameter> parameters;
  std::vector<LevelGoalInfo> goals;
  std::vector<LevelExtension> extensions;
  int movesCount = 30;
  std::vector<SlotSettings> slots;
  std::vector<BigObjectSettings> bigObjects;
  Int2 fieldSize{5, 5};
  std::string path;
  std::optional<std::string> raw;  // the unread text of a preloaded design

  int Width() const { return fieldSize.x; }
  int Height() const { return fieldSize.y; }
  Area ActiveArea() const { return {{0, 0}, fieldSize}; }
  Area FullArea() const { return {{0, 0}, {fieldSize.x, deep ? deepHeight : fieldSize.y}}; }
  bool IsLoaded() const { return !raw; }
  const SlotSettings* FindSlot(Int2 position) const;
  const LevelExtension* FindExtension(std::string_view type) const;

  // The header alone: number and star scores. A text that does not open with the level tag is read in full, with a
  // logged complaint.
  static LevelDesign Preload(std::string text);
  // A fully read design; this one if it is read already.
  LevelDesign Load() const;
  // Throws std::runtime_error or std::invalid_argument on malformed text or a missing attribute or group.
  static LevelDesign Deserialize(std::string_view xml);
  std::string Serialize(std::string_view elementName = "level") const;
  // A design that plays its mask: each `Unknown` entry, in order, becomes a real colour not yet in it, drawn at random
  // once; every later session of the design in this run plays the same colours.
  void FillMask();
};

// The extension's cell records and level parameters as a saved session keeps them, in an "info" child of `node`.
void WriteExtensionInfo(pugi::xml_node node, const LevelExtension& extension);

}  // namespace match3
