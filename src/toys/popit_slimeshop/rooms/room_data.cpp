/*
 * Builds a room's skins and upgrade steps from one table. LoadRoomData walks the rows, and
 * ReadSkin turns each skin's colours into painted sprites and adds the decoration pictures that
 * exist for its set number. Names in the table become enum values by their position in a list, so
 * the lists here must keep the enums' order.
 */
#include "toys/popit_slimeshop/rooms/room_data.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/assets/assets.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace SlimeShop {
namespace {

// The position in this list is the enum's value: "Clock" stands at 5, as RoomItemName::Clock does.
// A new item must go into both at the same place.
constexpr std::array<std::string_view, 22> kNames{"Default",   "Barel",   "Chair1",  "Chair2", "Chair3",  "Clock",
                                                  "Cupboard",  "Flower1", "Flower2", "Paint1", "Paint2",  "Paint3",
                                                  "Paint4",    "Paint5",  "Paint6",  "Paint7", "Shelves", "ShowCase1",
                                                  "ShowCase2", "Table1",  "Table2",  "Table3"};

// The pieces of a room, in pixels of its 1000 x 800 picture.
constexpr Vec2 kFloorSize{1000, 360}, kWallsSize{1000, 480}, kDoorSize{180, 300}, kCounterSize{460, 170};

Color32 Mixed(Color a, Color b, float t) { return Color32(Lerp(a, b, t)); }

// The image is painted at half the size each way, a quarter of the pixels, while the sprite keeps
// the full size. The painter is captured by value, so it does not depend on the caller's arguments
// staying alive.
SpritePtr Painted(Vec2 size, std::function<Color32(Vec2 uv)> paint) {
  return Sprite::Lazy(size, [size, paint] {
    return Image::Painted(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2), paint);
  });
}

// Rounded corners and a darker lip along the bottom.
Color32 Slab(Vec2 uv, Vec2 size, Color color, float radius) {
  const Vec2 p = uv * size;
  // The nearest point of the rectangle inset by the radius. With a 180 x 300 slab and radius 40,
  // the corner (0, 0) is 56.6 from (40, 40), so 16.6 outside and clear, while (40, 0) is exactly
  // 40 away and is painted.
  const Vec2 inner = glm::clamp(p, Vec2(radius), size - radius);
  const float outside = Length(p - inner) - radius;
  if (outside > 0) return Color32(0, 0, 0, 0);
  const float lip = p.y < 22 ? 0.78f : 1;
  const float shine = p.y > size.y - 30 ? 1.08f : 1;
  // Alpha is set back to 1 whatever the two factors did to it.
  return Color32((color * lip * shine).WithAlpha(1));
}

