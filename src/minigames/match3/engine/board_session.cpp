// The attempt written down: the saved session that a crash or a quit leaves behind.
#include <pugixml.hpp>
#include <sstream>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {

// Takes everything but boosterSelected from the board's own state and changes nothing on it. Node
// names are the template names that the level's pieces go by, so renaming a template also changes
// what a saved session contains.
std::string Board::SessionXml(bool boosterSelected) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("session");
  root.append_attribute("level_number") = design_.number;
  root.append_attribute("score") = score_;
  root.append_attribute("moves_count") = moves_;
  std::string mask;
  for (size_t i = 0; i < colorMask_.size(); ++i) {
    // Each entry is the index and the colour's raw enum value: colours valued 2 and 4 give
    // "0:2,1:4". Renumbering ItemColor would change the meaning of sessions already written.
    mask += fmt::format("{}{}:{}", i == 0 ? "" : ",", i, static_cast<int>(colorMask_[i]));
  }
  root.append_attribute("color_mask") = mask.c_str();
  // Written as words because pugixml would turn a bool into lower-case "true" or "false".
  root.append_attribute("boosterSelected") = boosterSelected ? "True" : "False";
  root.append_attribute("deepIndex") = deepIndex_;
  // The rule node is there for every rule; only the chain rule puts anything in it.
  pugi::xml_node rule = root.append_child("rule");
  if (rule_ == RuleKind::Chain) rule.append_attribute("longLineTrick") = longLineTrick_;
  pugi::xml_node slots = root.append_child("slots");
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Slot& slot = slots_[i];
    // An empty slot gets its node too, holding just the position.
    pugi::xml_node node = slots.append_child("slot");
    node.append_attribute("position") = slot.position.ToString().c_str();
    if (const Chip* chip = ChipIn(i)) {
      // The view is copied into a string because pugixml needs a null-terminated name. It keeps
      // its own copy, so the temporary may die at the end of the statement.
      pugi::xml_node content = node.append_child(std::string(TemplateName(chip->kind)).c_str());
      if (IsColoredKind(chip->kind)) content.append_attribute("color") = static_cast<int>(chip->color);
      if (chip->kind == ChipKind::Dynamite) content.append_attribute("layer") = chip->layer;
    }
    // Shell blocks are skipped here because each shell is written once, as a whole piece, under
    // bigObjects.
    if (slot.HasBlock() && slot.block.kind != BlockKind::Shell) {
      pugi::xml_node block = node.append_child(std::string(BlockName(slot.block.kind)).c_str());
      if (slot.block.kind == BlockKind::Lock) block.append_attribute("color") = static_cast<int>(slot.block.color);
      if (slot.block.kind == BlockKind::Sandwich || slot.block.kind == BlockKind::Lock) {
        block.append_attribute("layer") = slot.block.layer;
      }
    }
    // Dirt and glass are independent of the chip and the block, so one slot can hold all four
    // nodes. Zero layers write no node.
    if (slot.dirt > 0) node.append_child(std::string(kDirt).c_str()).append_attribute("layer") = slot.dirt;
    if (slot.glass > 0) node.append_child(std::string(kGlass).c_str()).append_attribute("layer") = slot.glass;
    if (slot.generator) {
      pugi::xml_node generator = node.append_child(std::string(kSlotGenerator).c_str());
      // A generator without its own list of chances gets no probability nodes. Chances are rounded
      // to two decimals, so 0.256 is saved as "0.26".
      if (const auto it = generated_.find(i); it != generated_.end()) {
        for (const auto& [kind, chance] : it->second) {
          generator.append_child(fmt::format("probability_{}", TemplateName(kind)).c_str()).append_attribute("value") =
              fmt::format("{:.2f}", chance).c_str();
        }
      }
      generator.append_child("charge");
    }
  }
  pugi::xml_node big = root.append_child("bigObjects");
  for (const auto& [pieces, name] : {std::pair{&shells_, kShell}, std::pair{&bears_, kGummyBear}}) {
    for (const BigPiece& piece : *pieces) {
      // A piece whose destruction is under way already counts as gone.
      if (piece.gone || piece.destroying) continue;
      big.append_child(std::string(name).c_str()).append_attribute("position") = piece.position.ToString().c_str();
    }
  }
  pugi::xml_node goals = root.append_child("goals");
  for (const Goal& goal : goals_) {
    pugi::xml_node node = goals.append_child(goal.name.c_str());
    if (goal.kind == GoalKind::ColorCollection) {
      // Only the wanted numbers are joined, as in "12,8"; the colours are not written, so the
      // order of colorTarget is what ties a number to its colour.
      std::string counts;
      for (const auto& [color, wanted] : goal.colorTarget)
        counts += fmt::format("{}{}", counts.empty() ? "" : ",", wanted);
      node.append_attribute("count") = counts.c_str();
    } else if ((goal.kind == GoalKind::Collection && !goal.toDestroyAllTargets) || goal.kind == GoalKind::Flood) {
      node.append_attribute("count") = goal.count;
    } else if (goal.kind == GoalKind::Ingredients) {
      node.append_attribute("target") = goal.count;
      node.append_attribute("active") = goal.active;
    } else if (goal.kind == GoalKind::Timer) {
      node.append_attribute("timer") = goal.count;
    }
  }
  pugi::xml_node reactions = root.append_child("reactions");
  for (const ChipsProvider& provider : providers_) {
    pugi::xml_node node = reactions.append_child("ChipsProvider");
    node.append_attribute("moves") = provider.moves;
    node.append_attribute("period") = provider.movesPeriod.ToString().c_str();
    node.append_attribute("count") = provider.chipsCount.ToString().c_str();
    std::string names;
    for (const ChipKind kind : provider.protoforms)
      names += fmt::format("{}{}", names.empty() ? "" : ",", TemplateName(kind));
    node.append_attribute("protoforms") = names.c_str();
  }
  pugi::xml_node extensions = root.append_child("extensions");
  for (const LevelExtension& extension : design_.extensions) {
    // Other extension types are left out of the session, and so is the wall extension when the
    // board has no walls.
    const bool isKept = (extension.type == kWallExtension && !walls_.empty()) || extension.type == kAntiGravitation;
    if (isKept) WriteExtensionInfo(extensions.append_child(extension.type.c_str()), extension);
  }
  std::ostringstream out;
  // Raw format adds no indentation or line breaks, so the session comes out as one compact string.
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

}  // namespace match3
