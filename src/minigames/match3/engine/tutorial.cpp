/*
 * Turns a level's dialogue XML into a list of actions and back, plays that list against a board,
 * and test-plays it. A run is driven in order: Created applies the switches, Start locks the
 * board, and Step, called each frame, hands the current action to StepAction until it reports its
 * end. The actions steer the player through `board.interactive` and learn of moves by watching the
 * board's move count and mode. Complete undoes the run's effects, whether the script ended, was
 * skipped or was killed. CheckTutorial plays the same run on simulated boards, acting as the
 * player.
 */
#include "minigames/match3/engine/tutorial.hpp"

#include <pugixml.hpp>
#include <sstream>

namespace match3 {
namespace {

using Kind = TutorialAction::Kind;

// Read both ways: ParseScript finds the kind by element name, and ClassName finds the name that
// WriteScript puts out. A new kind needs a row here as well as a case in Read, Write and
// StepAction.
constexpr std::pair<Kind, std::string_view> kClasses[] = {
    {Kind::AddBomb, "ActionAddBomb"},
    {Kind::Character, "ActionCharacter"},
    {Kind::Delay, "ActionDelay"},
    {Kind::Helper, "ActionHelper"},
    {Kind::HighlightSlots, "ActionHighlightSlots"},
    {Kind::LimitInteraction, "ActionLimitInteraction"},
    {Kind::Say, "ActionSay"},
    {Kind::Settings, "ActionSettings"},
    {Kind::WaitNextMove, "ActionWaitNextMove"},
};

std::string Cells(const std::vector<Int2>& cells) {
  std::string text;
  for (const Int2 cell : cells) text += (text.empty() ? "" : ";") + cell.ToString();
  return text;
}

// The last cell needs no semicolon: `find` then gives npos, which is cut to the text's size, and
// `start` passes the end. One trailing semicolon adds no cell.
std::vector<Int2> ReadCells(std::string_view text) {
  std::vector<Int2> cells;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(';', start), text.size());
    cells.push_back(Int2::Parse(text.substr(start, end - start)));
    start = end + 1;
  }
  return cells;
}

// Only "1" is true: "true" or an empty value reads as false, and the fallback serves only when the
// attribute is absent.
bool Flag(pugi::xml_node node, const char* name, bool fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  return a ? std::string_view(a.value()) == "1" : fallback;
}

// A value that is not a number makes `stoi` throw; ParseScript catches that and drops the whole
// action, not just this field.
int Number(pugi::xml_node node, const char* name, int fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  return std::stoi(a.value());
}

// Starts from the struct's defaults and touches only the fields of this kind, so an absent text,
// number or cell list keeps its default.
TutorialAction Read(Kind kind, pugi::xml_node e) {
  TutorialAction a{.kind = kind};
  const auto text = [&](const char* name, std::string& field) {
    if (const pugi::xml_attribute attribute = e.attribute(name)) field = attribute.value();
  };
  const auto cells = [&] {
    if (const pugi::xml_attribute attribute = e.attribute("slots")) a.slots = ReadCells(attribute.value());
  };
  switch (kind) {
    // An empty element lasts one second; text that is not a number throws, as in Number.
    case Kind::Delay: a.duration = std::stof(e.text().as_string("1")); break;
    case Kind::Say:
      a.corner = Number(e, "corner", a.corner);
      a.localized = Flag(e, "localized", false);
      // `localized` must be read before this line, as it decides whether the words come from "key"
      // or from "text".
      text(a.localized ? "key" : "text", a.localized ? a.key : a.text);
      break;
    case Kind::Character:
      text("protoform", a.protoform);
      a.corner = Number(e, "corner", a.corner);
      a.type = Number(e, "type", a.type);
      text("pose", a.pose);
      break;
    case Kind::Helper:
      cells();
      a.looping = Number(e, "looping", a.looping);
      a.autohide = Flag(e, "autohide", true);
      break;
    case Kind::HighlightSlots:
      cells();
      a.autohide = Flag(e, "autohide", true);
      break;
    case Kind::LimitInteraction:
      cells();
      a.disable = Flag(e, "disable", false);
      break;
    case Kind::WaitNextMove: a.skipMatching = Flag(e, "skip", false); break;
    case Kind::AddBomb:
      text("protoform", a.protoform);
      cells();
      break;
    case Kind::Settings:
      a.mBooster = Flag(e, "mBooster", true);
      a.sBooster = Flag(e, "sBooster", true);
      a.rollback = Flag(e, "rollback", true);
      a.hints = Flag(e, "hints", true);
      text("keyPath", a.keyPath);
      break;
  }
  return a;
}

