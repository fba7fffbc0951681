/*
 * Decodes a slime's one number into the item to create, its kind and its batches. Both functions
 * test the two special codes first, because the ranges after them would take those in.
 */
#include "hub/select/floating_item_codes.hpp"

namespace hub {
namespace {

constexpr int kFirst3dOfListCell = 110;
constexpr int kFirst3dOfUserSlime = 100;
constexpr int kMiniItemsOfUserSlime = 300;

// In both codings this one stands for a crowd of the last 3D item.
constexpr int kCrowdCode = 130;
FloatingItems Crowd() { return {30, false, {60}}; }

}  // namespace

FloatingItems ItemsOfListCell(int itemsNum, ItemCounts counts) {
  const int helping = counts.items2d;
  if (itemsNum == kNoItems) return {};
  // Has to come before the 3D range, which would read 130 as item 20.
  if (itemsNum == kCrowdCode) return Crowd();
  if (itemsNum >= kFirst3dOfListCell) return {itemsNum - kFirst3dOfListCell, false, {counts.items3d}};
  if (itemsNum >= 0) return {itemsNum, true, {helping}};
  // With a helping of 40, code -125 gives 20 items, -120 gives a batch of 40 and one of 80, and
  // -50 gives 80.
  if (itemsNum >= -130 && itemsNum <= -121) return {itemsNum, true, {helping / 2}};
  if (itemsNum == -120 || itemsNum == -119) return {itemsNum, true, {helping, helping * 2}};
  return {itemsNum, true, {helping * 2}};
}

FloatingItems ItemsOfUserSlime(int code, ItemCounts counts) {
  if (code == kNoItems) return {};
  if (code == kCrowdCode) return Crowd();
  // Code 115 is 3D item 15 here but item 5 in a list cell.
  if (code >= kFirst3dOfUserSlime) return {code - kFirst3dOfUserSlime, false, {counts.items3d}};
  return {code, true, {code < 0 ? kMiniItemsOfUserSlime : counts.items2d}};
}

}  // namespace hub
