// The select screen knows its materials by name only. To change a set of select/shelves.json, a designer lists the
// materials' paths in it as "assets", turns those into its "names", and deletes them again.

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "commands.hpp"
#include "hub/lists/fill_tools.hpp"
#include "hub/play/slime_assets.hpp"

namespace design {
namespace {

using Json = nlohmann::ordered_json;
using Sets = std::vector<Json*>;

// Both read and written under this name, so an operation changes the table in place.
constexpr const char* kTable = "select/shelves";

// One line for each top-level field and for each inner tab.
std::string Spell(const Json& value, int depth = 0) {
  // Depth 0 is written in braces whatever it holds, so the table has to be an object. Below it,
  // only an array whose first item is an object is broken into lines: {"a": [1, 2], "b": [{"c":
  // 3}]} keeps a on one line and gives the object in b a line of its own.
  if (!value.is_structured()) return value.dump();
  std::vector<std::string> parts;
  for (const auto& item : value.items()) {
    // The key goes through Json as well, which quotes and escapes it.
    const std::string key = value.is_object() ? Json(item.key()).dump() + ": " : "";
    parts.push_back(key + Spell(item.value(), depth + 1));
  }
  if (depth == 0) return fmt::format("{{\n  {}\n}}\n", fmt::join(parts, ",\n  "));
  if (value.is_object()) return fmt::format("{{{}}}", fmt::join(parts, ", "));
  if (!value.empty() && value.front().is_object()) return fmt::format("[\n    {}\n  ]", fmt::join(parts, ",\n    "));
  return fmt::format("[{}]", fmt::join(parts, ", "));
}

// The pointers lead into the table, so it must outlive them, and nothing may be added to the
// objects that hold the sets while they are in use. Changing fields inside a set is fine.
Sets SetsOf(Json& table, std::string_view which) {
  if (which == "Mode_4") return {&table.at("mode_4"), &table.at("mode_4_sprites")};
  if (which == "Mode_6_7_8") return {&table.at("mode_6"), &table.at("mode_7"), &table.at("mode_8")};
  if (which != "InnerTabs") throw std::runtime_error(fmt::format("There are no materials called {}", which));
  Sets sets;
  for (const char* group : {"slimes", "crystals", "ice"}) {
    for (Json& tab : table.at(group).at("innerTab")) {
      // A tab without materials is passed over, while a missing group or innerTab throws.
      if (tab.contains("materials")) sets.push_back(&tab["materials"]);
    }
  }
  return sets;
}

// A set without assets keeps its names: they are all that is left of it.
void SetNames(Json& set) {
  if (!set.contains("assets")) return;
  // The list is built anew, so a name whose path is no longer among the assets goes.
  Json names = Json::array();
  for (const Json& path : set["assets"]) names.push_back(hub::AssetName(path));
  set["names"] = names;
}

void CheckAllMaterials(Json& table) {
  hub::ProvideSlimeAssets();
  // This set is checked too, though SetsOf has no name for it.
  Sets sets{&table.at("mode_12")};
  for (const char* which : {"Mode_4", "Mode_6_7_8", "InnerTabs"})
    std::ranges::copy(SetsOf(table, which), back_inserter(sets));
  for (const Json* set : sets) {
    for (const Json& name : set->at("names")) {
      // Joined without a separator, so the folder has to end in its own.
      const std::string path = set->at("folder").get<std::string>() + name.get<std::string>();
      // The sprites' set is recognised by its address, which works because SetsOf points into this
      // same table.
      const bool isThere = set == &table.at("mode_4_sprites") ? !!shell::ResourcesLoader::LoadSprite(path)
                                                              : !!shell::ResourcesLoader::LoadMaterial(path);
      if (!isThere) throw std::runtime_error(path + " is missing");
    }
  }
}

void Run(const std::vector<std::string>& operations) {
  constexpr std::string_view kSetNames = "Set_MaterialsNames_", kDelete = "Set_DeleteMaterials_";
  // The operations work in turn on one table in memory, and an exception leaves the file as it
  // was. Names must be set before the assets are deleted: the other way round, SetNames finds no
  // assets and keeps the old names.
  Json table = Json::parse(ReadTable(kTable));
  for (const std::string& name : operations) {
    if (name.starts_with(kSetNames)) {
      for (Json* set : SetsOf(table, name.substr(kSetNames.size()))) SetNames(*set);
    } else if (name.starts_with(kDelete)) {
      for (Json* set : SetsOf(table, name.substr(kDelete.size()))) set->erase("assets");
    } else if (name == "CheckAllMaterials") {
      CheckAllMaterials(table);
    } else {
      throw std::runtime_error("There is no operation " + name);
    }
  }
  // Reached after a mere check as well, which then rewrites the file in the layout of Spell.
  WriteTable(kTable, Spell(table));
}

}  // namespace

void AddMaterialCommands(CLI::App& app) {
  app.add_subcommand("materials", "Maintain the names of the select screen's materials")
      ->add_option_function<std::vector<std::string>>(
          "operations", Run,
          "CheckAllMaterials, Set_MaterialsNames_X or Set_DeleteMaterials_X, where X is InnerTabs, Mode_6_7_8 or "
          "Mode_4")
      ->required();
}

}  // namespace design
