// The pop-it scene's own kit: windows, sounds and music, vibration, the video gate, interstitials and the wallets.
// All of it lives with the scene: nothing passes between two visits but the store.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/popit/pop_singleton.hpp"

namespace engine {
class Animator;
class AudioSource;
class Label;
class Toggle;
class UISprite;
}  // namespace engine

namespace PopIt {

using namespace engine;

class GroupCells;
class EffectClick;

class HeroGUI : public Single<HeroGUI> {
 public:
  Handle<Node> popupMain, popupGame, popupWin, popupPrize, popupNoMoney, popupTutorial, popupSettings;
  Handle<GroupCells> coinTweener;
  Handle<Node> coinsFrom;
  Handle<Node> mainMenuNewSkin;
  Handle<Node> btnX4;
  Handle<Node> skinsPanel, btnSkinsOn, btnSkinsOff;
  // The panel's locks, shown on the skins still to be bought.
  std::vector<std::pair<Handle<Component>, Handle<Node>>> skinLocks;
  std::vector<Handle<EffectClick>> notAds;
  int currentNotAds = 0;

  void HideNoMoney();
  void ShowNoMoney() {}
  void TweenCoins();
  void NextNotAds();
  void ShowNewSkin(bool f);
  void OpenMainMenu();
  void ShowSkins();
  void HideSkins();
  void ResetSkins();
  void TryCloseSkins();
};

class GameSoundMixer : public Component {
 public:
  Handle<AudioSource> audioSource;
  float maxVolume = 0.9f;
  int currentTrack = 0;
  std::vector<AudioClipPtr> clips;
  AudioClipPtr battleClip;
  bool isBattle = false;

  void Start() override;
  void ChangeMusic();
  void SetBattle(bool f);
  void Update() override;
};

class HeroSoundManager : public Single<HeroSoundManager> {
 public:
  static constexpr float kPitchSpread = 0.06f;  // each pop is played this much higher or lower, at random

  Handle<AudioSource> soundClick, soundNot, soundCoinsOn, soundCoinsOff, soundWin, soundLose, soundStartToy,
      soundNewGift, soundOpenGifts, soundSelectGift;
  Handle<Node> soundFx;  // holds the effect sources: the sound switch shows or hides it
  Handle<GameSoundMixer> gsm;
  int popGroupNum = 0;
  std::vector<AudioClipPtr> popGroup1, popGroup2, popGroup3;
  std::vector<Handle<AudioSource>> slots, loopSlots;
  int currentSlot = 0, currentLoop = 0;
  Handle<AudioSource> currentLoopSource;

  void PlayPop();
  void SelectPopGroup(int i);
  void PlayEffect(AudioClipPtr clip, float time, float volume, float pitch = 1);
  void PlayLoop(AudioClipPtr clip, float time, float volume);
  void StopAllEffects();
  void StopAllLoop();
  void StopCurrentLoop();
  static void PlaySound(Handle<AudioSource> sfx);

 private:
  Routine Stop_Cor(Handle<AudioSource> source, float time);
};

// Its own `Instance` is the one that counts; the base finds or makes one when asked.
class HeroUtilities : public Single<HeroUtilities, Singleton<HeroUtilities>> {
 public:
  bool isVibro = true;

  void Vibrate(int64_t ms) const;
  void SoundError() const;
  // Whether a rewarded video is ready. If not, the player is told so.
  bool SoundAds() const;
  static void CustomAnalythic(const std::string& name);
};

// The interstitial gate.
class AdsLocker : public Single<AdsLocker, Singleton<AdsLocker>> {
 public:
  bool isFreeAds = false;  // designers' switch: rewarded offers pay without a video
  bool isNewInt = false;
  bool isIntAvailable = true;
  int loseCounter = 0;

