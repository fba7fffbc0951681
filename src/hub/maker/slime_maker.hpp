#pragma once

#include <string>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/scene/component.hpp"
#include "hub/gifts/gift.hpp"
#include "hub/maker/slime_colors.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace shell {
class CustomParticle;
}

namespace hub {

class MakeTab;
class ParticlesOnSlime;
class SlimeMeshDeformer;
class SwimmingObjectsController;
class UserSlime;
class YoxGame;
class YoxSelect;

struct SettingsForMakeMode {
  Handle<Node> makerContainer;
  Handle<Node> cupSlime_protoform;
  Handle<Node> cupSlime_MakeNew_protoform;
  Handle<Node> userSlimesParent;
  int firstIndexForDeleteChildrenInGrid = 0;  // the children before it outlast a rebuild
  int countMakeNewProtoforms = 1;
  int countSpawnItems2d = 40;
  int countSpawnItems3d = 30;
  Handle<Node> progressBarPosition;  // optional
};

// The maker and the collection. Both work on one slime, "the slime in hand": the one being made or previewed.
class SlimeMaker : public Single<SlimeMaker>, public SlimeColors {
 public:
  enum class StageMaking { S0_DontStart, S1_ChangeTexture, S2_ChangeColor, S3_AddObjects, S4_Finished };

  Handle<YoxGame> yoxGame;
  Handle<YoxSelect> yoxSelect;
  Handle<SwimmingObjectsController> soc;
  Handle<SlimeMeshDeformer> SMD;  // gone once a mini-game is loaded
  MakeMode currentMakeMode = MakeMode::M0_JustSlime;
  std::vector<SettingsForMakeMode> settingsForMakeMode;

  int currentTexture = 0;
  int currentColor = 0;
  int currentItems = SlimeLook::kNoItem;
  int currentSetting = 0;
  int currentIndexPP = SlimeRecords::kNone;  // its record
  int currentBigInt = 0;
  int currentIsGift = 0;

  SlimeLook LookInHand() const { return {currentTexture, currentColor, currentItems}; }
  const SettingsForMakeMode& CurrentSettings() const {
    return settingsForMakeMode.at(static_cast<size_t>(currentMakeMode));
  }

  // ---- Making: three picks, each kneaded in while a bar fills (slime_maker.cpp)

  // A stage fills this much of the bar, and starts this far from the one before.
  static constexpr float kStageShare = 0.22f, kStagePitch = 0.4f;
  // The tab of textures that serve a photo slime as its relief.
  static constexpr int kReliefTab = 2;

  StageMaking stage = StageMaking::S0_DontStart;
  bool isProgress = false;
  float speedProgressFill_Base = 0.05f;   // a second
  float speedProgressFill_Touch = 0.15f;  // on top of that, while the slime is squished
  Handle<Node> progressBar;
  Handle<UISprite> progressBarUI;
  std::vector<Handle<Node>> progressNumbersUI;

  Handle<Node> makerSelectBackground;
  Handle<Node> globalContainer;
  Handle<Node> S1_container, S2_container, S3_container;
  std::vector<Handle<MakeTab>> tabs_textures, tabs_colors, tabs_items;
  Handle<Node> finger;
  float startSpringForce = 50;  // the spring gain of a fresh texture; a scene must lower it
  float endSpringForce = 0;
  int makeBrushSize = 12;
  Gradient grad;

  Handle<Node> btnMainMenu;
  // Stands in for btnMainMenu while a mini-game's empty slot waits for the slime.
  Handle<Node> btnBackToGame;
  Handle<Node> playSelectedGameButton;
  Handle<ParticlesOnSlime> particlesOnSlime;
  Handle<shell::CustomParticle> particleEndStage;
  bool isFromMinigame = false;

  int slimesToShowReview = 10;
  int currentSlimesCount = 0;
  std::string makeSlimeCountPrefKey = "MakeSlimeCount";

