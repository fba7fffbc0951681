// The menu around a run: the level, play, the skins, the settings with the shadow switch, the prize wheel, the
// tutorial of the first visit, and the buttons that open other games over this one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace engine {
class Button;
class Label;
class Light;
class TweenPosition;
class UISprite;
}  // namespace engine

namespace economy {
class CustomCurrencyLI;
class LIA_IndicatorItem;
}  // namespace economy

namespace jelly_slice {

using namespace engine;

enum class MiniGameType { G1_ColorRoad, G2_SlimeRoad, G3_HG, G4_KH };

class BallSelector : public Component {
 public:
  Handle<Node> check;

  void SelectMe(Handle<Node> button);
};

// The click of a button, heard only while this is enabled.
class ButtonSound : public Component {
 public:
  void OnCreate() override;

 private:
  void Click();
};

// Sharp shadows from the sun, or none: the soft one under the jelly stays either way.
class ShadowController : public Component {
 public:
  static constexpr const char* kKey = "Shadow_isOn";

  bool isOn = false;
  Handle<Light> dirLight;  // the jelly body's when unset
  Handle<UISprite> spr;
  Handle<Button> btn;  // shows its "icon" picture
  SpritePtr spriteOn, spriteOff;
  Handle<ButtonSound> btnSounds;

  void OnCreate() override;
  void OnClick();
  void Apply();
  void ForceDisable();
};

class JS_Game : public Single<JS_Game> {
 public:
  Handle<BallSelector> slimeSelector;
  Handle<ShadowController> shadowContoller;
  Handle<Node> selectContainer;
  Handle<Node> settings;
  int level = 1;
  Handle<Label> levelText;
  std::vector<Handle<Node>> objectsDeleteInMiniGames;
  bool isDeleteObjectsInMiniGames = true;
  std::string sceneHelix = "ColorRoad";  // colour road, under its old name
  std::string sceneSlimeRoad = "SlimeRoad";
  std::string sceneHG = "HalfGlass";
  std::string sceneKH;
  std::vector<SpritePtr> skinsSprites;
  // The jelly's surface and cut faces, and the patterns that each skin lays on them: none for a plain skin.
  MaterialPtr shaderBase, shaderCut, noShaderBase, noShaderCut;
  std::vector<TexturePtr> texturesBase, texturesCut;

  void OnCreate() override;
  // The stored skin's pattern is worn from the start, as its colours are.
  void Start() override;
  void UpdateLevelGUI();
  void ClearKeystash();
  void SetTexture(int skin);
  void OpenMiniGame(MiniGameType game);
  // The scene of a game, or empty where there is none.
  std::string SceneOf(MiniGameType game) const;

 private:
  bool isOpening_ = false;  // a second tap while a game loads does nothing
};

class JS_GUIHelper : public Single<JS_GUIHelper> {
 public:
  void OpenMainMenu();
  void OpenSettings();
  void ApplyShadows();
};

// Shows one window and hides another, with a click.
class OpenPopup : public Component {
 public:
  Handle<Node> toOpen, toClose;
  Event<> myOrvaneEvent;

  void OnClick();
  void PublicOnClick() { OnClick(); }
};

// The skin buttons of the shop.
class JS_ShopSelector : public Component {
 public:
  static constexpr const char* kKey = "JS_Slime_LastModel";

  int itemIndex = 0;
  Handle<economy::LIA_IndicatorItem> indicator;
  Handle<economy::CustomCurrencyLI> lockItem;

  void OnCreate() override;
  void Start() override;
  void OnClick();
};

// A skin button under the older key, which has no "new" badge.
class ShopSelector : public Component {
 public:
  static constexpr const char* kKey = "Slime_LastModel";

  int itemIndex = 0;

  void Start() override;
  void OnClick();
};

// The skins' panel: it slides up to open and back down to close, and the wallets' "+" buttons show while it is open.
class ShopManager : public Component {
 public:
  Handle<Node> shopContainer;
  Handle<TweenPosition> twp;
  bool isShopOn = false;

  void OpenShop();
  void TweenDown();
  // At the end of the slide down.
  void CloseShop();
};

class OpenMiniGame : public Component {
 public:
  MiniGameType miniGame = MiniGameType::G1_ColorRoad;
  bool isColor = false;
  bool isDrum = false;
  int configNum = 0;
  Handle<Node> recordContainer;
  Handle<Label> recordText;
  int maxCoins = 0;

  // The best result of the game's config: "Record", or "DrumRecord" or "ColorRecord", and the number.
  std::string RecordKey() const;
  void Start() override;
  void OnClick();
};

// A glow pulse of the menu's own, beside the road's.
class SlimeRoad_MaterialEmission : public Single<SlimeRoad_MaterialEmission, runners::MaterialPulse> {};

// A track's name and difficulty, for a list of tracks.
class LevelInfo : public Component {
 public:
  std::string trackName, trackDif;
  Handle<Label> txtName, txtDif;
  Handle<UISprite> sprite, bg;

  void Start() override;
};

// The tracks' names, difficulties and records.
class LevelConfigs : public Component {
 public:
  std::vector<std::string> names, diffs;
  std::vector<int> records;
};

// Five screens of the first visit; the road opens screens 1 to 4 as the jelly reaches them.
class Tutorial : public Single<Tutorial> {
 public:
  static constexpr const char* kKey = "IsTutorial";

  bool isTutorial = false;
  int currentScreen = 0;
  Handle<Node> bgFader;
  Handle<Node> tutorialStarter;
  std::vector<Handle<Node>> screens;

  void Start() override;
  void ActivateMe() { Start(); }
  void StartTutorial();
  void CloseCurrent();
  void OpenScreen(int index, bool isDelay, float delay);
  void NextScreen(bool isDelay);
  void EndTutorial();

 private:
  Routine Show_Cor(int index, float delay);
};

}  // namespace jelly_slice
