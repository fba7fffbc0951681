// The first visit's lessons, over a game with the first toy.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace PopIt {

using namespace engine;

class TutorialEvents : public Component {
 public:
  void Tut1();  // the lesson's game, with the first toy
  void Tut2() {}
  void Tut3() {}
  void Tut4() {}
  void Tut5() {}
  void Tut6();  // opens the skins panel
  void Tut7();  // puts the second skin on the toy
};

class StrategyTutorial : public Single<StrategyTutorial> {
 public:
  static constexpr const char* kKey = "PopIt_IsTutorial";
  static constexpr int kFirstBubble = 30, kSecondBubble = 35;  // the row of six runs from the one to the other
  static constexpr int kRowScreen = 3, kTurnScreen = 4, kWearScreen = 6;
  static constexpr float kDelay = 2.15f;

  bool isTutorial = false;
  int currentScreen = 0;
  std::vector<Handle<Node>> screens;
  Handle<Node> bgFader, block, tutorialStarter;
  Handle<TutorialEvents> events;
  std::vector<bool> rad;  // by bubble: pressed during the lesson

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { ActivateMe(); }
  void ActivateMe();
  void StartTutorial();
  void NextScreen(bool isDelay);
  void NextScreenNow() { NextScreen(false); }
  // The wear screen asks for a skin: wearing one by its own cell goes on as its button does.
  void SkinWorn();
  void OpenScreen(int index, bool isDelay, float delay);
  void CloseCurrent();
  void EndTutorial();
  void Pop(int index);
  void DisableCurrencyPluses();

 private:
  Routine Show_Cor(float delay);
  void ShowCurrent();
};

}  // namespace PopIt
