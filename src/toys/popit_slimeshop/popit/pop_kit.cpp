/*
 * Runs the services around the pop-it board: windows, sounds, music, vibration, ads, wallets and a
 * few tweened scene pieces. The managers find each other through their Instance handles and test
 * them first, so a scene without one of them just skips that part. A rewarded offer goes from
 * CurrencyManager through HeroUtilities::SoundAds, which checks that a video is ready, to
 * RequestVideo, which subscribes the paying method to the ads manager's event. That method must
 * unsubscribe itself when it pays, while VideoReceivers takes it off if the video fails or the
 * scene goes. The switches load their states from the store and push them into the managers.
 */
#include "toys/popit_slimeshop/popit/pop_kit.hpp"

#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/vibration/vibration.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_prizes.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"
#include "toys/popit_slimeshop/popit/scene_scripts.hpp"

namespace PopIt {
namespace {

// A plain function, so that a sequence can take it together with a node as its closing call.
void HideNode(Node& node) { node.SetActive(false); }

}  // namespace

// ---- HeroGUI

void HeroGUI::HideNoMoney() {
  // Closing the window also lifts the engine's pause, even when no window is set.
  if (popupNoMoney) popupNoMoney->SetActive(false);
  if (const auto engine = PopEngine::Instance) engine->isPause = false;
}

void HeroGUI::TweenCoins() {
  if (coinTweener) coinTweener->StartTweenFrom(coinsFrom, 10);
}

// Shows the notices in turn, so that quick repeats rise side by side instead of restarting one.
// With three notices the index runs 0, 1, 2, 0.
void HeroGUI::NextNotAds() {
  if (notAds.empty()) return;
  // The index is a public field, so it is brought into range before it is used.
  currentNotAds = std::clamp(currentNotAds, 0, static_cast<int>(notAds.size()) - 1);
  if (const auto notice = notAds[currentNotAds]) notice->Tween();
  currentNotAds = (currentNotAds + 1) % static_cast<int>(notAds.size());
}

void HeroGUI::ShowNewSkin(bool f) {
  if (mainMenuNewSkin) mainMenuNewSkin->SetActive(f);
}

void HeroGUI::OpenMainMenu() {
  if (popupWin) popupWin->SetActive(false);
  if (popupMain) popupMain->SetActive(true);
}

void HeroGUI::ShowSkins() {
  if (btnSkinsOff) btnSkinsOff->SetActive(true);
  if (btnSkinsOn) btnSkinsOn->SetActive(false);
  if (!skinsPanel) return;
  // Locks are brought up to date on each opening, because a skin may have been unlocked since the
  // last one. An item that is not a PopItem keeps its lock as it was.
  for (const auto& [item, lock] : skinLocks) {
    const auto entry = item.As<PopItem>();
    if (entry && lock) lock->SetActive(!entry->isUnlocked);
  }
  skinsPanel->SetActive(true);
  // The panel is put below its resting place first, so that the tween has a way to travel up.
  skinsPanel->SetLocalPosition({0, -900, 0});
  Animate(MoveTo(skinsPanel, {0, 0, 0}, 0.3f, Ease::OutBack));
}

void HeroGUI::HideSkins() {
  if (btnSkinsOff) btnSkinsOff->SetActive(false);
  if (btnSkinsOn) btnSkinsOn->SetActive(true);
  if (skinsPanel && skinsPanel->IsActiveSelf()) {
    // The panel is switched off only after it has slid down; done at once, the slide would not be
    // seen.
    Sequence(this).Then(MoveTo(skinsPanel, {0, -900, 0}, 0.25f, Ease::InQuad)).Call({skinsPanel, HideNode});
  }
}

// Puts the buttons and the panel in the closed state at once, without the slide of HideSkins.
void HeroGUI::ResetSkins() {
  if (btnSkinsOff) btnSkinsOff->SetActive(false);
  if (btnSkinsOn) btnSkinsOn->SetActive(true);
  if (skinsPanel) skinsPanel->SetActive(false);
}

void HeroGUI::TryCloseSkins() {
  // An active btnSkinsOn means the panel is closed or on its way down, so this cuts a slide short.
  // A panel opened by ShowSkins stays, since that hides the button.
  if (btnSkinsOn && btnSkinsOn->IsActiveSelf() && skinsPanel) skinsPanel->SetActive(false);
}

// ---- GameSoundMixer

void GameSoundMixer::Start() {
  if (clips.empty() || !audioSource) return;
  // ChangeMusic steps on by one before it plays, so the draw is not the track heard: with three
  // clips, a draw of 2 starts clip 0.
  currentTrack = Random::Range(0, static_cast<int>(clips.size()));
  // Starting from silence lets Update fade the first track in.
  audioSource->volume = 0;
  ChangeMusic();
}

void GameSoundMixer::ChangeMusic() {
  if (clips.empty() || !audioSource) return;
  currentTrack = (currentTrack + 1) % static_cast<int>(clips.size());
  audioSource->clip = clips[currentTrack];
  audioSource->Play();
}

void GameSoundMixer::SetBattle(bool f) {
  // A repeated call with the same state returns here, so it does not restart the music.
  if (f == isBattle || !audioSource) return;
  isBattle = f;
  if (f) {
    audioSource->clip = battleClip;
  } else {
    ChangeMusic();
  }
  audioSource->Stop();
  audioSource->Play();
}

// Fades each track in and out by its play position and moves on to the next one shortly before the
// end.
void GameSoundMixer::Update() {
  if (!audioSource || !audioSource->clip) return;
  const float position = audioSource->Position(), length = audioSource->clip->Length();
  // A full fade takes five seconds whatever the frame rate: with maxVolume 0.9 the volume moves by
  // 0.18 a second.
  const float step = maxVolume * Time::Delta() / 5;
  if (position <= 10 && audioSource->volume < maxVolume)
    audioSource->volume = std::min(maxVolume, audioSource->volume + step);
  // The fade out covers the last five seconds but the track changes one second before the end.
  // From 0.9 it has then come down to about 0.18, and the next track climbs from there.
  if (position >= length - 5 && audioSource->volume > 0)
    audioSource->volume = std::max(0.0f, audioSource->volume - step);
  if (position >= length - 1) ChangeMusic();
}

// ---- HeroSoundManager

void HeroSoundManager::PlayPop() {
  const std::vector<AudioClipPtr>* groups[] = {&popGroup1, &popGroup2, &popGroup3};
  const auto& group = *groups[std::clamp(popGroupNum, 0, 2)];
  if (group.empty()) return;
  // A time of 0 lets the clip play out. The pitch falls between 0.94 and 1.06, so that a row of
  // pops does not sound mechanical.
  PlayEffect(Random::Pick(group), 0, 1, 1 + Random::Range(-kPitchSpread, kPitchSpread));
}

void HeroSoundManager::SelectPopGroup(int i) { popGroupNum = std::clamp(i, 0, 2); }

// Takes the sources in rotation, so a new sound replaces the one in the slot used longest ago.
// With four slots, up to four effects can overlap. A time above 0.01 stops the source after that
// many seconds.
void HeroSoundManager::PlayEffect(AudioClipPtr clip, float time, float volume, float pitch) {
  if (slots.empty()) return;
  currentSlot %= static_cast<int>(slots.size());
  const auto source = slots[currentSlot];
  // The index moves on before the null test, so an empty slot loses one sound and does not block
  // the later ones.
  currentSlot = (currentSlot + 1) % static_cast<int>(slots.size());
  if (!source) return;
  source->clip = std::move(clip);
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
  if (time > 0.01f) StartRoutine(Stop_Cor(source, time));
}

// Works like PlayEffect on its own set of sources, and leaves pitch alone. Looping is not switched
// on here, so it depends on how the sources are set up.
void HeroSoundManager::PlayLoop(AudioClipPtr clip, float time, float volume) {
  if (loopSlots.empty()) return;
  currentLoop %= static_cast<int>(loopSlots.size());
  const auto source = loopSlots[currentLoop];
  currentLoop = (currentLoop + 1) % static_cast<int>(loopSlots.size());
  if (!source) return;
  source->clip = std::move(clip);
  source->volume = volume;
  source->Play();
  // Only the latest loop is remembered: StopCurrentLoop stops that one, and earlier loops need
  // StopAllLoop.
  currentLoopSource = source;
  if (time > 0.01f) StartRoutine(Stop_Cor(source, time));
}

Routine HeroSoundManager::Stop_Cor(Handle<AudioSource> source, float time) {
  co_await Seconds(time);
  // The source may have been destroyed during the wait, so the handle is tested again.
  if (source) source->Stop();
}

void HeroSoundManager::StopAllEffects() {
  for (const auto& source : slots) {
    if (source) source->Stop();
  }
}

void HeroSoundManager::StopAllLoop() {
  for (const auto& source : loopSlots) {
    if (source) source->Stop();
  }
}

void HeroSoundManager::StopCurrentLoop() {
  if (currentLoopSource) currentLoopSource->Stop();
}

void HeroSoundManager::PlaySound(Handle<AudioSource> sfx) {
  if (sfx) sfx->Play();
}

// ---- HeroUtilities

void HeroUtilities::Vibrate(int64_t ms) const {
  if (isVibro) shell::Vibration::Vibrate(ms, shell::VibrateAmplitude::Short);
}

void HeroUtilities::SoundError() const {
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundNot);
  if (isVibro) shell::Vibration::Vibrate(30, shell::VibrateAmplitude::Short);
}

