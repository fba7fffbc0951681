// One attempt at a level, played out on a board of slots: the swap rule, its matches and bombs, falling and refilling,
// the goals, the moves, the score and the complete bonus. It is plain data advanced by Step, with no scene: the
// scene draws what it holds and hands it the player's drags, and the automatic player and the tests drive it alone.
// Everything it does by time (animations, flights, waves) it does in Step, so the same seed and steps give the
// same game.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
// The game's falling feel: quicker off the mark and harder to the floor than the project's plain defaults.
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

// The mode's name as the developers' panel shows it: "Wait", "Matching" and so on.
constexpr std::string_view PlayingModeName(PlayingMode mode) {
  constexpr std::string_view kNames[] = {"NA",       "Wait",           "Matching", "Gravity",
                                         "Reaction", "TargetChecking", "Shuffle",  "ResourceChecking",
                                         "Bonus",    "YouWin",         "YouLose",  "Booster"};
  const auto index = static_cast<size_t>(mode);
  return index < std::size(kNames) ? kNames[index] : "NA";
}

enum class HitReason { Unknown, Matching, BombExplosion, Reaction };

enum class Physics { Straight, Realistic };

// How the player moves: swapping two chips, tapping a group of one colour, or drawing a chain through one.
enum class RuleKind { Swap, Click, Chain };

// A rule's compliment for a special match, looked up by its name: the points it adds to the score, the sound it
// plays, and its words, the phrase "sr/compliment/" + `text`.
struct ScoreBonus {
  std::string name;
  int score = 1;
  std::string clip;
  std::string text;
  int id = 0;
};

// A bomb that a tapped group or a released chain of enough slots leaves.
struct GroupCombination {
  ChipKind bomb;
  int minCount = 4, minVCount = 1, minHCount = 1;
  bool vert = false;
  // Whether the slots' number and their extents fit: a row and a column apart from the count.
  bool IsSuitable(const std::vector<Int2>& cells) const;
};

struct Chip {
  enum class State { Begin, Idle, Step, Settle, Land };

  int id = 0;
  ChipKind kind = ChipKind::Simple;
  ItemColor color = ItemColor::Unknown;
  int layer = 0;  // a dynamite's moves left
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
  int gatherTo = -1;  // the slot that its match gathers into: the bomb it leaves, or its centre
  HitReason lastHit = HitReason::Unknown;
  bool wasHit = false;
  State state = State::Begin;
  Vec2 world{0};  // where it stands now; kept up to date by the board
};

// What stands in a slot over or in place of its chip: a hit on the slot hits only the block.
enum class BlockKind : uint8_t { None, Ice, Sandwich, Lock, Undead, Shell };

std::string_view BlockName(BlockKind kind);

struct Block {
  BlockKind kind = BlockKind::None;
  int layer = 1;
  ItemColor color = ItemColor::Unknown;  // a lock's
  int shell = -1;                        // the shell it is part of, an index into Board::Shells()
  int birthDate = -1;
  bool destroying = false;
  float destroyAge = 0;
  int damage = 0;  // a lock's hits owed by the chain that held it
  bool pressed = false;
  int stack = 0;  // a pressed lock's: the plain chips in the chain that holds it

  // What a lock's counter shows: the layers that the chain holding it leaves; 0 hides it.
  int Counter() const { return pressed ? std::max(layer - stack, 0) : layer; }
};

// A big piece over several slots: a shell that makes pearls, a gummy bear buried under dirt.
struct BigPiece {
  Int2 position, size{2, 2};
  bool destroying = false;
  bool gone = false;
  float destroyAge = 0;
};

struct Slot {
  Int2 position;
  int chip = 0;  // the chip's id, or 0
  bool generator = false;
  bool active = true;
  bool gravity = true;
  std::vector<std::pair<Side, int>> falling{{Side::Bottom, -1}};  // direction, and the slot's index it falls into
  // ---- What lies in it besides the chip (board_obstacles.cpp)
  Block block;
  int dirt = 0;   // layers of dirt under the chip, 0 for clean ground
  int glass = 0;  // layers of glass under the chip
  int bear = -1;  // the gummy bear buried here, an index into Board::Bears()
  // ---- What moves chips besides falling (board_rivers.cpp, board_teleports.cpp)
  std::optional<Side> river;  // a river cell: the side its chip flows to
  bool water = false;         // drowns the chip on it after each move
  bool holder = false;        // ingredients leave the board here
  int teleport = -1;          // the slot that a chip resting here jumps to
  float teleportedAt = -10;

