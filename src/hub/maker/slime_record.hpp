// The player's slimes as they are stored: numbered records that are only ever added to.
#pragma once

namespace hub {

enum class MakeMode { M0_JustSlime, M1_HelixBall };

// Everything that shows of one of the player's slimes.
struct SlimeLook {
  static constexpr int kNoItem = -1;
  static constexpr int kFirstSolidItem = 100;

  int texture = 0;
  int color = 0;        // the maker's plain colours, then its gradients
  int items = kNoItem;  // from 100 a solid item; any other negative code is the flat item 100 - code

  bool HasItem() const { return items != kNoItem; }
  bool HasSolidItem() const { return items >= kFirstSolidItem; }
  bool operator==(const SlimeLook&) const = default;
};

struct SlimeRecord {
  MakeMode makeMode = MakeMode::M0_JustSlime;
  SlimeLook look;
  int settings = 0;  // a preset of the soft body
  int bigInt = 0;    // the random id
  int gift = 0;
  int vip = 0;
};

int SellPrice(const SlimeLook& look);
int NewSlimeId();

namespace SlimeRecords {

inline constexpr int kNone = -1;

// Of all that were ever written, so also the number of the next.
int Count();
// What is absent reads as 0, for kNone too.
SlimeRecord Read(int number);
// Answers its number.
int Append(const SlimeRecord& record);
// The last record that was written with this look and id, or kNone.
int Find(const SlimeLook& look, int settings, int bigInt);

// Not sold or removed. The oldest records lack the mark, and are listed but never found.
bool IsListed(int number);
bool Exists(int number);
void SetExists(int number, bool exists);
void SetId(int number, int bigInt);
// Gives a record of an earlier version its gift mark, its id and its look key.
void Migrate(int number);

}  // namespace SlimeRecords
}  // namespace hub
