#pragma once

#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UISprite;
}

namespace hub {

using namespace engine;

class Optim_Par;

// One category of a mode's slimes.
struct InnerTab {
  std::string name;  // also the play-time category
  bool isTabActive = false;
  std::vector<Handle<Node>> tabScenodes;  // shown with the tab
  Handle<Optim_Par> optimSelectInfo;      // builds its cells; optional
  std::string resourceSpritesPath;        // the folder of its materials
  std::vector<std::string> materialsName;
  Handle<UISprite> ui2dSpriteTab;  // optional
  SpritePtr spriteOn;
  SpritePtr spriteOff;
  Handle<Node> animationOn;
  Handle<Node> animationOff;

  void TabSetActive(bool isActive);
  MaterialPtr Material(int number) const;
};

// The inner tabs of one mode. It remembers which was open last.
struct InnerTabs {
  std::string name;
  std::vector<InnerTab> innerTab;
  bool isInit = false;

  // Opens the remembered tab, or the first if that one has no cells to show.
  void Init();
  // An index outside the list leaves every tab off.
  void OpenInnerTab(int tabIndex);
};

// The button of an inner tab.
class BtnInnerTab : public Component {
 public:
  int mode = 0;  // in YoxSelect::innerTabsSettings
  int tabIndex = 0;

  void OnClick();
};

}  // namespace hub
