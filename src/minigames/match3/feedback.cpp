/*
 * Shows one pop-up at a time on the scene's single instance: a bonus or a name is turned into
 * words and points, Show starts the clip, and Update moves it on and scales the banner by its
 * progress. Play gives way to a pop-up that still runs, while Say starts over it.
 */
#include "minigames/match3/feedback.hpp"

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/tween/ease.hpp"
#include "minigames/match3/content_sound.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace match3 {
namespace {

// It pops in, stands, and shrinks away, on real time: the game may stop meanwhile.
constexpr float kPopSeconds = 0.25f, kShrinkSeconds = 0.2f;

}  // namespace

void Feedback::Play(const ScoreBonus& bonus) {
  const engine::Handle<Feedback> self = Instance;
  if (!self || self->IsPlaying()) return;
  const auto& phrases = shell::LocalizationAssistant::main;
  const std::string words = phrases ? phrases["sr/compliment/" + bonus.text] : bonus.text;
  self->Show(fmt::format(fmt::runtime(kFormat), words, bonus.score));
  AudioAssistant::Shot(bonus.clip);
}

void Feedback::Play(std::string_view name) {
  const Board* board = PlayingBoard();
  if (const ScoreBonus* bonus = board ? board->FindScoreBonus(name) : nullptr) Play(*bonus);
}

void Feedback::Say(const engine::Text& words) { Show(words); }

void Feedback::Show(const engine::Text& words) {
  if (text) text->SetText(words);
  animation.Play(kClip);
  if (banner) {
    banner->SetActive(true);
    // Starts from nothing, so the banner does not stand at full size before the first Update
    // scales it.
    banner->SetLocalScale(engine::Vec3(0));
  }
}

void Feedback::Hide() {
  animation.Stop(kClip);
  if (banner) banner->SetActive(false);
}

void Feedback::Update() {
  if (!IsPlaying()) return;
  animation.Step(engine::Time::UnscaledDelta());
  const std::optional<float> progress = animation.Progress(kClip);
  // The step just taken may have ended the clip, which leaves no progress: the banner goes here.
  if (!progress) {
    if (banner) banner->SetActive(false);
    return;
  }
  const float t = *progress * kSeconds;
  float scale = 1;
  if (t < kPopSeconds) scale = engine::Eased(engine::Ease::OutBack, t / kPopSeconds);
  // Shrinking starts at 1.1 - 0.2 = 0.9 s; at 1.0 s the ease is asked for 0.5. InBack dips below
  // zero first, so the banner swells slightly before it shrinks.
  if (t > kSeconds - kShrinkSeconds) {
    scale = 1 - engine::Eased(engine::Ease::InBack, engine::Clamp01((t - kSeconds + kShrinkSeconds) / kShrinkSeconds));
  }
  if (banner) banner->SetLocalScale(engine::Vec3(std::max(scale, 0.f)));
}

}  // namespace match3
