/*
 * Builds the coin wallet and the crystal wallet under `root`, fills in their amounts, sounds and
 * labels, and builds the dialogs they open. In each half the wallet component is added first,
 * because the dialogs' buttons are bound to its methods; the finished dialogs and labels are then
 * stored back on it. The dialog helpers build on each other: BareDialog gives the title and the
 * ways to close, WalletDialog adds a picture, PriceDialog the item on sale, and AddShortfallDialog
 * the balance.
 */
#include "economy/wallet/wallet_scene.hpp"

#include "economy/locks/custom_currency_li.hpp"
#include "economy/offers/offer_controls.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/custom_currency_label_updater.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/tween/tweens.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

using look::Icon;
using Coins = RewardedVideoController;
using Crystals = CustomCurrencyController;

constexpr int kStartCoins = 300;
constexpr int kStartCrystals = 10;
// A watched video pays 1000, against the 300 of kFreeCoins for an offer without one.
constexpr int kVideoCoins = 1000;

// The wallets play the opening sound themselves.
look::DialogView BareDialog(Handle<Node> screen, std::string name, const char* title, Callback<> close, float height) {
  // `close` is copied here and moved only in the next statement, so closing the dialog and
  // pressing No run the same action. Swapping the two would hand OnClose a moved-from callback.
  const auto dialog = look::Dialog(screen, std::move(name), Phrase(title)).Size(600, height).Silent().OnClose(close);
  dialog.No().OnClick(std::move(close));
  return dialog;
}

look::DialogView WalletDialog(Handle<Node> screen, std::string name, const char* title, const char* hero,
                              Callback<> close, float height = 640) {
  const auto dialog = BareDialog(screen, std::move(name), title, std::move(close), height);
  dialog.Hero(Icon(hero));
  return dialog;
}

// A line of words, and under it the amount that they are about.
Handle<Label> AddAmount(const look::DialogView& dialog, const char* words, std::string name, const char* icon) {
  // Both rows are measured from the bottom edge, the amount 76 below its words, so the pair stays
  // together whatever the dialog's height.
  look::Label(dialog, Phrase(words)).OneLine().At(0, dialog.Bottom() + 292);
  return look::Amount(dialog, std::move(name), Icon(icon), {}).Size(420, 104).At(0, dialog.Bottom() + 216).label;
}

constexpr float kWithAmount = 700;   // a dialog's height
constexpr float kWithBalance = 760;  // with a message too

// Puts the picture of the thing on sale, where it has one, in place of a price dialog's padlock.
class ItemOnSale : public Component {
 public:
  // Asked anew on every LateUpdate, since one dialog serves all the items and the one on sale
  // changes between openings. It may return null.
  std::function<Handle<CustomCurrencyLI>()> currentLock;
  Handle<Node> padlock;
  look::CellView preview;

  void LateUpdate() override {
    // No lock, a lock without a cell picture and a picture without a sprite all come to the same:
    // the padlock shows and the preview is hidden.
    const Handle<CustomCurrencyLI> lock = currentLock();
    const Handle<UISprite> picture = lock ? lock->cellPicture : nullptr;
    const bool hasPicture = picture && picture->sprite;
    padlock->SetActive(!hasPicture);
    // Shown switches the preview on or off, and the test then reads that state back. The return
    // matters: past this line `picture` is dereferenced, and without a picture it may be null.
    if (!preview.Shown(hasPicture)->IsActiveSelf()) return;
    // Aspect and tint come from the item's own cell, so the preview looks as it does in the list.
    preview.picture->keepAspect = picture->keepAspect;
    preview.picture->color = picture->color;
    preview.Filled(picture->sprite).Size(240);
  }
};

// `currentLock` tells the dialog which item it is selling; a null answer keeps the padlock.
look::DialogView PriceDialog(Handle<Node> screen, std::string name, Callback<> close,
                             std::function<Handle<CustomCurrencyLI>()> currentLock) {
  const auto dialog = BareDialog(screen, std::move(name), "select/dialogs/unlock", close, kWithAmount);
  // LateUpdate calls currentLock unchecked, and an empty std::function throws, so it has to be set
  // before the component's first LateUpdate.
  const auto sale = dialog->Add<ItemOnSale>();
  sale->currentLock = std::move(currentLock);
  sale->padlock = dialog.Hero(Icon("lock"));
  // The preview is the padlock's sibling, not its child: ItemOnSale hides the padlock just when
  // the preview has to show.
  sale->preview = look::Cell(sale->padlock->Parent(), "preview").Bob();
  // The card is only a picture and must not catch presses.
  sale->preview.card->ignoresPointer = true;
  return dialog;
}

// Says what the wallet holds as its dialog opens: a refusal that shows the balance reads as fair, even while the
// wallet bar is still counting down from a purchase (the bar stops counting too).
class ShowsBalance : public Component {
 public:
  Handle<Label> label;
  std::function<int()> balance;

  // Runs at every opening, so the balance is read afresh each time and not once when the dialog is
  // built.
  void OnEnable() override {
    // The wallet bar's count is brought to its end first, so that the bar and the dialog don't
    // show two different balances.
    if (const auto coins = Coins::Instance) coins->ShowBalanceNow();
    Write(label, balance());
  }
};

