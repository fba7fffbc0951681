/*
 * Turns a level's XML text into a LevelDesign and back, and looks up slots, contents and
 * parameters in the result. Deserialize and Serialize mirror each other through the paired Read
 * and Write helpers, so a field added to one side must be added to the other or it is lost on a
 * save. Preload reads only the opening tag and keeps the whole text in `raw`; Load later runs that
 * text through Deserialize. FillMask works on the colours already read, so on a preloaded design
 * it finds an empty mask and must wait until after Load.
 */
#include "minigames/match3/engine/level_design.hpp"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace match3 {
namespace {

using pugi::xml_attribute;
using pugi::xml_node;

// An attribute that is present but empty passes here: path="" is accepted, while number="" fails
// later in ParseInt. The result is only a handle into the document, so callers copy the value out
// before the document goes.
xml_attribute Required(xml_node node, const char* name) {
  const xml_attribute attribute = node.attribute(name);
  if (!attribute) throw std::runtime_error(fmt::format("The level lacks the attribute \"{}\"", name));
  return attribute;
}

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12a" leaves `end` short of the text's end and throws. Empty text, a leading space or plus sign,
// and a value too big for int throw as well.
int ParseInt(std::string_view text, std::string_view what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number ({})", text, what));
  }
  return value;
}

// from_chars ignores the locale, so "1.5" reads the same on a machine that writes decimals with a
// comma. It is the counterpart of FloatText.
float ParseFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

// The attribute's name goes along as `what`, so the error tells which number was malformed.
int RequiredInt(xml_node node, const char* name) { return ParseInt(Required(node, name).value(), name); }

xml_node RequiredChild(xml_node node, const char* name) {
  const xml_node child = node.child(name);
  if (!child) throw std::runtime_error(fmt::format("The level lacks the group \"{}\"", name));
  return child;
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, end};
}

// Name, coordinate and text are left out when they equal the defaults of LevelParameter, which
// ReadParameter then leaves in place. Changing a default would therefore change what existing
// texts mean. Value and colour are written even at their defaults.
void WriteParameter(xml_node node, const LevelParameter& p) {
  if (!p.name.empty()) node.append_attribute("name") = p.name.c_str();
  node.append_attribute("value") = FloatText(p.Float).c_str();
  if (p.coordinate != Int2{}) node.append_attribute("coord") = p.coordinate.ToString().c_str();
  node.append_attribute("color") = static_cast<int>(p.color);
  if (!p.text.empty()) node.text() = p.text.c_str();
}

// Starts from a default parameter and overwrites what the element gives, so attributes may be
// missing or come in a different order, and unknown ones are skipped. The colour number is cast
// without a check against the enumerators.
LevelParameter ReadParameter(xml_node node) {
  LevelParameter p;
  for (const xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "name") p.name = attribute.value();
    if (name == "value") p.Float = ParseFloat(attribute.value());
    if (name == "coord") p.coordinate = Int2::Parse(attribute.value());
    if (name == "color") p.color = static_cast<ItemColor>(ParseInt(attribute.value(), "color"));
  }
  p.text = node.text().get();
  return p;
}

void WriteParameters(xml_node node, const char* child, const std::vector<LevelParameter>& list) {
  for (const LevelParameter& p : list) WriteParameter(node.append_child(child), p);
}

// Takes only the children with the given name, so an "exten" element can hold "slot" and "level"
// elements side by side. No match gives an empty list, not an error.
std::vector<LevelParameter> ReadParameters(xml_node node, const char* child) {
  std::vector<LevelParameter> list;
  for (const xml_node p : node.children(child)) list.push_back(ReadParameter(p));
  return list;
}

// The type is stored as its number, so renumbering SlotContent::Type would change the meaning of
// stored levels.
void WriteContent(xml_node node, const SlotContent& content) {
  node.append_attribute("name") = content.name.c_str();
  node.append_attribute("type") = static_cast<int>(content.type);
  WriteParameters(node, "p", content.parameters);
}

SlotContent ReadContent(xml_node node) {
  SlotContent content;
  content.name = Required(node, "name").value();
  content.type = static_cast<SlotContent::Type>(RequiredInt(node, "type"));
  content.parameters = ReadParameters(node, "p");
  return content;
}

