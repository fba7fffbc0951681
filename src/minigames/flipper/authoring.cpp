/*
 * Turns sprite names into board cells and takes snapshots of boards one after another. For cells,
 * ParseName reads a name, Group pairs the two views of a cell and ToCells reduces the pairs to
 * what a board reads. For snapshots, StartProcess sets the first board, and LoadLevel builds it
 * and starts GetScreenshot, which saves it, removes it and calls LoadLevel for the next. The
 * current style and level are kept in the shared Model, which ParseColor reads too.
 */
#include "minigames/flipper/authoring.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <tuple>

#include "engine/core/folders.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/routine.hpp"
#include "engine/ui/widget.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {
namespace {

// The result has at least one word, so callers may read the first without a check. Neighbouring
// separators give empty words: "a__b" splits into "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words{""};
  for (const char c : text) {
    if (c == separator) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

std::string Digits(const std::string& word) {
  std::string digits;
  for (const char c : word) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits;
}

std::string Letters(const std::string& word) {
  std::string letters;
  for (const char c : word) {
    if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
  }
  return letters;
}

int Number(const std::string& word, const std::string& name) {
  // stoi alone would read "12ab" as 12 and accept a sign or leading spaces, so a word with
  // anything but digits is refused first.
  if (word.empty() || !std::ranges::all_of(word, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    throw std::runtime_error(fmt::format("The sprite {} has no number where one belongs", name));
  }
  return std::stoi(word);
}

}  // namespace

std::string SpriteColor::ToString() const {
  return fmt::format("numberTargetLevel: {} color: {} typeState: {} number: {} sprite: {} position: ({}, {})",
                     numberTargetLevel, color, typeState, number, sprite, position.x, position.y);
}

// With views at (0, 0) and (4, 2) the midpoint is (2, 1); without a burst view it stays (0, 0).
SpriteColorCell::SpriteColorCell(SpriteColor normalView, std::optional<SpriteColor> actionView)
    : normal(normalView),
      action(actionView),
      avaragePosition(actionView ? (normalView.position + actionView->position) / 2.f : Vec2()),
      color(normalView.color),
      number(normalView.number),
      numberTargetLevel(normalView.numberTargetLevel) {}

// Just these spellings match: "GREEN" gives 0, and Group leaves out sprites of colour 0.
int ParseLevelCells::GetColorParseString(const std::string& word) {
  if (word == "Green" || word == "green") return 2;
  if (word == "Yellow" || word == "yellow") return 3;
  if (word == "Red" || word == "red") return 4;
  return 0;
}

Color ParseLevelCells::ParseColor(int code) {
  // The codes start at 2, so this also keeps the index code - 2 within the three entries.
  if (code < 2 || code > 4) return kWhite;
  const std::string& style = Core::M().current_style();
  const char* const wood[] = {color2, color3, color4};
  const char* const steam[] = {color2_steam, color3_steam, color4_steam};
  const char* const neon[] = {color2_neon, color3_neon, color4_neon};
  const char* text = (style == "steam" ? steam : style == "neon" ? neon : wood)[code - 2];
  return Color::Parse(text).value_or(kWhite);
}

std::string ParseLevelCells::GetColorSpriteCell(int code) {
  switch (code) {
    case 4: return "red";
    case 3: return "yellow";
    case 2: return "green";
    default: return "";
  }
}

SpriteColor ParseLevelCells::ParseName(const std::string& style, const std::string& name, Vec2 position) {
  SpriteColor sprite{.sprite = name, .position = position};
  const std::vector<std::string> words = Split(name, '_');
  if (style == "wood") {
    if (words.size() < 4) throw std::runtime_error(fmt::format("The sprite {} has fewer than four words", name));
    sprite.numberTargetLevel = Number(Digits(words[0]), name);
    sprite.color = Number(words[1], name);
    sprite.typeState = Number(words[2], name);
    // Names count cells from 1 and number counts from 0: "level3_2_1_4" gives level 3, colour 2,
    // view 1 and number 3.
    sprite.number = Number(words[3], name) - 1;
    return sprite;
  }
  const std::string digits = Digits(words[0]);
  if (digits.empty()) throw std::runtime_error(fmt::format("The sprite {} has no cell number", name));
  // A second word marks the burst view: "green3" is view 1 and "green3_x" view 2, both with colour
  // 2 and number 2. The level stays 0 in this form.
  sprite.typeState = words.size() == 1 ? 1 : 2;
  sprite.number = digits[0] - '0' - 1;
  sprite.color = GetColorParseString(Letters(words[0]));
  return sprite;
}

std::vector<SpriteColorCell> ParseLevelCells::Group(const std::vector<SpriteColor>& sprites) {
  std::vector<SpriteColorCell> cells;
  for (const int color : {2, 3, 4}) {
    const auto count =
        std::ranges::count_if(sprites, [&](const SpriteColor& s) { return s.color == color && s.typeState == 1; });
    // The count of normal views sets which numbers are looked for, so each colour must be numbered
    // from 0 without gaps or repeats: normal views 0 and 2 make a count of 2, number 1 is not
    // found and this throws.
    for (int j = 0; j < count; ++j) {
      const auto find = [&](int view) -> std::optional<SpriteColor> {
        const auto found = std::ranges::find_if(
            sprites, [&](const SpriteColor& s) { return s.color == color && s.number == j && s.typeState == view; });
        return found == sprites.end() ? std::nullopt : std::optional(*found);
      };
      const std::optional<SpriteColor> normal = find(1), action = find(2);
      if (!normal || !action) {
        throw std::runtime_error(fmt::format("The {} cell {} needs both its views", GetColorSpriteCell(color), j + 1));
      }
      cells.emplace_back(*normal, action);
    }
  }
  return cells;
}

std::string ParseLevelCells::NodeName(const std::string& style,
                                      const std::vector<std::pair<std::string, Vec2>>& sprites) {
  if (style == "wood") return "level_cells";
  if (sprites.empty()) throw std::runtime_error("The picture has no sprites");
  return "level" + Digits(Split(sprites.front().first, '_')[0]) + "_cells";
}

std::vector<CellSpec> ParseLevelCells::ToCells(const std::vector<SpriteColorCell>& cells) {
  std::vector<CellSpec> specs;
  // Codes 2, 3 and 4 become 0, 1 and 2; the clamp turns a code of 0 into 0 rather than -2.
  for (const SpriteColorCell& cell : cells) specs.push_back({cell.avaragePosition, std::clamp(cell.color - 2, 0, 2)});
  return specs;
}

void ParseLevelCells::Test2(const Node& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const std::string digits = Digits(object.Child(i)->name);
    Log::Info("{}", digits.empty() ? "BOSS" : digits);
  }
}

// ---- Snapshots

float ScreenShotMaker::width() const { return kScreenSize.x; }
float ScreenShotMaker::height() const { return kScreenSize.y; }

bool ScreenShotMaker::NextLevel(std::string& style, std::string& level) {
  // The boss is tested first because stoi throws on a word. After the last style's boss both
  // strings are left as they were.
  if (level == "boss") {
    if (style == "wood") {
      style = "steam";
    } else if (style == "steam") {
      style = "neon";
    } else {
      return false;
    }
    level = "1";
    return true;
  }
  const int n = std::stoi(level);
  level = n >= 20 ? "boss" : std::to_string(n + 1);
  return true;
}

Image ScreenShotMaker::MyCapture(int height) {
  const Image screen = Graphics::Capture(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
  // The width keeps the screen's proportions, rounded down: a 1080 by 1920 screen at height 512
  // would give 288.
  const int width = static_cast<int>(kScreenSize.x * height / kScreenSize.y);
  return ScaleTexture(screen, width, height);
}

Image ScreenShotMaker::ScaleTexture(const Image& source, int width, int height) {
  Image scaled(width, height);
  if (source.Width() == 0 || source.Height() == 0) return scaled;
  // The texel whose centre is nearest below, and the weight of the next, clamped at the edges.
  const auto axis = [](float at, int size) {
    // Texel centres lie at half units, hence the 0.5. Going from 4 texels to 2, pixel 1 has at =
    // 0.5 and lands on 1.5: texels 1 and 2, half each. Pixel 0 would land on -0.5 and is clamped
    // to 0.
    const float texel = std::clamp(at * size - 0.5f, 0.f, static_cast<float>(size - 1));
    const int low = static_cast<int>(texel);
    return std::tuple{low, std::min(low + 1, size - 1), texel - low};
  };
  for (int y = 0; y < height; ++y) {
    const auto [y0, y1, ty] = axis(static_cast<float>(y) / height, source.Height());
    for (int x = 0; x < width; ++x) {
      const auto [x0, x1, tx] = axis(static_cast<float>(x) / width, source.Width());
      const auto mix = [&](uint8_t Color32::*channel) {
        const float low = std::lerp(float(source.Get(x0, y0).*channel), float(source.Get(x1, y0).*channel), tx);
        const float high = std::lerp(float(source.Get(x0, y1).*channel), float(source.Get(x1, y1).*channel), tx);
        return static_cast<uint8_t>(std::lround(std::lerp(low, high, ty)));
      };
      scaled.Set(x, y, {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)});
    }
  }
  return scaled;
}

void ScreenShotMaker::StartProcess() {
  if (style.empty()) style = "wood";
  if (levelStart.empty()) levelStart = "1";
  if (!IsStyleName(style)) throw std::runtime_error("There is no style " + style);
  const Handle<ObjectLoader> objects = ObjectLoader::Q();
  // The loader gets its materials before LoadLevel asks it for a board.
  objects->materialClippedSprite = materialClippedSprite;
  objects->materialStencilSprite = materialStencilSprite;
  Model& model = Core::M();
  model.set_current_style(style);
  model.set_current_level(levelStart);
  LoadLevel();
}

void ScreenShotMaker::LoadLevel() {
  Model& model = Core::M();
  // Boards not made yet are passed over.
  std::string s = model.current_style(), l = model.current_level();
  // The search works on copies, so the model keeps its last board when none is left to find.
  while (!BoardSpec::Exists(s, l)) {
    if (!NextLevel(s, l)) {
      isDone = true;
      return;
    }
  }
  model.set_current_style(s);
  model.set_current_level(l);
  level = ObjectLoader::Q()->GetLevel(node);
  level->Init();
  level->SetShowBallPoint(true);
  // The routine calls LoadLevel again after its snapshot, so the two alternate until NextLevel
  // answers false.
  StartRoutine(GetScreenshot(), "snapshot");
}

void ScreenShotMaker::Screenshot() {
  const Model& model = Core::M();
  const auto file = Folders::Data() / fmt::format("{}_{}_base.png", model.current_style(), model.current_level());
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // A file that could not be opened fails here too, since writing to such a stream fails; the
  // board is then not counted in saved.
  if (!(stream << MyCapture(height_pixels).EncodePng())) throw std::runtime_error("Cannot write " + file.string());
  ++saved;
}

Routine ScreenShotMaker::GetScreenshot() {
  co_await Seconds(0.5f);  // the board's pieces have settled in
  Screenshot();
  Model& model = Core::M();
  std::string s = model.current_style(), l = model.current_level();
  // At the end this returns before Destroy, so the last board stays in the scene.
  if (!NextLevel(s, l)) {
    isDone = true;
    co_return;
  }
  level->node->Destroy();
  co_await Seconds(0.1f);
  model.set_current_style(s);
  model.set_current_level(l);
  LoadLevel();
}

}  // namespace flipper