  bool HasBlock() const { return block.kind != BlockKind::None; }
  // A block that lets no chip in: the chip that is there stays, and nothing falls in or out.
  bool IsBlocked() const { return HasBlock(); }
  bool HoldsNoChip() const {
    return block.kind == BlockKind::Sandwich || block.kind == BlockKind::Undead || block.kind == BlockKind::Shell;
  }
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

enum class GoalKind { ColorCollection, Collection, Stars, GummyBear, Ingredients, Flood, Timer };

struct Goal {
  GoalKind kind = GoalKind::Stars;
  std::string name;  // its template's
  std::vector<std::pair<ItemColor, int>> colorTarget;
  ChipKind target = ChipKind::Stone;
  std::string targetName = "StoneChip";  // the template it collects: a chip, a block or a modifier
  int count = 0;                         // a flood's water line; a timer's seconds left
  bool toDestroyAllTargets = false;
  int active = 0;         // the most ingredients on the board at once
  float clock = 0;        // a timer's, to its next second
  bool complete = false;  // a timer's, latched
};

// A timer's seconds as "m:ss".
std::string TimerText(int seconds);

enum class BonusKind { None, Airstrike, Bombs, AutoPlay };

// The after-move reaction that drops new chips onto plain chips every few moves: the pearl booster's.
struct ChipsProvider {
  int moves = 0;               // spent moves still to go before the next drop
  IntRange movesPeriod{5, 5};  // the moves between drops
  IntRange chipsCount{2, 3};   // a drop asked without a size; a periodic drop is always 2
  std::vector<ChipKind> protoforms;
};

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
    ChipLanded,  // value: 1 where the player sees it, in the window, and hears it land
    SwapBegin,
    SwapFailed,
    Explosion,  // at, radius in cells
    Beam,       // at, value: a bit for each of the four straight sides
    Score,      // at, value, colour, scale
    Feedback,   // name: a score bonus's, "Multimatch", "Megamatch", "Mix", "LongLine1".."LongLine3"; value: its score
    Shuffled,
    ModeChanged,
    StarReached,
    TargetIsReached,
    NoMoreMoves,  // the controller is to ask for more moves, then answer with GrantMoves or DeclineMoves
    LevelComplete,
    LevelFailed,
    Hint,
    DeepMoved,
    ChainChanged,   // value: the chain's length, colour: its colour
    Obstacle,       // at, value: the slot; name: "LayerDown", "Destroying", "Hit", "Spread", "BearFree",
                    // "StackChanged", "Splash" (a river carries its chips), "Drop" (water drowns one)
    Flooded,        // value: the new water line
    TickTock,       // value: a timer's seconds left, under 11
    ScoreChanged,   // value: the score now, after every addition
    SwapSuccess,    // a player's swap that matched or mixed, before its move is spent
    HitSolution,    // slots: a hit over slots, as it is made
    ChainStarted,   // a finger came down on a chained board that waits
    ChainReleased,  // slots: the chain as it was when the finger lifted
    Save,           // the attempt is to be written as it stands: after each settled move and shuffle, and at each
                    // pass of the complete bonus; value 1 when forced, written even where the attempt says not
  };
  Type type;
  int chip = 0;
  Vec2 at{0};
  ItemColor color = ItemColor::Unknown;
  int value = 0;
  std::string name;
  std::vector<int> slots;  // slot indices
  float scale = 1;         // a score pop-up's size
};

