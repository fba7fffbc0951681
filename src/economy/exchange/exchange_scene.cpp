/*
 * Builds the window behind the plus buttons, with its coin and crystal pages of offer cards, and
 * the exchange window that opens from it. AddPlusWindow makes the pages at once and links the
 * bar's buttons to them. The exchange is only registered as a template here: BuildExchange runs
 * when CurrencyExchanger first loads it, reads the rates from data and adds a row for each. A
 * row's component does the trading, and ShowsAffordable keeps its button's colour in step with the
 * wallet.
 */
#include "economy/exchange/exchange_scene.hpp"

#include "economy/exchange/currency_exchanger.hpp"
#include "economy/exchange/plus_currency.hpp"
#include "economy/offers/offer_controls.hpp"
#include "economy/wallet/wallet_scene.hpp"
#include "engine/assets/data.hpp"
#include "engine/scene/templates.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

using look::Icon;
using enum CurrencyType;

constexpr const char* kExchangeTemplate = "Economy/Exchange";
constexpr float kRateHeight = 144;
constexpr Vec2 kWindowSize{672, 700};  // the exchange covers the window that it opens from

// The fixed facts of one offer card. The amount is printed on the card for free and video offers
// alike, but is handed to the offer as its reward only for videos.
struct WindowOffer {
  const char* name;
  const char* picture;
  CurrencyType currency;
  TypeOfReward type;
  offers::Index index;
  int amount;
  // How long the offer rests, in seconds: 20 * 60 gives 1200, or twenty minutes.
  float restSeconds;
};

// A free offer pays the wallet's own amount.
constexpr WindowOffer kGift{"offer/free", "gift", Money, TypeOfReward::Free, offers::kFreeChest, kFreeCoins, 30 * 60};
constexpr WindowOffer kCoins{"offer/coins", "coins", Money, TypeOfReward::Video, offers::kShopCoins, 2000, 20 * 60};
constexpr WindowOffer kCrystals{"offer/crystals",      "crystals", Crystals, TypeOfReward::Video,
                                offers::kShopCrystals, 50,         20 * 60};

Icon IconOf(CurrencyType currency) { return Icon(currency == Money ? "coin" : "crystal"); }

look::PictureView OfferCard(Handle<Node> page, const WindowOffer& deal, float width) {
  const bool isFree = deal.type == TypeOfReward::Free;
  const auto card = look::Plate(page, {width, 430}).Corners(36);
  const auto rays = look::Sunburst(card, 290).At(0, 90);
  look::Picture(card, Icon(deal.picture), 180).At(0, 90).Bob();
  look::Amount(card, "amount", IconOf(deal.currency), fmt::format("+{}", deal.amount)).At(0, -52);

  const auto button =
      look::Button(card, deal.name, isFree ? look::Green : look::Blue, Icon(isFree ? "gift_white" : "video"), "");
  // The button leaves 16 on either side of a narrow card but stops growing at 380: a width of 292
  // gives 260, and a width of 600 gives 380 rather than 568.
  button.Size(std::min(width - 32, 380.f), 96).At(0, -150);
  const Handle<TimeBasedItem> offer = AddCurrencyOffer(button, deal.currency, deal.index, deal.restSeconds);
  offer->isInInappShop = true;
  offer->isShowWindowDialog = isFree;  // the card has said what the video is for
  offer->rewardType = deal.type;
  // With zero the wallet decides what the gift pays, so the card's "+" amount is right only while
  // kGift names that same sum.
  offer->customReward = isFree ? 0 : deal.amount;
  offer->availableVideoText = isFree ? "common/free" : "common/watch";
  offer->availableEffect = rays;

  const auto resting =
      look::Badge(button, look::Grey, {}, Icon("clock")).Size(button.sprite->size.x, button.sprite->size.y);
  // The countdown uses the label of the grey badge, which has the button's own size and so covers
  // it while the offer rests.
  offer->timerLabel = resting.label;
  // The button was made with an empty caption, so its first text is set here from the key that the
  // offer also holds.
  button.label->SetText(Phrase(offer->availableVideoText));
  ShowByAvailability(offer, rays, resting.Hidden());
  return card;
}

// A rate that the wallet cannot pay for looks it: its button is grey, and a tap still says what is missing.
class ShowsAffordable : public Component {
 public:
  Handle<CurrencyExchanger_Pref> row;
  Handle<UISprite> plate;
  SpritePtr whenAffordable;

  void LateUpdate() override {
    // The balance can change outside this window, so the question is asked again each frame, and
    // the sprite is assigned only when the answer calls for a different one.
    const SpritePtr wanted = row->IsCanExchange() ? whenAffordable : look::ButtonSprite(look::Grey);
    if (plate->sprite != wanted) plate->sprite = wanted;
  }
};

