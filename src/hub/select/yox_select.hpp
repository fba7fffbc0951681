#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/select/floating_item_codes.hpp"
#include "hub/select/inner_tabs.hpp"

namespace engine {
class Grid;
}

namespace hub {

class IceLooks;
class SlimeMaker;
class SwimmingObjectsController;
class TabMode;
class YoxGame;

// The numbers of the hub's modes, as stored under "mode" and "LastSelect".
namespace Mode {
inline constexpr int kSlimes = 1, kPaint = 3, kUserSlime = 4, kPhoto = 5, kVolume = 6, kHalloween = 8, kGames = 9,
                     kCrystal = 10, kFluid = 11, kIce = 12;
}

// The select screen: mode tabs over lists. Every slime reaches the play screen through its LoadGame.
class YoxSelect : public Single<YoxSelect> {
 public:
  // Positions in `tabs`.
  enum TabIndex {
    kSlimesTab = 0,
    kPaintTab = 2,
    kCollectionTab = 3,
    kPhotoTab = 4,
    kGamesTab = 8,
    kCrystalTab = 9,
    kFluidTab = 13,
    kIceTab = 15,
    kTabCount = 16
  };
  // Positions in `innerTabsSettings`.
  enum InnerTabsIndex { kSlimeTabs = 1, kCrystalTabs = 2, kIceTabs = 3 };

  bool unlockVIPContent = false;
  bool unlockAdsItems = false;  // video-locked slimes count as unlocked
  Handle<YoxGame> yoxGame;
  Handle<SlimeMaker> maker;
  Handle<SwimmingObjectsController> soc;

  // ---- The select screen (yox_select.cpp)

  Handle<Node> selectContainer;  // all of it
  Handle<Node> gameContainer;    // the play screen's controls
  Handle<Node> selectBackGround;
  Handle<Node> tabsParent;
  std::vector<Handle<TabMode>> tabs;  // absent where no tab is shown
  std::vector<InnerTabs> innerTabsSettings;
  std::vector<Handle<Grid>> gridsUI;

  Handle<Node> select_1;                // slimes
  Handle<Node> selectContainer_3;       // the two ways to paint
  Handle<Node> select_4;                // the player's slimes
  Handle<Node> select_5;                // the camera
  Handle<Node> gamesSelectContainer_9;  // mini-games
  Handle<Node> select_10;               // crystal slimes
  Handle<Node> select_11;               // the fluid toy
  Handle<Node> select_12;               // ice slimes

  void OpenMainSelect();
  // The screen with no list and no tab on.
  void ShowSelect();
  // Hides every list, the paint tools and the maker.
  void CloseSelects();
  void ShowSelect_01();
  void OpenSelectContainer_Mode3();
  // The very first visit leads straight into the maker.
  void ShowSelect_04();
  void ShowSelect_05();
  void OpenSelectContainer();
  void ShowSelect_10();
  void ShowSelect_11();
  void ShowSelect_12_Ice();
  void OpenTab(int _mode, int tabIndex) { innerTabsSettings.at(_mode).OpenInnerTab(tabIndex); }
  void InitTabs();
  void ShowGame();
  Routine SelectContainer_Disable();
  void EnableGrids();
  // Gives back the pictures of the lists and games that the last hub showed.
  Routine UnloadUnusedAssets();

  // ---- The maker and the preview (yox_select.cpp)

  Handle<Node> makerContainer;
  Handle<Node> select4_board;  // the backdrop of the player's slimes: templates and their parents
  Handle<Node> boards_parent;
  Handle<Node> select4_shadow;
  Handle<Node> shadows_parent;
  std::string firstMakeEnterKey = "Make_FirstEnter";

  void OpenMaker();
  void OpenSlimePreview();

  // ---- Painting and photos (paint_openers.cpp)

