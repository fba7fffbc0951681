#pragma once

#include <functional>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class Button;
class Slider;
}  // namespace engine
namespace minigames {
class LevelTrack;
}

namespace runners {

using namespace engine;

// A thumb that rides the level track's bar where its fill ends; it takes no finger.
Handle<Slider> AddProgressSlider(const minigames::LevelTrack& track);
// The slider shows the fill of the track's bar, as it glides.
void MirrorProgress(const minigames::LevelTrack* track, Slider* slider);
void SetThumbColor(const Slider& slider, Color color);

// "restart", beside the track: it gives up the run for a fresh one. It shows only while `isRunning` holds.
Handle<Button> AddRestartButton(Handle<Node> screen, std::function<bool()> isRunning);

}  // namespace runners
