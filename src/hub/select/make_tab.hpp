#pragma once

#include "engine/core/event.hpp"
#include "hub/select/tab.hpp"

namespace hub {

class Optim_Make;

// A tab of the maker's texture, colour or item pages.
class MakeTab : public Tab {
 public:
  enum class TypeMakeTab { textures, colors, items };

  static inline int openedTabIndex = 0;  // of the latest click
  // Raised when a page's cells are built.
  static inline Event<> OnTabClick;

  int tabIndex = 0;
  TypeMakeTab type = TypeMakeTab::textures;
  Handle<Node> container;  // its page
  Handle<Optim_Make> optim_Make;
  // Asks the maker to close the other tabs of that type and to open this one.
  Callback<TypeMakeTab, int> changeTab;

  void TabSetActive(bool isOn);
  void OnClick();
};

}  // namespace hub