// Must use the same attribute names as Read, or a script would lose values between saving and
// loading. An empty cell list is not written, and reads back as empty.
void Write(const TutorialAction& a, pugi::xml_node e) {
  const auto flag = [&](const char* name, bool value) { e.append_attribute(name) = value ? "1" : "0"; };
  const auto cells = [&] {
    if (!a.slots.empty()) e.append_attribute("slots") = Cells(a.slots).c_str();
  };
  switch (a.kind) {
    case Kind::Delay: e.text() = fmt::format("{}", a.duration).c_str(); break;
    case Kind::Say:
      e.append_attribute("corner") = a.corner;
      flag("localized", a.localized);
      if (a.localized) {
        e.append_attribute("key") = a.key.c_str();
      } else {
        e.append_attribute("text") = a.text.c_str();
      }
      break;
    case Kind::Character:
      e.append_attribute("protoform") = a.protoform.c_str();
      e.append_attribute("corner") = a.corner;
      e.append_attribute("type") = a.type;
      e.append_attribute("pose") = a.pose.c_str();
      break;
    case Kind::Helper:
      cells();
      e.append_attribute("looping") = a.looping;
      flag("autohide", a.autohide);
      break;
    case Kind::HighlightSlots:
      cells();
      flag("autohide", a.autohide);
      break;
    case Kind::LimitInteraction:
      cells();
      flag("disable", a.disable);
      break;
    case Kind::WaitNextMove: flag("skip", a.skipMatching); break;
    case Kind::AddBomb:
      if (!a.protoform.empty()) e.append_attribute("protoform") = a.protoform.c_str();
      cells();
      break;
    case Kind::Settings:
      flag("mBooster", a.mBooster);
      flag("sBooster", a.sBooster);
      flag("rollback", a.rollback);
      flag("hints", a.hints);
      e.append_attribute("keyPath") = a.keyPath.c_str();
      break;
  }
}

}  // namespace

std::string_view TutorialAction::ClassName() const {
  for (const auto& [k, name] : kClasses) {
    if (k == kind) return name;
  }
  return "";
}

std::string TutorialAction::Name() const {
  std::string_view name = ClassName();
  if (name.starts_with("Action")) name.remove_prefix(6);
  std::string spaced;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) spaced += ' ';
    spaced += name[i];
  }
  return spaced;
}

std::vector<TutorialAction> ParseScript(std::string_view text) {
  std::vector<TutorialAction> actions;
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size());  // what was read before a fault still counts
  // The root's own name is not checked; only its child elements are matched against the table.
  const pugi::xml_node root = document.first_child();
  for (const pugi::xml_node element : root.children()) {
    if (element.type() != pugi::node_element) continue;
    const auto it =
        std::ranges::find(kClasses, std::string_view(element.name()), &std::pair<Kind, std::string_view>::second);
    if (it == std::end(kClasses)) continue;
    try {
      actions.push_back(Read(it->first, element));
    } catch (const std::exception&) {
      // An action that does not read is left out.
    }
  }
  return actions;
}

std::string WriteScript(const std::vector<TutorialAction>& actions) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("actions");
  for (const TutorialAction& action : actions)
    Write(action, root.append_child(std::string(action.ClassName()).c_str()));
  std::ostringstream out;
  // Raw format adds no indents or line breaks, and the XML declaration is left out.
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

std::vector<TutorialAction> LevelScript(const LevelDesign& design) {
  const LevelExtension* dialogue = design.FindExtension(kDialogueExtension);
  if (!dialogue) return {};
  const LevelParameter* actions = FindParam(dialogue->level, "actions");
  return actions ? ParseScript(actions->text) : std::vector<TutorialAction>{};
}

// ---- Playing

const TutorialAction* TutorialRun::Current() const {
  // Null before Start, after Complete, and during the closing animation, when the index is already
  // past the last action. The pointer is into `actions_`, so it lasts no longer than the run.
  return started_ && !done_ && index_ < std::ssize(actions_) ? &actions_[index_] : nullptr;
}

