#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hub/maker/slime_record.hpp"

namespace hub {

// A wrapped slime, as a link carries it.
struct Gift {
  int boxIndex = 0;
  int bowIndex = 0;
  int boxColorIndex = 0;
  int ribbonColorIndex = 0;
  int slimeColorIndex = 0;
  int slimeTextureIndex = 0;
  int slimeItemsIndex = SlimeLook::kNoItem;
  int slimeSettingsIndex = 0;
  int slimeBigInt = 0;
  int indexInSelect = SlimeRecords::kNone;  // its record, once it has one; not in the link

  // Nothing unless the first nine texts are integers. The numbers may still name nothing.
  static std::optional<Gift> FromParameters(const std::vector<std::string>& texts);
  std::vector<std::string> ToParameters() const;

  SlimeLook Look() const { return {slimeTextureIndex, slimeColorIndex, slimeItemsIndex}; }
  SlimeRecord AsRecord() const {
    return {.look = Look(), .settings = slimeSettingsIndex, .bigInt = slimeBigInt, .gift = 1};
  }
  // The record that this gift became when it was taken before, or kNone.
  int FindRecord() const;
};

}  // namespace hub
