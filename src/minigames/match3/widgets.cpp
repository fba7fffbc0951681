/*
 * Small independent components that dress the match-three screens: colours and pictures for items,
 * random or swinging transforms, sorting, a language picker and a stored slider value. Most read
 * their settings once, as they are made or started, and write straight to the renderer or widget
 * on their own node; where that is absent they do nothing. Those that pick at random share one
 * source apart from the game's, so decoration cannot shift what a recorded run draws.
 */
#include "minigames/match3/widgets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/item_mask.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace match3 {

using namespace engine;
using platform::SystemLanguage;

namespace {

constexpr float kDegreesPerRadian = 57.29577951f;

// The decoration's chance, which leaves the game's stream as it would be without it.
RandomSource& Chance() {
  // Made at the first call with a fixed seed, so the picks follow the same sequence in each run as
  // long as they are asked for in the same order.
  static RandomSource source(0x5eed);
  return source;
}

float Uniform(const FloatRange& range) {
  // The ends may be given in either order: a range from 5 to -5 draws as one from -5 to 5.
  return Chance().Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

}  // namespace

Color RealColors::Get(ItemColor color) {
  switch (color) {
    case ItemColor::Red: return {0.85f, 0.11f, 0, 1};
    case ItemColor::Green: return {0.59f, 0.90f, 0.09f, 1};
    case ItemColor::Blue: return {0.04f, 0.41f, 0.99f, 1};
    case ItemColor::Yellow: return {1, 0.84f, 0, 1};
    case ItemColor::Purple: return {0.95f, 0.09f, 0.98f, 1};
    case ItemColor::Orange: return {1, 0.39f, 0, 1};
    // White, which leaves a tinted picture as it was drawn, for anything that is not one of the
    // six colours.
    default: return {1, 1, 1, 1};
  }
}

void Heart::OnCreate() {
  image = node->Get<UISprite>();
  if (!image) return;
  color = image->color;
  // Full opacity is forced on the picture and on the remembered colour, whatever alpha the scene
  // gave it.
  color.a = 1;
  image->color = color;
}

// Moves one place and wraps round: of 3 entries, 2 goes on to 0 and 0 goes back to 2. From -1, an
// entry not in the list, forward gives 0 and back gives 2. A direction of 0 counts as back.
int LanguageSelector::Step(int current, int count, int direction) {
  if (count <= 0) return 0;
  const int i = current + (direction > 0 ? 1 : -1);
  return i >= count ? 0 : i < 0 ? count - 1 : i;
}

void LanguageSelector::Select(int direction) {
  const auto service = shell::LocalizationAssistant::main;
  if (!service || service->languages.empty()) return;
  const std::vector<SystemLanguage>& languages = service->languages;
  const auto current = std::ranges::find(languages, service->current_language);
  const int index = current == languages.end() ? -1 : static_cast<int>(current - languages.begin());
  const SystemLanguage language = languages[Step(index, static_cast<int>(languages.size()), direction)];
  // The service has to learn the language before the listeners below are told, since they may read
  // the current language from it.
  service->LearnLanguage(language);
  // The hub's own picker and whatever follows it learn of the choice as of one made there.
  if (const auto picker = shell::LanguageChangerGlim::Instance) picker->currentLanguage = language;
  shell::LanguageChangerGlim::OnLanguageChange();
  ItemCounter::RefreshAll();
  ShowLanguage();
}

void LanguageSelector::ShowLanguage() {
  const auto service = shell::LocalizationAssistant::main;
  if (label && service) label->SetText(Phrase(fmt::format("language/{}", NameOf(service->current_language))));
}

void LanguageSelector::OnCreate() {
  const Handle<LanguageSelector> self = node->Get<LanguageSelector>();
  if (next) next->onClick.Add(self, [](LanguageSelector& selector) { selector.Select(1); });
  if (previous) previous->onClick.Add(self, [](LanguageSelector& selector) { selector.Select(-1); });
}

void SliderValueFromMemory::OnCreate() {
  if (!slider) slider = node->Get<Slider>();
}

void SliderValueFromMemory::OnEnable() {
  // A key that was never stored puts the slider at 0.
  if (slider) slider->SetValueQuietly(Store::GetFloat(key, 0));
}

// Each part with an empty interval is left as the scene set it and uses up no draw. The turn is
// added to the node's own angle, while a drawn width or height replaces the node's.
void RandomTransform::OnCreate() {
  if (rotationZ.Interval() != 0) {
    node->SetLocalEulerAngles(node->LocalEulerAngles() + Vec3(0, 0, Uniform(rotationZ)));
  }
  Vec3 size = node->LocalScale();
  if (scaleX.Interval() != 0) size.x = Uniform(scaleX);
  if (scaleY.Interval() != 0) size.y = Uniform(scaleY);
  // Comes last and multiplies all three axes, on top of any width and height drawn above: a width
  // of 1.2 with a scale of 0.5 ends as 0.6.
  if (scale.Interval() != 0) size *= Uniform(scale);
  node->SetLocalScale(size);
}

// Takes the node's present pose as the middle about which `Apply` swings. Called in mid-swing, it
// makes that moment's pose the new middle.
void LinearAnimatior::Recalculate() {
  const Vec3 size = node->LocalScale();
  sizeXoffset = size.x;
  sizeYoffset = size.y;
  rotZoffset = node->LocalEulerAngles().z;
  posXoffset = node->LocalPosition().x;
  posYoffset = node->LocalPosition().y;
  if (!alpha) return;
  sprite = node->Get<SpriteRenderer>();
  graphic = node->Get<Widget>();
  if (sprite) {
    alphaOffset = sprite->color.a;
  } else if (graphic) {
    alphaOffset = graphic->color.a;
  }
}

// Each value is worked out from the stored middle and the time, not from the last frame's value,
// so errors do not pile up. Parts that are switched off keep what others set on the node.
void LinearAnimatior::Apply(float t) {
  if (rotZ) {
    // Angles are in degrees, though the sine takes radians. With a middle of 10, a velocity of 20
    // and no swing, two seconds give 50 degrees.
    z = Vec3(0, 0, rotZoffset + rotZvelocity * t + rotZampl * std::sin(rotZfreq * (rotZphase + t)));
    node->SetLocalEulerAngles(z);
  }
  if (sizeX || sizeY) {
    Vec3 size = node->LocalScale();
    if (sizeX) size.x = sizeXoffset + sizeXampl * std::sin(sizeXfreq * t);
    if (sizeY) size.y = sizeYoffset + sizeYampl * std::sin(sizeYfreq * t);
    node->SetLocalScale(size);
  }
  if (posX || posY) {
    Vec3 at = node->LocalPosition();
    // The phase is added outside the product here, unlike the turn's and the alpha's.
    if (posX) at.x = posXoffset + posXampl * std::sin(posXphase + posXfreq * t);
    if (posY) at.y = posYoffset + posYampl * std::sin(posYphase + posYfreq * t);
    node->SetLocalPosition(at);
  }
  if (alpha) {
    const float a = alphaOffset + alphaAmpl * std::sin(alphaFreq * (alphaPhase + t));
    // With both a sprite renderer and a widget on the node, the renderer alone fades, and the
    // middle alpha was taken from it too.
    if (sprite) {
      color = sprite->color;
      color.a = a;
      sprite->color = color;
    } else if (graphic) {
      color = graphic->color;
      color.a = a;
      graphic->color = color;
    }
  }
}

void LinearAnimatior::Update() {
  // The pose uses the time from before this step, so a local clock's first frame shows its
  // starting time rather than one frame later.
  const float t = time;
  if (localTime) {
    time += realTime ? Time::UnscaledDelta() : Time::Delta();
  } else {
    time = realTime ? Time::Unscaled() : Time::Now();
  }
  Apply(t);
}

void SetSpriteColor::Find() {
  // Marked as done before looking, so the search runs once even if it finds nothing; a component
  // added to the node afterwards is not picked up.
  if (std::exchange(found_, true)) return;
  switch (target) {
    case Target::Sprite: sprite_ = node->Get<SpriteRenderer>(); break;
    case Target::Image:
      image_ = node->Get<UISprite>();
      // Held twice: as a graphic for its tint, and as an image for changing its picture.
      graphic_ = image_;
      break;
    case Target::Text: graphic_ = node->Get<Label>(); break;
    case Target::Particle: particles_ = node->Get<ParticleSystem>(); break;
    case Target::Trail: trail_ = node->Get<TrailRenderer>(); break;
  }
}

Color SetSpriteColor::GetColor() {
  Find();
  if (sprite_) return sprite_->color;
  if (graphic_) return graphic_->color;
  if (particles_) return particles_->startColor;
  if (trail_) return trail_->startColor;
  return kBlack;
}

void SetSpriteColor::SetTargetColor(Color color) {
  if (sprite_) sprite_->color = color;
  if (graphic_) graphic_->color = color;
  if (particles_) particles_->startColor = color;
  // The trail takes one colour along its whole length.
  if (trail_) trail_->startColor = trail_->endColor = color;
}

SpritePtr SetSpriteColor::GetSprite(ItemColor itemColor) const {
  const auto info = std::ranges::find(sprites, itemColor, &SpriteInfo::color);
  return info == sprites.end() ? nullptr : info->sprite;
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha) {
  Find();
  if (action == Action::ChangeColor) {
    Color color = RealColors::Get(itemColor);
    // The target's present alpha is read before it is overwritten: red on a target at alpha 0.5
    // becomes 0.85, 0.11, 0, 0.5.
    if (!changeAlpha) color.a = GetColor().a;
    SetTargetColor(color);
    return;
  }
  const SpritePtr picture = GetSprite(itemColor);
  // A colour without an entry in the list leaves the present picture in place.
  if (!picture) return;
  // Only a sprite renderer or an image has a picture to change; for text, particles and trails
  // this action does nothing.
  if (sprite_) sprite_->sprite = picture;
  if (image_) image_->sprite = picture;
}

void SetRandomSprite::Set() {
  if (sprites.empty()) return;
  const SpritePtr picture = Chance().Pick(sprites);
  if (target == Target::Sprite) {
    if (const auto renderer = node->Get<SpriteRenderer>()) renderer->sprite = picture;
  } else if (const auto image = node->Get<UISprite>()) {
    image->sprite = picture;
  }
}

void SetSortingLayer::Refresh() {
  Handle<Drawable> renderer;
  switch (type) {
    case SortingLayerType::Mesh: renderer = node->Get<MeshRenderer>(); break;
    case SortingLayerType::Particle: renderer = node->Get<ParticleSystem>(); break;
    case SortingLayerType::Trail: renderer = node->Get<TrailRenderer>(); break;
    case SortingLayerType::Sprite: renderer = node->Get<SpriteRenderer>(); break;
  }
  if (!renderer) return;
  renderer->sortingLayer = sorting.layerID;
  renderer->sortingOrder = sorting.order;
}

void SpriteHelper::OnCreate() {
  if (!renderer) renderer = node->Get<UISprite>();
}

void SpriteHelper::SetTeture(const SpritePtr& texture) {
  if (!renderer || !texture) return;
  // A material that the widget already has is kept and just gets new values; one is made here if
  // there is none.
  if (!renderer->material) renderer->material = Material::ForSprites("match3_helper");
  const Sprite::Region& region = texture->GetRegion();
  renderer->sprite = texture;
  renderer->material->SetTexture("_Tex", region.texture);
  // Where the picture lies in its atlas page.
  renderer->material->SetVector("_Rect", Vec4(region.uvMin, region.uvMax));
  const Rect bounds = renderer->LocalRect();
  // The widget's own size goes in the first two components, in the units of its local rectangle.
  renderer->material->SetVector("_Size", Vec4(bounds.Size(), 0, 0));
}

void AnimationSpeed::Start() {
  if (!anim) anim = node->Get<Animator>();
  if (!anim) return;
  // The clip's name is read here, in `Start`, and a change of the animator's opening clip after
  // that is not followed.
  state = anim->playOnEnable;
  anim->speed = speed;
  const auto clip = anim->Clip(state);
  // The offset is a share of the clip, not seconds: 0.25 of a two-second clip starts it at 0.5, so
  // copies with different offsets do not move in step.
  if (clip && anim->IsPlaying(state)) anim->SetClipTime(offset * clip->length);
}

void AnimationSpeed::Update() {
  // The animator steps its clip by the real frame time, times its speed, while the game's time is stopped.
  if (realTimeScale && anim) anim->ignoreTimeScale = true;
}

}  // namespace match3
