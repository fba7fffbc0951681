// One attempt at a level, played out on a board of slots: the swap rule, its matches and bombs, falling and refilling,
// the goals, the moves, the score and the complete bonus. It is plain data advanced by Step, with no scene: the
// scene draws what it holds and hands it the player's drags, and the automatic player and the tests drive it alone.
// Everything it does by time (animations, flights, waves) it does in Step, so the same seed and steps give the
// same game.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "minigames/match3/core/geometry.hpp"
#include "minigames/match3/engine/chip_kind.hpp"
#include "minigames/match3/engine/item_color.hpp"
#include "minigames/match3/engine/level_design.hpp"

namespace match3 {

using engine::Vec2;

// The cell size, in world units; the slot (x, y) stands at ((x + 0.5), (y + 0.5)) times it.
inline constexpr float kSlotOffset = 0.7f;
inline constexpr float kChipStartVelocity = 6;
inline constexpr float kChipAcceleration = 36;
inline constexpr float kChipMaxVelocity = 17;
inline constexpr float kDestroyingSeconds = 0.2f;  // the "Destroying" clip
inline constexpr int kMaxBonus = 5;

enum class PlayingMode {
  NA = 0,
  Wait,
  Matching,
  Gravity,
  Reaction,
  TargetChecking,
  Shuffle,
  ResourceChecking,
  Bonus,
  YouWin,
  YouLose,
  Booster
};

enum class HitReason { Unknown, Matching, BombExplosion, Reaction };

enum class Physics { Straight, Realistic };

struct Chip {
  enum class State { Begin, Idle, Step, Settle, Land };

  int id = 0;
  ChipKind kind = ChipKind::Simple;
  ItemColor color = ItemColor::Unknown;
  int slot = -1;  // index into Board::Slots(), or none
  Vec2 local{0};  // from its slot's centre
  Vec2 impuls{0};
  float velocity = 0;
  bool falling = false;
  bool toLand = true;
  int birthDate = -1;
  bool destroying = false;
  float destroyAge = 0;  // seconds since its destruction began
  bool flashing = false;
  int gatherTo = -1;  // the slot of the bomb that its match makes
  HitReason lastHit = HitReason::Unknown;
  bool wasHit = false;
  State state = State::Begin;
  Vec2 world{0};  // where it stands now; kept up to date by the board
};

struct Slot {
  Int2 position;
  int chip = 0;  // the chip's id, or 0
  bool generator = false;
  bool active = true;
  bool gravity = true;
  std::vector<std::pair<Side, int>> falling{{Side::Bottom, -1}};  // direction, and the slot's index it falls into
};

// A found match: a line of three or more through a chip, or a two-by-two block.
struct Solution {
  int count = 0;
  int potential = 0;
  ItemColor color = ItemColor::Unknown;
  std::vector<int> contents;  // chip ids, the analysed chip first
  std::optional<ChipKind> bomb;
  int bombSlot = -1;
  int x = 0, y = 0;
  bool vertical = false, horizontal = false, square = false;
};

struct Move {
  Int2 from, to;
  Solution solution;
  int potencial = 0;
};

// Which match leaves which bomb, tried in order.
struct Combination {
  enum class Type { Horizontal, Vertical, Cross, Square, Lined, Any };
  ChipKind bomb;
  Type type;
  int minCount = 4;
};

enum class MixKind { BigExplosion, CrossExplosion, WideCrossExplosion, Mixable };

struct BombMix {
  ChipKind first, second;
  MixKind mix;
};

// The swap rule's designer data.
struct SwapRuleSettings {
  std::vector<Combination> combinations;
  std::vector<BombMix> bombMixes;
  bool squares = true;
  bool oneChipsSwaps = false;
  bool swapOnlyInWaitMode = false;
  float swapDuration = 0.2f;
  float hintDelay = 10;

