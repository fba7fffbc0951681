/*
 * Builds the picture of a board and keeps it in step with the level while the ball paints. Init
 * chooses the colours, makes a copy of the level's template, draws the outline and the floor, and
 * raises onBuilt. From then on PaintBlock changes one cell at a time, in the texture and in the
 * level, and reports the win. Board rows count downwards and image rows upwards, so the drawing
 * methods flip y.
 */
#include "minigames/arcade/maze/maze_level_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_texture.hpp"
#include "minigames/arcade/maze/maze_ball_settings.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"
#include "minigames/arcade/maze/rail_relief.hpp"
#include "shell/resources_loader.hpp"

namespace Maze {
namespace {

constexpr int kMostRedraws = 10;
constexpr float kPaintedLineShade = 0.7f;
constexpr Color kSeeThrough{1, 1, 1, 0};
constexpr int kMaskMargin = 10;
constexpr float kBarWidth = 6;

// Ranges from 0 to 3 for channels between 0 and 1; alpha is left out.
float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace

void Maze_LevelController::Init(int levelNumber) {
  // Comes before any drawing, since the floor's squares and their edges take their colours from
  // these fields.
  UpdateColors();
  // The patterns take turns as the level number grows, and start over after the last.
  borderSpriteUI->material->SetTexture("_Pattern", borderSprites.at(levelNumber % borderSprites.size()));
  if (level) level->node->Destroy();
  const std::string path = fmt::format("{}{}", Maze_Level::kTemplatePrefix, mc->Levels().TemplateFor(levelNumber));
  // The level is an instance of its own because PaintBlock writes into its cells; the template has
  // to stay unpainted.
  Init(Instantiate(shell::ResourcesLoader::LoadScenode(path), node)->Get<Maze_Level>());
}

void Maze_LevelController::Init(Handle<Maze_Level> newLevel) {
  level = newLevel;
  // Goes first because it sets size, which CellCenter needs. onBuilt goes last, as its listeners
  // may read the size and the sprite.
  GenerateBorderMask();
  GenerateGameSprite();
  onBuilt.Raise();
}

// On a 5 by 5 board with cells of 100, cell (0, 0) is at (-200, 200), and the middle cell (2, 2)
// is at the origin.
Vec3 Maze_LevelController::CellCenter(Vec2i cell) const {
  const Vec2 fromCenter = Vec2(cell) + 0.5f - Vec2(level->sizeX, level->sizeY) / 2.f;
  return {fromCenter.x * size, -fromCenter.y * size, 0};
}

// ---- Colours

void Maze_LevelController::UpdateColors() {
  colorFloorPainted = mc->ballSettings->GetCurrent_Color();
  colorWall = mc->ballSettings->GetCurrent_BackGoundColor();
  CheckBackGoundColor();
  backGoundUI->color = colorWall;
  // The shade would darken alpha as well, so it is set back to 1.
  colorCell_FloorPainted = (colorFloorPainted * kPaintedLineShade).WithAlpha(1);
}

void Maze_LevelController::CheckBackGoundColor() {
  // The limit ends the search when no background differs enough from the paint; the last one drawn
  // then stays.
  for (int redraws = 0; redraws < kMostRedraws; ++redraws) {
    if (Difference(colorWall, colorFloorPainted) > maxBackGoundSimilarity) return;
    // The number may exceed the count of colours, as SetBackGroundColor wraps it.
    mc->ballSettings->SetBackGroundColor(Random::Range(0, 100));
    colorWall = mc->ballSettings->GetCurrent_BackGoundColor();
  }
}

// ---- The outline

void Maze_LevelController::GenerateBorderMask() {
  borderMask = Image(borderMaskWidth, borderMaskHeight);
  size = kBoardWidth / level->sizeX;
  // Half of the height that the board leaves free, which centres the outline vertically in the
  // mask.
  offsetY = TruncateToInt((borderMaskHeight - size * level->sizeY) / 2);

  for (int x = 0; x < level->sizeX; ++x) {
    for (int y = 0; y < level->sizeY; ++y) {
      const Vec2i cell{x, y};
      // A line belongs wherever wall meets floor. Outside counts as wall, so floor at the rim gets
      // a line and wall there gets none. Cells look only right and down, except in the first
      // column and row, so a side shared by two cells is drawn once.
      const auto isEdge = [&](Vec2i side) { return level->IsWall(cell) != level->IsWall(cell + side); };
      const Vec2 middle = Vec2(cell) * size + size / 2;
      if (x == 0 && isEdge(DirLeft)) BorderMask_SetPixels(0, middle.y, kBarWidth, size + 2);
      if (isEdge(DirRight)) BorderMask_SetPixels(size * (x + 1), middle.y, kBarWidth, size + 2);
      if (y == 0 && isEdge(DirUp)) BorderMask_SetPixels(middle.x, 0, size + 5, kBarWidth);
      if (isEdge(DirDown)) BorderMask_SetPixels(middle.x, size * (y + 1), size + 2, kBarWidth);
    }
  }
  // The lambda holds its own copy of the mask, so the relief can be worked out later, even after
  // borderMask has been replaced.
  borderSpriteUI->texture =
      Texture::Lazy(borderMaskWidth, borderMaskHeight, [mask = borderMask] { return RailRelief(mask); });
}

void Maze_LevelController::BorderMask_SetPixels(float centerX, float centerY, float sizeX, float sizeY) {
  // The margin leaves room for the bars on the left rim: one centred on 0 covers pixels 7 to 13.
  const Vec2i center{kMaskMargin + TruncateToInt(centerX), borderMaskHeight - offsetY - TruncateToInt(centerY)};
  const Vec2i half{TruncateToInt(sizeX) / 2, TruncateToInt(sizeY) / 2};
  // Both ends are included, so a bar of width 6 is 7 pixels thick.
  for (int y = center.y - half.y; y <= center.y + half.y; ++y) {
    for (int x = center.x - half.x; x <= center.x + half.x; ++x) borderMask.Set(x, y, kWhite);
  }
}

// ---- The floor

void Maze_LevelController::GenerateGameSprite() {
  gameSprite = Texture::From(Image(level->sizeX * squareSize, level->sizeY * squareSize));
  // Point filtering keeps neighbouring squares from blending into each other.
  gameSprite->filter = TextureFilter::Point;
  for (int y = 0; y < level->sizeY; ++y) {
    for (int x = 0; x < level->sizeX; ++x) DrawCell({x, y}, level->IsWall({x, y}) ? kSeeThrough : colorFloor);
  }
  gameSpriteUI->texture = gameSprite;
  // The height follows the texture's proportions, so cells stay square on boards that aren't.
  gameSpriteUI->size = {kBoardWidth, std::trunc(kBoardWidth * gameSprite->Height() / gameSprite->Width())};
  gameSpriteUI->material->SetVector("_Cells", Vec4(level->sizeX, level->sizeY, 0, 0));
  gameSpriteUI->material->SetColor("_Floor", colorFloor);
}

void Maze_LevelController::DrawCell(Vec2i cell, Color color) {
  GameSprite_DrawSquare(cell.x * squareSize, cell.y * squareSize, squareSize, squareSize, color);
}

void Maze_LevelController::GameSprite_DrawSquare(int left, int top, int sizeX, int sizeY, Color color) {
  // With squares of 10 pixels on 5 rows, row 1 has top 10 and bottom 50 - 10 - 10 = 30.
  const int bottom = gameSprite->Height() - top - sizeY;
  const Color32 inner = color, edge = EdgeColorOf(color);
  // The pixels are still addressed from the corner of the whole texture, not from that of the
  // edited part.
  Image& pixels = gameSprite->Edit(left, bottom, sizeX, sizeY);
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) {
      const bool isInner = x > 0 && x < sizeX - 1 && y > 0 && y < sizeY - 1;
      pixels.Set(left + x, bottom + y, isInner ? inner : edge);
    }
  }
}

// Recognises a square's kind by its exact colour, so the colour passed in has to come from the
// same fields. Walls drawn see-through normally fall to the last case and get a clear edge.
Color Maze_LevelController::EdgeColorOf(Color color) const {
  if (color == colorWall) return color;
  if (color == colorFloor) return colorCell_Floor;
  return color == colorFloorPainted ? colorCell_FloorPainted : kClear;
}

// The result tells whether the cell is floor, not whether it was freshly painted; a second visit
// also returns true.
bool Maze_LevelController::PaintBlock(int x, int y) {
  const Vec2i cell{x, y};
  if (level->IsWall(cell)) return false;
  DrawCell(cell, colorFloorPainted);
  // A painted cell is redrawn but goes no further, so it can't be counted twice.
  if (level->At(cell) == Maze_CellState::FloorPainted) return true;

  level->cells[level->IndexOf(cell)] = Maze_CellState::FloorPainted;
  // The count drops before onPainted is raised, because Maze_Effects::OnPainted reads it to choose
  // a note and to notice the last cell.
  --level->countFloor;
  onPainted.Raise(cell);
  if (level->countFloor <= 0) mc->GameOverWin();
  return true;
}

}  // namespace Maze