// More than a query: when no video is ready it also plays the error sound, vibrates if allowed and
// shows a notice. Call it only in answer to a player's tap on an offer.
bool HeroUtilities::SoundAds() const {
  if (shell::AdsManager::IsRewardedAvailable()) return true;
  SoundError();
  if (const auto gui = HeroGUI::Instance) gui->NextNotAds();
  return false;
}

void HeroUtilities::CustomAnalythic(const std::string& name) { shell::AnalyticsEventer::AddLog(name); }

// ---- AdsLocker

void AdsLocker::ShowIntBanner() const {
  if (isIntAvailable) shell::AdsManager::ShowInterstitial(false);
}

void AdsLocker::ShowIntNoTimer() const {
  if (isIntAvailable) shell::AdsManager::ShowInterstitial(true);
}

void AdsLocker::TryLoseInt() {
  // The counter is fed by AddLoseCounter. With isNewInt off, counts up to 4 do nothing and 5 asks
  // for the interstitial; with it on, 2 is enough.
  if (loseCounter < (isNewInt ? 2 : 5)) return;
  // The count starts again even if isIntAvailable then holds the interstitial back.
  loseCounter = 0;
  ShowIntNoTimer();
}

// ---- Videos

namespace {

// Those who wait for the video now asked for. If it cannot be shown they are dropped, or the next one would pay them.
// Once it is shown they have answered, and each has left the video's list by itself.
class VideoReceivers : public Single<VideoReceivers> {
 public:
  // Copies of the callbacks that RequestVideo subscribed, kept so that Drop can remove exactly
  // those.
  std::vector<Callback<>> waiting;

