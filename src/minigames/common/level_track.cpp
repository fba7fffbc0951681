/*
 * Begin, SetValue and Finish store where a progress bar should stand, and Update carries the drawn
 * fill toward it frame by frame, on unscaled time.
 */
#include "minigames/common/level_track.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/face.hpp"

namespace minigames {
namespace {

constexpr float kGlide = 12;  // the share of the way that is covered in a second

}  // namespace

void LevelTrack::Begin(int level) {
  labelCurLevel->SetText(fmt::to_string(level));
  labelNextLevel->SetText(fmt::to_string(SaturatingAdd(level, 1)));
  spriteNextLevel->sprite = look::RoundSprite(look::White);
  // Setting both empties the bar at once; otherwise it would glide back from the last level's
  // fill.
  progressBar->fillAmount = value_ = 0;
}

void LevelTrack::SetValue(float value) { value_ = Clamp01(value); }

void LevelTrack::Finish() {
  value_ = 1;
  spriteNextLevel->sprite = spriteCurLevel->sprite;
}

void LevelTrack::Update() {
  progressBar->fillAmount = Lerp(progressBar->fillAmount, value_, kGlide * Time::UnscaledDelta());
}

}  // namespace minigames
