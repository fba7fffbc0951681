/*
 * Tests whether the numbers of a slime name things that the hub has, and draws a known slime as a
 * still picture in layers. The tests hold each number against the length of the list it indexes,
 * taken from the live YoxSelect, SlimeMaker, SlimeSettings and SwimmingObjectsController, so these
 * must exist first. UpdateSlimeUI makes no such test itself: it looks up the sprites and passes
 * them to SetGradient and SetSlime.
 */
#include "hub/maker/slime_picture.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/select/yox_select.hpp"

namespace hub {
namespace {

bool IsBelow(int64_t index, int64_t count) { return index >= 0 && index < count; }

bool IsKnownItem(const SlimeLook& look) {
  if (!look.HasItem()) return true;
  const SwimmingObjectsController& soc = *SwimmingObjectsController::Instance;
  if (look.HasSolidItem()) return IsBelow(look.items - SlimeLook::kFirstSolidItem, std::ssize(soc.objectsNames));
  // A negative number stands at 100 minus itself in the list of sprites, so -5 is tested as 105.
  // The sum is done in 64 bits, since the lowest int would overflow.
  return IsBelow(look.items < 0 ? int64_t{100} - look.items : look.items, std::ssize(soc.spritesNames2d));
}

SpritePtr ItemSprite(const SlimeLook& look) {
  if (!look.HasItem()) return {};
  const SwimmingObjectsController& soc = *SwimmingObjectsController::Instance;
  return look.HasSolidItem() ? soc.Get3dSprite(look.items - SlimeLook::kFirstSolidItem)
                             : soc.Get2dSprite(look.items, false);
}

}  // namespace

bool IsKnownLook(const SlimeLook& look) {
  return IsBelow(look.texture, std::ssize(YoxSelect::Instance->materialsNames_WhiteMode4)) &&
         IsBelow(look.color, SlimeMaker::Instance->ColorCount()) && IsKnownItem(look);
}

bool IsKnownSlime(const SlimeRecord& slime) {
  return IsKnownLook(slime.look) && IsBelow(slime.settings, std::ssize(SlimeSettings::Instance()->slimeSettings));
}

void SlimePicture::UpdateSlimeUI(const SlimeLook& look, bool isGift, MakeMode makeMode) const {
  const SlimeColors& colors = *SlimeMaker::Instance;
  const int gradient = colors.GradientIndex(look.color);
  // For a plain colour the index is negative and no sprite comes back, so SetGradient hides that
  // layer. For a gradient, the tint below is white.
  SetGradient(makeMode == MakeMode::M1_HelixBall ? colors.GetS2Gradient_Select(gradient)
                                                 : colors.GetS2Gradient(gradient));
  SetSlime(YoxSelect::Instance->GetSpriteLizunWhiteMode4(look.texture), colors.Tint(look.color), ItemSprite(look),
           SwimmingObjectsController::Instance->IsNewMiniItems(look.items, true));
  if (giftIcon) giftIcon->SetActive(isGift);
}

void SlimePicture::SetSlime(SpritePtr texture, Color tint, const SpritePtr& item, bool isNeedChangeColor) const {
  spriteUI->sprite = std::move(texture);
  spriteUI->color = tint;
  for (const Handle<UISprite>& picture : itemsUI) {
    picture->sprite = item;
    // Picked anew for each picture and each call, so the items of one slime differ in colour, and
    // a redraw may change them.
    picture->color = isNeedChangeColor ? Random::Pick(SwimmingObjectsController::Instance->randomColors) : kWhite;
  }
}

void SlimePicture::SetGradient(SpritePtr gradient) const {
  // Tested before the move on the next line, which leaves the pointer empty.
  gradientSpriteUI->node->SetActive(gradient != nullptr);
  gradientSpriteUI->sprite = std::move(gradient);
}

}  // namespace hub
