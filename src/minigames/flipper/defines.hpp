// The definitions asset: token groups, prices, score points, sorting orders and the one physics tuning.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "minigames/flipper/values.hpp"

namespace flipper {

// clang-format off
#define FLIPPER_BUTTONS(X)                                                                                         \
  X(BUTTON_ACHIVE)                                                                                                 \
  X(BUTTON_BACK)                                                                                                   \
  X(BUTTON_BOOST_LEFT) X(BUTTON_BOOST_RIGHT) X(BUTTON_COIN_TO_CRYSTAL) X(BUTTON_CRYSTAL_TO_COIN) X(BUTTON_CHEST)   \
      X(BUTTON_SPIN) X(BUTTON_HOME) X(BUTTON_NEXT) X(BUTTON_NO) X(BUTTON_OK) X(BUTTON_SELECT_LEVEL) X(BUTTON_SHOP) \
          X(BUTTON_SHOP_BALL) X(BUTTON_SOUND) X(BUTTON_TO_LEVELS) X(BUTTON_UNLOCK) X(BUTTON_YES) X(BUTTON_MORE)    \
              X(BUTTON_RATE) X(BUTTON_PRIVACE) X(BUTTON_LEFT_STYLE) X(BUTTON_RIGHT_STYLE) X(BUTTON_RATE_STAR)      \
                  X(BUTTON_REPLAY)
// The list is expanded into one field per name, so adding a name adds a Token whose text is that
// name. Screens are compared by address in GameManager, which makes their order in the list free
// to change.
#define FLIPPER_SCREENS(X)                                                                                         \
  X(SCREEN_ACHIVE_GIFT)                                                                                            \
  X(SCREEN_GAMEMENU)                                                                                               \
  X(SCREEN_GAMEPLAY) X(SCREEN_SELECT_LEVELS) X(SCREEN_SELECT_BALL) X(SCREEN_SELECT_STYLE) X(SCREEN_SHOP)           \
      X(SCREEN_NO_COIN) X(SCREEN_NO_CRYSTAL) X(SCREEN_COIN_TO_CRYSTAL) X(SCREEN_CRYSTAL_TO_COIN)                   \
          X(SCREEN_WINDOW_UNLOCK_LEVEL) X(SCREEN_WINDOW_UNLOCK_BALL) X(SCREEN_WINDOW_WIN_STAR1)                    \
              X(SCREEN_WINDOW_WIN_STAR2) X(SCREEN_WINDOW_WIN_STAR3) X(SCREEN_WINDOW_WIN_BOSS) X(SCREEN_WINDOW_WIN) \
                  X(SCREEN_WINDOW_LOSE) X(SCREEN_WINDOW_RATE) X(SCREEN_LOADING)
// A window's text is also part of its template's name: ManagerGUI::CanLoad joins the loader's
// prefix, "GUI_Window_" and the text, so WINDOW_SHOP ends in GUI_Window_WINDOW_SHOP. Renaming an
// entry means renaming its template.
#define FLIPPER_WINDOWS(X)                                                                                       \
  X(WINDOW_ACHIEV)                                                                                               \
  X(WINDOW_COIN_TO_CRYSTAL)                                                                                      \
  X(WINDOW_CRYSTAL_TO_COIN) X(WINDOW_NO_COIN) X(WINDOW_NO_CRYSTAL) X(WINDOW_SHOP) X(WINDOW_UNLOCK_LEVEL)         \
      X(WINDOW_UNLOCK_BALL) X(WINDOW_WATCH_REWARDS) X(WINDOW_YOU_LOSE) X(WINDOW_YOU_WIN_COIN100)                 \
          X(WINDOW_YOU_WIN_COIN300) X(WINDOW_YOU_WIN_CRYSTAL) X(WINDOW_YOU_WIN_BOSS) X(WINDOW_YOU_WIN)           \
              X(WINDOW_GAMEMENU) X(WINDOW_GAMEPLAY) X(WINDOW_SELECT_WINDOW) X(WINDOW_SELECT_BALL) X(WINDOW_RATE) \
                  X(WINDOW_LOADING)
// The names serve twice, as fields of TypesIndication and as keys under "values" in the data.
// ModelsIndication::Init names its tokens by hand, so a new entry needs a line there too before it
// gets a live value.
#define FLIPPER_INDICATIONS(X)                                                                                     \
  X(INDICATION_BOOST_RIGHT)                                                                                        \
  X(INDICATION_BOOST_LEFT)                                                                                         \
  X(INDICATION_BOSS_ONEC_ATTEMPT) X(INDICATION_BUTTON_SHOP) X(INDICATION_BUTTON_ACHIVE) X(INDICATION_COIN)         \
      X(INDICATION_COUNTER_BALL) X(INDICATION_CRYSTAL) X(INDICATION_SCORE) X(INDICATION_SOUND) X(INDICATION_TIMER) \
          X(INDICATION_LEVELS_STATES_WOOD) X(INDICATION_LEVELS_STATES_STEAM) X(INDICATION_LEVELS_STATES_NEON)      \
              X(INDICATION_LEVELS_STATES_WOOD_STAR) X(INDICATION_LEVELS_STATES_STEAM_STAR)                         \
                  X(INDICATION_LEVELS_STATES_NEON_STAR) X(INDICATION_BALLS) X(INDICATION_BALL_CURRENT)             \
                      X(INDICATION_PROGRESS) X(INDICATION_RATE)
#define FLIPPER_LEVEL_ACTIONS(X)                                                                       \
  X(LEVEL_ACTION_BOOST_FLIPPERS)                                                                       \
  X(LEVEL_ACTION_BOOST_SLOWMOTION)                                                                     \
  X(LEVEL_ACTION_BOOST_SLOWMOTION_USE) X(LEVEL_ACTION_BOOST_SUPER_BALL) X(LEVEL_ACTION_BOOST_ADD_TIME) \
      X(LEVEL_ACTION_START_BALL) X(LEVEL_ACTION_FLIPPER_LEFT) X(LEVEL_ACTION_FLIPPER_RIGHT)
// The names are also the keys under "pricesValue" in the data. GameManager::BoostPressed picks
// among the last six by style and side, as in PRICE_CRYSTAL_NEON_LEFT_BOOST for the left button on
// a neon board.
#define FLIPPER_PRICES(X)                                                                                          \
  X(PRICE_CRYSTAL_BOOST_FLIPPERS)                                                                                  \
  X(PRICE_CRYSTAL_BOOST_SLOWMOTION)                                                                                \
  X(PRICE_CRYSTAL_BOOST_ADDTIME) X(PRICE_CRYSTAL_BOOST_SUPERBALL) X(PRICE_COIN_OPEN_LEVEL_WOOD)                    \
      X(PRICE_COIN_OPEN_LEVEL_STEAM) X(PRICE_COIN_OPEN_LEVEL_NEON) X(PRICE_CRYSTAL_OPEN_LEVEL_BOSS_WOOD)           \
          X(PRICE_CRYSTAL_OPEN_LEVEL_BOSS_STEAM) X(PRICE_CRYSTAL_OPEN_LEVEL_BOSS_NEON)                             \
              X(PRICE_CRYSTAL_WOOD_LEFT_BOOST) X(PRICE_CRYSTAL_WOOD_RIGHT_BOOST) X(PRICE_CRYSTAL_STEAM_LEFT_BOOST) \
                  X(PRICE_CRYSTAL_STEAM_RIGHT_BOOST) X(PRICE_CRYSTAL_NEON_LEFT_BOOST)                              \
                      X(PRICE_CRYSTAL_NEON_RIGHT_BOOST)
// GameManager awards GAME_POINT_START_BALL at a launch, GAME_POINT_BOSS_ONE_TAP at a boss's tap
// and one of the two GAME_POINT_COMPLETE_LEVEL points at a win.
#define FLIPPER_POINTS(X)                                                                                          \
  X(GAME_POINT_CIRCLE)                                                                                             \
  X(GAME_POINT_SLOPPERS)                                                                                           \
  X(GAME_POINT_COLOR_CELL) X(GAME_POINT_COLOR_CIRCLE) X(GAME_POINT_COLOR_MOVE_CELL) X(GAME_POINT_COLOR_MOVE_GROUP) \
      X(GAME_POINT_BUTTON_OFF_LAZER) X(GAME_POINT_BUTTONS_5SEC) X(GAME_POINT_BRIDGE_COMPLETE)                      \
          X(GAME_POINT_BALL_DESTRUCT_LAZER) X(GAME_POINT_BALL_DESTRUCT_BRICK) X(GAME_POINT_BALL_DAMAGE_BRICK)      \
              X(GAME_POINT_STEAM_TOLKUSHKA_ACTION) X(GAME_POINT_ACTIVE_BOOST) X(GAME_POINT_BOSS_ONE_TAP)           \
                  X(GAME_POINT_COMPLETE_LEVEL_SIMPLE) X(GAME_POINT_COMPLETE_LEVEL_BOSS) X(GAME_POINT_START_BALL)
// The position in the list means nothing: the number read from the data under the same name is
// what counts, and two names the data leaves out both get 0.
#define FLIPPER_ORDERS(X)                                                                                             \
  X(ORDER_GUI)                                                                                                        \
  X(ORDER_GUI_BACKGROUND)                                                                                             \
  X(ORDER_GUI_MAIN) X(ORDER_GUI_BASE) X(ORDER_GUI_POPUP) X(ORDER_BALL) X(ORDER_BALL_TUNEL) X(ORDER_FLIPPERS)          \
      X(ORDER_SLOPPES_NORMAL) X(ORDER_SLOPPES_ACTION) X(ORDER_SLOPPES_ACTION_WAVE) X(ORDER_SLOPPES_ACTION_GLOW)       \
          X(ORDER_CIRCLES_NORMAL) X(ORDER_CIRCLES_ACTION) X(ORDER_CIRCLES_WAVE) X(ORDER_BUTTON_CIRCLE_NORMAL)         \
              X(ORDER_BUTTON_CIRCLE_ACTION) X(ORDER_FRAMEGROUND) X(ORDER_BACKGROUND) X(ORDER_BACKGROUND_RUSHECHKI)    \
                  X(ORDER_BACKGROUND_BALL_POINT_VIEW) X(ORDER_BACKGROUND_CLOCK_BACK) X(ORDER_BACKGROUND_CLOCK_ARROW)  \
                      X(ORDER_PAINT_START_UNDER) X(ORDER_PAINT_LIMIT_UNDER) X(ORDER_PAINT_START_UPPER)                \
                          X(ORDER_PAINT_LIMIT_UPPER) X(ORDER_BOLTS_MASKS) X(ORDER_CELL_VIEW_NORMAL)                   \
                              X(ORDER_CELL_VIEW_ACTION) X(ORDER_LAZER) X(ORDER_LAZER_BASE) X(ORDER_LAZER_ADD)         \
                                  X(ORDER_LAZER_PARTICAL) X(ORDER_BRICK) X(ORDER_BRICK_PARTICELS) X(ORDER_BRICK_WAVE) \
                                      X(ORDER_BRIDGE) X(ORDER_LEVEL_GLOW_BASE) X(ORDER_LEVEL_GLOW_ADD)                \
                                          X(ORDER_STEAM_TIMER)

// clang-format on

#define FLIPPER_TOKEN_FIELD(name) Token name{#name};
#define FLIPPER_INT_FIELD(name) int name = 0;

// A button carries a pointer to its token, and GameManager compares that pointer, not the text. It
// has to point into the shared definitions; a token with equal text elsewhere matches no branch.
struct TypesButtons {
  FLIPPER_BUTTONS(FLIPPER_TOKEN_FIELD)
};
// The current screen is a pointer into this struct too, and it decides what a shared button such
// as BUTTON_YES does.
struct TypesScreens {
  FLIPPER_SCREENS(FLIPPER_TOKEN_FIELD)
};
struct TypesWindows {
  FLIPPER_WINDOWS(FLIPPER_TOKEN_FIELD)
};
// Load overwrites the text of these tokens with the data's, so the field name is just their first
// text. Their addresses are the lasting identity, used as keys of ModelsIndication::assets.
struct TypesIndication {
  FLIPPER_INDICATIONS(FLIPPER_TOKEN_FIELD)
};
struct TypesLevelAction {
  FLIPPER_LEVEL_ACTIONS(FLIPPER_TOKEN_FIELD)
};
struct TypesButtonsLevel {
  Token BUTTON_LEVEL_LAZER{"BUTTON_LEVEL_LAZER"};
  Token BUTTON_LEVEL_TIME_5_SEC{"BUTTON_LEVEL_TIME_5_SEC"};
};
// Unlike in the other groups, the texts are lower-case words, because they are used as the model's
// current style: SwitchStyle passes a style's text to set_current_style, and BoostPressed compares
// the current style with "wood", "steam" and "neon".
struct TypesStyles {
  Token STYLE_WOOD{"wood"};
  Token STYLE_STEAM{"steam"};
  Token STYLE_NEON{"neon"};
};
struct PricesValue {
  FLIPPER_PRICES(FLIPPER_INT_FIELD)
};
struct GamesPoints {
  FLIPPER_POINTS(FLIPPER_INT_FIELD)
};
struct OrdersLayers {
  FLIPPER_ORDERS(FLIPPER_INT_FIELD)
};

// A command to the level, with its arguments.
// A command to the level, with its arguments.
struct ScriptableLevelAction {
  // Points at a token of the shared definitions and owns nothing; ActionBoost tells the time boost
  // from the others by this address.
  const TypeLevelAction* typeLevelAction = nullptr;
  std::string text;
  bool isAction = false;  // pressed, or on
  std::vector<bool> boolList;
  std::vector<int> intList;
  // For a launch, item 0 is the koef of the joystick's event, and item 0 of v2List is its
  // direction.
  std::vector<float> floatList;
  std::vector<std::string> stringList;
  std::vector<Vec2> v2List;
  std::vector<Vec3> v3List;