// Keeps a pointer to the caller's settings, which must outlive the run. With several settings
// steps the last one holds until playing reaches them one by one.
void TutorialRun::Created(TutorialSettings& settings) {
  settings_ = &settings;
  for (const TutorialAction& a : actions_) {
    if (a.kind != Kind::Settings) continue;
    settings.mBoostersEnable = a.mBooster;
    settings.sBoostersEnable = a.sBooster;
    settings.showHints = a.hints;
    keyPath_ = a.keyPath;
  }
}

void TutorialRun::Start(Board& board, bool isCompleted) {
  // Without a call to Created, the steps write to the run's own settings, so later code can use
  // the pointer unchecked.
  if (!settings_) settings_ = &fallback_;
  started_ = true;
  if (isCompleted) return Complete(board);
  shown_ = true;
  look_.isShown = true;
  board.interactive = std::vector<Int2>{};  // no cell may be touched until a step says which
}

// Runs its clean-up once; a Kill after the end changes nothing. Lifting the limit gives the player
// the whole board again.
void TutorialRun::Complete(Board& board) {
  if (done_) return;
  done_ = true;
  board.interactive.reset();
  for (const TutorialAction& a : actions_) {
    // One settings step with rollback is enough to put all the switches back to their defaults,
    // not to the values they had before the run.
    if (a.kind == Kind::Settings && a.rollback) *settings_ = TutorialSettings{};
  }
  keyPath_.clear();
  look_ = {};
}

void TutorialRun::Step(Board& board, float dt) {
  if (!started_ || done_) return;
  // A shown hand or highlight goes with the player's next move.
  if (handMoves_ >= 0 && board.MovesLeft() != handMoves_) look_.hand.clear(), handMoves_ = -1;
  if (highlightMoves_ >= 0 && board.MovesLeft() != highlightMoves_) look_.highlight.clear(), highlightMoves_ = -1;
  // The clock was zeroed when the last action ended, so this counts the closing animation from its
  // start.
  if (index_ >= std::ssize(actions_)) {
    // "Hide": the canvas goes, then the dialogue.
    look_.say.reset();
    look_.characters = {};
    if ((clock_ += dt) >= kAnimationSeconds) Complete(board);
    return;
  }
  clock_ += dt;
  // A step that ends at once lets the next one begin in the same frame, as a routine runs to its first wait.
  while (index_ < std::ssize(actions_) && StepAction(board, actions_[index_], dt)) {
    // The actions share these counters, so each must begin from zero; a phase left over would
    // start the next action halfway through.
    ++index_;
    phase_ = 0;
    clock_ = 0;
    sent_ = 0;
  }
}