RoomSkinData ReadSkin(const Data& row, int index, const Data& table) {
  const std::vector<Color> floor = row["floor"].Colors(), walls = row["walls"].Colors();
  // Checked here because the painters below index both colours without looking at the size.
  row["floor"].Require(floor.size() == 2, "expected two colours");
  row["walls"].Require(walls.size() == 2, "expected two colours");
  const Color door = row["door"].AsColor(), counter = row["counter"].AsColor();
  RoomSkinData skin{.skinIndex = index};
  skin.floorSprite = {RoomItemName::Default,
                      Painted(kFloorSize,
                              [floor](Vec2 uv) {
                                // Ten tiles across and four up. At uv (0.35, 0.3) the sum is 3 +
                                // 1, even, giving the first colour; at (0.45, 0.3) it is 4 + 1,
                                // giving the second.
                                const bool checker = (static_cast<int>(uv.x * 10) + static_cast<int>(uv.y * 4)) % 2;
                                return Mixed(floor[0], floor[1], checker);
                              }),
                      0};
  skin.wallsSprite = {RoomItemName::Default,
                      Painted(kWallsSize,
                              [walls](Vec2 uv) {
                                // Sixteen stripes, each 62.5 pixels wide. The height test in the
                                // next step zeroes the stripe in the lowest 12%, about 58 pixels,
                                // which leaves a plain band above the floor.
                                const bool stripe = static_cast<int>(uv.x * 16) % 2;
                                return Mixed(walls[0], walls[1], stripe * (uv.y > 0.12f));
                              }),
                      0};
  skin.doorClosedSprite = {RoomItemName::Default,
                           Painted(kDoorSize,
                                   [door](Vec2 uv) {
                                     Color32 pixel = Slab(uv, kDoorSize, door, 40);
                                     // The offset is scaled to pixels before measuring, so the
                                     // knob is a true circle of radius 12 around (144, 135) and
                                     // not an ellipse.
                                     if (Length((uv - Vec2(0.8f, 0.45f)) * kDoorSize) < 12)
                                       pixel = Color32(255, 210, 77, 255);
                                     return pixel;
                                   }),
                           1};
  // Only the left quarter, 45 of 180 pixels, still shows the door; the rest is one dark colour.
  skin.doorOpenedSprite = {
      RoomItemName::Default,
      Painted(kDoorSize,
              [door](Vec2 uv) { return uv.x < 0.25f ? Slab(uv, kDoorSize, door, 40) : Color32(60, 42, 99, 255); }),
      1};
  skin.counterSprite = {RoomItemName::Default,
                        Painted(kCounterSize, [counter](Vec2 uv) { return Slab(uv, kCounterSize, counter, 30); }), 3};
  const int set = row["items"].Int();
  const std::vector<std::string> names = table["itemNames"].Strings(), pictures = table["itemPictures"].Strings();
  // The two lists are read in pairs and the longer one's tail is ignored. Kinds without a picture
  // are left out, so an item's place in itemsSprites can differ between skins; look it up by name
  // instead.
  for (size_t i = 0; i < names.size() && i < pictures.size(); ++i) {
    // A picture called "chair" in set 2 is looked for as rooms/chair_2.
    const std::string path = fmt::format("rooms/{}_{}", pictures[i], set);
    if (!Assets::Find(path, {".png"})) continue;  // this skin has none of that kind
    skin.itemsSprites.push_back({RoomItemNamed(names[i]), LoadSprite(path), 2});
  }
  return skin;
}

}  // namespace

// Throws for a value outside the list instead of reading past it.
std::string_view NameOf(RoomItemName name) { return kNames.at(static_cast<size_t>(name)); }

RoomItemName RoomItemNamed(std::string_view name) {
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) throw std::invalid_argument(fmt::format("No room item is called \"{}\"", name));
  return static_cast<RoomItemName>(found - kNames.begin());
}

// The pointer leads into itemsSprites, so it holds only until that vector changes.
const RoomItem* RoomSkinData::FindItemByName(RoomItemName name) const {
  for (const RoomItem& item : itemsSprites)
    if (item.itemName == name) return &item;
  return nullptr;
}

void RoomUpgradesData::SortUpgrades() {
  std::stable_sort(upgradeList.begin(), upgradeList.end(),
                   [](const RoomUpgrade& a, const RoomUpgrade& b) { return a.sortIndex < b.sortIndex; });
}

RoomData LoadRoomData() {
  const Data table = Data::Load("rooms/rooms");
  const std::vector<Data> skins = table["skins"].Items();
  table["skins"].Require(skins.size() >= 2, "expected a default skin and at least one more");
  RoomData room{.defaultSkin = ReadSkin(skins[0], 0, table)};
  // The default skin is kept apart, so positions shift by one: room.skins[0] has skinIndex 1.
  for (size_t i = 1; i < skins.size(); ++i) room.skins.push_back(ReadSkin(skins[i], static_cast<int>(i), table));
  for (const Data& row : table["upgrades"].Items()) {
    // The result of OneOf is cast straight to the enum, so each list must follow its enum's order:
    // "Door", third in the list, has to match the value 2.
    RoomUpgrade step{
        .sortIndex = row["sortIndex"].Int(),
        .type = static_cast<RoomUpgradeType>(row["type"].OneOf({"Floor", "Walls", "Door", "Counter", "Items"})),
        .upgradePrice = row["price"].Int(),
        .upgradeCurrency =
            static_cast<RoomUpgradeCurrencyType>(row["currency"].OneOf({"Coins", "Crystals", "Custom"}))};
    // Only decoration steps read an item name; the others keep Default.
    if (step.type == RoomUpgradeType::Items) step.roomItemName = RoomItemNamed(row["item"].String());
    room.upgrades.upgradeList.push_back(step);
  }
  return room;
}

}  // namespace SlimeShop