// It leads on to the "+" window.
Handle<Node> AddShortfallDialog(Handle<Node> screen, const char* name, const char* message, Callback<> close,
                                const look::WalletView& wallet, const char* icon, std::function<int()> balance) {
  const auto dialog = WalletDialog(screen, name, "select/dialogs/not_enough", "slime_sad", close, kWithBalance);
  // Message, caption and balance hang from the top edge in rows 70 apart: 360, 430 and 500 below
  // it. The dialog's name goes into the label's, as in "label/no_coins", which keeps the messages
  // of the two shortfall dialogs apart.
  dialog.Message(Phrase(message))
      .Named(fmt::format("label/{}", name))
      .OneLine()
      .Size(520, 56)
      .At(0, dialog.Top() - 360);
  look::Label(dialog, Phrase("select/dialogs/you_have")).OneLine().At(0, dialog.Top() - 430);
  // OnEnable uses both fields, so they are filled in by the callback given to Add rather than
  // after it. The callback captures locals by reference and moves `balance` out, so it may run
  // only once and only during this call.
  dialog->Add<ShowsBalance>([&](ShowsBalance& shows) {
    shows.label = look::Amount(dialog, "label/balance", Icon(icon), {}).Size(420, 104).At(0, dialog.Top() - 500).label;
    shows.balance = std::move(balance);
  });
  // Yes has two handlers: the first closes this dialog, the second presses the wallet's own "+"
  // button, so topping up from here takes the same path as pressing "+" on the bar.
  dialog.Yes(Icon("plus"), Phrase("select/dialogs/top_up"))
      .OnClick(close)
      .OnClick(wallet.plus.button, &Button::OnClick);
  return dialog;
}

// Both bonus dialogs answer to the coin wallet, even the one for crystals. They share
// CloseRewardDialog and RewardDialogYesInspector with the coin reward dialogs.
Handle<Node> AddBonusDialog(Handle<Node> screen, Handle<Coins> wallet, const char* name, const char* hero,
                            const char* message) {
  const auto dialog = WalletDialog(screen, name, "select/dialogs/bonus", hero, {wallet, &Coins::CloseRewardDialog});
  look::Label(dialog, "x2", look::Style::Headline)
      .Font(84)
      .Outline(look::kSwatches[look::Pink].lip)
      .At(140, 50)
      .Turn(8)
      .Pulse();
  dialog.Message(Phrase(message));
  WatchButton(dialog).OnClick(wallet, &Coins::RewardDialogYesInspector);
  return dialog;
}

// Builds the three dialogs that a locked item can lead to: a video, a price in coins, or too few
// coins.
void AddLockDialogs(Handle<Node> screen, Handle<Coins> wallet, const look::WalletView& view) {
  const auto video =
      WalletDialog(screen, "video_lock", "select/dialogs/unlock", "lock", {wallet, &Coins::SimpleLockDialogNo});
  video.Message(Phrase("select/dialogs/watch_to_unlock"));
  WatchButton(video).OnClick(wallet, &Coins::SimpleLockDialogYes);
  wallet->simpleLockDialogUI = video;

  // One close action serves both the price dialog and the shortfall dialog.
  const Callback<> close{wallet, &Coins::CloseShopLockDialog};
  // While popitTrick is set there is no item to picture, and the null makes ItemOnSale show the
  // padlock.
  const auto buy = PriceDialog(screen, "coin_lock", close, [wallet] {
    return wallet->popitTrick ? nullptr : wallet->currentLockItem.As<CustomCurrencyLI>();
  });
  // The price appears twice, under the words and on the Yes button, and the wallet is given both
  // labels. The "0" is only the button's first text.
  wallet->currentLockItemPriceLabel = AddAmount(buy, "select/dialogs/unlock_for", "label/price", "coin");
  wallet->buyPriceLabel = buy.Yes(Icon("coin"), "0", look::Amber).OnClick(wallet, &Coins::ShopLockDialogYes).label;
  wallet->shopLockDialogUI = buy;
  // The balance is asked for when the dialog opens, which may be after the wallet has gone; it
  // then reads 0.
  wallet->noMoneyDialogUI = AddShortfallDialog(screen, "no_coins", "select/dialogs/no_money", close, view, "coin",
                                               [wallet] { return wallet ? wallet->currency : 0; });
}

