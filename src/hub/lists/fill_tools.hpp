// What designers do to a whole list at once. Only `slime-design` runs these.
#pragma once

#include <algorithm>

#include "engine/assets/data.hpp"
#include "engine/core/log.hpp"
#include "hub/lists/optim_item_info.hpp"
#include "shell/resources_loader.hpp"

namespace hub {

// An asset's name is the last piece of its path.
inline std::string AssetName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

struct FillInputs {
  std::vector<std::string> fe_sprites;  // paths
  int fe_startPrice = 0;
  int fe_additionalPrice = 0;
  std::vector<int> fe_pricesArray;
  // The cells of a hand-built grid. Every field is optional, and null stands for a cell that is gone:
  //   {"active": true, "sprite": "a/b", "button": {"NUM": 3}, "lock": {"IsEnableLockItem": true, "price": 50}}
  std::vector<Data> fe_oldObjects;
  int fe_mode = 0;
  Mode4_TypeBtn fe_mode4Type = Mode4_TypeBtn::Texture;
  std::vector<std::string> customPaths;
  std::vector<Color> fe_colorsArray;
};

// The operations work on `info`, in place. Each compiles only for the kinds of record that have its field.
// In a "run", record 0 keeps its value and record k gets that plus k.
template <class Record>
struct FillTools : FillInputs {
  std::vector<Record> info;
  OptimItemInfo_List<Record> infoSO;
  std::string resourceSpritesPath;

  void Set_Sprites() {
    FromArray(fe_sprites, [](Record& record, const std::string& sprite) {
      if (!sprite.empty()) record.selectSpritePath = sprite;
    });
  }
  void Set_SpriteNames() {
    for (Record& record : info) {
      if (!record.selectSpritePath.empty()) record.nameSprite = AssetName(record.selectSpritePath);
    }
  }
  void Set_DeleteAllSprites() { SetAll(&Record::selectSpritePath, ""); }
  void Set_CustomPaths() {
    for (size_t i = 0; i < info.size(); ++i) info[i].customPath = customPaths.at(i);
  }
  // Answers the paths of the icons that do not load.
  std::vector<std::string> CheckAllSprites() const {
    std::vector<std::string> missing;
    for (const Record& record : info) {
      const std::string path = record.IconPath(resourceSpritesPath);
      if (!path.empty() && !shell::ResourcesLoader::LoadSprite(path)) missing.push_back(path);
    }
    return missing;
  }

  void Set_NUM() { Run(&Record::NUM, 1); }
  void Set_NUM_Inverse() { Run(&Record::NUM, -1); }
  void Set_settingsNum() { Run(&Record::settingsNum, 1); }
  void Set_LockItemIndex() { Run(&Record::itemIndex, 1); }
  void Set_Mode() { SetAll(&Record::mode, fe_mode); }
  void Set_Mode4Type() { SetAll(&Record::type, fe_mode4Type); }

  void Set_Prices_StartAndAdditional() {
    for (int i = 0; i < std::ssize(info); ++i) info[i].price = fe_startPrice + i * fe_additionalPrice;
  }
  void Set_PricesFromArray() {
    FromArray(fe_pricesArray, [](Record& record, int price) {
      if (price > 0) record.price = price;
    });
  }
  // Everything at a quarter of its price.
  void HARD() {
    for (Record& record : info) record.price /= 4;
  }
  void Set_LockItemType_Simple() { SetAll(&Record::typeLock, economy::TypeOfLock::Simple); }
  void Set_LockItemType_Shop() { SetAll(&Record::typeLock, economy::TypeOfLock::Shop); }
  void Set_CurrencyType_Money() { SetAll(&Record::currencyType, economy::CurrencyType::Money); }
  void Set_CurrencyType_Crystals() { SetAll(&Record::currencyType, economy::CurrencyType::Crystals); }