  // Each replaces its list with the given items.
  void SetBoolList(std::span<const bool> items) { boolList.assign(items.begin(), items.end()); }
  void SetIntList(std::span<const int> items) { intList.assign(items.begin(), items.end()); }
  void SetFloatList(std::span<const float> items) { floatList.assign(items.begin(), items.end()); }
  void SetStringList(std::span<const std::string> items) { stringList.assign(items.begin(), items.end()); }
  void SetVector2List(std::span<const Vec2> items) { v2List.assign(items.begin(), items.end()); }
  void SetVector3List(std::span<const Vec3> items) { v3List.assign(items.begin(), items.end()); }
};

// The saved values: the designer's start lists, and the live copies made by Init.
class ModelsIndication {
 public:
  // Held through unique_ptr so that a value keeps its address while the list grows; references to
  // the values hold until Init clears the list.
  std::vector<std::unique_ptr<ValuesIndication>> ListValuesIndication;
  // Keyed by the token's address and filled by DataGameDefines::Load; CheckKey reads it without
  // adding entries.
  std::map<const TypeIndicationValue*, ValueAsset> assets;

  // Loads the 21 values from the store, in the one order.
  void Init(const TypesIndication& tokens);
  // Appends without looking for an earlier value of the same token, so a second call would leave
  // two in the list.
  void CheckKey(const TypeIndicationValue& token);
};

// One object holds both the tokens and the pointers to them: styleList and the keys of
// indication.assets point into it. The unique_ptr list inside rules out copying, and moving the
// object would leave those pointers aimed at the old place, so users share the one that Load
// returns.
struct DataGameDefines {
  // Opened through platform::OpenUrl: ANDROID_URL for ratings, ANDROID_STUDIO_URL for BUTTON_MORE
  // and PRIVATE_POLICY for BUTTON_PRIVACE.
  std::string ANDROID_URL, IOS_URL, ANDROID_STUDIO_URL, IOS_STUDIO_URL, PRIVATE_POLICY;
  TypesStyles styles;
  PricesValue pricesValue;
  std::vector<const TypeStyle*> styleList;  // the order of PROGRESS
  OrdersLayers ordersLayers;
  GamesPoints gamesPoints;
  TypesButtons typesButtons;
  TypesButtonsLevel typesButtonsLevel;
  TypesScreens typesScreens;
  TypesWindows typesWindows;
  TypesIndication typesIndication;
  TypesLevelAction typesLevelAction;
  ModelsIndication indication;

