/*
 * Swaps a face's sprite by mood: SetMood sets the lasting one, Flash lays another over it for a
 * while, and Update counts the flash down and then shows the lasting mood again. Blinks are
 * flashes that Update starts itself.
 */
#include "minigames/common/slime_face.hpp"

#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace minigames {
namespace {

// Show indexes this with the enum's value, so the order must match Mood.
constexpr const char* kPictures[] = {"smile", "blink", "squeeze", "joy", "sad", "fierce"};  // by mood
constexpr Vec2 kProportions{1, 0.625f};
constexpr float kBlinkEvery = 3.1f, kBlinkSeconds = 0.13f;

}  // namespace

void SlimeFace::SetMood(Mood mood) {
  mood_ = mood;
  flashLeft_ = 0;
  Show(mood);
}

void SlimeFace::Flash(Mood mood, float seconds) {
  flashLeft_ = seconds;
  // Restarts the wait, which does not run during a flash, so a blink never follows close on one.
  sinceBlink_ = 0;
  Show(mood);
}

void SlimeFace::Update() {
  if (flashLeft_ > 0) {
    flashLeft_ -= Time::Delta();
    if (flashLeft_ <= 0) Show(mood_);
  } else if (mood_ == Mood::Smile) {
    sinceBlink_ += Time::Delta();
    if (sinceBlink_ > kBlinkEvery) Flash(Mood::Blink, kBlinkSeconds);
  }
}

void SlimeFace::Show(Mood mood) {
  spriteRenderer->sprite = LoadSprite(fmt::format("minigames/face_{}", kPictures[static_cast<int>(mood)]));
}

Handle<SlimeFace> AddSlimeFace(Handle<Node> parent, Vec3 localPosition, float width) {
  const Handle<SpriteRenderer> picture = AddSprite(parent, "face", {}, 0, localPosition);
  picture->size = kProportions * width;
  picture->billboard = true;
  return picture->node->Add<SlimeFace>([&](SlimeFace& face) {
    face.spriteRenderer = picture;
    face.SetMood(SlimeFace::Mood::Smile);
  });
}

}  // namespace minigames
