/*
 * Keeps the player's slimes in Store as numbered sets of keys, and prices a look. Append takes the
 * next number from Count and writes the fields, then the look key that leads Find from a look,
 * settings and id back to the number, then the count. A record's number never changes; SetExists
 * only switches its mark, so the numbers after it stay valid. Migrate brings a record with missing
 * keys up to what Read and Find rely on.
 */
#include "hub/maker/slime_record.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/store.hpp"

namespace hub {
using namespace engine;

// Colour 32, texture 5 and an item give 50 + 4 * 2 + 4 * 5 + 25 = 103, which rounds to a price of
// 100.
int SellPrice(const SlimeLook& look) {
  // The gradients start again from the cheapest colour, and the last textures cost as the first does.
  constexpr int kFirstGradient = 30, kFirstCheapTexture = 31, kLastCheapTexture = 36;
  const int color = look.color < kFirstGradient ? look.color : look.color - kFirstGradient;
  // Textures 31 to 36 count as 0; one above 36 counts by its own number again.
  const int texture = look.texture >= kFirstCheapTexture && look.texture <= kLastCheapTexture ? 0 : look.texture;
  const int worth = 50 + 4 * color + 4 * texture + (look.HasItem() ? 25 : 0);
  return 10 * RoundToInt(static_cast<float>(worth) / 10);
}

int NewSlimeId() { return Random::Range(0, 100'000'000); }

namespace SlimeRecords {
namespace {

constexpr const char* kCountKey = "CountUserSlimes";
constexpr const char* kMakeMode = "MakeMode";
constexpr const char* kTexture = "Texture";
constexpr const char* kColor = "Color";
constexpr const char* kItem = "Item";
constexpr const char* kSettings = "Settings";
constexpr const char* kIsExist = "IsExist";
constexpr const char* kBigInt = "BigInt";
constexpr const char* kGift = "Gift";
constexpr const char* kVip = "Vip";

// Up to this many, a stored count is believed without looking for its last record.
constexpr int kMostTakenOnTrust = 100;

std::string Key(int number, const char* field) { return fmt::format("UserSlime_{}_{}", number, field); }

// The texture key stands for the whole record, so a record must never be stored without it.
bool IsWritten(int number) { return Store::Has(Key(number, kTexture)); }

std::string LookPrefix(const SlimeLook& look, int settings) {
  return fmt::format("UserSlime_{}_{}_{}_{}", look.texture, look.color, look.items, settings);
}

std::string LookKey(const SlimeLook& look, int settings, int bigInt) {
  return fmt::format("{}_{}_Number", LookPrefix(look, settings), bigInt);
}

}  // namespace

// A damaged count must neither hide records, nor have them overwritten, nor promise millions that were never written.
int Count() {
  int count = Store::GetInt(kCountKey);
  // A count of 250 holds only if record 249 is written. Otherwise counting starts from 0, and the
  // loop below walks up to the first number without a record.
  if (count < 0 || (count > kMostTakenOnTrust && !IsWritten(count - 1))) count = 0;
  while (IsWritten(count)) ++count;
  return count;
}

SlimeRecord Read(int number) {
  const auto get = [&](const char* field) { return Store::GetInt(Key(number, field)); };
  return {.makeMode = static_cast<MakeMode>(get(kMakeMode)),
          .look = {get(kTexture), get(kColor), get(kItem)},
          .settings = get(kSettings),
          .bigInt = get(kBigInt),
          .gift = get(kGift),
          .vip = get(kVip)};
}

int Append(const SlimeRecord& record) {
  const int number = Count();
  const auto set = [&](const char* field, int value) { Store::SetInt(Key(number, field), value); };
  set(kMakeMode, static_cast<int>(record.makeMode));
  set(kTexture, record.look.texture);
  set(kColor, record.look.color);
  set(kItem, record.look.items);
  set(kSettings, record.settings);
  set(kIsExist, 1);
  set(kBigInt, record.bigInt);
  set(kGift, record.gift);
  set(kVip, record.vip);
  // A second record with the same look, settings and id takes this key over, which is why Find
  // answers the last one.
  Store::SetInt(LookKey(record.look, record.settings, record.bigInt), number);
  // The count goes last. If writing stops before it, Count still steps over the new record by its
  // texture key, and the next Append does not overwrite it.
  Store::SetInt(kCountKey, number + 1);
  return number;
}

int Find(const SlimeLook& look, int settings, int bigInt) {
  return Store::GetInt(LookKey(look, settings, bigInt), kNone);
}

bool IsListed(int number) { return Store::GetInt(Key(number, kIsExist), 1) != 0; }

bool Exists(int number) { return Store::GetInt(Key(number, kIsExist)) != 0; }

void SetExists(int number, bool exists) { Store::SetInt(Key(number, kIsExist), exists); }

// The look key contains the id, so after this Find does not know the record under its new id until
// a look key is written for it, as Migrate does.
void SetId(int number, int bigInt) { Store::SetInt(Key(number, kBigInt), bigInt); }

void Migrate(int number) {
  if (!Store::Has(Key(number, kBigInt))) {
    SetId(number, NewSlimeId());
    Log::Info("!HasKey Big INT!");
  }
  // Read only after the id is settled, because the look key below is built from it.
  const SlimeRecord record = Read(number);
  // The missing gift key marks an old record. Writing it here makes the block run once, so a slime
  // that is sold afterwards is not marked as existing again by the next call.
  if (!Store::Has(Key(number, kGift))) {
    SetExists(number, true);
    Store::SetInt(Key(number, kGift), 0);
    // This key has no id in it, unlike the one from LookKey, so Find does not read it.
    Store::SetInt(LookPrefix(record.look, record.settings) + "_Number", number);
  }
  const std::string patchedKey = fmt::format("PatchUserSlimeData2Applied_{}", number);
  // One flag for each record. Without it, every call would point the look key back at this number,
  // even after a later record had taken it over.
  if (Store::GetInt(patchedKey) == 0) {
    Store::SetInt(LookKey(record.look, record.settings, record.bigInt), number);
    Store::SetInt(patchedKey, 1);
    Log::Info("PatchUserSlimeData2! _bigInt: {}", record.bigInt);
  }
}

}  // namespace SlimeRecords
}  // namespace hub
