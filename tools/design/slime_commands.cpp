/*
 * Maintains the slime presets and the list of floating items. One command fills the presets from a
 * seeded random source and saves them, one drags presets and names those that do not settle, and
 * one collects the items' names from the assets. The generator and the item list write their table
 * as their last step, so an exception before it leaves the old table in place; the check writes
 * nothing.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "commands.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/text.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "hub/play/slime_assets.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/slime/charms.hpp"
#include "hub/slime/slime_presets.hpp"

namespace design {
using namespace hub;
namespace {

// The random source starts from the seed alone, so two runs with the same seed draw the same
// numbers.
void GeneratePresets(uint64_t seed) {
  SlimePresets presets = SlimePresets::Load();
  RandomSource random(seed);
  presets.GenerateSettings(random);
  WriteTable("slime/presets", presets.ToJson());
}

void CheckPresets(float seconds, const std::vector<int>& numbers) {
  std::vector<std::string> restless;
  const std::vector<SlimeSetting> presets = SlimePresets::Load().slimeSettings;
  for (int i = 0; i < std::ssize(presets); ++i) {
    // Numbers are positions from 0, and an empty list means every preset. A number past the end
    // matches nothing and raises no error.
    const bool isWanted = numbers.empty() || std::ranges::count(numbers, i) > 0;
    if (isWanted && !SettlesAfterDragging(presets[i], seconds)) restless.push_back(presets[i].name);
  }
  if (!restless.empty()) throw std::runtime_error(fmt::format("These do not settle: {}", fmt::join(restless, ", ")));
}

std::string NameList(std::string_view field, std::span<const std::string> names) {
  constexpr size_t kPerLine = 8;
  std::vector<std::string> lines;
  // Ten names make a line of eight and a line of two. They are put between quotes as they are, so
  // a name must not hold a quote or a backslash.
  for (size_t i = 0; i < names.size(); i += kPerLine) {
    lines.push_back(fmt::format("\"{}\"", fmt::join(names.subspan(i, std::min(kPerLine, names.size() - i)), "\", \"")));
  }
  return fmt::format("  \"{}\": [\n    {}\n  ]", field, fmt::join(lines, ",\n    "));
}

// A flat item's file name ends in its number.
void NameItems() {
  ProvideSlimeAssets();
  SwimmingObjectsController soc;
  for (const std::string& name : Assets::List("Items/2d", ".png")) {
    // The number becomes the index: a name ending in _12 goes to place 12. A name without a number
    // at its end throws here.
    const size_t number = ParseInt(Split(name, '_').back()).value();
    // The list need not come in order of number, so the vector only ever grows: 12 makes 13
    // places, and a later 3 leaves them. Numbers without a file stay as empty places.
    soc.sprites2d.resize(std::max(soc.sprites2d.size(), number + 1));
    soc.sprites2d[number] = LoadSprite(soc.resourceSpritesPath_sprites2d + name);
  }
  for (const std::string& name : Charms::ItemNames()) {
    // Sprite and protoform are added in pairs, so that one index serves both lists.
    soc.sprites3d.push_back(LoadSprite(soc.resourceSpritesPath_sprites3d + name));
    soc.itemsProtoforms.push_back(Templates::Load(soc.resourceSpritesPath_objects + name));
  }
  // The names have to be set while the sprites and protoforms are still held, so the two deletions
  // come after them.
  soc.Set_SpritesNames_2dAnd3d();
  soc.Set_ScenodesName();
  soc.Set_DeleteSprites_S2_gradients();
  soc.Set_DeleteProtoforms();
  if (const int missing = soc.CheckAll()) throw std::runtime_error(fmt::format("{} items are missing", missing));
  WriteTable("slime/items",
             fmt::format("{{\n{},\n{},\n{}\n}}\n", NameList("spritesNames2d", soc.spritesNames2d),
                         NameList("spritesNames3d", soc.spritesNames3d), NameList("objectsNames", soc.objectsNames)));
}

}  // namespace

void AddSlimeCommands(CLI::App& app) {
  // Static, because the parser writes to these variables, and the callbacks read them, after this
  // function has returned.
  static uint64_t seed = 1;
  CLI::App* presets = app.add_subcommand("presets", "Generate anew every slime preset that is not hand-tuned");
  presets->add_option("--seed", seed)->capture_default_str();
  presets->callback([] { GeneratePresets(seed); });
  static float seconds = 60;
  CLI::App* check = app.add_subcommand("check-presets", "Drag every preset violently, and see that it settles");
  check->add_option("--seconds", seconds)->capture_default_str();
  static std::vector<int> numbers;
  check->add_option("numbers", numbers, "Only these presets");
  check->callback([] { CheckPresets(seconds, numbers); });
  app.add_subcommand("items", "List the floating items by name, and check that each one loads")->callback(NameItems);
}

}  // namespace design