  void BtnMakeSlime();
  // Gives up the slime being made for a mini-game: nothing of it is kept, and the game opens again.
  void BtnBackToGame();
  void ChangeTexture(int num);
  // The slime starts stiff, and softens to the preset as the bar fills.
  void ChangePreset(int settingsNum);
  void ChangeColor(int num);
  void ChangeItems(int num, bool is2d, bool isVip);
  float Progress() const { return progress; }
  void SetProgress(float value);
  void StartProgress();
  void StopProgress() { isProgress = false; }
  void ProgressIsComplete();
  void NextStage();
  void IncreaseSlimesCount();
  void LoadSlimeCount();
  Routine LerpRefraction(float valueTo);

  void ChangeTab_Textures(int tabIndex) { SwitchTabs(tabs_textures, tabIndex); }
  void ChangeTab_Colors(int tabIndex) { SwitchTabs(tabs_colors, tabIndex); }
  void ChangeTab_Items(int tabIndex) { SwitchTabs(tabs_items, tabIndex); }
  void CLoseAllTabs_Textures() { SwitchTabs(tabs_textures, kNoTab); }
  void CLoseAllTabs_Colors() { SwitchTabs(tabs_colors, kNoTab); }
  void CLoseAllTabs_Items() { SwitchTabs(tabs_items, kNoTab); }

  // ---- The collection (slime_collection.cpp)

  int maxUserSlimes = 30;
  Handle<Label> inventoryCountLabel;
  Handle<UserSlime> lastAddedUserSlime;
  Gift lastGiftedSlime;

  // The new record becomes that of the slime in hand.
  void SaveNewSlime(const SlimeLook& look, int settings, int bigInt, int gift, int isVip);
  // Notes the record's number in the gift. The slime in hand stays as it is.
  void SaveGiftedSlime(Gift& gift);
  void LoadUserSlimes(MakeMode makeMode);
  void AddSlimeInSelect(const SlimeRecord& slime, int indexPP);
  // Over both make modes. A record that no list can show takes no room, since it could never be sold.
  int GetCountUserSlimes() const;
  bool IsCanMakeNewSlimes() const { return GetCountUserSlimes() < maxUserSlimes; }
  // Full shelves are told to the player, who must sell a slime before making one.
  bool IsCanMakeNewSlimesOrWarn() const;
  void UpdateInventoryCountLabel(const std::string& text);

  // ---- The preview of the slime in hand (slime_preview.cpp)

  Handle<Node> downButtons;
  Handle<Node> btnSell, btnSharing, btnRemoveGift;
  Handle<Node> sellWindow, removeWindow;
  int sellingNowCost = 0;

  // Puts it on the table and takes it in hand.
  void OpenSlimePreview(const SlimeRecord& slime, int indexPP);
  void OpenInPreview(const Gift& gift);
  void OpenLastAddedSlimePreview();
  void HideMakerContainers();
  // Does nothing once the slime is gone.
  void SetCanDeform(bool canDeform);

  void BtnPlay();
  void BtnSharing();
  void BtnPlayInGame();
  void BtnBackFromGameSelect() { SetCanDeform(true); }
  void BtnSell() { OpenWindowSelling(); }
  void BtnSell_Yes();
  void BtnSell_No();
  void BtnRemoveGift();
  void BtnRemove_Yes();
  void BtnRemove_No();

  void OpenWindowSelling();
  int GetSlimeSellPrice() { return sellingNowCost = SellPrice(LookInHand()); }
  void DeleteSlimeFromPP(int indexPP) { SlimeRecords::SetExists(indexPP, false); }
  void DeleteCurrentSlimeFromPP() { DeleteSlimeFromPP(currentIndexPP); }
  void GetSellMoneyAndRemoveSlime();

  void OnCreate() override { LoadSlimeCount(); }
  void Start() override;
  void Update() override;

 private:
  static constexpr int kNoTab = -1;

  static void SwitchTabs(const std::vector<Handle<MakeTab>>& tabs, int tabIndex);
  void EnterStage(StageMaking next);
  void HideStages();
  void PourItems();
  void FinishSlime();
  void RebuildShelves(int slimeCount);
  void ShowGiftButtons();
  void ReloadWithoutSlimeInHand();

  float progress = 0;
};

}  // namespace hub
