/*
 * Holds the game's running state over one store of saved values: score, coins, crystals, balls,
 * chosen style and level, the open screen, paint orders and the round clock. Most calls look a
 * value up by its type token and change it through the store, so what listens to that value hears
 * of it. The style is kept as a row of flags and each style has its own saved level, so the style
 * has to be settled before the level is read. Core builds the model once the saved values are
 * initialised, then drives its timers every frame.
 */
#include "minigames/flipper/model.hpp"

#include <cmath>

#include <fmt/format.h>

#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/input.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {
// Accepts "boss" and "1" to "20" without leading zeros, so "7" passes while "07", "0" and "21" do
// not.
bool IsLevelName(const std::string& level) {
  if (level == "boss") return true;
  // The length limit and the digit check below keep std::stoi from throwing on text or on an
  // overlong number.
  if (level.empty() || level.size() > 2 || level[0] == '0') return false;
  for (const char c : level) {
    if (c < '0' || c > '9') return false;
  }
  const int n = std::stoi(level);
  return n >= 1 && n <= 20;
}

bool IsStyleName(const std::string& style) { return style == "wood" || style == "steam" || style == "neon"; }

// ---- Saved values

ValuesIndication* Model::GetValuesIndication(const TypeIndicationValue& token) const {
  // Tokens are matched by address, so a copy of a token finds nothing. If two values share a
  // token, the last one wins.
  ValuesIndication* found = nullptr;
  for (const auto& value : indication->ListValuesIndication) {
    if (value->type == &token) found = value.get();
  }
  return found;
}

// For values that have to exist: a missing one throws, where GetValuesIndication returns null.
ValuesIndication& Model::Value(const TypeIndicationValue& token) const {
  ValuesIndication* value = GetValuesIndication(token);
  if (!value) throw std::logic_error("no saved value " + token.text);
  return *value;
}

void Model::SetListerIndicationValueRemove(const TypeIndicationValue& token, const Handle<Object>& owner) {
  for (const auto& value : indication->ListValuesIndication) {
    if (value->type == &token) value->eventUpdateIndication.RemoveAll(owner);
  }
}

void Model::AddToScoreGamePoint(int point) { Value(data_.typesIndication.INDICATION_SCORE).ChangeValue(point, 0); }

// The score is paid out one to one as coins, with AddCoin's sound, and then goes back to zero so
// that it can't be paid twice.
void Model::ScoreToCoin() {
  ValuesIndication& score = Value(data_.typesIndication.INDICATION_SCORE);
  AddCoin(score.Int());
  score.RecoveryValue(0, 0);
}

void Model::ResetScore() { Value(data_.typesIndication.INDICATION_SCORE).RecoveryValue(0, 0); }

int Model::BallCount() const {
  return static_cast<int>(Value(data_.typesIndication.INDICATION_BALLS).listSrtring.size());
}

// An index outside the list is ignored and the earlier choice stays.
void Model::SelectBall(int index) {
  if (index < 0 || index >= BallCount()) return;
  Value(data_.typesIndication.INDICATION_BALL_CURRENT).SetValue(index, 0);
}

// A saved index that no longer fits the ball list falls back to the first ball.
int Model::BallCurrent() const {
  const int index = Value(data_.typesIndication.INDICATION_BALL_CURRENT).Int();
  return index >= 0 && index < BallCount() ? index : 0;
}

// Indices count from 0 and picture names from 1: index 0 is Ball_1.
SpritePtr Model::GetSpriteBall(int index) {
  return FindSprite(fmt::format("flipper/balls_textures/Ball_{}", index + 1));
}

MaterialPtr Model::GetMaterialBallCurrent() const {
  return FindMaterial(fmt::format("flipper/balls_materials/Ball_{}", BallCurrent() + 1));
}

// Only "done" turns into "notification"; any other text is left as it is.
void Model::UpdateAchiveState() {
  ValuesIndication& achive = Value(data_.typesIndication.INDICATION_BUTTON_ACHIVE);
  if (achive.Text() == "done") achive.SetValue("notification", 0);
}

// ---- Money

int Model::Crystal() const {
  // While the wallet exists its balance is the one that counts; the saved value serves only
  // without it.
  if (const auto wallet = economy::RewardedVideoController::Instance) return wallet->currency;
  return Value(data_.typesIndication.INDICATION_CRYSTAL).Int();
}