  void OnEnable() override {
    shell::AdsManager::OnRewardedVideoFailed.Add(this, &VideoReceivers::Drop);
    shell::AdsManager::OnRewardedVideoShown.Add(this, &VideoReceivers::Answered);
  }
  void OnDisable() override {
    shell::AdsManager::OnRewardedVideoFailed.Remove(this, &VideoReceivers::Drop);
    shell::AdsManager::OnRewardedVideoShown.Remove(this, &VideoReceivers::Answered);
    // The ads manager's events are static and outlive the scene, so receivers still waiting are
    // taken off before their owners go.
    Drop();
  }
  // Only the list is emptied. The event is left alone, so receivers that come after this one in
  // the same call are still paid.
  void Answered() { waiting.clear(); }
  void Drop() {
    for (const auto& receiver : waiting) shell::AdsManager::OnRewardedVideoShown.Remove(receiver);
    waiting.clear();
  }
};

}  // namespace

// Returns 0 before the first request too, since RequestVideo creates the collector on demand.
int VideoReceiversWaiting() {
  const auto receivers = VideoReceivers::Instance;
  return receivers ? static_cast<int>(receivers->waiting.size()) : 0;
}

void RequestVideo(Callback<> receiver, Handle<Object> owner) {
  auto& shown = shell::AdsManager::OnRewardedVideoShown;
  // Removing first keeps a receiver subscribed once: a player who asks twice for the same offer is
  // paid once.
  shown.Remove(receiver);
  shown.Add(receiver);
  if (const auto component = owner.As<Component>()) {
    // The receiver is noted before the video is asked for, so that a failure reported at once
    // still finds it to drop.
    auto receivers = VideoReceivers::Instance;
    // The collector sits on the root node, so it does not depend on the asking component's own
    // node staying active.
    if (!receivers) receivers = component->node->Root()->Add<VideoReceivers>();
    receivers->waiting.push_back(receiver);
  }
  // With a wallet in the scene the request goes through it; otherwise it goes straight to the ads
  // manager.
  if (const auto wallet = economy::RewardedVideoController::Instance) {
    wallet->ShowVideoBanner();
  } else {
    shell::AdsManager::ShowRewarded();
  }
}