// Called once a frame while the action runs, so a wait is a return of false with the progress kept
// in `phase_` and `clock_`. Phase 0 is the first call.
bool TutorialRun::StepAction(Board& board, const TutorialAction& a, float dt) {
  (void)dt;
  switch (a.kind) {
    case Kind::Delay: return clock_ >= a.duration;
    case Kind::Settings:
      // Applied again here although Created did so already: with several settings steps, each
      // takes over from its own place in the script.
      settings_->mBoostersEnable = a.mBooster;
      settings_->sBoostersEnable = a.sBooster;
      settings_->showHints = a.hints;
      keyPath_ = a.keyPath;
      return true;
    case Kind::Say:
      if (phase_ == 0) {
        // A key "hello" under the key path "intro" gives "dialogue/intro/hello".
        look_.say = a.localized ? fmt::format("dialogue/{}/{}", keyPath_, a.key) : a.text;
        look_.sayLocalized = a.localized;
        look_.sayCorner = a.corner;
        // Forgets taps made before the bubble appeared, which would otherwise dismiss it at once.
        clicked_ = false;
        phase_ = 1;
        return false;
      }
      if (phase_ == 1) {
        if (!clicked_) return false;
        look_.say.reset();
        phase_ = 2;
        clock_ = 0;
        return false;
      }
      // Phase 2 leaves time for the bubble to hide before the next action.
      return clock_ >= kAnimationSeconds;
    // Showing takes two animations, 0.25 s for the corner to clear and 0.25 s to appear, even if
    // the corner was empty. Hiding takes the first alone, and hiding nobody ends at once.
    case Kind::Character: {
      auto& shown = look_.characters[a.corner == TutorialAction::Right ? 1 : 0];
      if (phase_ == 0) {
        const bool isSame = shown && shown->first == a.protoform;
        if (a.type == 0 && isSame) {
          shown->second = a.pose;  // a new pose, without hiding
          return true;
        }
        if (a.type == 1 && !shown) return true;
        if (shown) shown.reset();  // the one there hides first
        phase_ = 1;
        clock_ = 0;
        return false;
      }
      if (clock_ < kAnimationSeconds) return false;
      if (a.type == 0 && phase_ == 1) {
        shown = std::pair(a.protoform, a.pose);
        phase_ = 2;
        clock_ = 0;
        return false;
      }
      return true;
    }
    case Kind::Helper:
      look_.hand = a.slots;
      look_.handLooping = a.looping;
      // -1 means that no move hides the hand: it stays until another Helper step replaces it or
      // the run completes. A Helper without cells clears it.
      handMoves_ = a.autohide && !a.slots.empty() ? board.MovesLeft() : -1;
      return true;
    case Kind::HighlightSlots:
      look_.highlight = a.slots;
      highlightMoves_ = a.autohide && !a.slots.empty() ? board.MovesLeft() : -1;
      return true;
    case Kind::LimitInteraction:
      if (a.disable) {
        // No value means that every cell may be touched, while an empty list means that none may.
        board.interactive.reset();
      } else {
        board.interactive = a.slots;
      }
      return true;
    // The phases run 0, 1, 2, 4, 3, or 0, 1, 3 when matching is skipped. Phase 0 notes the move
    // count, phase 1 waits for it to change, and phase 3 is a last pause of 0.1 s.
    case Kind::WaitNextMove:
      if (phase_ == 0) {
        moves_ = board.MovesLeft();
        phase_ = 1;
        return false;
      }
      if (phase_ == 1) {
        if (board.MovesLeft() == moves_) return false;
        phase_ = a.skipMatching ? 3 : 2;
        clock_ = 0;
        return false;
      }
      if (phase_ == 2) {
        // Falling must be seen to start before phase 4 looks for its end; a board still at rest
        // just after the move would otherwise pass for a settled one.
        if (board.Mode() == PlayingMode::Gravity) phase_ = 4;
        return false;
      }
      if (phase_ == 4) {
        // A game that ends on this move may not return to Wait, so the end of play also finishes
        // the step.
        if (board.Mode() == PlayingMode::Wait || !board.IsPlaying()) phase_ = 3, clock_ = 0;
        return false;
      }
      return clock_ >= 0.1f;
    // Puts the first bomb down at once and the others 0.2 s apart, with the same pause after the
    // last: three bombs go at about 0, 0.2 and 0.4 s, and the step ends at 0.6 s. An unknown chip
    // name ends it at once.
    case Kind::AddBomb: {
      const std::optional<ChipKind> kind = ChipKindByName(a.protoform);
      while (kind && sent_ < std::ssize(a.slots)) {
        if (phase_ == 1 && clock_ < 0.2f) return false;
        // Counts the cell before testing it, so a missing one is passed over rather than tried
        // again.
        const Int2 cell = a.slots[sent_++];
        if (!board.SlotAt(cell)) continue;  // a cell that is not there costs no wait
        board.PlaceChip(cell, *kind);
        phase_ = 1;
        clock_ = 0;
      }
      return !kind || clock_ >= 0.2f || phase_ == 0;
    }
  }
  return true;
}

// ---- The check

