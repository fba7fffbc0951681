#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value in a JSON table (comments allowed). Every read is checked, and a DataError names the file and the field:
//
//   for (const Data& row : Data::Load("helix/themes").Items()) themes.push_back({row["sky"].AsColor(), ...});
//   helix/themes.json: [2].sky: expected a colour such as "ff7dbb"
//
// A field that is not there is absent: reading it throws, unless the read has a fallback.
class Data {
 public:
  Data() = default;
  // From the packaged assets, without the ".json". Parsed once, and kept.
  static Data Load(std::string_view path);
  static bool Exists(std::string_view path);
  static Data Parse(std::string_view text, std::string fileName);

  Data operator[](std::string_view field) const;
  Data operator[](const char* field) const { return (*this)[std::string_view(field)]; }
  Data operator[](int index) const;
  bool IsPresent() const { return value_ != nullptr; }
  bool Has(std::string_view field) const { return (*this)[field].IsPresent(); }
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  // An absent list or object is empty. Fields keep the file's order.
  int Size() const;
  std::vector<Data> Items() const;
  std::vector<std::pair<std::string, Data>> Fields() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  std::string String() const;
  Vec2 AsVec2() const;                 // [x, y]
  Vec3 AsVec3() const;                 // [x, y, z]
  Color AsColor() const;               // "rrggbb" or "rrggbbaa"
  int IntIn(int low, int high) const;  // both included
  float FloatIn(float low, float high) const;
  // The position of the text among `names`, for enumerations.
  int OneOf(std::initializer_list<std::string_view> names) const;

  bool Bool(bool fallback) const { return IsPresent() ? Bool() : fallback; }
  int Int(int fallback) const { return IsPresent() ? Int() : fallback; }
  float Float(float fallback) const { return IsPresent() ? Float() : fallback; }
  std::string String(std::string_view fallback) const { return IsPresent() ? String() : std::string(fallback); }
  Vec2 AsVec2(Vec2 fallback) const { return IsPresent() ? AsVec2() : fallback; }
  Vec3 AsVec3(Vec3 fallback) const { return IsPresent() ? AsVec3() : fallback; }
  Color AsColor(Color fallback) const { return IsPresent() ? AsColor() : fallback; }

  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<std::string> Strings() const;
  std::vector<Color> Colors() const;
  // The items of a list, each read by `read`.
  template <class Read>
  auto Map(Read read) const {
    std::vector<decltype(read(*this))> all;
    for (const Data& item : Items()) all.push_back(read(item));
    return all;
  }

  // For a table's own rules.
  void Require(bool holds, std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  Data(std::shared_ptr<const Document> document, const void* value, std::string field);

  std::shared_ptr<const Document> document_;
  const void* value_ = nullptr;
  std::string field_;
};

}  // namespace engine