// ---- CurrencyManager

bool CurrencyManager::CheckCoins(int val) const {
  const auto wallet = economy::RewardedVideoController::Instance;
  if (wallet && wallet->CanBuy(val)) return true;
  if (const auto utilities = HeroUtilities::Instance) utilities->SoundError();
  if (const auto gui = HeroGUI::Instance) gui->ShowNoMoney();
  return false;
}

void CurrencyManager::AddCoins(int val) const {
  // Small sums get only the sound: 49 coins start no burst, while the 200 from GiveNoMoney do.
  if (val >= 50) {
    if (const auto gui = HeroGUI::Instance) gui->TweenCoins();
  }
  if (const auto wallet = economy::RewardedVideoController::Instance) wallet->AddCurrency(val, true, true);
  if (val > 0) {
    if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundCoinsOn);
  }
}

// Does not test the balance itself, so call CheckCoins first. The amount is passed as a positive
// number and negated here.
void CurrencyManager::SpendCoins(int val) const {
  if (const auto wallet = economy::RewardedVideoController::Instance) wallet->AddCurrency(-val, true, true);
  if (val > 0) {
    if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundCoinsOff);
  }
}

void CurrencyManager::AddCrystals(int val) const {
  if (const auto crystals = economy::CustomCurrencyController::Instance) crystals->AddCustomCurrency(val);
}

void CurrencyManager::SpendCrystals(int val) const {
  if (const auto crystals = economy::CustomCurrencyController::Instance) crystals->AddCustomCurrency(-val);
}

void CurrencyManager::AdsNoMoney() {
  if (const auto locker = AdsLocker::Instance; locker && locker->isFreeAds) {
    shell::AnalyticsEventer::AddLog("Free Ads!");
    // The free path pays without subscribing, so the removal in GiveNoMoney has nothing to take
    // off.
    return GiveNoMoney();
  }
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->SoundAds()) {
    PayAfterVideo(this, &CurrencyManager::GiveNoMoney);
  }
}

void CurrencyManager::GiveNoMoney() {
  // Unsubscribing comes first, so that the next video, perhaps watched for another offer, does not
  // pay these coins again.
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &CurrencyManager::GiveNoMoney);
  AddCoins(200);
  if (const auto gui = HeroGUI::Instance) gui->HideNoMoney();
}

void CurrencyManager::ShowIntBanner() const {
  if (const auto locker = AdsLocker::Instance) locker->ShowIntBanner();
}

void CurrencyManager::ShowNewBanner() const {
  // Needs isNewInt here and isIntAvailable inside ShowIntBanner.
  if (const auto locker = AdsLocker::Instance; locker && locker->isNewInt) locker->ShowIntBanner();
}

void CurrencyManager::ShowIntNoTimer() const {
  if (const auto locker = AdsLocker::Instance) locker->ShowIntNoTimer();
}

void CurrencyManager::AdsX4Time() {
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->SoundAds()) {
    PayAfterVideo(this, &CurrencyManager::GiveX4Time);
  }
}

void CurrencyManager::GiveX4Time() {
  // Leaves the event as GiveNoMoney does, so one video gives one boost.
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &CurrencyManager::GiveX4Time);
  if (const auto engine = PopEngine::Instance; engine && engine->popX4) engine->popX4->ActivateMe();
  shell::AnalyticsEventer::AddLog("AD_x4_Speed_PopIt");
}

void CurrencyManager::AdsPrize() {
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->SoundAds()) {
    PayAfterVideo(this, &CurrencyManager::GivePrize);
  }
}

