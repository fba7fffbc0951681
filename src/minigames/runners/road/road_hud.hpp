#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"
#include "look/labels.hpp"

namespace engine {
class Slider;
}  // namespace engine
namespace minigames {
class LevelTrack;
struct LevelHud;
}  // namespace minigames

namespace runners {

using namespace engine;

class RoadGame;

// The slider shows the fill of the track's bar, as it glides.
void MirrorProgress(const minigames::LevelTrack* track, Slider* slider);
void SetThumbColor(const Slider& slider, Color color);

struct RoadControlsLook {
  look::Text hint;             // on the window before the run
  std::optional<Vec2> hintAt;  // where the hint stands, if not where it usually does
  float splashAlpha = 1;       // of the blots of a loss
};

// What a road puts on its level HUD's screen, under the windows, in this order: the area that takes its taps, the
// progress slider, "restart" while the run lasts, the blots of a loss, the rewards and their two templates, and the
// window before the run with the hint and the buttons' row.
void AddRoadControls(const minigames::LevelHud& hud, Handle<RoadGame> game, const RoadControlsLook& options);

}  // namespace runners
