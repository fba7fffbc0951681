// The records that describe the cells of the hub's lists, one for each cell, and the files that hold them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/locked_items/lia_item_data.hpp"

namespace hub {

using namespace engine;

enum class Mode4_TypeBtn { Texture, Color, Item_2d, Item_3d };
enum class Mode3_SelectColor_Type { Up, Down, Additional };

struct OptimItemInfo_Par : economy::LockableCell {
  std::string selectSpritePath;  // a designer's pick, from which the fill tools derive nameSprite
  bool isNew = false;            // wears a badge until it is first played
  bool useEmissionScript = false;
  bool isFrostItem = false;
  bool useGlobalLock = false;  // kept in the files; nothing reads it

  // Empty when the record names no icon.
  std::string IconPath(const std::string& resourceSpritesPath) const;
};

// A slime to play with: the arguments of YoxSelect::LoadGame.
struct OptimItemInfo_Select : OptimItemInfo_Par {
  int mode = 1;
  int NUM = 0;
  int settingsNum = 0;
  int itemsNum = -1;
};

// A texture, a colour or an item of the maker.
struct OptimItemInfo_Make : OptimItemInfo_Par {
  Mode4_TypeBtn type = Mode4_TypeBtn::Texture;
  int NUM = 0;
  int settingsNum = 0;
};

// A colour of the paint mode.
struct OptimItemInfo_Mode3 : OptimItemInfo_Par {
  Color color = kClear;
  Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;
};

// A list's file, under assets/lists. A record's fields are spelt as above, and left out where they are the default:
//
//   {"kind": "select", "resourceSpritesPath": "thumbnails/lava/", "list": [
//     {"IsEnableItem": true, "nameSprite": "3", "NUM": 503, "itemIndex": 503, "typeLock": "Simple"}
//   ]}
//
// `kind` is "select", "make" or "paint", after the three kinds of record.
template <class Record>
struct OptimItemInfo_List {
  std::string resourceSpritesPath;  // the folder of the icons
  std::vector<Record> list;

  // The packaged file at a resource path; read once, and shared.
  static std::shared_ptr<const OptimItemInfo_List> Load(const std::string& path);
  static OptimItemInfo_List Read(const Data& file);
  std::string ToJson() const;

  void CopyFrom(const std::vector<Record>& records) { list = records; }
};

using OptimItemInfo_Select_List = OptimItemInfo_List<OptimItemInfo_Select>;
using OptimItemInfo_Make_List = OptimItemInfo_List<OptimItemInfo_Make>;
using OptimItemInfo_Mode3_List = OptimItemInfo_List<OptimItemInfo_Mode3>;

// One row of such a file.
template <class Record>
Record ReadRecord(const Data& row);

}  // namespace hub
