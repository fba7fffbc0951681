/*
 * Runs the disk that is being painted: its parts unfold, take paint at the front, hop and turn on,
 * and then the disk moves to the next station. Init prepares a bare disk and starts the unfolding,
 * whose last tween sets the game to S1_Game. OnShoot then handles one hit at a time, and Move_Cor
 * ends by calling Init again. curPartIndex says which part is in front and countColored how many
 * are painted; they are separate because a rainbow attack clears the count without turning the
 * disk.
 */
#include "minigames/arcade/paint_pop/disk.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/paint_pop/colors_controller.hpp"
#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/level_controller.hpp"
#include "minigames/arcade/paint_pop/pools.hpp"
#include "shell/sound/sound_player.hpp"

namespace paint_pop {
namespace {

constexpr float kHitOutwards = 0.08f, kHitLift = 0.1f, kHitSeconds = 0.4f;
constexpr int kDropsPerHit = 40;
constexpr Vec3 kFoldedScale{0.1f, 1, 0};

}  // namespace

// ---- A part

void PaintPop_Part::ActivateTweenHit() {
  // Each shows its start as it is reset, and the first one's must be what remains.
  for (auto tween = tweensHit.rbegin(); tween != tweensHit.rend(); ++tween) (*tween)->Restart();
}

void PaintPop_Part::EditorSet() {
  mr = node->Get<MeshRenderer>();
  tweenScaleStart = node->Get<TweenScale>();
  const Vec3 rest = node->LocalPosition();
  // The first shift goes outwards along the part's own forward, the second along the parent's
  // forward, which the scene has tipped to point up.
  const Vec3 out = rest + node->LocalRotation() * kForward * kHitOutwards + kForward * kHitLift;
  tweensHit.clear();
  for (const auto& tween : node->GetAll<TweenPosition>()) {
    const bool isBack = tween->group == kHitBack;
    tween->from = isBack ? out : rest;
    tween->to = isBack ? rest : out;
    // The way back waits until the way out has ended, so a hop lasts 0.8 seconds in all.
    tween->delay = isBack ? kHitSeconds : 0;
    tween->duration = kHitSeconds;
    tweensHit.push_back(tween);
  }
}

// ---- The disk

void PaintPop_Disk::OnCreate() {
  maxIndex = std::ssize(parts);
  startPosition = node->Position();
  startRotation = tweenRot->node->LocalRotation();
}

void PaintPop_Disk::SetCountColored(int count) {
  countColored = count;
  PaintPop_Controller::Instance->UpdateProgressBarUI();
}

void PaintPop_Disk::Init() {
  SetCountColored(0);
  curPartIndex = 0;
  ClearMaterials();
  ResetRotation();
  // Delays and scales must be set before the tweens are played on the next line.
  Recalculate_TweensScaleStart();
  PlayTweensScale(false);
  UpdateEmptyDisk();
}

void PaintPop_Disk::Reset() {
  node->SetPosition(startPosition);
  ResetRotation();
}

void PaintPop_Disk::ResetRotation() {
  // Stopped first, so that a turn still running can't move the wheel again. Setting both ends to
  // the start also leaves no unfinished turn for RotateDisk to add.
  tweenRot->SetEnabled(false);
  tweenRot->from = tweenRot->to = ToEuler(startRotation);
  tweenRot->node->SetLocalRotation(startRotation);
}

void PaintPop_Disk::ClearMaterials() {
  const auto& unpainted = PaintPop_ColorsController::Instance->basic_BlackWhite;
  for (size_t i = 0; i < parts.size(); ++i) parts[i]->mr->SetMaterial(unpainted[i % unpainted.size()]);
}

void PaintPop_Disk::Recalculate_TweensScaleStart() {
  for (size_t i = 0; i < parts.size(); ++i) {
    TweenScale& tween = *parts[i]->tweenScaleStart;
    tween.from = kFoldedScale;
    tween.to = Vec3(1);
    tween.duration = tss_duration;
    // Parts open one after another: part i waits i times the delay.
    tween.delay = tss_delay * i;
    tween.ignoreTimeScale = false;
  }
}

void PaintPop_Disk::PlayTweensScale(bool isOnlyReset) {
  if (!isOnlyReset) PaintPop_Controller::Instance->soundDiskCreated->Play();
  for (const auto& part : parts) {
    // With isOnlyReset the parts are just folded away and wait, silently, for a later call that
    // plays them.
    part->tweenScaleStart->ResetToBeginning();
    if (!isOnlyReset) part->tweenScaleStart->PlayForward();
  }
}

void PaintPop_Disk::EndLastTweenScaleStart() { PaintPop_Controller::Instance->ChangeState(State::S1_Game); }

void PaintPop_Disk::UpdateEmptyDisk() {
  // The controller's disk index has to be moved on before this, or the old station would be found
  // again; an index past the last station throws.
  curEmptyDisk = PaintPop_LevelController::Instance->emptydisks.at(PaintPop_Controller::Instance->CurDiskIndex());
  curEmptyDisk->WallSetActive(true);
}

void PaintPop_Disk::OnShoot() {
  PaintPop_Part& part = *parts.at(curPartIndex);
  const auto colors = PaintPop_ColorsController::Instance;
  // Painting comes before ColorDrops, which reads the colour from the part's material.
  colors->ChangeMaterial_Part(part);
  const Handle<ParticleSystem> drops = PaintPop_ParticleList::Instance->GetParticle();
  colors->ColorDrops(*drops, *part.mr);
  // The count doesn't include this hit yet, so the first splash has its plain size. With 20 parts
  // and a growth of 0.8 the last is 1 + 0.8 * 19 / 19 = 1.8 times as large. The lower bound avoids
  // a division by zero on a disk of one part.
  const float growth = 1 + splashGrowth * countColored / std::max(maxIndex - 1, 1);
  drops->startSize = {dropSize.x * growth, dropSize.y * growth};
  drops->startSpeed = {dropSpeed.x * growth, dropSpeed.y * growth};
  drops->Emit(kDropsPerHit);
  part.ActivateTweenHit();

  SetCountColored(countColored + 1);
  curPartIndex = (curPartIndex + 1) % maxIndex;
  RotateDisk(360.f / maxIndex);

  shell::PlaySound(soundsHit.at(curSoundHitClipIndex));
  curSoundHitClipIndex = (curSoundHitClipIndex + 1) % std::ssize(soundsHit);
}

// Shots come faster than turns end. What is left of the last turn is added, or the paint would drift from the front.
void PaintPop_Disk::RotateDisk(float angle) {
  const float left = DeltaAngle(tweenRot->node->LocalEulerAngles().y, tweenRot->to.y);
  tweenRot->from = tweenRot->node->LocalEulerAngles();
  // If a turn from 0 to 18 is cut off at 10, 8 are left, and the new end is 10 + 8 + 18 = 36,
  // exactly two parts. DeltaAngle takes the short way round, so the backlog must stay below 180
  // degrees.
  tweenRot->to = tweenRot->from + kUp * (left + angle);
  tweenRot->duration = rotationSpeed * angle;
  tweenRot->Restart();
}

Routine PaintPop_Disk::Move_Cor() {
  const Handle<AudioSource> sound = PaintPop_Controller::Instance->soundMoveToDisk;
  sound->Play();
  // Cleared at once, while the old disk is still in view; its parts are folded half a second
  // later.
  curPartIndex = 0;
  SetCountColored(0);
  co_await Seconds(0.5f);
  PlayTweensScale(true);
  curEmptyDisk->WallSetActive(false);  // the slime is about to slide through where they stand
  co_await Seconds(0.3f);
  // Finds the new station first, since the position on the next line is taken from it.
  UpdateEmptyDisk();
  node->SetPosition(curEmptyDisk->node->Position());
  Init();
  co_await Seconds(0.2f);
  sound->Stop();
}

}  // namespace paint_pop