  // The game's table: five shapes, every bomb that they make, and a mix for every pair.
  static SwapRuleSettings Standard();
};

enum class GoalKind { ColorCollection, Collection, Stars };

struct Goal {
  GoalKind kind = GoalKind::Stars;
  std::string name;  // its template's
  std::vector<std::pair<ItemColor, int>> colorTarget;
  ChipKind target = ChipKind::Stone;
  int count = 0;
  bool toDestroyAllTargets = false;
};

enum class BonusKind { None, Airstrike, Bombs, AutoPlay };

// Something on its way across the board: a colour bomb's strike, a rocket, an airstrike, a bomb being brought.
struct Flight {
  enum class Kind { Strike, Rocket, Airstrike, Delivery };
  int id = 0;
  Kind kind = Kind::Strike;
  Vec2 from{0}, to{0}, position{0};
  float t = 0;
  float speed = 1;  // of t, a second
  float arc = 0;    // how high it rises over the straight line, at its middle
  float spin = 0;
  ItemColor color = ItemColor::Unknown;
  ChipKind carried = ChipKind::Simple;
  std::string sprite;  // a picture to carry instead of a chip
  std::function<void()> onArrival;
};

// What the scene may want to show or sound.
struct BoardEvent {
  enum class Type {
    ChipAdded,
    ChipDestroying,
    ChipRemoved,
    ChipLanded,
    SwapBegin,
    SwapFailed,
    Explosion,  // at, radius in cells
    Beam,       // at, value: a bit for each of the four straight sides
    Score,      // at, value, colour
    Feedback,   // name: "Multimatch", "Megamatch", "Mix", "LongLine1".."LongLine3"
    Shuffled,
    ModeChanged,
    StarReached,
    TargetIsReached,
    NoMoreMoves,  // the controller is to ask for more moves, then answer with GrantMoves or DeclineMoves
    LevelComplete,
    LevelFailed,
    Hint,
    DeepMoved,
  };
  Type type;
  int chip = 0;
  Vec2 at{0};
  ItemColor color = ItemColor::Unknown;
  int value = 0;
  std::string name;
};

class Board {
 public:
  struct Options {
    uint64_t seed = 1;
    // With none, running out of moves loses at once; with one, NoMoreMoves is raised and the board waits.
    bool hasMoreMovesOffer = true;
    bool showHints = true;
    SwapRuleSettings rule = SwapRuleSettings::Standard();
  };

  // Bakes the session from a fully read design: colours, goals, slots and chips. Throws on designs it cannot play.
  Board(const LevelDesign& design, Options options);
  ~Board();
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // One frame of `dt` seconds.
  void Step(float dt);

  // ---- The player
  // A drag from `start` to `point`, in board units; returns whether a swap began.
  bool Drag(Vec2 start, Vec2 point);
  // As the swap rule allows it: in Wait, or while falling and matching.
  bool SwapByPlayer(Int2 from, Side side);
  // The automatic players' door: no mode test.
  bool SwapByPlayerRoutine(Int2 a, Int2 b);
  void GrantMoves(int count);
  void DeclineMoves();
  // For developers: the win with three stars, or the loss, while the board waits.
  void Complete();
  void Fail();

  // ---- Boosters and tutorials (board_boosters.cpp)
  // The cells that the player may touch; none means every cell.
  std::optional<std::vector<Int2>> interactive;
  // The board is a booster's from Wait until EndBooster; false in any other mode.
  bool BeginBooster();
  // The booster's hits fall and refill, then the board matches and waits again.
  void EndBooster();
  // A new step of the board: what is hit from now on may be what the last step brought.
  void NextStep() { ++matchDate_; }
  // A hit with its score, as a match would hit the cell.
  int StrikeCell(Int2 cell);
  // The booster's shuffle: the plain chips change places.
  bool ShuffleChips() { return Shuffle(false); }
  // Moves that arrive during play: they count for the level's per-move reactions too.
  void AddMoves(int count);
  void Repaint(Int2 cell, ItemColor color);
  // Puts the piece in place of the cell's chip, in its colour. False without a chip there.
  bool PlaceChip(Int2 cell, ChipKind kind);
  // Something sent across the board; it holds gravity until it arrives.
  void Send(Flight flight) { Launch(std::move(flight)); }
  bool IsAnyChipFalling() const;
  // The colour of a cell's content: Unknown when it is empty.
  ItemColor CellColor(Int2 cell) const { return SlotColor(SlotIndex(cell)); }
  bool HasChip(Int2 cell) const { return ChipAt(cell) != nullptr; }