std::vector<std::string> CheckTutorial(const LevelDesign& design, int seeds) {
  // Stays empty for a level without a script, which thus counts as correct.
  std::vector<std::string> faults;
  const std::vector<TutorialAction> actions = LevelScript(design);
  if (actions.empty()) return faults;
  // Every wait for a move follows a limit that names the move that the player is shown: two neighbours to swap, a
  // group to tap (its first cell is tapped), or a chain drawn through its cells in order.
  const std::string_view rule = design.type;
  std::optional<std::vector<Int2>> limit;
  for (const TutorialAction& a : actions) {
    if (a.kind == Kind::LimitInteraction) limit = a.disable ? std::nullopt : std::optional(a.slots);
    if (a.kind != Kind::WaitNextMove) continue;
    // A swap needs exactly two cells, a tap or a chain at least two. The play below relies on this
    // when it reads `board.interactive` and its first two cells without checks.
    bool isMove = limit && limit->size() >= 2 && (rule == kClickRule || rule == kChainRule || limit->size() == 2);
    // Consecutive cells must touch by a side: (0,0), (1,0), (1,1) passes for a chain, while (0,0),
    // (1,1) does not. A tapped group may be listed in any order, so it is not tested here.
    for (size_t i = 1; isMove && i < limit->size() && rule != kClickRule; ++i) {
      isMove = (*limit)[i - 1].FourSideDistanceTo((*limit)[i]) == 1;
    }
    if (!isMove) {
      faults.push_back(
          fmt::format("Level {}: a wait for a move is not after a limit that names a move", design.number));
      return faults;
    }
  }
  for (int seed = 1; seed <= seeds; ++seed) {
    Board board(design, {.seed = static_cast<uint64_t>(seed)});
    // Declared before the run, which holds a pointer to it.
    TutorialSettings settings;
    TutorialRun run(actions);
    run.Created(settings);
    constexpr float dt = 1.f / 60;
    // Gives the board up to 10 simulated seconds to come to rest before the tutorial starts.
    for (int i = 0; i < 60 * 10 && board.Mode() != PlayingMode::Wait; ++i) board.Step(dt);
    run.Start(board, false);
    bool moved = false;
    for (int frame = 0; frame < 60 * 120 && !run.IsDone(); ++frame) {
      // Taps every frame so that no speech holds up the script.
      run.Click();
      const TutorialAction* current = run.Current();
      // The wait became current in an earlier Step, which has already noted the move count, so the
      // move made here is seen as a change. `moved` stops a second move when the board rests again
      // before the wait is over.
      if (current && current->kind == Kind::WaitNextMove && !moved && board.Mode() == PlayingMode::Wait) {
        const std::vector<Int2>& cells = *board.interactive;
        const int before = board.MovesLeft();
        // Takes away earlier events, so that an old SwapFailed is not blamed on this swap.
        board.TakeEvents();
        bool isReal = false;
        if (board.Rule() == RuleKind::Click) {
          // The tap takes the whole group that the limit names, and no more.
          const auto index = [&](Int2 p) { return board.SlotAt(p) ? board.SlotAt(p) - board.Slots().data() : -1; };
          std::vector<Int2> group;
          if (index(cells[0]) >= 0) {
            for (const int s : board.GroupOf(static_cast<int>(index(cells[0]))))
              group.push_back(board.Slots()[s].position);
          }
          // The order of cells does not matter, but a cell too many or too few fails, and then no
          // tap is made.
          isReal = std::ranges::is_permutation(group, cells) && board.Tap(cells[0]);
        } else if (board.Rule() == RuleKind::Chain) {
          isReal = board.StartChain();
          for (const Int2 cell : cells) isReal = isReal && board.AddToChain(cell);
          // The size is compared too, so that a chain that did not keep exactly the named cells is
          // not released.
          isReal = isReal && board.Chain().size() == cells.size() && board.ReleaseChain();
        } else {
          // The limit's first cell is the one moved, towards the second: from (2,3) to (2,4) the
          // difference is (0,1), so the side is Top.
          const Int2 d = cells[1] - cells[0];
          const Side side = d.x > 0 ? Side::Right : d.x < 0 ? Side::Left : d.y > 0 ? Side::Top : Side::Bottom;
          isReal = board.SwapByPlayer(cells[0], side);
          // The swap must finish before its events are read, as a failure may come only at its
          // end. Just the board is stepped, for up to one second; the script's clock stands still.
          for (int i = 0; i < 60 && isReal && board.IsSwapping(); ++i) board.Step(dt);
          for (const BoardEvent& event : board.TakeEvents()) isReal &= event.type != BoardEvent::Type::SwapFailed;
        }
        // A move that leaves the count unchanged is a fault too, because WaitNextMove would never
        // notice it.
        if (!isReal || board.MovesLeft() == before) {
          faults.push_back(fmt::format("Level {}, seed {}: the move {} to {} is not there", design.number, seed,
                                       cells.front().ToString(), cells.back().ToString()));
          // Leaves the frame loop only; the tests on `faults` below then hold back a second
          // message and end the seeds.
          break;
        }
        moved = true;
      }
      if (current && current->kind != Kind::WaitNextMove) moved = false;
      board.Step(dt);
      run.Step(board, dt);
    }
    // Reached with the run unfinished after 120 simulated seconds, the message names the action
    // that was still running, or "-" if there was none.
    if (!run.IsDone() && faults.empty())
      faults.push_back(fmt::format("Level {}, seed {}: the script never ends, at {} mode {}", design.number, seed,
                                   run.Current() ? run.Current()->Name() : "-", static_cast<int>(board.Mode())));
    if (!faults.empty()) break;
  }
  return faults;
}

}  // namespace match3
