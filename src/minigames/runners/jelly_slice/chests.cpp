/*
 * Turns the end of a win into rewards: leftover health is paid as coins and counted up, then a
 * room of chests gives coins or skins for keys, with one more chest opened by a rewarded video. A
 * key chest asks the room whether it may open, spends a key, rolls its reward and hands over to
 * its box view, and AfterReveal then brings boxes home and either refreshes the buttons or leaves.
 * The chests share the room's keys, isBlock and gotSkinOnce, and skin ownership lives in Store
 * under lock keys. Video listeners are added just before a video and dropped on its result or when
 * the component is disabled.
 */
#include "minigames/runners/jelly_slice/chests.hpp"

#include <algorithm>

#include "economy/locks/lock_indices.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"
#include "minigames/runners/jelly_slice/loot_boxes.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/sound/sound_player.hpp"

namespace jelly_slice {
namespace {

// Seconds between two steps of the count-up, so 50 steps take about a second.
constexpr float kCountStep = 0.02f;
constexpr float kSelectedScale = 1.6f;  // of a box as it opens

void Show(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

void Play(const Handle<AudioSource>& sound) {
  if (sound) sound->Play();
}

std::string LockKey(int index) { return fmt::format("lockitem_{}", index); }

// Null when there is no controller or it has no room, so callers test the pointer unless an
// earlier step has already proved it.
ChestsManager* Room() {
  const auto game = JS_Controller::Instance;
  return game && game->chestsManager ? &*game->chestsManager : nullptr;
}

// A skin other than the first, which every player has.
int DrawSkin() {
  // Range leaves out its upper bound, so 5 sprites give 1 to 4. A result of 0 means there is no
  // skin to draw, and both GiveSkin methods turn that into coins.
  const auto menu = JS_Game::Instance;
  const int count = menu ? static_cast<int>(menu->skinsSprites.size()) : 0;
  return count > 1 ? JS_Controller::Instance->Random().Range(1, count) : 0;
}

SpritePtr SkinSprite(int index) {
  const auto menu = JS_Game::Instance;
  if (!menu || index < 0 || index >= static_cast<int>(menu->skinsSprites.size())) return {};
  return menu->skinsSprites[index];
}

}  // namespace

// ---- The win's count-up

void CountWinMoney::OnEnable() {
  const auto jelly = SliceManager::Instance;
  if (!jelly) return;
  curVolume = jelly->curVolume;
  maxVolume = jelly->maxVolume;
  hpLeft = rules::Health(curVolume, maxVolume);
  if (hpFill) hpFill->fillAmount = hpLeft;
  coinsWon = 0;
  if (coinsAmount) coinsAmount->SetText("+0");
  if (percents) percents->SetText(fmt::format("{}%", static_cast<int>(std::round(100 * hpLeft))));
  const rules::WinCount count = rules::CountWin(hpLeft);
  curRewardMoney = count.coins;
  coinValue = count.perStep;
  // The exchange stores this win's number and hands back the one before, so a second showing of
  // the same win finds them equal and pays nothing. The whole sum is paid here, before the count
  // starts, so closing the window early costs the player no coins.
  if (std::exchange(paidWin_, winNumber) != winNumber) economy::PayCoins(curRewardMoney);
  StartRoutine(Count_Cor(count.steps), "count");
}

// Display only. coinsWon counts steps, not coins: with coinValue 2, ten steps show "+20" and take
// 0.10 off the bar, which stops at 0.
Routine CountWinMoney::Count_Cor(int steps) {
  co_await NextFrame();
  for (int i = 0; i < steps; ++i) {
    co_await Seconds(kCountStep);
    ++coinsWon;
    if (coinsAmount) coinsAmount->SetText(fmt::format("+{}", coinValue * coinsWon));
    if (hpFill) hpFill->fillAmount = std::max(hpLeft - 0.01f * static_cast<float>(coinsWon), 0.f);
  }
}

// ---- A chest

void Chest::Reset() {
  isOpened = false;
  Show(rewardGroup, false);
  ComeHome();
  if (Box()) Box()->SetLocalScale(1);
}

// The node that flies is the parent of the box view's node, so moving or scaling it carries the
// view along.
Handle<Node> Chest::Box() const { return lootBox ? lootBox->node->Parent() : Handle<Node>{}; }

// Does nothing for a box already under its chest, so AfterReveal can call it on the whole room and
// move just the one that was away.
void Chest::ComeHome() {
  const Handle<Node> box = Box();
  if (!box || box->Parent() == node) return;
  // Keeping the world pose stops the box from jumping as its parent changes; the animation then
  // starts from where it is seen.
  box->SetParent(node, Node::Keep::WorldPose);
  // To its place in the grid, wherever the grid is now: the room may have moved since the box set out.
  const ChestsManager* room = Room();
  // When Settle takes the box, it needs no tween here; otherwise just its scale is brought back to
  // 1.
  if (room && room->lootBoxShowAnimation && room->lootBoxShowAnimation->Settle(box, 0.3f)) return;
  Animate(ScaleTo(box, 1, 0.3f));
}

void Chest::OnClick() {
  ChestsManager* room = Room();
  if (!room) return;
  // isBlock holds taps off until ShowGrid or AfterReveal clears it. A refused tap only vibrates
  // and spends no key.
  if (room->isBlock || isOpened || room->keys <= 0) {
    JS_Controller::Instance->ball->PublicVibrate(20);
    return;
  }
  Open();
}

// Needs a room and a controller, as both are used without a test; OnClick checks the room and the
// key count first.
void Chest::Open() {
  ChestsManager& room = *Room();
  isOpened = true;
  --room.keys;
  Show(rewardGroup, true);
  if (const Handle<Node> box = Box(); box && room.selectedPlace) {
    // A chest still coming in goes from its place, and back to it.
    if (room.lootBoxShowAnimation) room.lootBoxShowAnimation->Settle(box);
    box->SetParent(room.selectedPlace, Node::Keep::WorldPose);
    Animate(ScaleTo(box, kSelectedScale, 0.3f, Ease::OutBack));
  }
  // The roll is 0 to 99, so a chance of 5 gives a skin on 0 to 4. Once a key chest has given a
  // skin, the others pay coins for the rest of the visit.
  const int roll = JS_Controller::Instance->Random().Range(0, 100);
  if (roll >= JS_Controller::Instance->GetRandomIntForChest() || room.gotSkinOnce) {
    GiveCoins();
  } else {
    GiveSkin();
  }
  room.AfterChestOpened();
}

// The box view plays the opening when there is one; without it the room is told at once, or it
// would never bring boxes home or move on.
void Chest::Reveal(bool isMoney) {
  if (lootBox) {
    lootBox->Tap(isMoney);
  } else if (ChestsManager* room = Room()) {
    room->AfterReveal();
  }
}

void Chest::GiveCoins() {
  Show(groupSkin, false);
  Show(groupCoin, true);
  coinsReward = JS_Controller::Instance->Random().Range(75, 151);
  if (coinsAmount) coinsAmount->SetText(fmt::format("+{}", coinsReward));
  economy::PayCoins(coinsReward);
  Reveal(true);
}

void Chest::GiveSkin() {
  skinIndex = DrawSkin();
  const std::string key = LockKey(economy::locks::kJellySlice.first + skinIndex);
  // No skin to draw, or one already owned, becomes coins. This return comes before gotSkinOnce is
  // set, so a later chest may still give a skin.
  if (skinIndex == 0 || Store::GetInt(key, 0) == 1) return GiveCoins();
  Show(groupSkin, true);
  Show(groupCoin, false);
  Store::SetInt(key, 1);
  if (skinSprite) skinSprite->sprite = SkinSprite(skinIndex);
  if (ChestsManager* room = Room()) room->PaintFigure(skinIndex);
  Reveal(false);
  Room()->gotSkinOnce = true;
  JS_Controller::Instance->AddChestsOpened();
}

// ---- The ad chest

void AdsChest::OnEnable() {
  Show(chest, true);
  Show(rewardGroup, false);
}

// A video that ends after the chest is hidden must not open it.
void AdsChest::OnDisable() { AbortedAds(); }

void AdsChest::OnClick() {
  if (!shell::AdsManager::IsRewardedAvailable()) {
    shell::PlaySound("deny");
    return;
  }
  // Only one listener however often it is tapped, and none once its video has failed, so no other video pays it.
  AbortedAds();
  // Both listeners are in place before the video starts, so an immediate answer is not missed.
  shell::AdsManager::OnRewardedVideoShown.Add(this, &AdsChest::AfterAds);
  shell::AdsManager::OnRewardedVideoFailed.Add(this, &AdsChest::AbortedAds);
  shell::AdsManager::ShowRewarded();
}

void AdsChest::AbortedAds() {
  shell::AdsManager::OnRewardedVideoShown.RemoveAll(this);
  shell::AdsManager::OnRewardedVideoFailed.RemoveAll(this);
}

void AdsChest::AfterAds() {
  AbortedAds();
  Open();
}

// Spends no key and neither reads nor sets gotSkinOnce, so it can give a skin even after a key
// chest has.
void AdsChest::Open() {
  Show(chest, false);
  Show(rewardGroup, true);
  const auto game = JS_Controller::Instance;
  const int chance = game ? game->GetRandomIntForChest() : 5;
  // The skin branch is taken only with a controller, which GiveSkin uses without a test. With
  // none, coins are given.
  if (game && game->Random().Range(0, 100) < chance) {
    GiveSkin();
  } else {
    GiveCoins();
  }
  shell::AnalyticsEventer::AddLog("AD_UnlockChest_JSlice");
}

void AdsChest::GiveCoins() {
  // Past a watched video: a fault here is logged rather than let through.
  try {
    Show(groupSkin, false);
    Show(groupCoin, true);
    const auto game = JS_Controller::Instance;
    coinsReward = game ? game->Random().Range(75, 151) : Random::Range(75, 151);
    if (coinsAmount) coinsAmount->SetText(fmt::format("+{}", coinsReward));
    economy::PayCoins(coinsReward);
    if (game) Play(game->soundChestOpened);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
}

void AdsChest::GiveSkin() {
  skinIndex = DrawSkin();
  // With the default start of 3200, skin 4 is stored as "lockitem_3204".
  const std::string key = LockKey(startSkinIndex + skinIndex);
  if (skinIndex == 0 || Store::GetInt(key, 0) == 1) {
    Log::Info("Already Have");
    return GiveCoins();
  }
  Show(groupSkin, true);
  Show(groupCoin, false);
  Store::SetInt(key, 1);
  if (skinSprite) skinSprite->sprite = SkinSprite(skinIndex);
  if (ChestsManager* room = Room()) room->PaintFigure(skinIndex);
  Play(JS_Controller::Instance->soundSkinFromChest);
  JS_Controller::Instance->AddChestsOpened();
}

// ---- The room

void ChestsManager::PaintFigure(int skin) {
  const auto jelly = SliceManager::Instance;
  // The range test guards the two indexed reads below; a skin outside it leaves the figure's tones
  // as they were.
  if (!jelly || skin < 0 || skin >= jelly->SkinCount()) return;
  PaintTones(chestSlime, jelly->matInfoJelly[static_cast<size_t>(skin)]);
  PaintTones(chestBubbles, jelly->matInfoBubbles[static_cast<size_t>(skin)]);
}

void ChestsManager::OnEnable() {
  adsUsed = gotSkinOnce = false;
  keys = kKeysPerVisit;
  for (const auto& chest : chests) {
    if (chest) chest->Reset();
  }
  // Keys are already refilled here, so the two out-of-keys buttons stay hidden whatever isBlock
  // still holds; ShowGrid clears it next.
  AfterChestOpened();
  ShowGrid();
}

void ChestsManager::ShowGrid() {
  isBlock = false;
  for (const auto& chest : chests) {
    if (!chest || !chest->lootBox) continue;
    chest->lootBox->Idle();
    chest->lootBox->RestartEffects();
  }
  if (lootBoxShowAnimation) lootBoxShowAnimation->Show();
}

void ChestsManager::OnDisable() {
  HideGrid();
  AbortedAds();
}

void ChestsManager::AfterChestOpened() {
  Show(howMuchToOpenGroup, keys > 0);
  // The first `keys` icons stay lit: with 2 keys, icons 0 and 1 show and icon 2 is hidden.
  for (size_t i = 0; i < miniChests.size(); ++i) Show(miniChests[i], static_cast<int>(i) < keys);
  // While a box is opening the buttons wait, even with no keys left; AfterReveal clears isBlock
  // and calls this again.
  const bool isOut = keys <= 0 && !isBlock;
  Show(btnNoThanks, isOut);
  Show(btnAddKeys, isOut && !adsUsed);
}

void ChestsManager::AfterReveal() {
  isBlock = false;
  for (const auto& chest : chests) {
    if (chest) chest->ComeHome();
  }
  // Empty slots count as open, so a missing chest cannot keep the player in the room.
  const bool isEveryChestOpen =
      std::all_of(chests.begin(), chests.end(), [](const Handle<Chest>& chest) { return !chest || chest->isOpened; });
  // The last key spent, with no video left to give more: on to the next level.
  if (keys <= 0 && (adsUsed || isEveryChestOpen)) {
    StartRoutine(LeaveSoon_Cor(), "leave");
    return;
  }
  AfterChestOpened();
}

Routine ChestsManager::LeaveSoon_Cor() {
  co_await Seconds(1);
  Leave();
}

void ChestsManager::ShowAds() {
  if (adsUsed) return;
  // Listen only while a video of ours is on, so no later video pays these keys.
  AbortedAds();
  if (!shell::AdsManager::IsRewardedAvailable()) {
    shell::PlaySound("deny");  // as the ad chest answers when there is no video
    return;
  }
  shell::AdsManager::OnRewardedVideoShown.Add(this, &ChestsManager::AfterAds);
  shell::AdsManager::OnRewardedVideoFailed.Add(this, &ChestsManager::AbortedAds);
  shell::AdsManager::ShowRewarded();
}

void ChestsManager::AbortedAds() {
  shell::AdsManager::OnRewardedVideoShown.RemoveAll(this);
  shell::AdsManager::OnRewardedVideoFailed.RemoveAll(this);
}

void ChestsManager::AfterAds() {
  AbortedAds();
  adsUsed = true;
  // Sets the count rather than adding to it; the button for this shows only at zero keys, so none
  // are lost there.
  keys = kKeysPerVisit;
  AfterChestOpened();
}

void ChestsManager::Leave() {
  // The room is hidden even when there is no controller to reset.
  node->SetActive(false);
  const auto game = JS_Controller::Instance;
  if (!game) return;
  game->ResetGameAfterWin();
  if (const auto helper = JS_GUIHelper::Instance) helper->OpenMainMenu();
}

}  // namespace jelly_slice