  MaterialPtr material_Lizun_mode_3;
  Handle<Node> select_3;       // the paint tools; they show over the play screen
  Handle<UISprite> btnDrawUI;  // its node has a Tab
  Handle<Node> btnUndo;
  Handle<Node> mode3_simpleColors;
  Handle<Node> mode3_mixingGame;
  Handle<Node> btnSlimeSound;
  Handle<Node> btnSavePhoto;
  Handle<Node> btnRePhoto;
  bool isCanChangeTextureInSettings = false;
  Handle<Node> windowChangeTextureInSettings;  // the reliefs offered for a photo slime
  bool useChangeTexture = true;
  bool useDelayedReview = true;
  int paintsToShowDelayedReview = 5;
  int currentMode1Count = 0;
  int currentMode2Count = 0;
  std::string paintMode1PrefKey = "PaintMode1Counter";
  std::string paintMode2PrefKey = "PaintMode2Counter";
  int paintBrushSize = 16;

  void ShowSelect_03(bool isMixingGame);
  void ShowSelect_03_JustDraw();
  void ShowSelect_03_MixingColors();
  void IncreasePaintMode1Count() { CountPainting(currentMode1Count, paintMode1PrefKey); }
  void IncreasePaintMode2Count() { CountPainting(currentMode2Count, paintMode2PrefKey); }
  void LoadPaintCounts();
  // Lets the maker's colour be kneaded in.
  void TestEnableDrawing();
  // Switches drawing on the slime on or off.
  void BtnDrawing();
  void LoadGame_Mode3(bool isMixingGame);
  // The photo reaches the slime through the paint canvas; `tex` is not read.
  void LoadGame_Mode5(const TexturePtr& tex, bool _isCanChangeTextureInSettings);

  // ---- Loading a slime (slime_loading.cpp). A material's path is a folder followed by one of its names.

  int itemIndex = 0;  // of the slime in play
  std::string resourcePath_mode_4_Materials;
  std::vector<std::string> materialsNames_WhiteMode4;
  std::string resourcePath_mode_4_Sprites;
  std::vector<std::string> spritesNames_WhiteMode4;
  std::string resourceMaterialPath_mode_6;
  std::vector<std::string> materialNames_Lizun_mode_6;
  std::string resourceMaterialPath_mode_7;
  std::vector<std::string> materialNames_Lizun_mode_7;
  std::string resourceMaterialPath_mode_8;
  std::vector<std::string> materialNames_Lizun_mode_8;
  std::string resourceMaterialPath_mode_12;
  std::vector<std::string> materialNames_Lizun_mode_12;
  std::vector<int> materialIndexes_Ice_mode_12;  // the look of the plate over each ice slime
  Handle<Node> frostButton;
  Handle<Node> iceScriptObject;
  std::shared_ptr<IceLooks> iceSettings;
  // What the play-time counter is told.
  std::string fa_gameMode;
  std::string fa_Category;
  std::string fa_selectedItemIndex;

  // Floating items add to those that are there already.
  void LoadGame(int _mode, int _itemIndex, int _settingsNum, bool useEmnission, int _itemsNum);
  // Opens the play screen on the slime as it is dressed.
  void LoadGame();
  // One of the player's slimes.
  void LoadGame_Mode4(int _texture, int _color, int _items, int _settings);
  MaterialPtr GetMaterialLizunWhiteMode4(int index) const;
  SpritePtr GetSpriteLizunWhiteMode4(int index) const;

  void OnCreate() override;
  void Start() override;

 private:
  // Skips the absent ones: a mini-game destroys parts of the hub.
  static void SetShown(std::initializer_list<Handle<Node>> parts, bool isShown);
  void ReopenLastSelect();
  void SwitchTabOn(TabIndex tab);
  void OpenList(Handle<Node> list, TabIndex tab);
  void OpenAndRemember(Handle<Node> list, TabIndex tab, int mode);
  Routine OpenPhoto_Cor();

  void CountPainting(int& count, const std::string& key) const;
  void ShowPaintTools();
  Routine LoadGame_Mode3_SetActiveWindows_Cor(bool isMixingGame);

  void Dress(int mode, int settingsNum, bool useEmission);
  void Wear(MaterialPtr material, int preset);
  void SetPlayTimeLabels(std::string gameMode, std::string category, int item);
  ItemCounts SpawnCounts() const;
  void AddItems(const FloatingItems& items);
};

}  // namespace hub