class Board {
 public:
  struct Options {
    uint64_t seed = 1;
    // With none, running out of moves loses at once; with one, NoMoreMoves is raised and the board waits.
    bool hasMoreMovesOffer = true;
    bool showHints = true;
    SwapRuleSettings rule = SwapRuleSettings::Standard();
    // How chips fall and how hard blasts push them: the scene's project settings.
    struct Tuning {
      float chip_start_velosity = kChipStartVelocity;
      float chip_acceleration = kChipAcceleration;
      float chip_max_velocity = kChipMaxVelocity;
      float explosion_multiplier = 1;
    } tuning;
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
  // The win, or the loss, while the board waits: the level ends through its result at the next step.
  void Complete();
  void Fail();
  // For developers: the score set as it stands, told to no one.
  void SetScoreQuietly(int score);
  // The rule's compliments, and the first of that name; none where the rule has no such compliment.
  const std::vector<ScoreBonus>& ScoreBonuses() const { return scoreBonus_; }
  const ScoreBonus* FindScoreBonus(std::string_view name) const;

  // ---- Boosters and tutorials (board_boosters.cpp)
  // The cells that the player may touch; none means every cell. While they are limited no move is hinted.
  std::optional<std::vector<Int2>> interactive;
  // The attempt's switch for the move hint, which a tutorial may turn off.
  void ShowHints(bool on) { options_.showHints = on; }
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
  // Drops `count` random pieces of `protoforms`, one every 0.1 s, each in place of a plain chip of the visible window
  // with no block; a negative count is drawn from `chipsCount`. Gravity waits for the last.
  void AddChips(const std::vector<ChipKind>& protoforms, int count, IntRange chipsCount = {2, 3});
  // A provider that drops chips for the rest of the attempt, after the level's own reactions; `moves` is drawn from
  // its period.
  void AddReaction(ChipsProvider provider);
  const std::vector<ChipsProvider>& Providers() const { return providers_; }
  // The colour of a cell's content: Unknown when it is empty.
  ItemColor CellColor(Int2 cell) const { return SlotColor(SlotIndex(cell)); }
  bool HasChip(Int2 cell) const { return ChipAt(cell) != nullptr; }

  // ---- What there is
  const LevelDesign& Design() const { return design_; }
  PlayingMode Mode() const { return mode_; }
  bool IsPlaying() const { return isPlaying_; }
  bool IsFinished() const { return mode_ == PlayingMode::NA && finished_; }
  bool IsWon() const { return won_; }
  // Out of moves, until the offer of more is answered: an answer that comes after it (a video that ends late) is
  // too late.
  bool IsWaitingForMoves() const { return waitingForMoves_ && !movesAnswered_; }
  bool IsSwapping() const { return swap_ != nullptr; }
  int Score() const { return score_; }
  int MovesLeft() const { return moves_; }
  int GetStarCount() const;
  static int StarsFor(const LevelDesign& design, int score);
  // The colours that a design plays, its colour i as a real colour, dealt from the board's random source as a board
  // made with it deals them; a design's open colours must be filled for the run first (`LevelDesign::FillMask`).
  static std::vector<ItemColor> DealColors(const LevelDesign& design, engine::RandomSource& random);
  // The goals that a board made from the design with this seed starts with, for a preview before the level.
  static std::vector<Goal> PreviewGoals(const LevelDesign& design, uint64_t seed);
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
  // A flood's water line, in rows from the bottom; -1 with no flood.
  int WaterLine() const;
  // The line a flood must reach: the top of the board.
  int FloodTarget() const { return design_.deep ? design_.deepHeight : design_.Height(); }
  // Whether a goal has failed: a timer run out.
  bool IsAnyGoalFailed() const;
  bool IsGravityLocked() const { return gravityLockers_ > 0; }
  // ---- The tap and chain rules (board_rules.cpp)
  RuleKind Rule() const { return rule_; }
  // A tap: a group of two or more of one colour goes, a bomb goes off or mixes with the one beside it.
  bool Tap(Int2 cell);
  // The groups of two or more that a tap would take, in slot order.
  std::vector<std::vector<int>> FindGroups() const;
  std::vector<int> GroupOf(int slotIndex) const;
  // The bomb that a tapped group or a released chain of these slots would leave, if any.
  std::optional<ChipKind> GroupBomb(const std::vector<int>& slotIndices) const;
  bool StartChain();
  // The cell joins the chain, or, as the one before its end, shortens it by one.
  bool AddToChain(Int2 cell);
  // Returns whether the chain was played.
  bool ReleaseChain();
  bool IsChaining() const { return filling_; }
  const std::vector<int>& Chain() const { return chain_; }
  ItemColor ChainColor() const { return stackColor_; }
  bool IsLit(int slotIndex) const { return lit_.contains(slotIndex); }
  // The longest chain from the cells on the board, for the automatic players; at most `budget` steps of search.
  std::vector<Int2> LongestChain(int budget = 20000) const;
  static constexpr int kMaxStackSize = 7;

