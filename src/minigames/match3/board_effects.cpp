/*
 * Runs the board's short visual effects from launch to removal, and builds the score pop-up, the
 * line blast, the puff and the round explosion from labels, sprites and particle systems.
 * IEffect::Play launches an effect, and LateUpdate takes it away once IsComplete turns true. Clip
 * effects learn that from a routine waiting on their animator, which Update steps and whose
 * progress Show turns into a picture; particle effects compare the game's time with a deadline set
 * at launch. Score pop-ups are hidden and used again instead of destroyed.
 */
#include "minigames/match3/board_effects.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"

namespace match3 {

using namespace engine;

// A further call does nothing while isStarted_ holds; for a clip effect, Rewind clears it. The
// node is made active before Launch, because a resting pop-up is still hidden at this point.
void IEffect::Play() {
  if (isStarted_) return;
  node->SetActive(true);
  isStarted_ = true;
  Launch();
}

// With killAfterLifetime off the node is left to its owner, as the beams of a line blast are left
// to the blast's root.
void IEffect::LateUpdate() {
  if (isStarted_ && killAfterLifetime && IsComplete()) node->Destroy();
}

void AnimationEffect::Update() {
  if (!isStarted_) return;
  animator.Step(Time::Delta());
  // When there is no progress to report, Show is not called and the last picture stays.
  if (const std::optional<float> progress = animator.Progress("Effect")) Show(*progress);
}

void AnimationEffect::Launch() { StartRoutine(PlayOut(), "Effect"); }

// The clip moves on through the Step in Update, so this wait ends only if the component keeps
// being updated.
Routine AnimationEffect::PlayOut() {
  co_await animator.PlayAndWait("Effect");
  isPlayedOut_ = true;
}

void ScoreEffect::SetScore(const std::string& text) {
  if (label) label->SetText(text);
}

Handle<ScoreEffect> ScoreEffect::ShowScore(Handle<Node> parent, Vec2 at, int score, std::optional<Color> paint,
                                           float scale, float cell) {
  if (score <= 0) return {};
  return Emit(parent, at, fmt::format("{}", score), paint, scale, cell);
}

Handle<ScoreEffect> ScoreEffect::Emit(Handle<Node> parent, Vec2 at, const std::string& text, std::optional<Color> paint,
                                      float scale, float cell) {
  if (!parent) return {};
  // One at rest, or a new one.
  Handle<ScoreEffect> effect;
  // Resting means inactive in itself, as LateUpdate leaves a finished pop-up. The parents' state
  // is not asked, so a pop-up still in play under a hidden parent is not taken for a free one.
  for (const Handle<Node>& child : parent->Children()) {
    if (child->IsActiveSelf()) continue;
    if ((effect = child->Get<ScoreEffect>())) break;
  }
  if (!effect) {
    const Handle<Node> root = parent->AddChild("score");
    const look::LabelView number =
        look::Label(root, text, look::Style::Light).Font(cell * 0.62f).Size(cell * 3, cell * 1.2f).Outline(kBlack);
    effect = root->Add<ScoreEffect>([&](ScoreEffect& e) {
      e.label = number.label;
      e.animator = ContentAnimator({{.name = "Effect", .length = kSeconds}});
    });
  }
  // A reused pop-up still has isStarted_ set from its last run, and Play would return at once
  // without this.
  effect->Rewind();
  effect->scale = scale;
  effect->rise = cell * 0.9f;
  effect->node->SetLocalPosition(Vec3(at, 0));
  // Show measures the rise from start_, so it is taken after the new position is set and before
  // Show(0).
  effect->start_ = effect->node->LocalPosition();
  // Its own colours: white on amber. Painted: the colour it was scored in, pale, edged with that colour deepened.
  effect->label->SetText(text);
  effect->label->color = paint ? Lerp(*paint, kWhite, 0.6f) : kWhite;
  effect->label->outlineColor = effect->label->shadowColor = paint ? Lerp(*paint, kBlack, 0.38f) : Color::Hex(0xc0711c);
  // Poses the first frame before Play makes the node active; a reused one would otherwise appear
  // at the full size its last run ended with.
  effect->Show(0);
  effect->Play();
  return effect;
}

// Replaces the base's kill timer, so killAfterLifetime has no say here and the node stays for Emit
// to find.
void ScoreEffect::LateUpdate() {
  if (IsComplete()) node->SetActive(false);
}

// The swell goes from 0.3 of `scale` to all of it by progress 0.3, which is 0.27 s of the 0.9 s
// clip, passing full size briefly because OutBack overshoots. Alpha stays 1 until 0.65 and then
// falls evenly: at 0.825 it is 1 - 0.175 / 0.35 = 0.5.
void ScoreEffect::Show(float progress) {
  const float swell = Eased(Ease::OutBack, Clamp01(progress / 0.3f));
  node->SetLocalScale(scale * (0.3f + 0.7f * swell));
  node->SetLocalPosition(start_ + Vec3(0, rise * Eased(Ease::OutCubic, progress), 0));
  if (label) label->color.a = progress < 0.65f ? 1 : 1 - (progress - 0.65f) / 0.35f;
}

void ParticleEffect::Launch() {
  float longest = 0;
  for (const Handle<ParticleSystem>& particles : node->GetAllInChildren<ParticleSystem>(Inactive::Include)) {
    if (!particles->IsPlaying()) particles->Play();
    // The last particle may be born at the end of the duration and live the longest lifetime.
    // Sparks of 0.05 s with lifetimes up to 0.55 s and no delay need 0.6 s.
    longest = std::max(longest, particles->startDelay + particles->duration + particles->startLifetime.max);
  }
  deathTime = Time::Now() + longest;
}

bool ParticleEffect::IsComplete() const { return isStarted_ && Time::Now() >= deathTime; }

void LineExplosionEffect::OnCreate() {
  if (const Handle<Node> part = node->Find("Effector")) effector = part->Get<IEffect>();
}

void LineExplosionEffect::SetSides(const std::vector<Side>& sides) {
  // Looks again in case the "Effector" child was added after this component was created.
  if (!effector) OnCreate();
  if (!effector || sides.empty()) return;
  const Handle<Node> part = effector->node;
  part->SetLocalEulerAngles({0, 0, ToAngle(sides[0])});
  part->SetActive(true);
  for (size_t i = 1; i < sides.size(); ++i) {
    const Handle<Node> copy = Instantiate(part, part->Parent());
    copy->SetLocalPosition(part->LocalPosition());
    copy->SetLocalEulerAngles({0, 0, ToAngle(sides[i])});
  }
}

void BeamEffect::OnCreate() {
  glow_ = node->Find("glow") ? node->Find("glow")->Get<UISprite>() : Handle<UISprite>{};
  core_ = node->Find("core") ? node->Find("core")->Get<UISprite>() : Handle<UISprite>{};
  Show(0);
}

void BeamEffect::Show(float progress) {
  // It shoots out in the first third, then thins and fades.
  constexpr float kShoot = 0.3f;
  // For a length of 200 and a thickness of 80, progress 0.15 gives a reach of 100 and progress 0.3
  // the full 200, with the width by then at 80 * 0.865 = 69.2.
  const float reach = length * std::min(1.f, progress / kShoot);
  const float fade = progress < kShoot ? 1 : 1 - (progress - kShoot) / (1 - kShoot);
  const float width = thickness * (1 - 0.45f * progress);
  for (const auto& [sprite, share] : {std::pair{glow_, 1.f}, {core_, 0.38f}}) {
    if (!sprite) continue;
    // The extra width gives the bar half a width beyond either end of its reach, so the glow's
    // ends also surround the thinner core's.
    sprite->size = {reach + width * share, width * share};
    sprite->node->SetLocalPosition({reach / 2, 0, 0});
    sprite->color.a = fade;
  }
}

namespace {

// The systems wait for ParticleEffect::Launch instead of starting by themselves. `tune` runs last,
// so it can override both settings.
Handle<ParticleSystem> AddParticles(Handle<Node> parent, std::string name, const auto& tune) {
  return parent->AddChild(std::move(name))->Add<ParticleSystem>([&](ParticleSystem& particles) {
    particles.playOnEnable = false;
    particles.worldSpace = false;
    tune(particles);
  });
}

// Star sparks in white and `tint` that burst out at once, spin, slow and shrink away.
void Sparks(ParticleSystem& particles, int count, ParticleSystem::Range speed, ParticleSystem::Range size, Color tint,
            ParticleSystem::Range lifetime) {
  particles.burst = count;
  particles.duration = 0.05f;
  particles.startLifetime = lifetime;
  particles.startSpeed = speed;
  particles.startSize = size;
  particles.spin = {-360, 360};
  particles.drag = 4;
  particles.sizeOverLifetime = {1, 0.7f, 0};
  particles.sprites = {LoadSprite("match3/spark")};
  particles.palette = {kWhite, tint};
}

}  // namespace

Handle<LineExplosionEffect> EmitLineExplosion(Handle<Node> parent, Vec2 at, const std::vector<Side>& sides,
                                              const std::vector<float>& lengths, Color color, float cell, int widen) {
  const float length = lengths.empty() ? 0 : *std::ranges::max_element(lengths);
  // The order matters from here: the part with its BeamEffect must exist before
  // LineExplosionEffect looks for the effector, and SetSides must make the copies before the beams
  // are gathered.
  const Handle<Node> root = parent->AddChild("line explosion");
  root->SetLocalPosition(Vec3(at, 0));
  const Handle<Node> part = root->AddChild("Effector");
  part->SetActive(false);
  const Color bright = Lerp(color, kWhite, 0.25f);
  for (const auto& [name, tint] : {std::pair{"glow", bright}, {"core", kWhite}}) {
    part->AddChild(name)->Add<UISprite>([&](UISprite& sprite) {
      sprite.sprite = LoadSprite("match3/beam");
      sprite.color = tint;
      sprite.ignoresPointer = true;
    });
  }
  // Sparks thrown along the line, in the beam's own turn.
  AddParticles(part, "sparks", [&](ParticleSystem& particles) {
    Sparks(particles, 12, {length * 1.4f, length * 2.6f}, {cell * 0.12f, cell * 0.26f}, bright, {0.25f, 0.45f});
    particles.shape = ParticleSystem::Shape::Cone;
    particles.direction = {1, 0, 0};
    particles.spread = 7 + 10.f * widen;
    // Set after Sparks, which would put its own drag of 4 back.
    particles.drag = 3;
  });
  part->Add<BeamEffect>([&](BeamEffect& b) {
    b.length = length;
    // A `widen` of 0 gives a bar 0.8 cells thick; 1 gives 2.8, one more cell on either side.
    b.thickness = cell * (0.8f + 2.f * widen);
    b.animator = ContentAnimator({{.name = "Effect", .length = 0.42f}});
    b.killAfterLifetime = false;  // it goes with the blast, which needs it to the end
  });
  const Handle<LineExplosionEffect> effect = root->Add<LineExplosionEffect>();
  effect->SetSides(sides);
  // The effector and then its copies, a side each: each beam ends at the board's edge on its side.
  const std::vector<Handle<BeamEffect>> beams = root->GetAllInChildren<BeamEffect>();
  for (size_t i = 0; i < beams.size(); ++i) {
    // A side without a length of its own takes the longest. The spark speeds follow the reach, and
    // are set before effect->Play() below launches the particles.
    const float reach = i < lengths.size() ? lengths[i] : length;
    beams[i]->length = reach;
    if (const Handle<Node> sparks = beams[i]->node->Find("sparks")) {
      sparks->Get<ParticleSystem>()->startSpeed = {reach * 1.4f, reach * 2.6f};
    }
    beams[i]->Play();
  }
  effect->Play();
  return effect;
}

// Unlike AddParticles this leaves playOnEnable alone, since showing the node is what starts the
// puff. No IEffect watches it, so destroyWhenDone is what removes it.
Handle<Node> AddPuff(Handle<Node> parent, std::string name, Color color, float cell) {
  const Handle<Node> puff = parent->AddChild(std::move(name));
  puff->SetActive(false);
  puff->Add<ParticleSystem>([&](ParticleSystem& particles) {
    Sparks(particles, 7, {cell * 1.5f, cell * 3.5f}, {cell * 0.12f, cell * 0.26f}, Lerp(color, kWhite, 0.3f),
           {0.22f, 0.4f});
    particles.shape = ParticleSystem::Shape::Circle;
    particles.destroyWhenDone = true;
  });
  return puff;
}

Handle<ParticleEffect> EmitExplosion(Handle<Node> parent, Vec2 at, float radius, Color color) {
  const Handle<Node> root = parent->AddChild("explosion");
  root->SetLocalPosition(Vec3(at, 0));
  const Color bright = Lerp(color, kWhite, 0.35f);
  AddParticles(root, "ring", [&](ParticleSystem& particles) {
    particles.burst = 1;
    particles.duration = 0.05f;
    particles.startLifetime = 0.34f;
    particles.startSpeed = 0;
    // The last size step is 4, so a radius of 100 starts the ring at 50 pixels and ends it at 200,
    // the full diameter.
    particles.startSize = radius * 0.5f;
    particles.sizeOverLifetime = {1, 3, 3.6f, 4};
    particles.sprites = {LoadSprite("look/ring")};
    particles.startColor = bright;
    particles.colorOverLifetime = Gradient::FadeOut(0.2f);
  });
  AddParticles(root, "flash", [&](ParticleSystem& particles) {
    particles.burst = 1;
    particles.duration = 0.05f;
    particles.startLifetime = 0.2f;
    particles.startSpeed = 0;
    particles.startSize = radius * 1.2f;
    particles.sizeOverLifetime = {0.6f, 1.2f};
    particles.sprites = {LoadSprite("look/glow")};
    particles.startColor = kWhite.WithAlpha(0.9f);
    particles.colorOverLifetime = Gradient::FadeOut(0.1f);
  });
  AddParticles(root, "sparks", [&](ParticleSystem& particles) {
    Sparks(particles, 14, {radius * 2, radius * 4.5f}, {radius * 0.1f, radius * 0.22f}, bright, {0.3f, 0.55f});
    particles.shape = ParticleSystem::Shape::Circle;
  });
  const Handle<ParticleEffect> effect = root->Add<ParticleEffect>();
  effect->Play();
  return effect;
}

}  // namespace match3
