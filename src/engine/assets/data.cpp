/*
 * Parses JSON tables and hands out small values that point into them. Each Data shares ownership
 * of its document, points at one node and carries the path of fields that led there. Indexing
 * makes a new Data with a longer path, and an absent node is a null pointer that can be indexed
 * further. The typed reads check through Require and Fail, which turn the path into the text of a
 * DataError.
 */
#include "engine/assets/data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/assets/files.hpp"

namespace engine {

using Json = nlohmann::ordered_json;

// Every Data taken from a table points into `root`, so the tree must not change once Parse has
// handed it out.
struct Data::Document {
  std::string fileName;
  Json root;
};

namespace {

// The header keeps the node as a void pointer, so it needs no JSON library. A null pointer becomes
// a JSON null here, for which every type test is false and the size is 0.
const Json& View(const void* value) {
  static const Json absent;
  return value ? *static_cast<const Json*>(value) : absent;
}

}  // namespace

// A JSON null counts as absent: for {"a": null}, Has("a") is false and a read of "a" with a
// fallback gives the fallback.
Data::Data(std::shared_ptr<const Document> document, const void* value, std::string field)
    : document_(std::move(document)), value_(View(value).is_null() ? nullptr : value), field_(std::move(field)) {}

Data Data::Load(std::string_view path) {
  static std::map<std::filesystem::path, Data> loaded;
  const std::string fileName = std::string(path) + ".json";
  // The key includes the root, so after SetRoot the same path does not find a table from the
  // former folder.
  const std::filesystem::path key = Assets::Root() / fileName;
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

  const auto file = Assets::Find(path, {".json"});
  const auto text = file ? ReadFile(*file) : std::nullopt;
  // Thrown before anything is stored, so a failed Load is tried afresh the next time. The same
  // holds when Parse throws.
  if (!text) throw DataError("Missing table: " + fileName);
  return loaded.emplace(key, Parse(*text, fileName)).first->second;
}

bool Data::Exists(std::string_view path) { return Assets::Find(path, {".json"}).has_value(); }

Data Data::Parse(std::string_view text, std::string fileName) {
  const auto document = std::make_shared<Document>();
  document->fileName = std::move(fileName);
  try {
    document->root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", document->fileName, error.what()));
  }
  return {document, &document->root, ""};
}

Data Data::operator[](std::string_view field) const {
  // An absent value passes, so table["a"]["b"] without an "a" gives an absent "a.b", and only
  // reading it throws. A value of another type throws here.
  Require(!IsPresent() || IsObject(), "expected an object");
  const Json& json = View(value_);
  const auto found = json.find(std::string(field));
  return {document_, found == json.end() ? nullptr : &*found, (field_.empty() ? "" : field_ + ".").append(field)};
}

// An index outside the list, negative ones included, gives an absent value and does not throw.
Data Data::operator[](int index) const {
  Require(!IsPresent() || IsList(), "expected a list");
  return {document_, index >= 0 && index < Size() ? &View(value_)[index] : nullptr,
          fmt::format("{}[{}]", field_, index)};
}

bool Data::IsNumber() const { return View(value_).is_number(); }
bool Data::IsString() const { return View(value_).is_string(); }
bool Data::IsList() const { return View(value_).is_array(); }
bool Data::IsObject() const { return View(value_).is_object(); }

// The JSON library gives a lone number, text or boolean the size 1. Items() on one therefore
// reaches operator[], which throws "expected a list", and the vector reads test IsList() before
// the size.
int Data::Size() const { return static_cast<int>(View(value_).size()); }

std::vector<Data> Data::Items() const {
  std::vector<Data> items;
  for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
  return items;
}

std::vector<std::pair<std::string, Data>> Data::Fields() const {
  Require(!IsPresent() || IsObject(), "expected an object");
  std::vector<std::pair<std::string, Data>> fields;
  // Each value is looked up again by its key, so that it carries its own field path for errors.
  for (const auto& entry : View(value_).items()) fields.emplace_back(entry.key(), (*this)[entry.key()]);
  return fields;
}

bool Data::Bool() const {
  Require(View(value_).is_boolean(), "expected true or false");
  return View(value_).get<bool>();
}

int Data::Int() const {
  // Goes by how the number is written: 3 passes and 3.0 is refused.
  Require(View(value_).is_number_integer(), "expected a whole number");
  // A double holds every int exactly, so a number that fits survives the way there and back
  // unchanged. One that comes back different is refused.
  const double value = View(value_).get<double>();
  Require(TruncateToInt(value) == value, "the number is too large");
  return TruncateToInt(value);
}

float Data::Float() const {
  Require(IsNumber(), "expected a number");
  const double value = View(value_).get<double>();
  // Checked before the cast, because converting a double beyond the float range is undefined. 1e39
  // is refused, as the largest float is about 3.4e38.
  Require(std::abs(value) <= std::numeric_limits<float>::max(), "the number is too large");
  return static_cast<float>(value);
}

std::string Data::String() const {
  Require(IsString(), "expected a text");
  return View(value_).get<std::string>();
}

Vec2 Data::AsVec2() const {
  Require(IsList() && Size() == 2, "expected [x, y]");
  return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 Data::AsVec3() const {
  Require(IsList() && Size() == 3, "expected [x, y, z]");
  return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color Data::AsColor() const {
  // A value that is no text skips String(), so it fails with the message about colours too.
  const auto color = IsString() ? Color::Parse(String()) : std::nullopt;
  Require(color.has_value(), "expected a colour such as \"ff7dbb\"");
  return *color;
}

int Data::IntIn(int low, int high) const {
  const int value = Int();
  // Tested without Require, so that the message is only formatted on failure. IntIn(1, 3) takes 1
  // and 3, and 4 fails with "4 is not in 1..3".
  if (value < low || value > high) Fail(fmt::format("{} is not in {}..{}", value, low, high));
  return value;
}

float Data::FloatIn(float low, float high) const {
  const float value = Float();
  if (value < low || value > high) Fail(fmt::format("{} is not in {}..{}", value, low, high));
  return value;
}

int Data::OneOf(std::initializer_list<std::string_view> names) const {
  // The match is exact, upper and lower case included. Among {"low", "high"} the text "high" gives
  // 1, so the order of the names must follow the enumeration they are cast to.
  const auto found = std::find(names.begin(), names.end(), String());
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

std::vector<int> Data::Ints() const {
  return Map([](const Data& item) { return item.Int(); });
}
std::vector<float> Data::Floats() const {
  return Map([](const Data& item) { return item.Float(); });
}
std::vector<std::string> Data::Strings() const {
  return Map([](const Data& item) { return item.String(); });
}
std::vector<Color> Data::Colors() const {
  return Map([](const Data& item) { return item.AsColor(); });
}

void Data::Require(bool holds, std::string_view problem) const {
  if (!holds) Fail(problem);
}

void Data::Fail(std::string_view problem) const {
  // An absent field reads like "helix/themes.json: [2].sky: missing, expected a number". A
  // default-made Data has no document, hence "no table".
  throw DataError(fmt::format("{}: {}: {}{}", document_ ? document_->fileName : "no table",
                              field_.empty() ? "top level" : field_, IsPresent() ? "" : "missing, ", problem));
}

}  // namespace engine
