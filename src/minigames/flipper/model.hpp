// The root of the game and its one place of state.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/resources.hpp"
#include "minigames/flipper/defines.hpp"
#include "shell/bases/singleton.hpp"

namespace flipper {

class InputControl;

class Model {
 public:
  bool isLeftFlipperProcess = false, isRightFlipperProcess = false;
  ModelsIndication* indication = nullptr;
  Vec3 pointStartBall;
  Event<> eventTimeout;
  int current_order_color_paint = 0;
  int current_order_color_paint_save_under_bridge = 0;
  int current_order_color_paint_save_upper_bridge = 0;
  bool isPlayRound = false;
  bool isOneTouchMode = false, isOneTouchModeUseAction = false;
  float Timer = 0;
  int _timer_number1_last = 0, _timer_number2_last = 0;
  float TimerWaitBossGameOver = 0;
  float koefTime = 1;
  Event<int, int> eventTimeSecondUpdate;  // tens, units
  bool IsSlowMotionProcess = false;
  Handle<InputControl> inputControl;
  const TypeScreen* lastScreen = nullptr;
  Event<const TypeScreen*> eventUpdateScreen;
  // Declared for the boosts' gauges; the game never raises them.
  Event<float> eventUpdateValueTimerBoostLeft, eventUpdateValueTimerBoostRight;
  std::string current_ball = "ball";
  Event<bool> eventChangeBallOnBridge;
  PaletteStyle currentPaletteStyle;

  explicit Model(DataGameDefines& data) : data_(data) {}

  DataGameDefines& Data() const { return data_; }

  // ---- Saved values
  ValuesIndication* GetValuesIndication(const TypeIndicationValue& token) const;
  ValuesIndication& Value(const TypeIndicationValue& token) const;  // one that the game always has
  ValuesIndication& Progress() const { return Value(data_.typesIndication.INDICATION_PROGRESS); }
  ValuesIndication& valueLeftBoost() const { return Value(data_.typesIndication.INDICATION_BOOST_LEFT); }
  ValuesIndication& valueRightBoost() const { return Value(data_.typesIndication.INDICATION_BOOST_RIGHT); }
  // Subscribes, and tells every listener of the value at once.
  template <class Owner, class Function>
  void SetListerIndicationValue(const TypeIndicationValue& token, const Owner& owner, Function listener) {
    for (const auto& value : indication->ListValuesIndication) {
      if (value->type != &token) continue;
      value->eventUpdateIndication.Add(owner, listener);
      value->EventUpdateIndication();
    }
  }
  void SetListerIndicationValueRemove(const TypeIndicationValue& token, const Handle<Object>& owner);

  void AddToScoreGamePoint(int point);
  void ScoreToCoin();
  void ResetScore();
  void SelectBall(int index);
  // 0 for a stored number that names no ball.
  int BallCurrent() const;
  int BallCount() const;
  // The ball's pictures, "flipper/balls_textures/Ball_" + (index + 1); none for a missing one.
  static SpritePtr GetSpriteBall(int index);
  SpritePtr GetSpriteBallCurrent() const { return GetSpriteBall(BallCurrent()); }
  // The worn ball's material, "flipper/balls_materials/Ball_" + (BALL_CURRENT + 1), shared: a ball paints on a copy.
  MaterialPtr GetMaterialBallCurrent() const;
  // Nothing in the game calls either.
  void UpdateAchiveState();
  void UpdateAchiveStateSecret() {}

  // ---- Money: the game's "crystals" are the hub's coins
  int Crystal() const;
  void SetCrystal(int value);
  bool CheckUseCrystal(int value) const { return Crystal() >= value; }
  bool TryUseCrystal(int value);
  bool CheckUseCoin(int value) const;
  bool TryUseCoin(int value);
  void AddCoin(int value);
  // Nothing moves unless the balance covers the side that pays.
  bool CrystalToCoin();
  bool CoinToCrystal();
  // The big numbers' suffixes: thousands, millions, ...
  static constexpr std::array<const char*, 30> num_labels = {
      "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
      "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
  static std::string GetNumLabel(double n);

  // ---- Style, level and screen
  int GetCurrentIndexStyle() const;
  int GetCurrentIndexLevel() const;  // 1..20, 21 the boss
  const TypeStyle* GetCurrentStyle() const;
  int GetLeftIndexStyle() const;
  int GetRightIndexStyle() const;
  const TypeStyle* GetLeftStyle() const { return data_.styleList[GetLeftIndexStyle()]; }
  const TypeStyle* GetRightStyle() const { return data_.styleList[GetRightIndexStyle()]; }
  const std::string& current_style() const { return current_style_; }
  const std::string& current_level() const { return current_level_; }
  // Both refuse a text that names no style or level.
  void set_current_style(const std::string& style);
  void set_current_level(const std::string& level);
  const TypeStyle* Typestyle() const { return typeStyle_; }
  void InitCurrentStyle(const PaletteStyle& palette);
  void InitCurrentLevel();
  bool NextLevel();
  bool IsBoss() const { return current_level_ == "boss"; }
  bool IsSteam() const { return current_style_ == "steam"; }
  bool IsNeon() const { return current_style_ == "neon"; }
  // 0..19, 20 the boss.
  int LevelIndex() const;

  const TypeScreen* typeScreenCurrent() const { return screen_; }
  void SetTypeScreenCurrent(const TypeScreen& screen);
  void EventUpdateScreen() { eventUpdateScreen.Raise(screen_); }

  bool IsBallOnBridge() const { return isBallOnBridge_; }
  void SetIsBallOnBridge(bool isOnBridge);
  // The paint orders and the bridge start afresh, for a new board.
  void ResetPaintOrders();

  // ---- Timers
  void ResetTimer();
  void UpdateTimerSecond(int tens, int units);
  void SendStringTimerIndication() { UpdateTimerSecond(_timer_number1_last, _timer_number2_last); }
  // Each stores its digit of the clock and reports both again.
  void set_timer_number1_last(int digit) {
    _timer_number1_last = digit;
    SendStringTimerIndication();
  }
  void set_timer_number2_last(int digit) {
    _timer_number2_last = digit;
    SendStringTimerIndication();
  }
  void Boost30Sec() { Timer += 30; }
  void Button5SecPressed() { Timer -= 5; }
  void TimerBoost(ValuesIndication& boost, float dt);
  void Update(float dt);

 private:
  DataGameDefines& data_;
  std::string current_style_, current_level_;
  const TypeStyle* typeStyle_ = nullptr;
  const TypeScreen* screen_ = nullptr;
  bool isBallOnBridge_ = false;
};

// Kept across the reloads of the game scene, so that the model lives from board to board. The hub destroys it when
// it starts again.
class Core : public shell::Singleton<Core> {
 public:
  std::shared_ptr<DataGameDefines> data;
  std::unique_ptr<Model> model;
  bool isBug = false;  // kept for the designers' data; nothing reads it

  static Model& M() { return *Q()->model; }
  static DataGameDefines& D() { return *Q()->data; }

  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void UpdateCurrentBall(ValuesIndication* value);
};

// A level name the game knows: "1" to "20" or "boss".
bool IsLevelName(const std::string& level);
bool IsStyleName(const std::string& style);

}  // namespace flipper
