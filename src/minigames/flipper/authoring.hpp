// The designers' tools for boards: reading a board's colour cells off a picture cut into named sprites, and taking a
// snapshot of every board in turn. Nothing in the game calls them; slime-design runs them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "minigames/flipper/level.hpp"

namespace flipper {

// One sprite of the picture, read from its name.
struct SpriteColor {
  int numberTargetLevel = 0;
  int color = 0;       // 2 green, 3 yellow, 4 red; 0 for another word
  int typeState = 1;   // 1 the cell as it stands, 2 as it bursts
  int number = 0;      // from 0
  std::string sprite;  // the picture's name of it
  Vec2 position;
  std::string ToString() const;
};

// A cell: its two views, and the midpoint between them.
struct SpriteColorCell {
  SpriteColor normal;
  std::optional<SpriteColor> action;
  Vec2 avaragePosition;
  int color = 0, number = 0, numberTargetLevel = 0;
  SpriteColorCell(SpriteColor normalView, std::optional<SpriteColor> actionView);
};

namespace ParseLevelCells {
// The picture's colours of the cells, by style, as HTML colours with alpha.
inline constexpr const char* color2 = "#A50304FF";
inline constexpr const char* color3 = "#FF9400FF";
inline constexpr const char* color4 = "#91AC07FF";
inline constexpr const char* color2_steam = "#616915FF";
inline constexpr const char* color3_steam = "#a4720fFF";
inline constexpr const char* color4_steam = "#c84d00FF";
inline constexpr const char* color2_neon = "#00ff00FF";
inline constexpr const char* color3_neon = "#ffff00FF";
inline constexpr const char* color4_neon = "#ff00ffFF";

int GetColorParseString(const std::string& word);
std::string GetColorSpriteCell(int code);
// The picture's colour of a code in the current style; white for a code other than 2 to 4.
Color ParseColor(int code);
// Wood names have four words joined by "_": the level's digits, the colour code, the view and the cell from 1.
// Steam and neon names are a colour word and one digit, the burst view adding "_" and a word. A name that does not
// read so throws.
SpriteColor ParseName(const std::string& style, const std::string& name, Vec2 position);
// The cells of the sprites, by colour and then number; a cell with no burst view throws.
std::vector<SpriteColorCell> Group(const std::vector<SpriteColor>& sprites);
// "level_cells" for wood; "level" + the digits of the first sprite's first word + "_cells" for the others.
std::string NodeName(const std::string& style, const std::vector<std::pair<std::string, Vec2>>& sprites);
// As the board reads them: colour 0 to 2 for green, yellow and red.
std::vector<CellSpec> ToCells(const std::vector<SpriteColorCell>& cells);
// Logs, for every child of the object, the digits of its name, or "BOSS" for a name without any.
void Test2(const Node& object);
}  // namespace ParseLevelCells

// Takes a snapshot of each board from `style` and `levelStart` on, to the last board of the last style, into the data
// folder as style + "_" + level + "_base.png". Boards that are not made yet are passed over.
class ScreenShotMaker : public Component {
 public:
  std::string style;       // empty: the first style
  std::string levelStart;  // empty: level 1
  Handle<Level> level;
  MaterialPtr materialClippedSprite, materialStencilSprite;  // handed to the board's loader
  int height_pixels = 512;
  int saved = 0;
  bool isDone = false;

  void StartProcess();
  void Screenshot();  // the board on screen, now
  void StopProcess() {}
  void TakeScreenShow() {}
  float width() const;
  float height() const;

  // The board after this one: n to n + 1, 20 to the boss, and after a boss the next style's 1. False at the end.
  static bool NextLevel(std::string& style, std::string& level);
  // The snapshot of the screen, scaled to `height` pixels high.
  static Image MyCapture(int height);
  // Each pixel (x, y) of the result is the source sampled bilinearly at (x / width, y / height) of its size.
  static Image ScaleTexture(const Image& source, int width, int height);

 private:
  void LoadLevel();
  Routine GetScreenshot();
};

}  // namespace flipper