  const std::vector<BigPiece>& Shells() const { return shells_; }
  const std::vector<BigPiece>& Bears() const { return bears_; }
  // Set when a dynamite went off: the level is lost once the board comes to rest.
  bool IsDynamiteExploded() const { return dynamiteExploded_; }
  int BombsMade() const { return bombsMade_; }
  int MixesMade() const { return mixesMade_; }
  // The saved record of the attempt, XML, written each time the board comes to rest and never read back;
  // `boosterSelected` tells whether the boosters menu was done with.
  std::string SessionXml(bool boosterSelected = true) const;
  // For the developers' overlay: the mode, its step and what holds the board.
  std::string DebugState() const;
  std::vector<BoardEvent> TakeEvents() { return std::exchange(events_, {}); }

  static Vec2 SlotCenter(Int2 position) {
    return {(position.x + 0.5f) * kSlotOffset, (position.y + 0.5f) * kSlotOffset};
  }

  // ---- The swap rule's search, for the hint and the automatic players
  std::vector<Move> FindMoves();
  std::vector<Solution> FindSolutions() const;
  // By the level's rule: a swap that matches, or two touching slots of one colour (or a bomb, to tap).
  bool IsThereAnyMoves();
  std::optional<Solution> MatchAnaliz(int slotIndex) const;
  // What the unfinished goals would give for the cell, for the best-move player and the rockets.
  int Assess(int slotIndex) const;

 private:
  struct Swap;
  struct BonusRun;
  struct HitContext {
    std::vector<int> group;  // slot indices
    HitReason reason = HitReason::Unknown;
    // The dirt of the group's slots when the context was first used: a match cleans only dirt that touches clean
    // ground or shallower dirt.
    mutable std::shared_ptr<std::vector<int>> dirt;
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
  void ShowScore(Vec2 at, int score, ItemColor color, float scale = 1);
  // The compliment of that name adds its score and is told; a name the rule has none for does nothing.
  void PlayFeedback(std::string_view name);

  // ---- Bombs and mixes
  void SquareBombDestroying(const Chip& bomb, bool withOwnSlot);
  void LineWave(Int2 center, std::vector<Side> sides, int offset, int step, std::shared_ptr<std::vector<int>> hit,
                std::shared_ptr<HitContext> context, int lockerUntilEnd);
  std::vector<Side> LineSides(ChipKind kind) const;
  // The slots that a line wave from `center` reaches, from its step `firstStep` on, each once and in the wave's order.
  std::vector<int> LineGroup(Int2 center, const std::vector<Side>& sides, int offset, int firstStep) const;
  void ColorBombMixing(Int2 position, Vec2 world, ItemColor ownColor, const Chip* second, int secondSlot);
  void EmitBomb(int slotIndex, ChipKind bomb, ItemColor color, std::shared_ptr<HitContext> context);
  std::vector<std::pair<int, int>> FindRocketTargets(bool any, int ownSlot) const;
  void RocketDestroying(const Chip& rocket);
  void RocketMixing(const Chip& rocket, const Chip* second, int secondSlot);
  void StartMix(const BombMix& mix, int firstSlot, int secondSlot);
  const BombMix* FindMix(ChipKind a, ChipKind b) const;
  void Launch(Flight flight);
  void Lock() { ++gravityLockers_; }
  void Unlock() { --gravityLockers_; }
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
  // A hit over slots, which is told as it is made.
  HitContext SlotsContext(std::vector<int> group, HitReason reason) {
    Raise({.type = BoardEvent::Type::HitSolution, .slots = group});
    return {.group = std::move(group), .reason = reason};
  }
  // A player's swap matched or mixed: the hint stops flashing.
  void SwapSucceeded();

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
  int bombsCount = 1;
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
  int gravityLockers_ = 0;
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
  std::unordered_map<int, std::vector<std::pair<ChipKind, float>>> generated_;  // a generator's chances of pieces

