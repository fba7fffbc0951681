/*
 * Turns two data assets into the definitions that the game works from. Load fills one shared
 * object in place, reading the links, the number groups, the tuning and then the start lists,
 * while LoadPalette returns the palette by value. The start lists are stored under the addresses
 * of the object's own tokens, and ModelsIndication later matches them by those addresses to build
 * the live values. Load therefore has to run before Init, and Init needs the tokens of that same
 * object.
 */
#include "minigames/flipper/defines.hpp"

#include "engine/assets/data.hpp"

namespace flipper {
namespace {

ValueAsset ReadValue(const Data& row) {
  ValueAsset asset;
  asset.isRoundValue = row["round"].Bool(false);
  asset.listInt = row["int"].Ints();
  asset.listFloat = row["float"].Floats();
  for (const Data& item : row["bool"].Items()) asset.listBool.push_back(item.Bool());
  asset.listSrtring = row["string"].Strings();
  return asset;
}

}  // namespace

// Looks the start lists up by the token's address, so a token of another object with the same text
// gets an empty ValueAsset. Load runs before the value joins the list.
void ModelsIndication::CheckKey(const TypeIndicationValue& token) {
  const auto found = assets.find(&token);
  auto copy = std::make_unique<ValuesIndication>(token, found != assets.end() ? found->second : ValueAsset{});
  copy->Load();
  ListValuesIndication.push_back(std::move(copy));
}

void ModelsIndication::Init(const TypesIndication& t) {
  // Clearing first makes a second Init replace the values instead of doubling them; references
  // taken from the old list end here.
  ListValuesIndication.clear();
  for (const Token* token : {&t.INDICATION_SCORE,
                             &t.INDICATION_TIMER,
                             &t.INDICATION_BOOST_RIGHT,
                             &t.INDICATION_BOOST_LEFT,
                             &t.INDICATION_BOSS_ONEC_ATTEMPT,
                             &t.INDICATION_BUTTON_SHOP,
                             &t.INDICATION_BUTTON_ACHIVE,
                             &t.INDICATION_SOUND,
                             &t.INDICATION_COUNTER_BALL,
                             &t.INDICATION_COIN,
                             &t.INDICATION_CRYSTAL,
                             &t.INDICATION_LEVELS_STATES_WOOD,
                             &t.INDICATION_LEVELS_STATES_STEAM,
                             &t.INDICATION_LEVELS_STATES_NEON,
                             &t.INDICATION_LEVELS_STATES_WOOD_STAR,
                             &t.INDICATION_LEVELS_STATES_STEAM_STAR,
                             &t.INDICATION_LEVELS_STATES_NEON_STAR,
                             &t.INDICATION_BALLS,
                             &t.INDICATION_BALL_CURRENT,
                             &t.INDICATION_PROGRESS,
                             &t.INDICATION_RATE}) {
    CheckKey(*token);
  }
}

std::shared_ptr<DataGameDefines> DataGameDefines::Load() {
  auto defines = std::make_shared<DataGameDefines>();
  DataGameDefines& d = *defines;
  const Data data = Data::Load("flipper/defines");
  const Data links = data["links"];
  d.ANDROID_URL = links["android"].String("");
  d.ANDROID_STUDIO_URL = links["studio"].String("");
  d.PRIVATE_POLICY = links["privacy"].String("");
  d.styleList = {&d.styles.STYLE_WOOD, &d.styles.STYLE_STEAM, &d.styles.STYLE_NEON};

// Both names are turned into text, so the pair pricesValue and PRICE_COIN_OPEN_LEVEL_WOOD reads
// data["pricesValue"]["PRICE_COIN_OPEN_LEVEL_WOOD"]. Renaming a group or a field means renaming
// its key in the data.
#define FLIPPER_READ(group, field) d.group.field = data[#group][#field].Int(0);
#define FLIPPER_READ_PRICE(name) FLIPPER_READ(pricesValue, name)
#define FLIPPER_READ_POINT(name) FLIPPER_READ(gamesPoints, name)
#define FLIPPER_READ_ORDER(name) FLIPPER_READ(ordersLayers, name)
  FLIPPER_PRICES(FLIPPER_READ_PRICE)
  FLIPPER_POINTS(FLIPPER_READ_POINT)
  FLIPPER_ORDERS(FLIPPER_READ_ORDER)
#undef FLIPPER_READ_ORDER
#undef FLIPPER_READ_POINT
#undef FLIPPER_READ_PRICE
#undef FLIPPER_READ

  const Data tuning = data["tuning"];
  // Reads of this form hand in the field's present value as the fallback, which is the default
  // from the header.
  d.RADIUS_BALL = tuning["RADIUS_BALL"].Float(d.RADIUS_BALL);
  d.ABS_FORCE = tuning["ABS_FORCE"].Float(d.ABS_FORCE);
  d.SCALE_LEVEL = tuning["SCALE_LEVEL"].Float(d.SCALE_LEVEL);
  d.FORCE_SLOW_MOTION = tuning["FORCE_SLOW_MOTION"].Float(d.FORCE_SLOW_MOTION);
  d.VALUE_GRAVITY_NORM = tuning["VALUE_GRAVITY_NORM"].AsVec2(d.VALUE_GRAVITY_NORM);
  d.VALUE_KOEF_SLOWMOTION = tuning["VALUE_KOEF_SLOWMOTION"].Float(d.VALUE_KOEF_SLOWMOTION);
  // Derived, so it follows both reads: with the defaults, -0.3 / 30 gives -0.01.
  d.VALUE_GRAVITY_SLOWMOTION = d.VALUE_GRAVITY_NORM / d.VALUE_KOEF_SLOWMOTION;
  d.TIME_WAIT_BOSS_GAMEOVER = tuning["TIME_WAIT_BOSS_GAMEOVER"].Float(d.TIME_WAIT_BOSS_GAMEOVER);
  // Bounded by 41 and 69, and without the header's 60 as a fallback.
  d.TIME_ROUND_GAME = tuning["TIME_ROUND_GAME"].FloatIn(41, 69);
  d.TIME_ACTIVATE_LEFT_BOOST = tuning["TIME_ACTIVATE_LEFT_BOOST"].Float(d.TIME_ACTIVATE_LEFT_BOOST);
  d.TIME_ACTIVATE_RIGHT_BOOST = tuning["TIME_ACTIVATE_RIGHT_BOOST"].Float(d.TIME_ACTIVATE_RIGHT_BOOST);
  d.TIMER_STEAM_LIMIT_STAR_3 = tuning["TIMER_STEAM_LIMIT_STAR_3"].Float(d.TIMER_STEAM_LIMIT_STAR_3);
  d.TIMER_STEAM_LIMIT_STAR_2 = tuning["TIMER_STEAM_LIMIT_STAR_2"].Float(d.TIMER_STEAM_LIMIT_STAR_2);

  const Data values = data["values"];
// The token's text, until now its field name, is replaced by the data's; the asset is stored under
// the token's address.
#define FLIPPER_READ_VALUE(name)                                \
  d.typesIndication.name.text = values[#name]["text"].String(); \
  d.indication.assets[&d.typesIndication.name] = ReadValue(values[#name]);
  FLIPPER_INDICATIONS(FLIPPER_READ_VALUE)
#undef FLIPPER_READ_VALUE
  return defines;
}

PaletteStyle LoadPalette() {
  const Data data = Data::Load("flipper/palette");
  return {.nameStyle = data["name"].String(""),
          .backSprite = data["back"].String(),
          .ballPointView = data["ballPoint"].String(),
          .color1 = data["colors"][0].AsColor(),
          .color2 = data["colors"][1].AsColor(),
          .color3 = data["colors"][2].AsColor()};
}

}  // namespace flipper
