/*
 * Lets a level be drawn by hand on a grid of cells, then saves it and judges whether it can be
 * finished. The sliders choose a size, BtnGenerate lays out a grid of walls of that size, Update
 * paints the cell under the pointer, and BtnSave turns the grid into a level and exports it.
 * Transposing and rotating go the other way: they change the saved level, and the grid is redrawn
 * from it. Start makes the cells once, enough for the largest board, and a smaller board hides the
 * rest.
 */
#include "minigames/arcade/maze/maze_lm.hpp"

#include <fmt/ranges.h>

#include "engine/assets/files.hpp"
#include "engine/core/folders.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_input.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"
#include "minigames/arcade/maze/maze_solver.hpp"

namespace Maze {
namespace {

using State = Maze_LM_Switcher_State;

constexpr int kMaxSide = Maze_Layout::kMaxSide;
constexpr float kNarrowest = 0.6f, kWidest = 1.66f;  // boards beyond these proportions suit the screen badly
constexpr float kGap = 1;
constexpr Vec2 kRoom{640, 660};

int SideAt(const Slider& slider) {
  // Truncation means that, for a slider value up to 1, the largest side is reached at exactly 1.
  return TruncateToInt(slider.Value() * (kMaxSide - Maze_Layout::kMinSide)) + Maze_Layout::kMinSide;
}

Handle<Maze_LM_Switcher> SwitcherAt(Vec2 point) {
  const Handle<Node> node = UIInput::NodeAt(point);
  return node ? node->Get<Maze_LM_Switcher>() : nullptr;
}

std::optional<State> HeldBrush() {
  if (Input::KeyHeld(Key::MiddleMouse)) return State::Start;
  if (Input::KeyHeld(Key::RightMouse)) return State::Wall;
  const std::vector<Finger>& fingers = Input::Fingers();
  // Asks where the finger went down, not where it is now, so a drag that began outside the cells
  // paints nothing when it crosses them.
  if (!fingers.empty() && SwitcherAt(fingers.front().start)) return State::Floor;
  return std::nullopt;
}

}  // namespace

void Maze_LM_Switcher::SetState(Maze_LM_Switcher_State newState) {
  state = newState;
  for (size_t i = 0; i < stateScenodes.size(); ++i) stateScenodes[i]->node->SetActive(static_cast<State>(i) == state);
}

void Maze_LM_Switcher::SetWidth(float width) {
  widget->size = Vec2(width);
  for (const Handle<Widget>& look : stateScenodes) look->size = Vec2(width - kGap);
}

void Maze_LM::Start() {
  for (int i = 0; i < kMaxSide * kMaxSide; ++i) {
    // Switcher(x, y) relies on this order: x runs fastest, so cell (2, 1) is number kMaxSide + 2.
    allSwitchers.push_back(Instantiate(switcherProtoform, gridSwitchers->node));
    allSwitchers.back()->node->name = fmt::format("maker/cell/{}/{}", i % kMaxSide, i / kMaxSide);
  }
  for (const auto& hidden : {gridSwitchers->node, btnSave, levelActions}) hidden->SetActive(false);
  OnSliderValueChanged();
}

void Maze_LM::Update() {
  const std::optional<State> brush = HeldBrush();
  if (const auto cell = brush ? SwitcherAt(Input::PointerPosition()) : nullptr) cell->SetState(*brush);
}

void Maze_LM::OnSliderValueChanged() {
  levelSizeX = SideAt(*sliderSizeX);
  levelSizeY = SideAt(*sliderSizeY);
  const float proportions = static_cast<float>(levelSizeX) / levelSizeY;
  const std::string size = fmt::format("({}x{})", levelSizeX, levelSizeY);
  // The limits themselves are marked too: a width to height of 3 to 5 is 0.6. The mark is a
  // warning, and such a size can still be generated.
  textSize->SetText(proportions <= kNarrowest || proportions >= kWidest ? fmt::format("! {} !", size) : size);
}

void Maze_LM::BtnGenerate() {
  ShowEmptyGrid({levelSizeX, levelSizeY});
  btnSave->SetActive(true);
  levelActions->SetActive(false);
}

void Maze_LM::ShowEmptyGrid(Vec2i size) {
  gridSize_ = size;
  // A whole number of units: 12 columns would get 36 each, not 36.67.
  const float width = std::trunc(Maze_LevelController::kBoardWidth / size.x);
  // Goes through the hidden cells as well, so nothing of an earlier drawing is left when a larger
  // grid is shown.
  for (int y = 0; y < kMaxSide; ++y) {
    for (int x = 0; x < kMaxSide; ++x) {
      Switcher(x, y).node->SetActive(x < size.x && y < size.y);
      Switcher(x, y).SetWidth(width);
      Switcher(x, y).SetState(State::Wall);
    }
  }
  gridSwitchers->cellWidth = gridSwitchers->cellHeight = width;
  gridSwitchers->maxPerLine = size.x;
  const Vec2 fit = kRoom / (Vec2(size) * width);
  // The tighter direction decides. A grid of 440 by 880 could grow 1.45 times in width but must
  // shrink to 0.75 in height, so it gets 0.75.
  gridSwitchers->node->SetLocalScale(std::min(fit.x, fit.y));
  gridSwitchers->node->SetActive(true);
}

void Maze_LM::BtnSave() {
  if (level) level->node->Destroy();
  level = Instantiate(levelProtoform, node);
  level->node->name = Maze_Level::kTemplatePrefix;
  level->sizeX = gridSize_.x;
  level->sizeY = gridSize_.y;
  level->tempCells.assign(gridSize_.x, {});
  for (int x = 0; x < gridSize_.x; ++x) {
    for (int y = 0; y < gridSize_.y; ++y) {
      const State state = Switcher(x, y).state;
      level->tempCells[x].push_back(state == State::Wall ? Maze_CellState::Wall : Maze_CellState::Floor);
      if (state != State::Start) continue;
      // If several starts are drawn, the one with the highest x, then the highest y, stays, and
      // the others are saved as plain floor.
      level->startX = x;
      level->startY = y;
    }
  }
  level->Save();
  Export();
}

void Maze_LM::BtnTranspose() {
  level->Transpose();
  ShowLevel();
}

void Maze_LM::BtnRotate() {
  level->Rotate90();
  ShowLevel();
}

void Maze_LM::ShowLevel() {
  ShowEmptyGrid({level->sizeX, level->sizeY});
  for (int y = 0; y < level->sizeY; ++y) {
    for (int x = 0; x < level->sizeX; ++x) {
      if (!level->IsWall({x, y}))
        Switcher(x, y).SetState(Vec2i(x, y) == level->StartCell() ? State::Start : State::Floor);
    }
  }
  Export();
}

void Maze_LM::Export() {
  levelActions->SetActive(true);
  const std::filesystem::path file = Folders::Data() / (level->node->name + ".json");
  if (!WriteFile(file, fmt::format("[\n  \"{}\"\n]\n", fmt::join(level->Rows(), "\",\n  \"")))) {
    return verdict->SetText("Cannot write the file");
  }
  Log::Info("Wrote {}", file.string());
  verdict->SetText(CanAlwaysBeFinished(*level)
                       ? fmt::format("Saved: {} swipes", Solve(*level, level->StartCell())->size())
                       : "Saved, but the ball can get stuck");
}

}  // namespace Maze