  // For the fields that Load reads with a fallback, a number changed here takes effect just where
  // the data has no key of that name.
  float RADIUS_BALL = 0.38f;
  float ABS_FORCE = 250;
  float SCALE_LEVEL = 0.366f;
  float FORCE_SLOW_MOTION = 500;
  Vec2 VALUE_GRAVITY_NORM{0, -0.3f};
  // Load overwrites this with VALUE_GRAVITY_NORM divided by VALUE_KOEF_SLOWMOTION, so the divisor
  // must not be 0, and slow motion is tuned through those two.
  Vec2 VALUE_GRAVITY_SLOWMOTION{0, -0.01f};
  float VALUE_KOEF_SLOWMOTION = 30;
  // LoadScene reloads the game when it is given this name and goes back to the hub for any other.
  std::string STR_NAME_GAME_SCENE = "GAME_SCENE";
  std::string STR_NAME_MENU_SCENE = "Menu";
  // Kept for the designers' data; nothing reads them (a board's balls come from COUNTER_BALL's start value).
  int DEFAULT_COUNT_BALL = 3;
  int DEFAULT_COUNT_BALLSTEAM = 1;
  float BONUS_ADD_TIME_ROUND = 5;
  float BUTTON_LEVEL_5SEC_MINUS = -5;
  float TIME_WAIT_BOSS_GAMEOVER = 1;
  float TIME_ROUND_GAME = 60;
  float TIME_ACTIVATE_LEFT_BOOST = 20;
  float TIME_ACTIVATE_RIGHT_BOOST = 20;
  // Both steam limits are strict: a timer of 41 earns three stars, exactly 40 earns two, and
  // exactly 30 earns one.
  float TIMER_STEAM_LIMIT_STAR_3 = 40;
  float TIMER_STEAM_LIMIT_STAR_2 = 30;
  float TIMER_STEAM_LIMIT_STAR_1 = 20;