  void ShowIntBanner() const;
  void ShowIntNoTimer() const;
  void SetIntAvailable(bool f) { isIntAvailable = f; }
  void AddLoseCounter(int val) { loseCounter += val; }
  void TryLoseInt();
  void ResetLoseCounter() { loseCounter = 0; }
};

// Asks for a rewarded video that pays `method` of `owner` once. The receiver is dropped again if the video fails to
// show, so that a later video does not pay it.
template <class Owner, class Method>
void PayAfterVideo(const Owner& owner, Method method);
void RequestVideo(Callback<> receiver, Handle<Object> owner);
// How many receivers wait for the video asked for.
int VideoReceiversWaiting();

class FlagAnimator;

class CurrencyManager : public Single<CurrencyManager> {
 public:
  Handle<Node> prizePopup;  // shown after the toy offer's video
  // The bonus meter, a percentage that hands out one of its prizes at 99.
  float nextWeaponLevel = 0;
  std::vector<int> weaponNumbers;
  std::vector<SpritePtr> weaponSprites;
  Handle<FlagAnimator> weaponAnimator;
  Handle<Node> weaponPanel, weaponNew, weaponOld;
  Handle<UISprite> weaponSprite;
  int currentWeaponToUnlock = 0;

  bool CheckCoins(int val) const;
  void AddCoins(int val) const;
  void SpendCoins(int val) const;
  void AddCrystals(int val) const;
  void SpendCrystals(int val) const;
  void AdsNoMoney();
  void GiveNoMoney();
  void ShowIntBanner() const;
  void ShowNewBanner() const;
  void ShowIntNoTimer() const;
  void AdsX4Time();
  void GiveX4Time();
  void AdsPrize();
  void GivePrize();
  void AddWeaponLevel(float val);
  int FindBonusWeapon();
};

class HeroManager : public Single<HeroManager> {
 public:
  void OnCreate() override;
  void Rated() const;
  void CheckWhoLeft() const;
};

// The settings window's sound and music switches. Sound shares its key with the hub's switch.
class SoundVolumeController : public Component {
 public:
  static constexpr const char* kSoundKey = "SoundVolumeController_isOn";
  static constexpr const char* kMusicKey = "MusicVolumeController_isOn";

  bool isOn = true, isOnMusic = true;
  Handle<Node> on, off, musicOn, musicOff;
  Handle<Toggle> soundToggle, musicToggle;  // the switches, which show the stored states

  void Start() override;
  void Apply() const;
  void ApplyMusic() const;
  void OnClick();
  void PublicOnClick();
  void PublicOnClickMusic();
};

class VibrationController : public Component {
 public:
  static constexpr const char* kKey = "Vibration_isOn";

  bool isOn = true;
  Handle<Node> on, off;
  Handle<Toggle> toggle;

  void OnCreate() override;
  void Start() override { UpdateVibroStatus(); }
  void Apply() const;
  void UpdateVibroStatus() const;
  void OnClick();
  void PublicOnClick();
};

// ---- Small scene pieces

// A notice that rises and fades.
class EffectClick : public Component {
 public:
  void Tween(float howMuch = 0);
};

// A burst of coins that fly from a point to the wallet.
// On each coin of a burst: hides it when its flight ends.
class TweenCell : public Component {
 public:
  void HideMe() { node->SetActive(false); }
};

class GroupCells : public Component {
 public:
  std::vector<Handle<Node>> cells;  // each carries a TweenCell
  Handle<Node> target;              // where they fly

  void StartTweenFrom(Handle<Node> from, int num);
};

// The little door before a locked toy.
class Door : public Component {
 public:
  float destroyTime = 3.5f;
  Handle<Animator> anim;  // plays "Open"
  void Open();
};

// The "+1" that flies up from each press.
class PressEffects : public Component {
 public:
  std::vector<Handle<Node>> labels;  // reused in turn
  void Show(Vec2 screenPoint, int amount);

 private:
  size_t next = 0;
};

template <class Owner, class Method>
void PayAfterVideo(const Owner& owner, Method method) {
  RequestVideo(Callback<>(owner, method), owner);
}

}  // namespace PopIt