void Model::SetCrystal(int value) {
  ValuesIndication& crystal = Value(data_.typesIndication.INDICATION_CRYSTAL);
  if (const auto wallet = economy::RewardedVideoController::Instance) {
    // The wallet takes a difference, not a total: going from 12 to 9 passes -3. The saved value is
    // then copied from the wallet's own balance, so the two agree.
    wallet->AddCurrency(value - wallet->currency, true, true);
    crystal.SetValue(wallet->currency, 0);
  } else {
    crystal.SetValue(value, 0);
  }
  SoundManager::Play(value < 1 ? "coinln2" : "cristal");
}

bool Model::TryUseCrystal(int value) {
  if (Crystal() < value) return false;
  SetCrystal(Crystal() - value);
  SoundManager::Play("coinln2");
  return true;
}

bool Model::CheckUseCoin(int value) const { return Value(data_.typesIndication.INDICATION_COIN).Int() >= value; }

bool Model::TryUseCoin(int value) {
  if (!CheckUseCoin(value)) return false;
  Value(data_.typesIndication.INDICATION_COIN).ChangeValue(-value, 0);
  SoundManager::Play("coinln");
  return true;
}

void Model::AddCoin(int value) {
  Value(data_.typesIndication.INDICATION_COIN).ChangeValue(value, 0);
  SoundManager::Play(value < 1 ? "coinln" : "cash");
}

bool Model::CrystalToCoin() {
  if (!CheckUseCrystal(1)) return false;
  SetCrystal(Crystal() - 1);
  // The coins are changed directly, not through AddCoin, so the exchange doesn't add the "cash"
  // sound to the one from SetCrystal.
  Value(data_.typesIndication.INDICATION_COIN).ChangeValue(1000, 0);
  return true;
}

bool Model::CoinToCrystal() {
  if (!CheckUseCoin(1000)) return false;
  Value(data_.typesIndication.INDICATION_COIN).ChangeValue(-1000, 0);
  SetCrystal(Crystal() + 1);
  return true;
}

// Below 1000 the number is rounded to a whole one. Above that, the first k whose next power of
// 1000 exceeds n picks the suffix: 1500 gives k = 1 and "1.50" with num_labels[0]. The loop reads
// up to num_labels[28]; from 1000 to the 30th power on, the label is in exponent form.
std::string Model::GetNumLabel(double n) {
  if (n < 1000) return fmt::format("{:.0f}", n);
  for (int k = 1; k < 30; ++k) {
    if (n < std::pow(1000.0, k + 1)) return fmt::format("{:.2f}{}", n / std::pow(1000.0, k), num_labels[k - 1]);
  }
  return fmt::format("{:.2G}", n);
}

// ---- Style, level and screen

int Model::GetCurrentIndexStyle() const {
  const ValuesIndication& progress = Progress();
  for (int s = 0; s < std::ssize(progress.listBool); ++s) {
    if (progress.listBool[s]) return s;
  }
  return -1;
}

// The saved index counts from 0 and the result from 1, so 20 becomes 21, the boss. Anything
// outside 0 to 20 gives level 1. With no style marked, the first style's entry is read.
int Model::GetCurrentIndexLevel() const {
  const int index = Progress().Int(std::max(GetCurrentIndexStyle(), 0));
  return index >= 0 && index <= 20 ? index + 1 : 1;
}

const TypeStyle* Model::GetCurrentStyle() const {
  const int index = GetCurrentIndexStyle();
  return index >= 0 && index < std::ssize(data_.styleList) ? data_.styleList[index] : data_.styleList[0];
}

// Wraps round: with three styles, the one to the left of 0 is 2.
int Model::GetLeftIndexStyle() const {
  const int count = static_cast<int>(data_.styleList.size());
  const int current = std::max(GetCurrentIndexStyle(), 0);
  return current - 1 < 0 ? count - 1 : current - 1;
}

int Model::GetRightIndexStyle() const {
  const int count = static_cast<int>(data_.styleList.size());
  const int current = std::max(GetCurrentIndexStyle(), 0);
  return current + 1 >= count ? 0 : current + 1;
}

