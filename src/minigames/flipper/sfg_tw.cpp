#include "minigames/flipper/sfg_tw.hpp"

#include "minigames/flipper/model.hpp"

namespace flipper {

void SFG_TW::SelectItem(const std::string& type, int index, bool isStartItit) {
  if (!StoreSelection(type, index)) return;
  if (type == "Balls") {
    Model& model = Core::M();
    model.Value(Core::D().typesIndication.INDICATION_BALLS).SetValue(std::string(), index);
    model.SelectBall(index);
  }
  if (!isStartItit || IsOpen()) CloseShop();
}

void SFG_TW::ShopSetActive(bool active) {
  SFG::ShopSetActive(active);
  SetActiveObjects(!active);
}

void SFG_TW::SetActiveObjects(bool isActive) {
  for (const auto& object : objectsForSetActive) {
    if (object) object->SetActive(isActive);
  }
}

}  // namespace flipper
