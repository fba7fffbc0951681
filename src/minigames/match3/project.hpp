// Match-three's project settings, one object in the scene: the designers' tuning of the board and the music, the run
// seed, and the class-level events through which the board, the controller and whatever lives for one attempt tell
// each other what happened. The board tells the controller through its queue of events; the controller hands each
// of them to a `ProjectEventBridge`, which raises the matching events here.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/engine/board.hpp"

namespace match3 {

class Project : public engine::Single<Project> {
 public:
  // ---- The designers' tuning
  float chip_acceleration = 20;
  float chip_max_velocity = 17;
  float chip_start_velosity = 4;
  float explosion_multiplier = 1;
  int refilling_time = 30;
  int dailyreward_hour = 10;
  float slot_offset = 0.7f;  // the cell size that the board's edge pieces are built in
  float music_volume_max = 0.4f;
  std::string iosAppID;

  // What the board takes of the tuning.
  Board::Options::Tuning BoardTuning() const;
  // The game's store page as a web link, and as the store app's own link. Off the phones both are the web page that
  // the settings name.
  std::string storeAppLink() const;
  std::string internalAppLink() const;

  // ---- Class-level
  static inline int randomSeed = 0;
  // Draws `randomSeed` anew, from 9 to 998, and returns it: when the object is made and on every level selection.
  // It seeds the board of the level selected.
  static int DrawRandomSeed();
  static inline engine::Event<> update;  // run once a frame by the project object

  static inline engine::Event<std::vector<int>> onReleaseStack;  // the chain's slots
  static inline engine::Event<> onStartFillingStack;
  static inline engine::Event<int> onSlotContentDestroyed;  // the chip
  static inline engine::Event<> onSomeContentDestroyed;
  static inline engine::Event<int> onSlotContentPrepareToDestroy;  // the chip
  static inline engine::Event<> onChipCrush;
  static inline engine::Event<> onStartWaitingNextMove;
  static inline engine::Event<> onLevelCreate;
  static inline engine::Event<> onLevelStart;
  static inline engine::Event<> onLevelComplete;
  static inline engine::Event<> onLevelEnd;
  static inline engine::Event<> onLevelFailed;
  static inline engine::Event<> onMoreMoves;
  static inline engine::Event<> onLevelClose;
  static inline engine::Event<> onAllTargetsIsReached;
  static inline engine::Event<> onScoreChanged;
  static inline engine::Event<> onReachedTheStar;
  static inline engine::Event<> onSuperMatch;
  static inline engine::Event<> onStackCountChanged;
  static inline engine::Event<> onSwapSuccess;
  static inline engine::Event<std::vector<int>> onHitSolution;  // the hit's slots
  static inline engine::Event<PlayingMode> onPlayingModeChanged;

  // Every listener of every event above goes; the events stay, so raising one is always safe.
  static void ClearDelegates();

  void OnCreate() override { DrawRandomSeed(); }
  void Update() override { update(); }
  void OnDestroy() override;
};

// Raises the project's events for what one board tells through its queue, in the queue's order. One a board: a chip
// that ends its destruction is told apart from one merely taken off the board by what was told before. The level's
// start is the controller's to tell, once the boosters menu is done with.
class ProjectEventBridge {
 public:
  void Raise(const BoardEvent& event, const Board& board);

 private:
  std::unordered_set<int> destroying_;
};

// Local notifications: the game schedules none off the phones, so every one of them does nothing.
struct Notifications {
  static void ScheduleNotification(int /*id*/, int /*delaySeconds*/, const std::string& /*title*/,
                                   const std::string& /*text*/) {}
  static void ScheduleNotificationUTC(int /*id*/, int64_t /*utcSeconds*/, const std::string& /*title*/,
                                      const std::string& /*text*/) {}
  static void CancelNotification(int /*id*/) {}
  static void Notification(const std::string& /*title*/, const std::string& /*text*/) {}
  static void AndroidRepeatingNotification(int /*id*/, int /*periodSeconds*/, const std::string& /*title*/,
                                           const std::string& /*text*/) {}
};

}  // namespace match3
