/*
 * Reads list files into records and writes records back as JSON. VisitFields is the one table of
 * field names, and both directions go through it: ReadRecord matches a row's fields against it,
 * and SpellFields turns each field into text. The overloads of ReadValue and Spell handle one type
 * of value each, with NamesOf giving the spelling of enums. Load adds a cache over Read, one for
 * each kind of record.
 */
#include "hub/lists/optim_item_info.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/data.hpp"

namespace hub {
namespace {

using economy::CurrencyType;
using economy::OptimItemInfo_Category;
using economy::TypeAchive;
using economy::TypeOfLock;
using Names = std::vector<std::string_view>;

// The argument only picks the overload. A name's position is the enum's numeric value, so each
// table must keep the order of its enum; a swapped pair would silently change what the files mean.
Names NamesOf(TypeOfLock) { return {"Simple", "Shop", "LevelRached", "VIP"}; }
Names NamesOf(CurrencyType) { return {"Money", "Crystals"}; }
Names NamesOf(Mode4_TypeBtn) { return {"Texture", "Color", "Item_2d", "Item_3d"}; }
Names NamesOf(Mode3_SelectColor_Type) { return {"Up", "Down", "Additional"}; }
Names NamesOf(OptimItemInfo_Category) {
  return {"Category1", "Category2", "Category3",  "Category4",  "Category5",  "Category6", "Category7",
          "Category8", "Category9", "Category10", "Category11", "Category12", "None"};
}
Names NamesOf(TypeAchive) {
  Names names;
  // Runs up to and including None, so None has to stay the last value of TypeAchive.
  for (int i = 0; i <= static_cast<int>(TypeAchive::None); ++i) names.push_back(NameOf(static_cast<TypeAchive>(i)));
  return names;
}

void ReadValue(const Data& data, bool& value) { value = data.Bool(); }
void ReadValue(const Data& data, int& value) { value = data.Int(); }
void ReadValue(const Data& data, std::string& value) { value = data.String(); }
void ReadValue(const Data& data, Color& value) { value = data.AsColor(); }
template <class Enum>
void ReadValue(const Data& data, Enum& value) {
  const Names names = NamesOf(value);
  const auto found = std::ranges::find(names, data.String());
  if (found == names.end()) data.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  // The position becomes the value: "Down" is found at 1, which is Mode3_SelectColor_Type::Down.
  value = static_cast<Enum>(found - names.begin());
}

std::string Spell(bool value) { return value ? "true" : "false"; }
std::string Spell(int value) { return std::to_string(value); }
// The debug format adds the quotes and escapes quotes and backslashes inside the text.
std::string Spell(const std::string& value) { return fmt::format("{:?}", value); }
std::string Spell(Color value) {
  // Clamping keeps each channel within 0 to 255, hence two hex digits: opaque red is "ff0000ff".
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("\"{:02x}{:02x}{:02x}{:02x}\"", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}
template <class Enum>
std::string Spell(Enum value) {
  return fmt::format("\"{}\"", NamesOf(value).at(static_cast<size_t>(value)));
}

// Here too the argument serves only to pick the overload, so a default record will do.
std::string_view KindOf(const OptimItemInfo_Select&) { return "select"; }
std::string_view KindOf(const OptimItemInfo_Make&) { return "make"; }
std::string_view KindOf(const OptimItemInfo_Mode3&) { return "paint"; }

// Calls `visit(name, field)` for every stored field of a record, in the order of the files.
template <class Record, class Visit>
void VisitFields(Record& record, Visit visit) {
  // A new stored field needs a line here, or it is neither written nor accepted when read. Record
  // may be const, as it is when spelling.
  visit("IsEnableItem", record.IsEnableItem);
  visit("selectSprite", record.selectSpritePath);
  visit("nameSprite", record.nameSprite);
  visit("customPath", record.customPath);
  // The requires tests drop the lines for fields that this kind of record does not have, so a
  // "color" in a "select" file is an unknown field.
  if constexpr (requires { record.mode; }) visit("mode", record.mode);
  if constexpr (requires { record.type; }) visit("type", record.type);
  if constexpr (requires { record.color; }) visit("color", record.color);
  if constexpr (requires { record.NUM; }) {
    visit("NUM", record.NUM);
    visit("settingsNum", record.settingsNum);
  }
  if constexpr (requires { record.itemsNum; }) visit("itemsNum", record.itemsNum);
  visit("tint", record.tint);
  visit("isNew", record.isNew);
  visit("useEmissionScript", record.useEmissionScript);
  visit("isFrostItem", record.isFrostItem);
  visit("category", record.category);
  visit("itemIndex", record.itemIndex);
  visit("IsEnableLockItem", record.IsEnableLockItem);
  visit("typeLock", record.typeLock);
  visit("currencyType", record.currencyType);
  visit("price", record.price);
  visit("startCountAds", record.startCountAds);
  visit("lockOnStart", record.lockOnStart);
  visit("useGlobalLock", record.useGlobalLock);
  visit("useCustomAnalytics", record.useCustomAnalytics);
  visit("customAnalyticsMessage", record.customAnalyticsMessage);
  visit("useNewAchieveFeature", record.useNewAchieveFeature);
  visit("typeAchive", record.typeAchive);
}

template <class Record>
std::vector<std::string> SpellFields(const Record& record) {
  std::vector<std::string> fields;
  VisitFields(record, [&](std::string_view name, const auto& value) {
    fields.push_back(fmt::format("\"{}\": {}", name, Spell(value)));
  });
  return fields;
}

}  // namespace

std::string OptimItemInfo_Par::IconPath(const std::string& resourceSpritesPath) const {
  // A custom path is used whole, without the folder. Otherwise "thumbnails/lava/" and "3" give
  // "thumbnails/lava/3".
  if (!customPath.empty()) return customPath;
  return nameSprite.empty() ? std::string() : resourceSpritesPath + nameSprite;
}

template <class Record>
Record ReadRecord(const Data& row) {
  // Starts from the defaults, so a field left out of the row keeps its default value. ToJson
  // relies on this.
  Record record;
  for (const auto& field : row.Fields()) {
    bool isKnown = false;
    VisitFields(record, [&](std::string_view name, auto& value) {
      if (name != field.first) return;
      ReadValue(field.second, value);
      isKnown = true;
    });
    // A misspelt name is reported instead of being quietly ignored.
    field.second.Require(isKnown, "no such field");
  }
  return record;
}

template <class Record>
std::shared_ptr<const OptimItemInfo_List<Record>> OptimItemInfo_List<Record>::Load(const std::string& path) {
  // Each kind of record has its own map, as the static belongs to the template's instance. The map
  // keeps every loaded list for the rest of the run.
  static std::map<std::string, std::shared_ptr<const OptimItemInfo_List>> loaded;
  auto& asset = loaded[path];
  // If reading throws, the entry stays null and the next call tries again.
  if (!asset) asset = std::make_shared<OptimItemInfo_List>(Read(Data::Load(path)));
  return asset;
}

template <class Record>
OptimItemInfo_List<Record> OptimItemInfo_List<Record>::Read(const Data& file) {
  // Checked before the rows, so a list of another kind is refused by its kind and not by some
  // field.
  file["kind"].OneOf({KindOf(Record())});
  return {file["resourceSpritesPath"].String(""), file["list"].Map(ReadRecord<Record>)};
}

template <class Record>
std::string OptimItemInfo_List<Record>::ToJson() const {
  const std::vector<std::string> defaults = SpellFields(Record());
  std::vector<std::string> rows;
  for (const Record& record : list) {
    std::vector<std::string> fields = SpellFields(record);
    // The compared text includes the name, so a value can only match the default of its own field.
    // A "select" record with mode 1 and NUM 503 keeps "NUM": 503 and loses "mode": 1.
    std::erase_if(fields, [&](const std::string& field) { return std::ranges::count(defaults, field) > 0; });
    rows.push_back(fmt::format("  {{{}}}", fmt::join(fields, ", ")));
  }
  return fmt::format("{{\"kind\": \"{}\", \"resourceSpritesPath\": {}, \"list\": [\n{}\n]}}\n", KindOf(Record()),
                     Spell(resourceSpritesPath), fmt::join(rows, ",\n"));
}

// The template bodies live in this file, so other files can link only to the kinds named here. A
// new kind of record also needs its KindOf.
template OptimItemInfo_Select ReadRecord(const Data&);
template OptimItemInfo_Make ReadRecord(const Data&);
template struct OptimItemInfo_List<OptimItemInfo_Select>;
template struct OptimItemInfo_List<OptimItemInfo_Make>;
template struct OptimItemInfo_List<OptimItemInfo_Mode3>;

}  // namespace hub
