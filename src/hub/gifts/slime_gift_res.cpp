/*
 * Turns the numbers of a gift into windows, box nodes, sprites and colours, with a path built from
 * resPath and a fallback for numbers that match nothing.
 */
#include "hub/gifts/slime_gift_res.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "hub/gifts/gift_box.hpp"
#include "hub/gifts/gift_windows.hpp"

namespace hub {
namespace {

// The path is tried first, so a missing template ends in a log line and an empty handle, which the
// caller has to check.
template <class Window>
Handle<Window> MakeWindow(const std::string& path, Handle<Node> parent, const char* error) {
  if (const Handle<Node> original = Templates::TryLoad(path)) return Instantiate(original, parent)->Get<Window>();
  Log::Error("{}", error);
  return {};
}

Color ColorAt(const std::vector<Color>& colors, int index) {
  // With five colours, index 7 or -1 gives colour 0. An empty list has no colour 0, and at()
  // throws.
  return colors.at(index >= 0 && index < std::ssize(colors) ? index : 0);
}

}  // namespace

Handle<SlimeGift_SendGiftUI> SlimeGiftRes::Instantiate_SendGiftUI() const {
  return MakeWindow<SlimeGift_SendGiftUI>(resPath + sendGiftUI_path, sendGiftUI_parent, "Instantiate_SendGiftUI Error");
}

Handle<SlimeGift_GetGiftUI> SlimeGiftRes::Instantiate_GetGiftUI() const {
  return MakeWindow<SlimeGift_GetGiftUI>(resPath + getGiftUI_path, getGiftUI_parent, "Instantiate_GetGiftUI Error");
}

Handle<SlimeGift_BoxUI> SlimeGiftRes::GetBoxUI(int index, Handle<Node> parent) const {
  const Handle<Node> original = Templates::TryLoad(resPath + boxesPath + std::to_string(index));
  // Box "0" is the fallback, so that template must exist.
  return Instantiate(original ? original : Templates::Load(resPath + boxesPath + "0"), parent)->Get<SlimeGift_BoxUI>();
}

SpritePtr SlimeGiftRes::GetRibbonBowSprite(int index) const {
  return FindSprite(resPath + bowsPath + std::to_string(index));
}

Color SlimeGiftRes::GetColorBox(int index) const { return ColorAt(colorsBox, index); }

Color SlimeGiftRes::GetColorRibbon(int index) const { return ColorAt(colorsRibbon, index); }

}  // namespace hub