// The XML declaration is left out so that the text opens with the root tag, which Preload's
// pattern looks for at the very start. LintLevel compares this text exactly, so a change of indent
// or flags makes it report levels stored in the old layout.
std::string ToText(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

}  // namespace

// Whole numbers live in a 32-bit float, so they are exact only up to 16,777,216; a larger one may
// come back changed.
int LevelParameter::Int() const { return engine::RoundToInt(Float); }

// The reference points into the vector, and a later call that adds a parameter may move the
// elements. Don't hold one result across a call for another name. When names repeat, the first
// entry wins, as in FindParam.
LevelParameter& Param(std::vector<LevelParameter>& list, std::string_view name) {
  for (LevelParameter& p : list) {
    if (p.name == name) return p;
  }
  return list.emplace_back(LevelParameter{.name = std::string(name)});
}

const LevelParameter* FindParam(const std::vector<LevelParameter>& list, std::string_view name) {
  for (const LevelParameter& p : list) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The chip is taken by value, so a caller may pass an element of `content` itself: the copy exists
// before the erase. The type is forced to Chip, or Chip() would not find the entry and the next
// SetChip would not replace it.
void SlotSettings::SetChip(SlotContent chip) {
  std::erase_if(content, [](const SlotContent& c) { return c.type == SlotContent::Type::Chip; });
  chip.type = SlotContent::Type::Chip;
  content.push_back(std::move(chip));
}

// Compares names only, so a block, modifier or chip with that name counts alike.
bool SlotSettings::HasContent(std::string_view name) const {
  return std::ranges::any_of(content, [&](const SlotContent& c) { return c.name == name; });
}

const SlotContent* SlotSettings::Get(SlotContent::Type type) const {
  for (const SlotContent& c : content) {
    if (c.type == type) return &c;
  }
  return nullptr;
}

// A linear search that returns the first slot at the position. The pointer is good only until
// `slots` changes.
const SlotSettings* LevelDesign::FindSlot(Int2 position) const {
  for (const SlotSettings& slot : slots) {
    if (slot.position == position) return &slot;
  }
  return nullptr;
}

const LevelExtension* LevelDesign::FindExtension(std::string_view extensionType) const {
  for (const LevelExtension& extension : extensions) {
    if (extension.type == extensionType) return &extension;
  }
  return nullptr;
}

// Raw format adds no indents or line breaks, so the result is compact enough to be kept as the
// text of a parameter. The stone check in LintLevel searches such texts for name="StoneChip", so
// the attribute's form matters there.
std::string SlotContent::ToXml() const {
  pugi::xml_document document;
  WriteContent(document.append_child("c"), *this);
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

// The element's own name isn't checked; the first node is read as the content, and it must carry
// "name" and "type".
SlotContent SlotContent::FromXml(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed || !document.first_child()) throw std::runtime_error("The content is not XML");
  return ReadContent(document.first_child());
}

LevelDesign LevelDesign::Deserialize(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw std::runtime_error(fmt::format("The level is not XML: {}", parsed.description()));
  const xml_node root = document.document_element();
  if (std::string_view(root.name()) != "level") throw std::runtime_error("The text is not a level");

  LevelDesign design;
  design.type = Required(root, "type").value();
  design.bonus = Required(root, "bonus").value();
  design.number = RequiredInt(root, "number");
  design.deep = std::string_view(Required(root, "deep").value()) == "1";
  design.deepHeight = RequiredInt(root, "deepHeight");
  design.colorCount = RequiredInt(root, "color");
  // Optional: without it the default of true stands. With it, "1" means true and any other value
  // false.
  if (const xml_attribute r = root.attribute("r_colors")) design.randomizeColors = std::string_view(r.value()) == "1";
  design.fieldSize = Int2::Parse(Required(root, "size").value());
  design.firstStarScore = RequiredInt(root, "star1");
  design.secondStarScore = RequiredInt(root, "star2");
  design.thirdStarScore = RequiredInt(root, "star3");
  design.movesCount = RequiredInt(root, "moves");
  design.path = Required(root, "path").value();
  // A missing attribute yields an empty string in pugixml, so "physic" and "mask" may be absent;
  // Serialize leaves them out when empty.
  design.chipPhysic = root.attribute("physic").value();
  const std::string_view mask = root.attribute("mask").value();
  // For "0, 2" the comma is at 1, giving "0"; start becomes 2 and the rest, trimmed, gives "2";
  // start is then 5, past the size of 4, and the loop ends. The test is <= so that a trailing
  // comma still yields an empty item, which ParseInt rejects.
  for (size_t start = 0; !mask.empty() && start <= mask.size();) {
    const size_t comma = std::min(mask.find(',', start), mask.size());
    std::string_view item = mask.substr(start, comma - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    design.mask.push_back(static_cast<ItemColor>(ParseInt(item, "mask")));
    start = comma + 1;
  }

  // The groups for parameters, goals, extensions and slots must exist even when they hold nothing,
  // while "bigObjects" below may be absent.
  design.parameters = ReadParameters(RequiredChild(root, "parameters"), "param");
  for (const xml_node goal : RequiredChild(root, "goals").children("goal")) {
    design.goals.push_back({goal.attribute("type").value(), ReadParameters(goal, "param")});
  }
  for (const xml_node exten : RequiredChild(root, "extensions").children("exten")) {
    LevelExtension& extension = design.extensions.emplace_back();
    extension.type = exten.attribute("type").value();
    for (const xml_node slot : exten.children("slot")) {
      extension.slots.push_back({Int2::Parse(Required(slot, "coord").value()), ReadParameters(slot, "param")});
    }
    extension.level = ReadParameters(exten, "level");
  }
  for (const xml_node slot : RequiredChild(root, "slots").children("slot")) {
    SlotSettings& settings = design.slots.emplace_back();
    settings.position = Int2::Parse(Required(slot, "position").value());
    for (const xml_node c : slot.children("c")) settings.content.push_back(ReadContent(c));
  }
  if (const xml_node big = root.child("bigObjects")) {
    for (const xml_node object : big.children("bigObject")) {
      design.bigObjects.push_back(
          {Int2::Parse(Required(object, "position").value()), ReadContent(RequiredChild(object, "c"))});
    }
  }
  return design;
}

// Deserialize accepts only a root named "level", so text written under another element name can't
// be read back by it.
std::string LevelDesign::Serialize(std::string_view elementName) const {
  pugi::xml_document document;
  xml_node root = document.append_child(std::string(elementName).c_str());
  // Reading doesn't depend on the order of the attributes, but LintLevel compares whole texts, so
  // reordering these lines makes it report every level stored in the present order.
  root.append_attribute("type") = type.c_str();
  root.append_attribute("bonus") = bonus.c_str();
  root.append_attribute("number") = number;
  root.append_attribute("deep") = deep ? "1" : "0";
  root.append_attribute("deepHeight") = deepHeight;
  root.append_attribute("color") = colorCount;
  root.append_attribute("r_colors") = randomizeColors ? "1" : "0";
  root.append_attribute("size") = fieldSize.ToString().c_str();
  root.append_attribute("star1") = firstStarScore;
  root.append_attribute("star2") = secondStarScore;
  root.append_attribute("star3") = thirdStarScore;
  root.append_attribute("moves") = movesCount;
  root.append_attribute("path") = path.c_str();
  if (!chipPhysic.empty()) root.append_attribute("physic") = chipPhysic.c_str();
  if (!mask.empty()) {
    std::string text;
    // A mask of Red, Unknown, Blue becomes "0,100,2".
    for (const ItemColor c : mask) text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(c));
    root.append_attribute("mask") = text.c_str();
  }

  // Appended even when the list is empty, as are the groups below, because Deserialize throws when
  // a required group is missing.
  WriteParameters(root.append_child("parameters"), "param", parameters);
  xml_node goalsNode = root.append_child("goals");
  for (const LevelGoalInfo& goal : goals) {
    xml_node node = goalsNode.append_child("goal");
    node.append_attribute("type") = goal.type.c_str();
    WriteParameters(node, "param", goal.parameters);
  }
  xml_node extensionsNode = root.append_child("extensions");
  for (const LevelExtension& extension : extensions) {
    xml_node node = extensionsNode.append_child("exten");
    node.append_attribute("type") = extension.type.c_str();
    for (const SlotExtension& slot : extension.slots) {
      xml_node slotNode = node.append_child("slot");
      slotNode.append_attribute("coord") = slot.coord.ToString().c_str();
      WriteParameters(slotNode, "param", slot.parameters);
    }
    WriteParameters(node, "level", extension.level);
  }
  xml_node slotsNode = root.append_child("slots");
  for (const SlotSettings& slot : slots) {
    xml_node node = slotsNode.append_child("slot");
    node.append_attribute("position") = slot.position.ToString().c_str();
    for (const SlotContent& c : slot.content) WriteContent(node.append_child("c"), c);
  }
  xml_node bigNode = root.append_child("bigObjects");
  for (const BigObjectSettings& object : bigObjects) {
    xml_node node = bigNode.append_child("bigObject");
    node.append_attribute("position") = object.position.ToString().c_str();
    WriteContent(node.append_child("c"), object.content);
  }
  return ToText(document);
}

LevelDesign LevelDesign::Preload(std::string text) {
  // Matches from the opening of the tag to the first '>', and is static so that the pattern is
  // compiled once, not for each level.
  static const std::regex header("^<level[^>]+>");
  std::smatch match;
  if (!std::regex_search(text, match, header)) {
    engine::Log::Error("This level can't be preloaded!");
    return Deserialize(text);
  }
  std::string tag = match.str();
  // Closes the tag in itself so that it parses as a whole document: <level number="3"> becomes
  // <level number="3"/>. Should the cut piece still not parse, the full text is read instead.
  if (!tag.ends_with("/>")) tag.insert(tag.size() - 1, "/");
  pugi::xml_document document;
  if (!document.load_string(tag.c_str())) return Deserialize(text);
  const xml_node root = document.document_element();
  LevelDesign design;
  design.number = RequiredInt(root, "number");
  design.firstStarScore = RequiredInt(root, "star1");
  design.secondStarScore = RequiredInt(root, "star2");
  design.thirdStarScore = RequiredInt(root, "star3");
  // Moved last, since the fallbacks above still need the text. Setting `raw` is what makes
  // IsLoaded() false; fields not read here keep their defaults until Load.
  design.raw = std::move(text);
  return design;
}

// Returns a new design and leaves this one preloaded, so each call on a preloaded design parses
// the text again.
LevelDesign LevelDesign::Load() const {
  if (!raw) return *this;
  LevelDesign design = Deserialize(*raw);
  design.number = number;  // the place the list gave it, not the file's own
  return design;
}

void LevelDesign::FillMask() {
  if (randomizeColors) return;  // the shuffle plays, and leaves nothing open
  for (ItemColor& color : mask) {
    if (color != ItemColor::Unknown) continue;
    // Collected anew for each open entry, so a colour just drawn is not drawn again. With Red,
    // Unknown, Unknown the first draw has five colours to choose from and the second four. Once
    // all six are in the mask, an open entry stays Unknown.
    std::vector<ItemColor> unused;
    for (const ItemColor c : kPhysicalColors) {
      if (std::ranges::find(mask, c) == mask.end()) unused.push_back(c);
    }
    if (!unused.empty()) color = engine::Random::Pick(unused);
  }
}

// Uses the same slot and level layout as an "exten" element in Serialize, but doesn't write the
// extension's type, so the "info" child alone doesn't tell which extension it belongs to.
void WriteExtensionInfo(pugi::xml_node node, const LevelExtension& extension) {
  pugi::xml_node info = node.append_child("info");
  for (const SlotExtension& slot : extension.slots) {
    pugi::xml_node slotNode = info.append_child("slot");
    slotNode.append_attribute("coord") = slot.coord.ToString().c_str();
    WriteParameters(slotNode, "param", slot.parameters);
  }
  WriteParameters(info, "level", extension.level);
}

}  // namespace match3
