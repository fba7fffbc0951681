/*
 * Cycles the water's colours and plays the tube's part in a pour. SetColors links one tween per
 * colour into a ring, which EndTween sets going again. HG_Tube pours at the start, on a click or
 * after a level reset. The two forms of ResetTube differ: without an argument it pours again, with
 * a spawn it only moves the tube there and rewinds the fades.
 */
#include "minigames/pouring/hg_tube.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/pouring_game.hpp"

namespace pouring {

void HG_TubeSprite::SetColors(std::span<const Color> colors) {
  if (colors.empty()) return;
  if (colors.size() == 1) return SetColor(colors[0]);
  if (colors.size() > kMostColors) return Log::Error("Max 5");
  // Has to come before the count changes, as StopCycle goes by the old one: from five colours to
  // two, the last three tweens would otherwise run on.
  StopCycle();
  currentCountColors = static_cast<int>(colors.size());
  for (int i = 0; i < currentCountColors; ++i) {
    tweensColor.at(i)->from = colors[i];
    // Three colours give 0 to 1, 1 to 2 and 2 to 0, so the last fade ends on the colour that the
    // first begins with.
    tweensColor.at(i)->to = colors[(i + 1) % currentCountColors];
  }
  Repeat();
}

void HG_TubeSprite::SetColor(Color color) {
  StopCycle();
  spriteRenderer->color = color.WithAlpha(spriteRenderer->color.a);
}

void HG_TubeSprite::StopCycle() {
  for (int i = 0; i < currentCountColors; ++i) tweensColor.at(i)->SetEnabled(false);
}

// Backwards, so that the first colour is the one that shows.
void HG_TubeSprite::Repeat() {
  for (int i = currentCountColors - 1; i >= 0; --i) tweensColor.at(i)->Restart();
}

void HG_TubeSprite::EndTween(int num) {
  if (num == currentCountColors) Repeat();
}

void HG_Tube::OnEnable() {
  PouringGame::OnLevelReset.Add(this, [](HG_Tube& self) { self.ResetTube(); });
}

void HG_Tube::OnDisable() { PouringGame::OnLevelReset.RemoveAll(this); }

void HG_Tube::Start() {
  if (pourOnStart) StartRoutine(PourOnStart_Cor());
}

// The first level's template starts after the tube, and would freeze what the tube had let go.
Routine HG_Tube::PourOnStart_Cor() {
  co_await NextFrame();
  // A level reset during the frame waited for may have poured already.
  if (!wasPour) Pour();
}

void HG_Tube::OnMouseDown() {
  if (pourOnClick && !pourOnStart && !wasPour) Pour();
}

void HG_Tube::Pour() {
  const auto game = PouringGame::Instance;
  // Without a game wasPour stays false, so a later click can still pour.
  if (!game) return;
  game->FirstCurveWasCreated();
  wasPour = true;
}

void HG_Tube::ResetTube() {
  wasPour = false;
  Pour();
}

void HG_Tube::ResetTube(Handle<HG_WaterSpawn> spawn) {
  constexpr float kBehindTheSpawn = 0.7f;
  node->SetPosition(spawn->node->Position() + kForward * kBehindTheSpawn);
  node->SetRotation(spawn->node->Rotation());
  for (const Handle<Tween>& tween : tweensAlpha) {
    if (!tween) continue;
    tween->SetEnabled(false);
    tween->ResetToBeginning();
  }
}

void HG_Tube::StartTubeAnimation() {
  for (const Handle<Tween>& tween : tweensAlpha) {
    if (tween) tween->PlayForward();
  }
}

void HG_Tube::SetColors(std::span<const Color> colors) {
  for (const Handle<HG_TubeSprite>& sprite : tubeSprites) sprite->SetColors(colors);
}

}  // namespace pouring