void Model::set_current_style(const std::string& style) {
  if (style == current_style_ || !IsStyleName(style)) return;
  ValuesIndication& progress = Progress();
  // Read before any flag changes, since it is found from those flags. The old flag is cleared
  // before the new one is set, so that two styles aren't marked at once. The current level isn't
  // touched here; InitCurrentLevel rereads it for the new style.
  const int old = GetCurrentIndexStyle();
  current_style_ = style;
  if (old >= 0) progress.SetValue(false, old);
  for (int s = 0; s < std::ssize(data_.styleList); ++s) {
    if (data_.styleList[s]->text != style) continue;
    typeStyle_ = data_.styleList[s];
    progress.SetValue(true, s);
  }
}

void Model::set_current_level(const std::string& level) {
  // GetCurrentIndexLevel numbers the boss 21, so that number is taken as its name too.
  const std::string name = level == "21" ? "boss" : level;
  if (!IsLevelName(name)) return;
  current_level_ = name;
  const int style = GetCurrentIndexStyle();
  // Saved from 0 under the current style: "7" is stored as 6 and the boss as 20.
  if (style >= 0) Progress().SetValue(name == "boss" ? 20 : std::stoi(name) - 1, style);
}

int Model::LevelIndex() const {
  return IsBoss() ? 20 : IsLevelName(current_level_) ? std::stoi(current_level_) - 1 : 0;
}

void Model::InitCurrentStyle(const PaletteStyle& palette) {
  // A store that names no style, or two, starts on the first one that it names, else on wood.
  typeStyle_ = GetCurrentStyle();
  current_style_ = typeStyle_->text;
  currentPaletteStyle = palette;
}

// Needs the style to be settled first, since the saved level is looked up by style.
void Model::InitCurrentLevel() {
  const int level = GetCurrentIndexLevel();
  current_level_ = level == 21 ? "boss" : std::to_string(level);
}

// Returns true only when the boss is already the current level, so there is nothing further; the
// step from 20 to the boss still returns false. An invalid current name leads to level 1.
bool Model::NextLevel() {
  for (;;) {
    if (current_level_ == "boss") return true;
    if (current_level_ == "20") {
      set_current_level("boss");
      return false;
    }
    const int n = IsLevelName(current_level_) ? std::stoi(current_level_) + 1 : 1;
    // Level n has its state at n - 1. A neon level marked "close_dev1" is made current and passed
    // over at once, so from 4 with 5 closed this ends on 6. Every pass raises the level, so the
    // loop ends at the boss at the latest.
    if (IsNeon() && Value(data_.typesIndication.INDICATION_LEVELS_STATES_NEON).Text(n - 1) == "close_dev1") {
      set_current_level(std::to_string(n));
      continue;
    }
    set_current_level(std::to_string(n));
    return false;
  }
}

void Model::SetTypeScreenCurrent(const TypeScreen& screen) {
  // The input state is set even when the screen is unchanged; the event below is raised only on a
  // real change.
  if (inputControl) {
    const TypesScreens& s = data_.typesScreens;
    inputControl->SetState(&screen == &s.SCREEN_GAMEPLAY   ? TypeStateInput::PlayGame
                           : &screen == &s.SCREEN_GAMEMENU ? TypeStateInput::StartBall
                                                           : TypeStateInput::None);
  }
  if (&screen == screen_) return;
  lastScreen = screen_;
  screen_ = &screen;
  eventUpdateScreen.Raise(screen_);
}

// Swaps the running paint order with the one kept for the other height. With 5 in use below and 20
// kept for above, going on stores 5 and continues from 20; coming off stores the advanced upper
// order and returns to 5. Calls have to alternate: a second true in a row would overwrite the
// lower order with the upper one.
void Model::SetIsBallOnBridge(bool isOnBridge) {
  if (isOnBridge) {
    current_order_color_paint_save_under_bridge = current_order_color_paint;
    current_order_color_paint = current_order_color_paint_save_upper_bridge;
  } else {
    current_order_color_paint_save_upper_bridge = current_order_color_paint;
    current_order_color_paint = current_order_color_paint_save_under_bridge;
  }
  isBallOnBridge_ = isOnBridge;
  eventChangeBallOnBridge.Raise(isOnBridge);
}

void Model::ResetPaintOrders() {
  current_order_color_paint = current_order_color_paint_save_under_bridge = data_.ordersLayers.ORDER_PAINT_START_UNDER;
  current_order_color_paint_save_upper_bridge = data_.ordersLayers.ORDER_PAINT_START_UPPER;
  isBallOnBridge_ = false;
}

