/*
 * Turns a gift into the texts of a link and back, and finds the record it became. Both directions
 * walk the same table, so a change to its order changes how existing links are read.
 */
#include "hub/gifts/gift.hpp"

#include "engine/core/text.hpp"

namespace hub {
namespace {

// In the order of a link.
constexpr int Gift::*kParameters[] = {&Gift::boxIndex,         &Gift::bowIndex,           &Gift::boxColorIndex,
                                      &Gift::ribbonColorIndex, &Gift::slimeColorIndex,    &Gift::slimeTextureIndex,
                                      &Gift::slimeItemsIndex,  &Gift::slimeSettingsIndex, &Gift::slimeBigInt};

}  // namespace

std::optional<Gift> Gift::FromParameters(const std::vector<std::string>& texts) {
  // Further texts are ignored.
  if (texts.size() < std::size(kParameters)) return {};
  Gift gift;
  for (size_t i = 0; i < std::size(kParameters); ++i) {
    const std::optional<int> value = engine::ParseInt(texts[i]);
    // One text that is no integer rejects the whole gift.
    if (!value) return {};
    gift.*kParameters[i] = *value;
  }
  return gift;
}

std::vector<std::string> Gift::ToParameters() const {
  std::vector<std::string> texts;
  for (const auto parameter : kParameters) texts.push_back(std::to_string(this->*parameter));
  return texts;
}

int Gift::FindRecord() const {
  const int number = SlimeRecords::Find(Look(), slimeSettingsIndex, slimeBigInt);
  // A record with the same values but a gift of 0 does not count as this gift.
  return SlimeRecords::Read(number).gift != 0 ? number : SlimeRecords::kNone;
}

}  // namespace hub