void CurrencyManager::GivePrize() {
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &CurrencyManager::GivePrize);
  if (const auto engine = PopEngine::Instance; engine && engine->popPrize) engine->popPrize->UnlockCurrentToy();
  if (prizePopup) prizePopup->SetActive(true);
  shell::AnalyticsEventer::AddLog("AD_Box");
}

// Adds to the bonus meter and, once it reaches 99, empties it and offers a random prize. What goes
// over is lost: 90 plus 15 gives 0, not 6.
void CurrencyManager::AddWeaponLevel(float val) {
  const float start = nextWeaponLevel;
  nextWeaponLevel += val;
  if (nextWeaponLevel >= 99) {
    nextWeaponLevel = 0;
    currentWeaponToUnlock = FindBonusWeapon();
    // The index is drawn from weaponNumbers, and weaponSprites may be shorter; the old picture
    // then stays.
    if (weaponSprite && currentWeaponToUnlock < static_cast<int>(weaponSprites.size())) {
      weaponSprite->sprite = weaponSprites[currentWeaponToUnlock];
    }
    if (weaponPanel) weaponPanel->SetActive(true);
  }
  // Saved after the possible reset, so a full meter is stored as 0.
  Store::SetFloat("WeaponLevel", nextWeaponLevel);
  if (weaponAnimator) weaponAnimator->StartAnimation(start, nextWeaponLevel);
}

// Also sets the panel to its weaponOld look, besides drawing the index.
int CurrencyManager::FindBonusWeapon() {
  Store::GetInt("BonusWeaponIndex", 0);
  if (weaponOld) weaponOld->SetActive(true);
  if (weaponNew) weaponNew->SetActive(false);
  // The lower limit of 1 keeps the range from being empty when weaponNumbers is.
  return Random::Range(0, std::max(static_cast<int>(weaponNumbers.size()), 1));
}

// ---- HeroManager

void HeroManager::OnCreate() { Time::SetScale(1); }

void HeroManager::Rated() const { Store::SetInt("WasRated", 1); }

void HeroManager::CheckWhoLeft() const {
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundLose);
}

// ---- Switches

void SoundVolumeController::Start() {
  // A missing key reads as 1, so sound is on until the player switches it off.
  isOn = Store::GetInt(kSoundKey, 1) == 1;
  Apply();
  isOnMusic = Store::GetInt(kMusicKey, 1) == 1;
  ApplyMusic();
}

void SoundVolumeController::Apply() const {
  // Switching off hides the effect sources and leaves the listener's volume alone, so the music
  // has its own say.
  if (const auto sounds = HeroSoundManager::Instance; sounds && sounds->soundFx) sounds->soundFx->SetActive(isOn);
  // The hub's switch silences everything: switched on here, the toy is heard again.
  if (isOn) Audio::SetListenerVolume(1);
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
  if (soundToggle) soundToggle->SetOnQuietly(isOn);
}

void SoundVolumeController::ApplyMusic() const {
  if (const auto sounds = HeroSoundManager::Instance; sounds && sounds->gsm && sounds->gsm->audioSource) {
    // Muting leaves the track running, so the mixer's fades and track changes go on and the music
    // comes back in step.
    sounds->gsm->audioSource->mute = !isOnMusic;
  }
  if (musicOn) musicOn->SetActive(isOnMusic);
  if (musicOff) musicOff->SetActive(!isOnMusic);
  if (musicToggle) musicToggle->SetOnQuietly(isOnMusic);
}

void SoundVolumeController::OnClick() {
  isOn = !isOn;
  Store::SetInt(kSoundKey, isOn ? 1 : 0);
  Apply();
}

void SoundVolumeController::PublicOnClick() {
  OnClick();
  // Played after the new state is applied, so the click follows the new setting.
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundClick);
}

void SoundVolumeController::PublicOnClickMusic() {
  isOnMusic = !isOnMusic;
  Store::SetInt(kMusicKey, isOnMusic ? 1 : 0);
  ApplyMusic();
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundClick);
}

void VibrationController::OnCreate() {
  isOn = Store::GetInt(kKey, 1) == 1;
  Apply();
}

void VibrationController::Apply() const {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
  if (toggle) toggle->SetOnQuietly(isOn);
  // Start pushes the state again, which covers a HeroUtilities that did not exist yet when this
  // was created.
  UpdateVibroStatus();
}

