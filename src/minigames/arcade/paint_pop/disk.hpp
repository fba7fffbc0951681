#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace paint_pop {

class PaintPop_Part : public Component {
 public:
  // The groups of the tweens on its node.
  enum TweenGroup { kAppear, kHitOut, kHitBack };

  Handle<MeshRenderer> mr;
  Handle<TweenScale> tweenScaleStart;
  std::vector<Handle<Tween>> tweensHit;

  void ActivateTweenHit();
  // Links the renderer and the tweens of its node, and aims those of a hit. For a part that stands in its place.
  void EditorSet();
};

// The target. There is one, and it goes from station to station.
class PaintPop_Disk : public Component {
 public:
  std::vector<Handle<PaintPop_Part>> parts;  // in the order in which they come to the front
  int curPartIndex = 0;
  int maxIndex = 36;
  Handle<TweenRotation> tweenRot;
  float rotationSpeed = 0.02f;  // seconds a degree
  float tss_duration = 0.1f;
  float tss_delay = 0.02f;
  Handle<PaintPop_EmptyDisk> curEmptyDisk;
  std::vector<AudioClipPtr> soundsHit;
  int curSoundHitClipIndex = 0;
  // A hit's drops, least and most, as the first part takes them; they fly larger and faster as the disk fills, by
  // `splashGrowth` more at its last part.
  Vec2 dropSize{1}, dropSpeed{1};
  float splashGrowth = 0;

  int CountColored() const { return countColored; }
  void SetCountColored(int count);

  // Pops in, unpainted, at the controller's station. Play starts when the last part has appeared.
  void Init();
  void Reset();
  // Paints the part in front, and turns the next one to the front.
  void OnShoot();
  void RotateDisk(float angle);
  void MoveToNextPoint() { StartRoutine(Move_Cor()); }
  void UpdateEmptyDisk();
  void ClearMaterials();
  void Recalculate_TweensScaleStart();
  void RecalculateSettings() { Recalculate_TweensScaleStart(); }
  void PlayTweensScale(bool isOnlyReset);
  void EndLastTweenScaleStart();

  void OnCreate() override;

 private:
  Routine Move_Cor();
  void ResetRotation();

  int countColored = 0;
  Vec3 startPosition;
  Quat startRotation;
};

}  // namespace paint_pop