  // ---- What there is
  const LevelDesign& Design() const { return design_; }
  PlayingMode Mode() const { return mode_; }
  bool IsPlaying() const { return isPlaying_; }
  bool IsFinished() const { return mode_ == PlayingMode::NA && finished_; }
  bool IsWon() const { return won_; }
  bool IsWaitingForMoves() const { return waitingForMoves_; }
  bool IsSwapping() const { return swap_ != nullptr; }
  int Score() const { return score_; }
  int MovesLeft() const { return moves_; }
  int StarCount() const;
  static int StarsFor(const LevelDesign& design, int score);
  int MatchDate() const { return matchDate_; }
  float Time() const { return time_; }
  float TimeScale() const { return timeScale_; }
  const std::vector<Goal>& Goals() const { return goals_; }
  bool IsCompleteTarget() const;
  bool IsGoalComplete(const Goal& goal) const;
  int GoalRemaining(const Goal& goal, ItemColor color = ItemColor::Unknown) const;
  const std::vector<ItemColor>& ColorMask() const { return colorMask_; }
  Area ActiveArea() const { return activeArea_; }
  int DeepIndex() const { return deepIndex_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  const Slot* SlotAt(Int2 position) const;
  const std::map<int, Chip>& Chips() const { return chips_; }
  const Chip* FindChip(int id) const;
  const Chip* ChipAt(Int2 position) const;
  const std::vector<Flight>& Flights() const { return flights_; }
  bool HasWall(Int2 cell, Side side) const;
  bool IsGravityLocked() const { return lockers_ > 0; }
  int BombsMade() const { return bombsMade_; }
  int MixesMade() const { return mixesMade_; }
  // The saved record of the attempt, XML; it is written as the attempt goes and never read back.
  std::string SessionXml() const;
  // For the developers' overlay: the mode, its step and what holds the board.
  std::string DebugState() const;
  std::vector<BoardEvent> TakeEvents() { return std::exchange(events_, {}); }

  static Vec2 SlotCenter(Int2 position) {
    return {(position.x + 0.5f) * kSlotOffset, (position.y + 0.5f) * kSlotOffset};
  }

  // ---- The swap rule's search, for the hint and the automatic players
  std::vector<Move> FindMoves();
  std::vector<Solution> FindSolutions() const;
  bool IsThereAnyMoves() { return !FindMoves().empty(); }
  std::optional<Solution> MatchAnaliz(int slotIndex) const;
  // What the unfinished goals would give for the cell, for the best-move player and the rockets.
  int Assess(int slotIndex) const;

 private:
  struct Swap;
  struct BonusRun;
  struct HitContext {
    std::vector<int> group;  // slot indices
    HitReason reason = HitReason::Unknown;
  };

  // ---- The field
  void BuildField();
  void ComputeFalling();
  void CalculateActiveSlots();
  int SlotIndex(Int2 position) const;
  int Neighbour(int slotIndex, Side side) const;  // through the links: a wall cuts one
  bool IsActiveSlot(int slotIndex) const { return slotIndex >= 0 && slots_[slotIndex].active; }
  Chip* ChipIn(int slotIndex);
  const Chip* ChipIn(int slotIndex) const;
  ItemColor SlotColor(int slotIndex) const;
  int AddChip(ChipKind kind, ItemColor color, int slotIndex, Vec2 offset = Vec2(0));
  // A new bomb or chip in place of the slot's own, which counts for the goals and scores nothing.
  int ReplaceChip(int slotIndex, ChipKind kind, ItemColor color);
  void SetChip(int slotIndex, int chipId);
  void DetachChip(int chipId);
  void RemoveChip(int chipId);
  ItemColor RandomMaskColor();

  // ---- Hits and destruction
  int Hit(int slotIndex, const HitContext& context);
  int HitAndScore(int slotIndex, const HitContext& context);
  void StartDestroying(Chip& chip);
  void Destroying(int chipId);
  void FinishDestroying(int chipId);
  void OnPrepareToDestroy(const Chip& chip);
  void AddScorePoint(int count);
  void Explode(Vec2 center, float radius, float force);
  void ShowScore(Vec2 at, int score, ItemColor color);

  // ---- Bombs and mixes
  void SquareBombDestroying(const Chip& bomb);
  void LineWave(Int2 center, std::vector<Side> sides, int offset, int step, std::shared_ptr<std::vector<int>> hit,
                std::shared_ptr<HitContext> context, int lockerUntilEnd);
  std::vector<Side> LineSides(ChipKind kind) const;
  void ColorBombMixing(Int2 position, Vec2 world, ItemColor ownColor, const Chip* second, int secondSlot);
  void EmitBomb(int slotIndex, ChipKind bomb, ItemColor color, std::shared_ptr<HitContext> context);
  std::vector<std::pair<int, int>> FindRocketTargets(bool any, int ownSlot) const;
  void RocketDestroying(const Chip& rocket);
  void RocketMixing(const Chip& rocket, const Chip* second, int secondSlot);
  void StartMix(const BombMix& mix, int firstSlot, int secondSlot);
  const BombMix* FindMix(ChipKind a, ChipKind b) const;
  void Launch(Flight flight);
  void Lock() { ++lockers_; }
  void Unlock() { --lockers_; }
  void After(float seconds, std::function<void()> task);

  // ---- Matching
  void MatchSolutions(std::vector<Solution> solutions);
  int CenteredSlot(const Solution& solution, bool plainChipOnly);
  bool IsInteractableChip(const Chip* chip) const;
  bool IsInteractable(const Chip* chip) const;
  void AnalizSwap(int a, int b);
  void StepSwap(float dt);
  bool IsBusy(const Chip& chip) const;
  bool Shuffle(bool immediate);

  // ---- Falling
  void StepChip(Chip& chip, float dt);
  // Whether it was handed on to another slot.
  bool Fall(Chip& chip, float dt);
  void Push(Chip& chip, float dt);
  bool GravityReaction(int slotIndex);
  int GetFallingSlot(int slotIndex);
  bool IsFree(int slotIndex) const;
  bool CanFall(const Chip& chip);
  void StartFalling();
  void StepGenerators(float dt);

  // ---- The mode cycle
  void StepMode(float dt);
  void EnterMode(PlayingMode mode);
  bool SetMode(PlayingMode mode);
  void Finish(bool isWin);
  bool DeepIndexUpdate(bool force);
  int ChangeDeepIndex() const;
  void StepBonus(float dt);
  bool IsBonusComplete() const;
  std::vector<ItemColor> ColorGeneration(const std::vector<ItemColor>& colors,
                                         const std::vector<std::pair<Side, ItemColor>>& nears, int pass);
  void BakeColors();
  void Raise(BoardEvent event) { events_.push_back(std::move(event)); }

  LevelDesign design_;
  Options options_;
  engine::RandomSource random_;
  std::vector<Slot> slots_;
  std::unordered_map<Int2, int> slotIndex_;
  std::unordered_set<int64_t> walls_;  // cut links: a cell and a straight side
  std::map<int, Chip> chips_;
  int nextChipId_ = 1;
  int nextFlightId_ = 1;
  std::vector<Flight> flights_;
  std::vector<std::pair<float, std::function<void()>>> tasks_;
  std::vector<BoardEvent> events_;
  std::vector<ItemColor> colorMask_;  // the design's colour i plays as colorMask_[i]
  std::vector<Goal> goals_;
  BonusKind bonusKind_ = BonusKind::None;
  int bonusBombsCount = 1;
  std::unique_ptr<BonusRun> bonusRun_;
  std::unique_ptr<Swap> swap_;
  Physics physics_ = Physics::Straight;
  std::vector<int> straightSlots_;  // the realistic physics' cells that a generator feeds straight
  Area activeArea_;
  int deepIndex_ = 0;

  float time_ = 0;
  float timeScale_ = 1;
  PlayingMode mode_ = PlayingMode::NA;
  PlayingMode requested_ = PlayingMode::NA;
  int phase_ = 0;
  float modeClock_ = 0;
  bool blocked_ = false;
  bool isPlaying_ = false;
  bool finished_ = false;
  bool won_ = false;
  bool waitingForMoves_ = false;
  bool movesAnswered_ = false;
  bool movesGranted_ = false;
  bool targetIsReached_ = false;
  int lockers_ = 0;
  int matchDate_ = 0;
  int startMatchingDate_ = 0;
  int matchDateMemory_ = -1;
  int matchTrick_ = 0;
  bool mixTrick_ = false;
  int score_ = 0;
  int starCount_ = 0;
  int moves_ = 0;
  int eachMoveReaction_ = -1;
  int bombsMade_ = 0;
  int mixesMade_ = 0;
  std::vector<int> lastSwaped_;  // slot indices
  std::vector<int> rocketStack_;
  float hintAt_ = -1;
  float generatorClock_ = 0;
  std::unordered_map<int, float> stoneChance_;  // a generator's chance of a stone
};

}  // namespace match3