  // ---- Obstacles (board_obstacles.cpp)
  enum class ReactionKind { Water, River, Lava, Buoys, Ice, Dynamite, Chips };
  void SetUpObstacles();
  void StepObstacles(float dt);
  int HitBlock(int slotIndex, const HitContext& context);
  int HitModifiers(int slotIndex, const HitContext& context);
  // Dirt answers the match over its own slot, whatever stands over the chip there.
  int CleanDirt(int slotIndex, const HitContext& context);
  void StartBlockDestroying(int slotIndex);
  // Ice, sandwiches and shells beside a chip that a match destroys.
  void HitBesideMatch(const Chip& content);
  void CountForGoals(std::string_view name, ItemColor color, bool isColored);
  void MakePearl();
  bool IsBearFree(int bear) const;
  // The pieces made from a template: in one slot, or left on the whole board.
  int TargetsIn(int slotIndex, std::string_view name) const;
  int CountTargets(std::string_view name) const;
  // A reaction of the move's; whether the board has something to fall or match after it.
  bool React(ReactionKind kind);
  bool SpreadIce();
  bool SpreadLava();
  bool CountDynamite();
  std::vector<BigPiece> shells_, bears_;
  std::vector<ReactionKind> reactors_;
  std::vector<ChipsProvider> providers_;  // board_boosters.cpp
  bool ProvideChips();
  bool iceCrushed_ = false;
  bool lavaCrushed_ = false;
  bool dynamiteExploded_ = false;

  // ---- Rivers and water (board_rivers.cpp)
  int RiverTarget(int slotIndex) const;
  bool MoveRivers();
  // The chips a river carries this turn, each on a straight line from its cell to the next.
  struct Swim {
    int chip;
    Vec2 from, to;
  };
  void StepRivers(float dt);
  bool IsSwimming(int chipId) const;
  std::vector<Swim> swims_;
  float swimT_ = 0;
  bool DrownChips();
  // ---- Ingredients and floods (board_flood.cpp)
  bool CanGenerateIngredient();
  // Ingredients standing on their holders leave the board; whether one did.
  bool TakeIngredients();
  void ApplyWaterLine();
  bool RestockBuoys();
  void StepTimers(float dt);
  int ingredientDestroyDate_ = -1;
  // ---- Teleports, anti-gravity and the extended generators (board_teleports.cpp)
  struct GeneratorCase {
    SlotContent content;
    float weight = 1;
  };
  void SetUpGravityExtensions();
  void StepTeleports();
  bool IsTeleportReady(int slotIndex) const;
  bool GenerateExtended(int slotIndex);
  std::unordered_map<int, std::vector<GeneratorCase>> cases_;

  // ---- The tap and chain rules (board_rules.cpp)
  // A tapped bomb's partner, sliding onto it before the two mix.
  struct MixSlide {
    BombMix mix;
    int partner = -1, tapped = -1;  // slots
    int chip = 0;                   // the partner's
    Vec2 from{0}, to{0};
    float t = 0;
  };
  void StepMixSlide(float dt);
  std::optional<MixSlide> mixSlide_;
  bool IsChainable(int slotIndex) const;
  void Light(int slotIndex, bool on);
  void StackCountChanged();
  void DeliverBomb(ChipKind bomb, ItemColor color);
  RuleKind rule_ = RuleKind::Swap;
  std::vector<GroupCombination> groupCombinations_;
  std::vector<ScoreBonus> scoreBonus_;
  bool tapping_ = false;
  bool filling_ = false;
  ItemColor stackColor_ = ItemColor::Unknown;
  std::vector<int> chain_;
  std::unordered_set<int> lit_;
  int longLineTrick_ = 0;
};

}  // namespace match3
