#pragma once

#include "engine/scene/node.hpp"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

namespace Zib {

using namespace engine;

// Counts the drops. The level is won when every one of them has entered the glass in colour.
class PP_WinController : public Single<PP_WinController> {
 public:
  int currentPercent = 0;
  int totalDrops = 0;
  int currentDrops = 0;      // in the glass
  int deactivatedDrops = 0;  // still grey
  int activatedDrops = 0;    // coloured, and not in the glass yet
  Handle<Label> percentsLabel;
  Handle<ParticleSystem> puff;

  // An active drop has entered the glass. If it was the last in play, the level is won or the countdown starts.
  void AddDrop();
  // A grey drop has been coloured.
  void ActivateDrop();
  // A grey drop has entered the glass, and is gone in a puff.
  void DestroyDeactivatedDrop() { --deactivatedDrops; }
  void ShowWasted(Vec3 point) const;

  void IncreaseTotalDropsByValue(int value) { totalDrops += value; }
  void IncreaseActivatedByValue(int value) { activatedDrops += value; }
  void IncreaseDeactivatedByValue(int value) { deactivatedDrops += value; }
  void ResetValues();
  void UpdatePercents();

  void OnCreate() override { UpdatePercents(); }
  // Before any level's groups subscribe, so that a reset zeroes the counts before they add theirs.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zib
