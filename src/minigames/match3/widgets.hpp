// The scene's small pieces, each doing one thing with no state beyond its fields: a forced-opaque picture, the
// language selector, a slider that shows a stored setting, random placement and pictures, a sine-wave animator, a
// colour or picture by chip colour, a sorting setter, the hint-picture setter and a clip's speed and real-time play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/core/float_range.hpp"
#include "minigames/match3/core/sorting.hpp"
#include "minigames/match3/engine/item_color.hpp"

namespace engine {
class Animator;
class Button;
class Label;
class ParticleSystem;
class Slider;
class SpriteRenderer;
class TrailRenderer;
class UISprite;
class Widget;
}  // namespace engine

namespace match3 {

using engine::Color;
using engine::Handle;
using engine::SpritePtr;

// The display colours of the chip colours; white for any other.
struct RealColors {
  static Color Get(ItemColor color);
};

// A picture on its object that shows fully opaque, whatever alpha it was given.
class Heart : public engine::Component {
 public:
  Handle<engine::UISprite> image;
  Color color;
  int number = 0;

  void OnCreate() override;
};

// Two buttons that step through the game's languages, round and round; the whole game follows at once.
class LanguageSelector : public engine::Component {
 public:
  Handle<engine::Button> next, previous;
  Handle<engine::Label> label;  // the language in use, by its own name

  // The index after `current` among `count`, wrapping at both ends.
  static int Step(int current, int count, int direction);
  void Select(int direction);
  void ShowLanguage();

  void OnCreate() override;
  void OnEnable() override { ShowLanguage(); }
};

// Shows the stored float setting under `key` on the slider of its object; it never writes it.
class SliderValueFromMemory : public engine::Component {
 public:
  std::string key;
  Handle<engine::Slider> slider;

  void OnCreate() override;
  void OnEnable() override;
};

// A random turn and size, once, when it wakes; a range whose interval is 0 is left out.
class RandomTransform : public engine::Component {
 public:
  FloatRange rotationZ, scaleX, scaleY, scale;

  void OnCreate() override;
};

// Sways its object on sine waves: turn, size, place and alpha, each about the pose it started in.
class LinearAnimatior : public engine::Component {
 public:
  bool localTime = false;  // its own clock, from 0
  bool realTime = false;   // on real time, which goes on while the game is stopped
  float time = 0;

  bool rotZ = false;
  float rotZampl = 0, rotZfreq = 1, rotZoffset = 0, rotZphase = 0, rotZvelocity = 0;
  bool sizeX = false;
  float sizeXampl = 0, sizeXfreq = 1, sizeXoffset = 1;
  bool sizeY = false;
  float sizeYampl = 0, sizeYfreq = 1, sizeYoffset = 1;
  bool posX = false;
  float posXampl = 0, posXfreq = 1, posXphase = 0, posXoffset = 0, posXvelocity = 0;
  bool posY = false;
  float posYampl = 0, posYfreq = 1, posYphase = 0, posYoffset = 0, posYvelocity = 0;
  bool alpha = false;
  float alphaAmpl = 0, alphaFreq = 1, alphaOffset = 1, alphaPhase = 0;

  engine::Vec3 z;
  Handle<engine::SpriteRenderer> sprite;
  Handle<engine::Widget> graphic;
  Color color;

  // Takes the offsets from the object as it stands.
  void Recalculate();
  // The pose at time t.
  void Apply(float t);

  void Start() override { Recalculate(); }
  void Update() override;
};

// Colours its target, or gives it a picture, by chip colour.
class SetSpriteColor : public engine::Component {
 public:
  enum class Target { Sprite = 0, Image = 1, Text = 2, Particle = 3, Trail = 4 };
  enum class Action { ChangeColor = 0, ChangeSprite = 1 };
  struct SpriteInfo {
    ItemColor color = ItemColor::Red;
    SpritePtr sprite;
  };

  Target target = Target::Image;
  Action action = Action::ChangeColor;
  std::vector<SpriteInfo> sprites;

  // ChangeColor: the chip colour's display colour, keeping the present alpha unless `changeAlpha`. ChangeSprite: the
  // colour's listed picture, when there is one.
  void SetColor(ItemColor itemColor, bool changeAlpha = false);
  SpritePtr GetSprite(ItemColor itemColor) const;
  // The target's colour now: a particle system's start colour, a trail's start colour.
  Color GetColor();

 private:
  void Find();
  void SetTargetColor(Color color);
  bool found_ = false;
  Handle<engine::SpriteRenderer> sprite_;
  Handle<engine::Widget> graphic_;
  Handle<engine::UISprite> image_;
  Handle<engine::ParticleSystem> particles_;
  Handle<engine::TrailRenderer> trail_;
};

// One of its pictures, drawn at random when it starts.
class SetRandomSprite : public engine::Component {
 public:
  enum class Target { Sprite = 0, Image = 1 };
  Target target = Target::Image;
  std::vector<SpritePtr> sprites;

  void Set();
  void Start() override { Set(); }
};

// Puts the renderer of the chosen kind on its object into a sorting layer and order, when it starts.
class SetSortingLayer : public engine::Component {
 public:
  enum class SortingLayerType { Mesh = 0, Particle = 1, Trail = 2, Sprite = 3 };
  SortingLayerType type = SortingLayerType::Sprite;
  SortingLayerAndOrder sorting;

  void Refresh();
  void Start() override { Refresh(); }
};

// Shows a hint picture in a chip through the hint shader: the picture is its "_Tex", the renderer's size its "_Size",
// so that the outline keeps its width at any size.
class SpriteHelper : public engine::Component {
 public:
  Handle<engine::UISprite> renderer;

  void SetTeture(const SpritePtr& texture);
  void OnCreate() override;
};

// The speed and starting point of the clip that its object's animator plays first; on real time, the clip goes on
// while the game is stopped.
class AnimationSpeed : public engine::Component {
 public:
  float speed = 1;
  float offset = 0;  // a fraction of the clip
  bool realTimeScale = false;
  Handle<engine::Animator> anim;
  std::string state;

  void Start() override;
  void Update() override;
};

}  // namespace match3
