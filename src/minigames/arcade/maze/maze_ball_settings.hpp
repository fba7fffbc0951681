#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Data;
}

namespace Maze {

using namespace engine;

// One ball of the shop, in each of its variants.
struct BallSetting {
  std::vector<SpritePtr> sprites;   // none for a variant of the player's slime, which is not a picture
  std::vector<Color> colors;        // of the paint
  std::vector<Color> brightColors;  // of the trail
  bool isRotate = false;            // it turns to face its way, where others stretch

  // From an item of the shop's table.
  static BallSetting Read(const Data& item);
};

// What the ball, its paint and the background look like now.
class Maze_BallSettings : public Component {
 public:
  std::vector<BallSetting> ballSettings;  // by the shop's item numbers
  int curIndexSetting = 0;
  int curIndexSprite = 0;
  std::vector<Color> backGroundColors;
  Color curBackGroundColor;

  // A number that no ball has is the first ball. Draws a variant.
  void SetCurIndexSetting(int index);
  // Never the variant in use, if there is another.
  void RandomizeSpriteIndex();
  void SetBackGroundColor(int index);

  SpritePtr GetCurrent_Sprite() const { return Current().sprites.at(curIndexSprite); }
  Color GetCurrent_Color() const { return Current().colors.at(curIndexSprite); }
  Color GetCurrent_BrightColor() const { return Current().brightColors.at(curIndexSprite); }
  bool GetCurrent_IsRotate() const { return Current().isRotate; }
  Color GetCurrent_BackGoundColor() const { return curBackGroundColor; }

 private:
  const BallSetting& Current() const { return ballSettings.at(curIndexSetting); }
};

}  // namespace Maze
