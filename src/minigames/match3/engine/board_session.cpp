// The attempt written down: the saved session that a crash leaves behind, and the board taken up from it again.
#include <pugixml.hpp>
#include <sstream>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {

std::string Board::SessionXml(bool boosterSelected) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("session");
  root.append_attribute("level_number") = design_.number;
  root.append_attribute("score") = score_;
  root.append_attribute("moves_count") = moves_;
  std::string mask;
  for (size_t i = 0; i < colorMask_.size(); ++i) {
    mask += fmt::format("{}{}:{}", i == 0 ? "" : ",", i, static_cast<int>(colorMask_[i]));
  }
  root.append_attribute("color_mask") = mask.c_str();
  root.append_attribute("boosterSelected") = boosterSelected ? "True" : "False";
  root.append_attribute("deepIndex") = deepIndex_;
  root.append_child("rule");
  pugi::xml_node slots = root.append_child("slots");
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Slot& slot = slots_[i];
    pugi::xml_node node = slots.append_child("slot");
    node.append_attribute("position") = slot.position.ToString().c_str();
    if (const Chip* chip = ChipIn(i)) {
      pugi::xml_node content = node.append_child(std::string(TemplateName(chip->kind)).c_str());
      if (IsColoredKind(chip->kind)) content.append_attribute("color") = static_cast<int>(chip->color);
      if (chip->kind == ChipKind::Dynamite) content.append_attribute("layer") = chip->layer;
    }
    if (slot.HasBlock() && slot.block.kind != BlockKind::Shell) {
      pugi::xml_node block = node.append_child(std::string(BlockName(slot.block.kind)).c_str());
      if (slot.block.kind == BlockKind::Lock) block.append_attribute("color") = static_cast<int>(slot.block.color);
      if (slot.block.kind == BlockKind::Sandwich || slot.block.kind == BlockKind::Lock) {
        block.append_attribute("layer") = slot.block.layer;
      }
    }
    if (slot.dirt > 0) node.append_child(std::string(kDirt).c_str()).append_attribute("layer") = slot.dirt;
    if (slot.glass > 0) node.append_child(std::string(kGlass).c_str()).append_attribute("layer") = slot.glass;
    if (slot.generator) {
      pugi::xml_node generator = node.append_child(std::string(kSlotGenerator).c_str());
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
      if (piece.gone || piece.destroying) continue;
      big.append_child(std::string(name).c_str()).append_attribute("position") = piece.position.ToString().c_str();
    }
  }
  pugi::xml_node goals = root.append_child("goals");
  for (const Goal& goal : goals_) {
    pugi::xml_node node = goals.append_child(goal.name.c_str());
    if (goal.kind == GoalKind::ColorCollection) {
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
  if (!walls_.empty()) extensions.append_child(std::string(kWallExtension).c_str());
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

namespace {

// What a cell held, as a level file writes it: its chip, its block and what lies under the chip. The rest of the
// cell (generators, rivers, water, holders, teleports) is the design's and does not change.
bool IsSavedContent(const SlotContent& content) {
  return content.type == SlotContent::Type::Chip || content.type == SlotContent::Type::Block || content.name == kDirt ||
         content.name == kGlass;
}

std::optional<SlotContent> ReadContent(const pugi::xml_node& node, const std::vector<ItemColor>& mask) {
  const std::string_view name = node.name();
  SlotContent content{.name = std::string(name)};
  if (ChipKindByName(name)) {
    content.type = SlotContent::Type::Chip;
  } else if (name == kIce || name == kSandwich || name == kLockBlock || name == kUndeadBlocker) {
    content.type = SlotContent::Type::Block;
  } else if (name == kDirt || name == kGlass) {
    content.type = SlotContent::Type::Modifier;
  } else {
    return std::nullopt;
  }
  // A real colour goes back to the design's colour that plays it.
  if (const pugi::xml_attribute color = node.attribute("color")) {
    const auto real = static_cast<ItemColor>(color.as_int());
    const auto it = std::ranges::find(mask, real);
    if (it != mask.end()) {
      content["color"].SetInt(static_cast<int>(it - mask.begin()));
    } else if (IsPhysicalColor(real)) {
      throw std::invalid_argument(fmt::format("The colour {} is not in play", color.as_int()));
    }
  }
  if (const pugi::xml_attribute layer = node.attribute("layer")) content["layer"].SetInt(layer.as_int());
  return content;
}

int ReadInt(const pugi::xml_attribute& attribute) {
  if (!attribute) throw std::invalid_argument(fmt::format("No \"{}\"", attribute.name()));
  return std::stoi(attribute.value());
}

}  // namespace

std::optional<SavedSession> ReadSession(std::string_view xml, const LevelDesign& levelDesign) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node root = document.child("session");
  if (!root || root.attribute("level_number").as_int(-1) != levelDesign.number) return std::nullopt;
  try {
    SavedSession saved{.design = levelDesign.Load()};
    LevelDesign& design = saved.design;
    saved.score = ReadInt(root.attribute("score"));
    saved.deepIndex = root.attribute("deepIndex").as_int(0);
    saved.boosterSelected = std::string_view(root.attribute("boosterSelected").value()) == "True";
    design.movesCount = ReadInt(root.attribute("moves_count"));
    // "0:3,1:0,...": the design's colour i plays as the real colour after it.
    std::vector<ItemColor> mask(design.colorCount, ItemColor::Unknown);
    const std::string pairs = root.attribute("color_mask").value();
    for (size_t start = 0; start < pairs.size();) {
      const size_t end = std::min(pairs.find(',', start), pairs.size());
      const std::string pair = pairs.substr(start, end - start);
      const size_t colon = pair.find(':');
      if (colon == std::string::npos) throw std::invalid_argument("A colour pair without \":\"");
      const int from = std::stoi(pair.substr(0, colon)), to = std::stoi(pair.substr(colon + 1));
      if (from < 0 || from >= std::ssize(mask) || to < 0 || to >= LevelDesign::kMaxColors) {
        throw std::invalid_argument("A colour pair outside the colours");
      }
      mask[from] = static_cast<ItemColor>(to);
      start = end + 1;
    }
    if (std::ranges::count(mask, ItemColor::Unknown) > 0) throw std::invalid_argument("A colour without its pair");
    design.randomizeColors = false;
    design.mask = mask;
    for (const pugi::xml_node& node : root.child("slots").children("slot")) {
      const Int2 position = Int2::Parse(node.attribute("position").value());
      const auto slot = std::ranges::find(design.slots, position, &SlotSettings::position);
      if (slot == design.slots.end()) throw std::invalid_argument("A cell the level has not");
      std::erase_if(slot->content, IsSavedContent);
      for (const pugi::xml_node& child : node.children()) {
        if (std::optional<SlotContent> content = ReadContent(child, mask)) slot->content.push_back(std::move(*content));
      }
    }
    // The big pieces still there: a freed bear is gone for good.
    if (const pugi::xml_node big = root.child("bigObjects")) {
      std::erase_if(design.bigObjects, [&](const BigObjectSettings& piece) {
        for (const pugi::xml_node& node : big.children(piece.content.name.c_str())) {
          if (Int2::Parse(node.attribute("position").value()) == piece.position) return false;
        }
        return true;
      });
    }
    // What the goals still want, in the design's order.
    pugi::xml_node node = root.child("goals").first_child();
    for (LevelGoalInfo& goal : design.goals) {
      if (!node || goal.type != node.name()) throw std::invalid_argument("The goals are not the level's");
      if (goal.type == "ColorCollectionGoal") {
        const std::string counts = node.attribute("count").value();
        int i = 0;
        for (size_t start = 0; start < counts.size(); ++i) {
          const size_t end = std::min(counts.find(',', start), counts.size());
          goal[fmt::format("count_{}", i)].SetInt(std::stoi(counts.substr(start, end - start)));
          start = end + 1;
        }
      }
      for (const char* name : {"count", "target", "active", "timer"}) {
        if (goal.type == "ColorCollectionGoal") break;
        if (const pugi::xml_attribute value = node.attribute(name)) goal[name].SetInt(ReadInt(value));
      }
      node = node.next_sibling();
    }
    for (const pugi::xml_node& provider : root.child("reactions").children("ChipsProvider")) {
      ChipsProvider chips{.moves = ReadInt(provider.attribute("moves")),
                          .movesPeriod = IntRange::Parse(provider.attribute("period").value()),
                          .chipsCount = IntRange::Parse(provider.attribute("count").value())};
      const std::string names = provider.attribute("protoforms").value();
      for (size_t start = 0; start < names.size();) {
        const size_t end = std::min(names.find(',', start), names.size());
        const std::optional<ChipKind> kind = ChipKindByName(names.substr(start, end - start));
        if (!kind) throw std::invalid_argument("A chip the game has not");
        chips.protoforms.push_back(*kind);
        start = end + 1;
      }
      saved.providers.push_back(std::move(chips));
    }
    return saved;
  } catch (const std::exception&) {
    return std::nullopt;  // a record that cannot be read is no attempt to take up
  }
}

Board::Board(const SavedSession& saved, Options options) : Board(saved.design, std::move(options)) {
  score_ = saved.score;
  starCount_ = StarCount();
  providers_ = saved.providers;
  if (design_.deep) {
    deepIndex_ = std::clamp(saved.deepIndex, 0, design_.deepHeight - design_.Height());
    activeArea_ = design_.ActiveArea();
    activeArea_.position.y = deepIndex_;
    CalculateActiveSlots();
  }
}

}  // namespace match3