// The video and the free dialog differ in picture, words and Yes button, but confirm and close
// through the same two methods. Each has its own amount label, as the two rewards differ.
void AddRewardDialogs(Handle<Node> screen, Handle<Coins> wallet) {
  const Callback<> close{wallet, &Coins::CloseRewardDialog};
  const auto video = WalletDialog(screen, "video_coins", "select/dialogs/bonus_coins", "coins", close, kWithAmount);
  wallet->rewardAmountLabel = AddAmount(video, "select/dialogs/watch_for", "label/reward", "coin");
  WatchButton(video).OnClick(wallet, &Coins::RewardDialogYesInspector);
  wallet->rewardDialogUI = video;

  const auto free = WalletDialog(screen, "free_coins", "select/dialogs/bonus_coins", "gift", close, kWithAmount);
  wallet->rewardAmountLabelFree = AddAmount(free, "common/free", "label/reward", "coin");
  free.Yes(Icon("check"), Phrase("common/claim")).OnClick(wallet, &Coins::RewardDialogYesInspector);
  wallet->rewardDialogUIFree = free;

  wallet->bonusDialogUI_Coin = AddBonusDialog(screen, wallet, "double_coins", "coins", "select/dialogs/double_coins");
  wallet->bonusDialogUI_Crystal =
      AddBonusDialog(screen, wallet, "double_crystals", "crystals", "select/dialogs/double_crystals");
}

void AddCoins(Handle<Node> root, const look::WalletView& view, Handle<Node> dialogs) {
  const auto wallet = root->AddChild("coins")->Add<Coins>();
  wallet->noLockItems = wallet->dontUseMultipliers = true;  // the lists number and price their own locks
  wallet->useCustomCurrency = true;
  wallet->currency = kStartCoins;
  wallet->videoRewardAmount = kVideoCoins;
  wallet->freeRewardAmount = kFreeCoins;
  wallet->currencyLabel = view.label;
  wallet->successSound = LoadAudioClip("Sounds/sparkle");
  wallet->denySound = LoadAudioClip("Sounds/deny");
  wallet->addRewardSound = LoadAudioClip("Sounds/coin");
  wallet->spentMoneySound = LoadAudioClip("Sounds/buy");
  wallet->openWindowSound = LoadAudioClip("Sounds/OpenWindow");
  AddLockDialogs(dialogs, wallet, view);
  AddRewardDialogs(dialogs, wallet);
}

// Unlike the coin dialogs, the price and shortfall dialogs here close through separate methods.
void AddCrystalDialogs(Handle<Node> screen, Handle<Crystals> dialogs, const look::WalletView& view) {
  const auto video = WalletDialog(screen, "video_crystals", "select/dialogs/bonus_crystals", "crystals",
                                  {dialogs, &Crystals::CloseRewardDialog}, kWithAmount);
  dialogs->rewardRewardLabel = AddAmount(video, "select/dialogs/watch_for", "label/reward", "crystal");
  WatchButton(video).OnClick(dialogs, &Crystals::RewardDialogYes);
  dialogs->rewardDialogUI = video;

  const Callback<> close{dialogs, &Crystals::CloseBuyDialog};
  const auto buy = PriceDialog(screen, "crystal_lock", close, [dialogs] { return dialogs->currentLI; });
  dialogs->buyPriceLabel = AddAmount(buy, "select/dialogs/unlock_for", "label/price", "crystal");
  dialogs->buyButtonLabel = buy.Yes(Icon("crystal"), "0", look::Violet).OnClick(dialogs, &Crystals::BuyDialogYes).label;
  dialogs->buyDialogUI = buy;
  // The balance comes from CustomCurrencyData, which holds the amount, and not from the controller
  // that owns the dialogs. Without an instance it reads 0.
  dialogs->noCrystalsDialogUI = AddShortfallDialog(
      screen, "no_crystals", "select/dialogs/no_crystals", {dialogs, &Crystals::CloseNoCrystalsDialog}, view, "crystal",
      [] { return CustomCurrencyData::Instance ? CustomCurrencyData::Instance->currentValue : 0; });
}

// Two components share one node: CustomCurrencyData keeps the amount and its sounds, the
// controller keeps the dialogs.
void AddCrystals(Handle<Node> root, const look::WalletView& view, Handle<Node> screen) {
  const Handle<Node> node = root->AddChild("crystals");
  const auto wallet = node->Add<CustomCurrencyData>();
  wallet->useStartValue = true;
  wallet->startValue = kStartCrystals;
  wallet->getCCSound = LoadAudioClip("Sounds/crystal");
  wallet->spentCCSound = LoadAudioClip("Sounds/buy");
  wallet->openWindowSound = LoadAudioClip("Sounds/OpenWindow");

  const auto dialogs = node->Add<Crystals>();
  dialogs->defaultCurrencyIconSprite = Icon("coin").sprite;
  dialogs->customCurrencyIconSprite = Icon("crystal").sprite;
  AddCrystalDialogs(screen, dialogs, view);

  // The updater sits on the wallet's view, beside the label it writes, and not on the "crystals"
  // node.
  const auto updater = view->Add<CustomCurrencyLabelUpdater>();
  updater->currencyLabel = view.label;
  // The label jumps to 1.45 times its size and shrinks back in 0.35 s; OutBack takes it slightly
  // below 1 before it settles.
  updater->scaleTween = AddTween<TweenScale>(view.label->node, Vec3(1.45f), Vec3(1), 0.35f, Ease::OutBack);
}

}  // namespace

void AddWallets(Handle<Node> root, const look::WalletBarView& bar, Handle<Node> dialogs) {
  AddCoins(root, bar.coins, dialogs);
  AddCrystals(root, bar.crystals, dialogs);
}

}  // namespace economy
