#include "toys/ice_stretch_fluid/stretch/screens/tutorial_scene.hpp"

#include "look/look.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_tutorial_item.hpp"

namespace stretch {
namespace {

using namespace engine;

constexpr Vec3 kShoulder{22, -12, 0};
constexpr Vec3 kFingertip{26, -34, 0};  // where a hand's picture is centred, from the point that it touches

// A little bear, with a finger that shows what to do with it.
struct Lesson {
  Handle<Zib::StretchTutorialItem> item;
  Handle<Node> bear, arm, paw, head, hand;

  template <class T>
  void Swing(Handle<Node> node, Vec3 from, Vec3 to) const {
    item->videoPlayer.push_back(AddEndlessTween<T>(node, from, to, 1.1f));
  }
};

Lesson AddLesson(Handle<Node> dialog, float y, const Text& caption) {
  const auto plate = look::Plate(dialog, {560, 236}).At(0, y);
  look::Label(plate, caption).Size(230, 200).At(150, 0);
  const auto bear = look::Group(plate, "bear").At(-180, -4);
  const auto arm = look::Group(bear, "arm").At(kShoulder);
  look::Shape(arm, "solid", {40, 17}, Color::Hex(0xf2a24e)).At(20, 0);
  look::Picture(bear, look::Icon("stretch/body"), 150).At(0, -46);
  const auto paw = look::Picture(bear, look::Icon("stretch/paw"), 30).At(kShoulder + Vec3(40, 0, 0));
  const auto head = look::Picture(bear, look::Icon("stretch/head"), 110).At(0, 46);
  const auto hand = look::Picture(bear, look::Icon("hand"), 84).At(Vec3(0, 50, 0) + kFingertip);
  return {plate->Add<Zib::StretchTutorialItem>(), bear, arm, paw, head, hand};
}

}  // namespace

look::DialogView TutorialWindow(Handle<Node> screen) {
  const auto dialog = look::Dialog(screen, "tutorial", Phrase("stretch/how")).Size(620, 860);

  const Lesson pull = AddLesson(dialog, 234, Phrase("stretch/pull"));
  const Vec3 near = kShoulder + Vec3(40, 0, 0), far = kShoulder + Vec3(140, 0, 0);
  pull.Swing<TweenScale>(pull.arm, Vec3(1), {3.5f, 0.7f, 1});
  pull.Swing<TweenPosition>(pull.paw, near, far);
  pull.Swing<TweenPosition>(pull.hand, near + kFingertip, far + kFingertip);

  const Lesson turn = AddLesson(dialog, -18, Phrase("stretch/turn"));
  // A flat head cannot turn away, so it tilts and slides after the finger that sweeps over it.
  turn.Swing<TweenRotation>(turn.head, {0, 0, 24}, {0, 0, -24});
  turn.Swing<TweenPosition>(turn.head, {-12, 44, 0}, {12, 44, 0});
  turn.Swing<TweenPosition>(turn.hand, Vec3(-36, 76, 0) + kFingertip, Vec3(36, 76, 0) + kFingertip);

  const Lesson carry = AddLesson(dialog, -270, Phrase("stretch/carry"));
  carry.Swing<TweenPosition>(carry.bear, {-190, -4, 0}, {-70, 10, 0});
  return dialog;
}

}  // namespace stretch