  // The designer's asset, "flipper/defines".
  static std::shared_ptr<DataGameDefines> Load();
};

// Declared for the designers' data; the game reads none of these.
struct TypeValue {
  std::string name;
};
struct StateGame {
  std::string name;
};
struct RewardValue {
  int REWARD_STAR_1_COIN = 0, REWARD_STAR_2_COIN = 0, REWARD_STAR_3_CRYSTAL = 0, REWARD_STAR_BOSS_COIN = 0,
      REWARD_STAR_BOSS_CRYSTAL = 0;
};
struct DataStateGame {
  bool isResetControls = false, isPause = false, isResetGame = false;
};
struct ScriptableWindowsList {
  std::string text;
  std::vector<const TypeWindow*> styleList;
};
struct ScriptableStyleList {
  std::string text;
  std::vector<const TypeStyle*> styleList;
};
struct PaletteLevelScriptable {};

// A named number that tells its listeners of each change; nothing in the game holds one.
class ScoreCurrent {
 public:
  std::string name;
  TypeValue typeValue;
  Event<int> eventUpdateValue;

  int Value() const { return value_; }
  // The value is stored before the event is raised, so a listener that calls Value() sees the new
  // number. Nothing compares it with the old one: setting 5 twice tells the listeners twice.
  void SetValue(int value) {
    value_ = value;
    eventUpdateValue.Raise(value_);
  }
  void SentEventUpdateValue() { eventUpdateValue.Raise(value_); }

 private:
  int value_ = 0;
};

// The one palette of every style.
struct PaletteStyle {
  std::string nameStyle;
  std::string backSprite;     // a sprite path, under the style's folder
  std::string ballPointView;  // likewise
  Color color1, color2, color3;
};

struct PaletteStyleScriptable {
  std::vector<PaletteStyle> PalettesStyles;
};

// Every call goes to Data::Load and returns a separate palette, so a caller that needs it often
// should keep its copy.
PaletteStyle LoadPalette();

}  // namespace flipper
