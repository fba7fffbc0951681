/*
 * Plans the baking of SVG sources: a source gives one PNG job, one for each variant, or one for
 * each named group if it is a sheet. PlanSvg fills in the text for a variant, and PlanVariant
 * parses the result afresh and passes it to PlanSheet or straight to AddDrawing. AddDrawing checks
 * the settings and queues a job, and the rasterising waits until that job runs.
 */
#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "formats.hpp"
#include "lines.hpp"
#include "picture.hpp"
#include "rasteriser.hpp"

namespace bake {
namespace {

constexpr double kLargestSide = 4096;

std::string Where(const Source& source, ptrdiff_t offset) {
  const auto end = source.text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(source.text));
  return source.Where(1 + static_cast<int>(std::count(source.text.begin(), end, '\n')));
}

std::string Print(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// A missing attribute reads as empty text and yields no numbers, which the callers take as not
// given. "24px" is read as 24.
std::vector<double> Numbers(pugi::xml_attribute attribute, const std::string& where) {
  std::vector<double> numbers;
  for (std::string word : Words(attribute.value())) {
    if (word.ends_with("px")) word.resize(word.size() - 2);
    numbers.push_back(ParseNumber(word, where));
  }
  return numbers;
}

// The nodes are handles into `document`, so the caller must keep it alive for as long as it uses
// the returned root.
pugi::xml_node Parse(const Source& source, pugi::xml_document& document) {
  if (const auto parsed = document.load_string(source.text.c_str()); !parsed)
    throw Error(Where(source, parsed.offset), parsed.description());
  const pugi::xml_node root = document.child("svg");
  if (!root) throw Error(source.Where(1), "the root is not <svg>");
  const auto isDropShadow = [](pugi::xml_node node) { return node.name() == std::string_view("feDropShadow"); };
  if (const auto shadow = root.find_node(isDropShadow))
    throw Error(Where(source, shadow.offset_debug()), "feDropShadow would hide its element: use feGaussianBlur");
  return root;
}

// The source with every "${name}" replaced by the variant's attribute.
Source Fill(Source source, pugi::xml_node variant) {
  std::string& text = source.text;
  for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
    // For "${ink}" the name is "ink". Without a closing brace it runs to the end of the text, and
    // the lookup finds nothing.
    const std::string name = text.substr(start + 2, text.find('}', start) - start - 2);
    // Tests the attribute and not its value, so a variant may replace a name with nothing.
    if (const std::string_view value = variant.attribute(name.c_str()).value(); variant.attribute(name.c_str())) {
      text.replace(start, name.size() + 3, value);
      // Steps over the value, so that a "${" inside it is not filled in again, perhaps forever.
      start += value.size();
    } else if (const size_t comment = text.rfind("<!--", start);
               comment != std::string::npos && text.find("-->", comment) > start) {
      // A name that the variant lacks is allowed inside an XML comment.
      ++start;
    } else {
      throw Error(Where(source, static_cast<ptrdiff_t>(start)),
                  fmt::format("variant '{}' has no '{}'", variant.attribute("name").value(), name));
    }
  }
  return source;
}

// `group` is the picture's own element in a sheet, whose settings hold over the root's.
void AddDrawing(Jobs& jobs, fs::path output, const std::string& where, pugi::xml_node root, pugi::xml_node group) {
  // PlanVariant passes a null group, which has no attributes, so the root's are read.
  const auto setting = [&](const char* name) {
    return Numbers(group.attribute(name) ? group.attribute(name) : root.attribute(name), where);
  };
  PictureMeta meta;
  if (const auto scale = setting("data-scale"); !scale.empty()) meta.scale = scale[0];
  if (const auto border = setting("data-border"); border.size() == 1)
    meta.border.fill(border[0]);
  else if (border.size() == meta.border.size())
    std::ranges::copy(border, meta.border.begin());
  else if (!border.empty())
    throw Error(where, "data-border takes one number or four");

  const auto width = Numbers(root.attribute("width"), where), height = Numbers(root.attribute("height"), where);
  if (width.empty() || height.empty()) throw Error(where, "the picture needs a width and a height");
  // The limits hold after scaling: at scale 2 a side may be 0.25 to 2048.
  if (std::min(width[0], height[0]) * meta.scale < 0.5 || std::max(width[0], height[0]) * meta.scale > kLargestSide)
    throw Error(where, fmt::format("a baked side must be 1..{} pixels", kLargestSide));

  // The document lives only while planning, so the job gets a copy of the text instead of nodes.
  const std::string svg = Print(root);
  AddPicture(jobs,
             {std::move(output), where, fmt::format("{} {}", meta.scale, svg),
              [svg, scale = meta.scale] { return Rasterise(svg, scale); }},
             meta);
}

// With no viewBox, one unit is one pixel before scaling, and the picture starts at 0,0. This
// changes the picture's own copy, so the other groups keep the sheet's size.
void Resize(pugi::xml_node root, const std::vector<double>& size, const std::string& where) {
  if (size.size() != 2) throw Error(where, "data-size takes a width and a height");
  for (const char* name : {"width", "height", "viewBox"}) root.remove_attribute(name);
  root.append_attribute("width") = size[0];
  root.append_attribute("height") = size[1];
}

void PlanSheet(const Source& source, pugi::xml_node root, const std::string& suffix, Jobs& jobs) {
  std::vector<pugi::xml_node> groups;
  pugi::xml_document shared;
  pugi::xml_node frame = shared.append_child("svg");
  for (const auto attribute : root.attributes()) frame.append_copy(attribute);
  for (const auto child : root.children()) {
    // What is not a group with an id, such as defs and styles, goes into the frame and so into
    // each picture.
    if (child.name() == std::string_view("g") && child.attribute("id"))
      groups.push_back(child);
    else
      frame.append_copy(child);
  }

  for (const auto group : groups) {
    const std::string where = Where(source, group.offset_debug());
    pugi::xml_document document;
    pugi::xml_node picture = document.append_copy(frame);
    picture.append_copy(group);
    // Only groups that something may <use> come along, so that editing one icon redraws one icon.
    pugi::xml_node borrowed = picture.prepend_child("defs");
    for (const auto other : groups) {
      // The closing quote keeps "#arrow" from matching "#arrows". The search covers the whole
      // source, so a group that one icon uses is lent to the others too.
      const std::string link = fmt::format("#{}\"", other.attribute("id").value());
      if (other != group && source.text.find(link) != std::string::npos) borrowed.append_copy(other);
    }
    // Must come before AddDrawing, which reads the width and height off the picture.
    if (const auto size = group.attribute("data-size")) Resize(picture, Numbers(size, where), where);
    const std::string name = CheckName(group.attribute("id").value() + suffix, where);
    AddDrawing(jobs, source.Sibling(name + ".png"), where, picture, group);
  }
}

void PlanVariant(const Source& source, const std::string& suffix, Jobs& jobs) {
  pugi::xml_document document;
  pugi::xml_node root = Parse(source, document);
  while (root.remove_child("variant")) continue;
  if (root.attribute("data-sheet")) return PlanSheet(source, root, suffix, jobs);
  const std::string name = source.path.stem().string() + suffix;
  AddDrawing(jobs, source.Sibling(name + ".png"), Where(source, root.offset_debug()), root, {});
}

}  // namespace

void PlanSvg(const Source& source, Jobs& jobs) {
  pugi::xml_document document;
  // Parsed here with its placeholders still in place, so the source must be well-formed before it
  // is filled in too.
  const pugi::xml_node root = Parse(source, document);
  if (!root.child("variant")) return PlanVariant(source, "", jobs);
  for (const auto variant : root.children("variant")) {
    const std::string name = CheckName(variant.attribute("name").value(), Where(source, variant.offset_debug()));
    PlanVariant(Fill(source, variant), "_" + name, jobs);
  }
}

}  // namespace bake