  void Set_ColorsFromArray() {
    FromArray(fe_colorsArray, [](Record& record, Color color) { record.color = color; });
  }
  void Set_AllColorsUp() { SetColorTypes(Mode3_SelectColor_Type::Up); }
  void Set_AllColorsDown() { SetColorTypes(Mode3_SelectColor_Type::Down); }
  void Set_AllColorsAdditional() { SetColorTypes(Mode3_SelectColor_Type::Additional); }

  // Of the asset's records. `number` counts from 1.
  void SetCategory(int number) {
    if (std::is_same_v<Record, OptimItemInfo_Make> && number == 2) Log::Info("{}", infoSO.list.size());
    for (Record& record : infoSO.list) record.category = static_cast<economy::OptimItemInfo_Category>(number - 1);
  }
  void Transfer_from_SO() { info = infoSO.list; }
  void Transfer_to_SO() { infoSO.CopyFrom(info); }

  void Set_TryCopySettingsFromOldObjects() {
    if (info.size() != fe_oldObjects.size()) info.assign(fe_oldObjects.size(), Record());
    for (size_t i = 0; i < info.size(); ++i) {
      const Data& old = fe_oldObjects[i];
      if (!old.IsObject()) continue;
      info[i].IsEnableItem = old["active"].Bool(true);
      info[i].selectSpritePath = old["sprite"].String(info[i].selectSpritePath);
      CopyButton(old["button"], info[i]);
      CopyLock(old["lock"], info[i]);
    }
  }

 private:
  void SetAll(auto field, const auto& value) {
    for (Record& record : info) record.*field = value;
  }
  void Run(auto field, int step) {
    for (size_t i = 1; i < info.size(); ++i) info[i].*field = info[i - 1].*field + step;
  }
  void FromArray(const auto& values, auto set) {
    if (values.size() != info.size()) Log::Error("Careful : Array sizes do not match");
    for (size_t i = 0; i < std::min(values.size(), info.size()); ++i) set(info[i], values[i]);
  }
  void SetColorTypes(Mode3_SelectColor_Type type) {
    for (size_t i = 0; i < std::min(fe_colorsArray.size(), info.size()); ++i) info[i].type = type;
  }

  static void CopyButton(const Data& button, Record& record) {
    if (!button.IsPresent()) return Log::Error("SelectLizun  Dont found");
    const Record old = ReadRecord<Record>(button);
    record.NUM = old.NUM;
    record.settingsNum = old.settingsNum;
    if constexpr (std::is_same_v<Record, OptimItemInfo_Select>) {
      record.mode = old.mode;
      record.itemsNum = old.itemsNum;
    } else {
      record.type = old.type;
    }
  }
  static void CopyLock(const Data& lock, Record& record) {
    record.IsEnableLockItem = false;
    if (!lock.IsPresent()) return Log::Info("LockItem  Dont found");
    const Record old = ReadRecord<Record>(lock);
    record.IsEnableLockItem = old.IsEnableLockItem;
    record.typeLock = old.typeLock;
    record.itemIndex = old.itemIndex;
    record.lockOnStart = old.lockOnStart;
    record.price = old.price;
  }
};

// Moves or copies records from one list to the end of another of the same kind.
struct OptimTransfer {
  bool removeOld = false;
  int indexFrom = 0;
  int countItems = 0;  // the index at which it stops, not a length

  template <class Record>
  void Transfer(std::vector<Record>& optimFrom, std::vector<Record>& optimTo) const {
    const int begin = std::max(indexFrom, 0);
    const int end = std::min(countItems, static_cast<int>(optimFrom.size()));
    if (begin >= end) return;
    const std::vector<Record> collected(optimFrom.begin() + begin, optimFrom.begin() + end);
    if (removeOld) optimFrom.erase(optimFrom.begin() + begin, optimFrom.begin() + end);
    optimTo.insert(optimTo.end(), collected.begin(), collected.end());
  }
};

}  // namespace hub