void AddRate(Handle<Node> window, const Data& rate, int number, float y) {
  // OneOf gives the position in the list, so 0 stands for coins. The other side of the trade
  // follows from it, and a rate can never swap a currency for itself.
  const bool paysCoins = rate["pay"].OneOf({"coins", "crystals"}) == 0;
  const auto plate = look::Plate(window, {616, kRateHeight - 14}).Corners(32).At(0, y);
  const auto row = plate->Add<CurrencyExchanger_Pref>();
  row->currencyFrom = paysCoins ? Money : Crystals;
  row->currencyTo = paysCoins ? Crystals : Money;
  row->value_from = rate["from"].IntIn(1, 1'000'000);
  row->value_to = rate["to"].IntIn(1, 1'000'000);

  const auto from = look::Amount(plate, "from", {}, {}).Size(170, 72).At(-212, 0);
  look::Picture(plate, Icon("next"), 40).Tint(look::kSoftInk).At(-104, 0);
  const auto to = look::Amount(plate, "to", {}, {}).Size(170, 72).At(4, 0);
  const auto button =
      look::Button(plate, fmt::format("exchange/{}", number), paysCoins ? look::Amber : look::Violet, Text(""));
  button.Size(196, 88).At(196, -2);
  // This check is registered ahead of BtnExchange because the trade lowers the balance it reads.
  // With exactly 1000 coins and a price of 1000, asking after the trade would find 0 and no icon
  // would fly.
  button.OnClick(row, [](CurrencyExchanger_Pref& self) {
    if (self.IsCanExchange()) FlyFrom(self.icon_to->node, self.currencyTo);
  });
  button.OnClick(row, &CurrencyExchanger_Pref::BtnExchange);
  row->label_from = from.label;
  row->icon_from = from.icon;
  row->label_to = to.label;
  row->icon_to = to.icon;
  row->btnExchange = button.button;
  row->labelBtn = button.label;
  // All the fields have to be set, because LateUpdate follows row and plate without a check. The
  // sprite kept for affordable rates is the amber or violet one that the button was built with.
  plate->Add<ShowsAffordable>([&](ShowsAffordable& shows) {
    shows.row = row;
    shows.plate = button.sprite;
    shows.whenAffordable = button.sprite->sprite;
  });
}

bool BuildExchange(std::string_view, Handle<Node> protoform) {
  const Data rates = Data::Load("economy/exchange");
  // Four rows of 144 below a margin of 84 end at 660, within the window's height of 700; a fifth
  // would end at 804.
  rates.Require(rates.Size() <= 4, "the window holds four rates");
  const auto window = look::Dialog(protoform, "exchange", Phrase("select/dialogs/exchange")).Shown();
  window.Size(kWindowSize.x, kWindowSize.y);
  window.OnClose(window->Add<CurrencyExchanger_BtnClose>(), &CurrencyExchanger_BtnClose::OnClick);
  // Adding half a row puts y at the row's centre: the first lies 84 + 72 = 156 below the top, the
  // second 300.
  for (int i = 0; i < rates.Size(); ++i) AddRate(window, rates[i], i, window.Top() - 84 - kRateHeight * (i + 0.5f));
  return true;
}

Handle<CurrencyExchanger> AddExchanger(Handle<Node> screen) {
  // The builder has to be registered under the same key as protoformPath, since OpenExchanger
  // loads the template by that path.
  Templates::Provide(kExchangeTemplate, BuildExchange);
  const auto exchanger = screen->Add<CurrencyExchanger>();
  exchanger->protoformParent = screen;
  exchanger->protoformPath = kExchangeTemplate;
  // GetCurrencyIcon indexes this list by the enum's value, so the order must follow CurrencyType.
  exchanger->currencySprites = {IconOf(Money).sprite, IconOf(Crystals).sprite};
  return exchanger;
}

Handle<PlusCurrency_BtnOpen> LinkPlus(const look::ButtonView& button, PlusCurrency_Type type, Handle<Node> window) {
  const auto plus = button->Add<PlusCurrency_BtnOpen>();
  plus->type = type;
  plus->window = window;
  // The click handler plays the opening sound itself, so the button's own is replaced.
  button.Sound({}).OnClick(plus, &PlusCurrency_BtnOpen::OnClick);
  return plus;
}

}  // namespace

void AddPlusWindow(Handle<Node> screen, const look::WalletBarView& bar, std::function<bool(bool)> swapCanDeform) {
  const auto dialog = look::Dialog(screen, "plus_window", Phrase("select/dialogs/get_more"))
                          .Size(kWindowSize.x, kWindowSize.y)
                          .Silent();
  const auto window = dialog->Add<PlusCurrency_Window>();
  window->swapCanDeform = std::move(swapCanDeform);
  window->coinPage = look::Group(dialog, "coins").At(0, 55);
  OfferCard(window->coinPage, kGift, 292).At(-154, 0);
  OfferCard(window->coinPage, kCoins, 292).At(154, 0);
  window->crystalPage = look::Group(dialog, "crystals").At(0, 55);
  OfferCard(window->crystalPage, kCrystals, 600);

  const auto exchange =
      look::Button(dialog, "open/exchange", look::Violet, Icon("swap"), Phrase("select/dialogs/exchange"));
  exchange.Size(420, 108).At(0, dialog.Bottom() + 98).OnClick(AddExchanger(screen), &CurrencyExchanger::OpenExchanger);

  const auto helper = screen->Add<PlusCurrency_Helper>();
  helper->buttons = {LinkPlus(bar.coins.plus, PlusCurrency_Type::PlusMoney, dialog),
                     LinkPlus(bar.crystals.plus, PlusCurrency_Type::PlusCrystal, dialog)};
  // Closing goes through the helper rather than just hiding the dialog, because that also brings
  // the plus buttons back.
  dialog.OnClose(helper, &PlusCurrency_Helper::CloseWindow);
}

}  // namespace economy