void VibrationController::UpdateVibroStatus() const {
  if (const auto utilities = HeroUtilities::Instance) utilities->isVibro = isOn;
}

void VibrationController::OnClick() {
  isOn = !isOn;
  Store::SetInt(kKey, isOn ? 1 : 0);
  Apply();
}

void VibrationController::PublicOnClick() {
  OnClick();
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundClick);
}

// ---- Small pieces

void EffectClick::Tween(float /*howMuch*/) {
  node->SetActive(true);
  node->SetLocalPosition({0, -40, 0});
  // An earlier run must end first, or its closing HideNode would switch the notice off midway
  // through the new one.
  Sequence::KillAll(node);
  // The rise takes 1.4 seconds and the fade runs from 1.1 to 1.5, so the notice is hidden only
  // once it is invisible.
  Sequence(this)
      .Then(FadeTo(node, 1, 0.05f))
      .With(MoveTo(node, {0, 40, 0}, 1.4f, Ease::OutCubic))
      .At(1.1f, FadeTo(node, 0, 0.4f, Ease::InQuad))
      .Call({node, HideNode});
}

// Sends up to num coins from one point to the target, and fewer if there are fewer cells. Each
// flight lasts about 4 to 6 seconds.
void GroupCells::StartTweenFrom(Handle<Node> from, int num) {
  if (!from) return;
  const int count = std::min(num, static_cast<int>(cells.size()));
  for (int i = 0; i < count; ++i) {
    const auto cell = cells[i];
    cell->SetPosition(from->Position());
    // The world position is set first, then the scatter of up to 20 units each way is added in
    // local space.
    cell->SetLocalPosition(cell->LocalPosition() + Vec3(Random::Range(-20.f, 20.f), Random::Range(-20.f, 20.f), 0));
    cell->SetActive(true);
    // Different delays and speeds spread the coins out along the way.
    const float seconds = Random::Range(4.f, 6.f), delay = Random::Range(0.f, 0.2f);
    Sequence::KillAll(cell);
    // A cell without a TweenCell still flies and fades, but stays active afterwards.
    const auto hider = cell->Get<TweenCell>();
    const Sequence flight =
        Sequence(cell)
            .Then(FadeTo(cell, 1, 0.05f))
            .Wait(delay)
            .Then(MoveToWorld(cell, target ? target->Position() : from->Position(), seconds, Ease::InOutCubic))
            .Then(FadeTo(cell, 0, 0.1f));
    if (hider) flight.Call({hider, &TweenCell::HideMe});
  }
}

void Door::Open() {
  if (!anim) anim = node->Get<Animator>();
  if (anim) anim->Play("Open");
  // The delayed destruction leaves the animation time to play. It does not need an animator, so a
  // door without one goes too.
  node->Destroy(destroyTime);
}

// Uses the labels in turn, so presses in quick succession each get their own until the labels run
// out and the oldest is taken over.
void PressEffects::Show(Vec2 screenPoint, int amount) {
  if (labels.empty()) return;
  const auto label = labels[next];
  next = (next + 1) % labels.size();
  label->SetActive(true);
  if (const auto text = label->Get<Label>()) text->SetText(fmt::format("+{}", amount));
  // Moves the origin from the screen's corner to its middle and lifts the label by 40: a press at
  // (360, 640) gives (0, 40).
  const Vec3 at{screenPoint.x - 360, screenPoint.y - 640 + 40, 0};
  label->SetLocalPosition(at);
  label->SetLocalScale(0.6f);
  // A label taken over in mid-flight must drop its old sequence, whose last step would hide it.
  Sequence::KillAll(label);
  // Rise and fade both end at 0.6 seconds, when the label is hidden and ready for its next turn.
  Sequence(label)
      .Then(MoveTo(label, at + Vec3(Random::Range(-20.f, 20.f), 110, 0), 0.6f, Ease::OutCubic))
      .With(ScaleTo(label, 1, 0.15f, Ease::OutBack))
      .With(FadeTo(label, 1, 0.02f))
      .At(0.35f, FadeTo(label, 0, 0.25f))
      .Call({label, HideNode});
}

}  // namespace PopIt
