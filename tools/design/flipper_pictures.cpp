/*
 * Takes pictures of flipper boards from the running engine, and reads a drawn picture back into a
 * board's cells. Shots and Progress both point the folders at a data folder before they touch the
 * core, register a scene, and tick the engine by hand until it has loaded and the picture work is
 * done. Cells ticks no engine: it turns the elements of an SVG into sprites, groups them into
 * cells and writes the board's cells table.
 */
#include <fmt/format.h>

#include <filesystem>
#include <pugixml.hpp>

#include "commands.hpp"
#include "engine/assets/files.hpp"
#include "engine/core/folders.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "flipper_boards.hpp"
#include "look/stage.hpp"
#include "minigames/flipper/authoring.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"

namespace design::flipper_boards {

void Shots(const std::string& style, const std::string& level, const std::string& data, int height) {
  const std::filesystem::path folder = DataFolder(data, "flipper-shots");
  Folders::UseSandbox(folder);
  Core::Q();
  TW_Helper::InitPhysicsSettings(Core::D());
  const std::string scene = "FlipperShots";
  // The scene's builder captures nothing and reads these statics instead, so they must be set
  // before the scene loads. They also outlast this call, as the registered builder may.
  static std::string startStyle, startLevel;
  static int pixels;
  startStyle = style;
  startLevel = level;
  pixels = height;
  Scenes::Register(scene, [](Handle<Node> root) {
    look::FlatStage(root, 4.4f);
    root->AddChild("maker")->Add<ScreenShotMaker>([](ScreenShotMaker& maker) {
      maker.style = startStyle;
      maker.levelStart = startLevel;
      maker.height_pixels = pixels;
    });
  });
  Engine& engine = CurrentEngine();
  for (const SceneLoad load = Scenes::Load(scene); !load.IsDone();) engine.Tick(1.0 / 60);
  const Handle<ScreenShotMaker> maker = Scenes::Find<ScreenShotMaker>();
  maker->StartProcess();
  // Gives the maker at most 3600 ticks, a minute of game time. Running out is no error: the line
  // below prints however many were saved by then.
  for (int frame = 0; frame < 60 * 60 && !maker->isDone; ++frame) engine.Tick(1.0 / 60);
  fmt::print("{} snapshots in {}\n", maker->saved, folder.string());
}

// The level menu's picture of one board, as the game's own screenshot takes it: the board at its start, without its
// windows, into the data folder as style + "_" + level + "_progress.png".
void Progress(const std::string& style, const std::string& level, const std::string& data) {
  const std::filesystem::path folder = DataFolder(data, "flipper-progress");
  Folders::UseSandbox(folder);
  Core::Q();
  if (!IsStyleName(style) || !IsLevelName(level)) throw std::runtime_error("There is no board " + style + " " + level);
  // The builder is registered without a board, so the choice is stored in the core before the
  // scene is loaded.
  Core::M().set_current_style(style);
  Core::M().set_current_level(level);
  TW_Helper::InitPhysicsSettings(Core::D());
  Scenes::Register(kSceneName, BuildGameScene);
  Engine& engine = CurrentEngine();
  for (const SceneLoad load = Scenes::Load(kSceneName); !load.IsDone();) engine.Tick(1.0 / 60);
  for (int frame = 0; frame < 30; ++frame) engine.Tick(1.0 / 60);  // the board's pieces have settled in
  GameManager::Instance->Screenshot(style, level);
  // The engine runs a few frames more after the request before the file is looked for.
  for (int frame = 0; frame < 3; ++frame) engine.Tick(1.0 / 60);
  const auto file = folder / fmt::format("{}_{}_progress.png", style, level);
  if (!std::filesystem::exists(file)) throw std::runtime_error("No picture was written");
  fmt::print("{}\n", file.string());
}

// A picture of a board's cells, as an SVG of 520 by 940 for the board's 5.2 by 9.4: a group "group" whose elements
// are the cells' sprites, named as the designers name them and placed by `x` and `y`, or `cx` and `cy`.
void Cells(const std::string& style, const std::string& level, const std::string& picture) {
  const auto text = ReadFile(picture);
  if (!text) throw std::runtime_error("Cannot read " + picture);
  pugi::xml_document document;
  if (!document.load_string(text->c_str())) throw std::runtime_error(picture + " is no SVG");
  // Searches the whole tree, so the group may lie at any depth. A node without an id gives an
  // empty string and does not match.
  const pugi::xml_node group = document.find_node(
      [](const pugi::xml_node& n) { return std::string_view(n.attribute("id").value()) == "group"; });
  if (!group) throw std::runtime_error("The picture has no group \"group\"");
  std::vector<std::pair<std::string, Vec2>> named;
  for (const pugi::xml_node& child : group.children()) {
    const std::string id = child.attribute("id").value();
    if (id.empty()) continue;
    // The centre attributes win where an element has them; one with neither kind counts as 0.
    const float x = child.attribute("cx") ? child.attribute("cx").as_float() : child.attribute("x").as_float();
    const float y = child.attribute("cy") ? child.attribute("cy").as_float() : child.attribute("y").as_float();
    // The picture's middle, (260, 470), is the board's origin; 100 units make one board unit, and
    // y turns over because SVG counts it downwards. An element at (360, 370) lands at (1, 1).
    named.push_back({id, {(x - 260) / 100, (470 - y) / 100}});
  }
  std::vector<SpriteColor> sprites;
  for (const auto& [name, at] : named) sprites.push_back(ParseLevelCells::ParseName(style, name, at));
  const std::vector<CellSpec> cells = ParseLevelCells::ToCells(ParseLevelCells::Group(sprites));
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CellSpec& c : cells) {
    list.push_back({{"at", Pair(c.at)}, {"color", c.color}});
  }
  fmt::print("{}: {} cells\n", ParseLevelCells::NodeName(style, named), cells.size());
  // Replaces the whole table with the cells alone, so movers that Move stored there are dropped
  // and must be added again.
  WriteTable(fmt::format("flipper/styles/{}/levels_cells/level{}_cells", style, level),
             fmt::format("{{\n  \"cells\": {}\n}}\n", list.dump()));
}

}  // namespace design::flipper_boards