// ---- Timers

void Model::ResetTimer() {
  if (!IsSteam()) return;
  Timer = data_.TIME_ROUND_GAME;
  // The clock shows the new time from the first frame.
  const int tens = std::min(static_cast<int>(Timer / 10), 9);
  _timer_number1_last = tens;
  _timer_number2_last = tens == 9 && Timer >= 100 ? 9 : static_cast<int>(Timer - 10 * tens);
  UpdateTimerSecond(_timer_number1_last, _timer_number2_last);
}

void Model::UpdateTimerSecond(int tens, int units) {
  // With no clock listening, the ticking sound is skipped as well.
  if (eventTimeSecondUpdate.IsEmpty()) return;
  // Zero tens means under ten seconds left, so each change of the units ticks.
  if (tens == 0) SoundManager::Play("clock");
  eventTimeSecondUpdate.Raise(tens, units);
}

// The flag means that the boost is ready, and it stops the countdown until something clears it.
// The float is the time left; an overshoot such as -0.01 is put back to 0 before the flag and the
// "notification" text are set.
void Model::TimerBoost(ValuesIndication& boost, float dt) {
  if (boost.Bool()) return;
  boost.SetValue(boost.Float() - dt * koefTime, 0);
  if (boost.Float() > 0) return;
  boost.SetValue(0.f, 0);
  boost.SetValue(true, 0);
  boost.SetValue("notification", 0);
}

void Model::Update(float dt) {
  if (!isPlayRound) return;
  if (IsSteam()) {
    Timer -= dt * koefTime;
    if (Timer <= 0) {
      Timer = 0;
      // Raised again on every frame at zero for as long as the round is still marked as playing.
      eventTimeout.Raise();
    }
    // Past 99 s the clock shows 99.
    const bool isFull = Timer >= 100;
    const int tens = isFull ? 9 : static_cast<int>(std::floor(Timer / 10));
    const int units = isFull ? 9 : static_cast<int>(std::floor(Timer - 10 * tens));
    // Tens and units are reported separately, so crossing from 70 to 69.9 raises 6 and 0, then 6
    // and 9.
    if (tens != _timer_number1_last) {
      _timer_number1_last = tens;
      UpdateTimerSecond(tens, _timer_number2_last);
    }
    if (units != _timer_number2_last) {
      _timer_number2_last = units;
      UpdateTimerSecond(_timer_number1_last, units);
    }
  }
  // Checked again because a timeout listener may have ended the round, and the boosts don't run
  // outside one.
  if (!isPlayRound) return;
  TimerBoost(valueLeftBoost(), dt);
  TimerBoost(valueRightBoost(), dt);
}

// ---- Core

void Core::OnCreate() {
  // Compared before the base call, which may change the instance.
  const bool isDuplicate = instance && instance != this;
  shell::Singleton<Core>::OnCreate();
  if (isDuplicate) return;  // it only goes
  PaletteStyle palette;
  if (const auto helper = TW_Helper::Instance) {
    data = helper->Data;
    palette = helper->mainPaletteObject;
  }
  if (!data) {
    data = DataGameDefines::Load();
    palette = LoadPalette();
  }
  model = std::make_unique<Model>(*data);
  // The model points into data, so data has to outlive it. The values are initialised before the
  // two calls below read the style and level from them.
  model->indication = &data->indication;
  data->indication.Init(data->typesIndication);
  model->InitCurrentStyle(palette);
  model->InitCurrentLevel();
  model->SetListerIndicationValue(data->typesIndication.INDICATION_BALL_CURRENT, this, &Core::UpdateCurrentBall);
  model->ResetPaintOrders();
  // The sound player hears this model's sound switch, and goes with it.
  node->Add<SoundManager>();
}

void Core::OnDestroy() {
  // A duplicate going away leaves the real instance in place.
  if (instance == this) instance = {};
}

void Core::UpdateCurrentBall(ValuesIndication*) {
  // A newly picked ball makes the ball list notify its own listeners, although the list itself
  // hasn't changed.
  if (ValuesIndication* balls = model->GetValuesIndication(data->typesIndication.INDICATION_BALLS)) {
    balls->EventUpdateIndication();
  }
}

void Core::Update() {
  if (model) model->Update(Time::Delta());
}

}  // namespace flipper
