#pragma once

#include <vector>

#include "hub/tutorials/simple_object_loader.hpp"

namespace engine {
class Button;
}

namespace hub {

// Loads its tutorial the first time that LoadTutorial is called, ever. `isLoadOnStart` bypasses that test.
class OneTimeTutorial : public SimpleObjectLoader {
 public:
  std::string tutorialName;

  virtual void LoadTutorial();

 protected:
  bool WasShown() const;

 private:
  std::string Key() const { return "Tutorial_" + tutorialName + "_IsShown"; }
};

// The same, but with `isLoadOnStart` too it loads only once, and some buttons rest while it shows.
class OneTimeTutuorial_EndMake : public OneTimeTutorial {
 public:
  std::vector<Handle<Button>> offButtons;
  // The tip speaks of giving the slime away: over a slime without this button, a gift that came to the player, it
  // waits for the next slime.
  Handle<Node> giftButton;

  void LoadTutorial() override;
  // Once a button that it speaks of has been pressed, it has done its work.
  void Dismiss();

  void Start() override;
  void Update() override;

 private:
  void HoldButtons(bool isHeld);

  bool isHolding = false;
};

// The close button of a popup.
class ClosePopup : public Component {
 public:
  Handle<Node> popup;

  void OnClick();
};

}  // namespace hub
