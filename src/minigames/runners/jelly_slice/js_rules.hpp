// The arithmetic of a jelly-slice run, apart from the scene: level bands, the plan of a generated level, the ads,
// the squash, the reach of the steering, health, the medkit and the win's count-up.
#pragma once

#include <vector>

namespace jelly_slice::rules {

enum class Band { Easy, Medium, Hard };

// Which list a generated level draws a road from; `roll` is a uniform draw in 0..99.
Band BandFor(int level, int roll);

// One slot of a generated road: a random road, the empty road, the key road or the finish road.
enum class Slot { Random, Empty, Key, Finish };

// The slots of entry `entry` of `entries`, before the platform counts are known: entry 1 gets 3, the last 4, any other
// 3; the last slot of entry 1 is the key road and the last slot of the last entry the finish road (which wins).
std::vector<Slot> SlotsOf(int entry, int entries);
// A random slot becomes the empty road once the slots before it hold this many platforms.
inline constexpr int kPlatformsPerEntry = 100;

// The interstitial after a continue or every fifth retry, by the level about to be played.
bool HasInterstitial(int level);

// The speed factor of a jelly squashed to height `scaleY` (0.05 unsquashed).
float SquashSpeed(float scaleY);
// How far the steering may go either way, in road units: a narrower jelly goes further out.
float SideLimit(float scaleX, float curWidth, float origWidth);

// The backdrop slides sideways after the camera's turn, so that it stays behind the road: toward the turn's degrees
// (either way, whatever range the yaw is read in) x 10, at most 90 either way, in its holder's units; each step
// covers this share of the way that is left.
float BackdropSide(float cameraYaw);
float BackdropFollow(float deltaTime);

// Health is the share of the starting volume that is left; at this share or below the jelly dies.
inline constexpr float kDeathShare = 0.1f;
inline float Health(float curVolume, float maxVolume) { return maxVolume > 0 ? curVolume / maxVolume : 0; }
inline bool IsDead(float curVolume, float maxVolume) { return Health(curVolume, maxVolume) <= kDeathShare; }

// The medkit meter: each slime pickup adds this; at 100 it is ready.
inline constexpr float kMedkitStep = 10.1f;
inline constexpr float kMedkitReady = 100;
struct MedkitPickup {
  float meter = 0;
  int coins = 0;             // paid because the meter was full already
  bool becameReady = false;  // the "available" sound
};
MedkitPickup AddMedkit(float meter, int fullMedKitMoney);

// The win window: coins paid for the health left, and the steps of its count-up.
struct WinCount {
  int coins = 0;
  int steps = 0;  // int(100 x health): the label ends at exactly `coins`
  int perStep = 2;
};
WinCount CountWin(float health);

// The chance out of 100 that a chest gives a skin, by the skins won from chests before.
int SkinChance(int chestsOpened);

// A stored index that is outside 0..count-1 counts as 0.
inline int ValidIndex(int index, int count) { return index >= 0 && index < count ? index : 0; }

}  // namespace jelly_slice::rules
