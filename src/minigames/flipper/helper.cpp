/*
 * Opens the pinball game over the hub, picks the board to play, pays out a win and swaps the game
 * scene for the next round. TW_Helper keeps the win counter in Store and hands the chosen style
 * and level to the model before the scene loads. The game scene's own helper then hides the hub's
 * money labels, and gives them back when a board is over or the scene goes. GameOver moves the
 * counter on, so the reload that follows finds the next board after a win and the same one after a
 * loss.
 */
#include "minigames/flipper/helper.hpp"

#include <algorithm>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/play_time/time_counter.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "engine/assets/data.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/label.hpp"
#include "hub/select/make_way.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/model.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/review/gpp_review.hpp"

namespace flipper {

// Rows keep their order, since an entry's place in the list is the index that InitLevelSettings
// picks by.
std::vector<TW_Helper_Levels> TW_Helper::LoadLevels() {
  std::vector<TW_Helper_Levels> levels;
  for (const engine::Data& row : engine::Data::Load("flipper/levels").Items()) {
    levels.push_back({row["level"].String(), row["style"].String()});
  }
  return levels;
}

void TW_Helper::OnCreate() {
  Data = DataGameDefines::Load();
  mainPaletteObject = LoadPalette();
  allLevels = LoadLevels();
}

void TW_Helper::Start() {
  // What outlived an earlier visit is built afresh.
  if (const auto core = Scenes::Find<Core>(Inactive::Include)) core->node->Destroy();
  if (const auto loader = Scenes::Find<ObjectLoader>(Inactive::Include)) loader->node->Destroy();
  if (const auto windows = Scenes::Find<GUILoader>(Inactive::Include)) windows->node->Destroy();
}

void TW_Helper::BtnLoadScene() {
  // A second press while the game is open or still loading stops here, so the scene isn't added
  // twice.
  if (shell::HubLink::minigameLoaded) return;
  shell::HubLink::OnGameOpening();
  shell::HubLink::minigameLoaded = true;
  economy::CountTimeIn(economy::TimeCounterType::InPinball);
  // The board is built under the settings of the hub's entry.
  InitPhysicsSettings(*Data);
  // The style and level must be in the model before the scene that is built from them starts to
  // load.
  InitLevelSettings();
  const SceneLoad load = Scenes::Load(Data->STR_NAME_GAME_SCENE, LoadMode::Additive);
  // The name is captured by value because the callback runs when the load ends, after this method
  // has returned.
  load.OnDone([name = Data->STR_NAME_GAME_SCENE](bool succeeded) {
    if (!succeeded) shell::HubLink::RecoverFromFailedLoad(name);
  });
  shell::HubLink::OnDeleteObjectsInMiniGames(false);
}

// The settings belong to the whole engine, not to one scene, so Reload applies them again before
// each swap.
void TW_Helper::InitPhysicsSettings(const DataGameDefines& data) {
  Physics2DSettings& settings = Physics2D::Settings();
  settings.gravity = data.VALUE_GRAVITY_NORM;
  settings.velocityIterations = 8;
  settings.positionIterations = 3;
  settings.queriesHitTriggers = true;
  settings.queriesStartInColliders = true;
  settings.callbacksOnDisable = true;
  // A step of 0.02 s gives 50 physics steps a second.
  Time::SetFixedStep(0.02f);
  Time::SetMaxStep(0.33333f);
}

void TW_Helper::InitLevelSettings() {
  // A stored counter below 1 names no win yet: it counts from 1 again, so the next win stores 2.
  currentLevel = std::max(Store::GetInt(kCurrentLevelKey, 1), 1);
  const int count = static_cast<int>(allLevels.size());
  // The counter starts at 1 and the list at 0: with 20 boards, counter 5 picks entry 4. Past the
  // list, as at 21, the entry that GameOver stored is used, so a lost board comes back the same
  // until it is won.
  int index = currentLevel > count ? Store::GetInt(kLevelToLoadKey, 0) : currentLevel - 1;
  // A custom level of 0 or more wins over the counter, but still has to pass the range check
  // below.
  if (customLevelToLoad >= 0) index = customLevelToLoad;
  if (index < 0 || index >= count) index = 0;  // a stored number that names no entry
  levelToLoad = index;
  // With an empty list levelToLoad is 0 and the model keeps the style and level it had.
  if (count == 0) return;
  Model& model = Core::M();
  model.set_current_style(allLevels[index].style);
  model.set_current_level(allLevels[index].level);
}

// Each call with a win pays crystals and moves the counter on, so it belongs once to each board
// won.
void TW_Helper::GameOver(bool isWin) {
  // From here SwitchUI refuses to hide the hub's labels, until one of the reloads clears the flag.
  isGameOver = true;
  const auto scene = TW_GameScene_Helper::Instance;
  if (scene) scene->SwitchUI(true);
  if (!isWin) {
    // A loss shows an ad only on every tenth level: 10, 20, 30 and so on.
    if (currentLevel != 0 && currentLevel % 10 == 0 && scene) scene->ShowIntBanner_Cor(false, 2);
    return;
  }
  curRewardCrystal = 2 * crystalRewardValue;
  if (const auto crystals = Zib::CustomCurrencyData::Instance) crystals->AddCustomCurrency(curRewardCrystal, true);
  const int won = currentLevel;
  // The review question takes the place of the ad. With the default of 3, wins on levels 1, 5 and
  // 7 bring an ad, level 3 brings the question, and even levels bring neither.
  if (won == levelToShowReviewDialog) {
    shell::AskForReview(false);
  } else if (won % 2 == 1 && scene) {
    scene->ShowIntBanner_Cor(false, 2);
  }
  currentLevel = won + 1;
  Store::SetInt(kCurrentLevelKey, currentLevel);
  // With 20 boards, winning level 20 makes the counter 21, and a random entry is stored for the
  // next round. Storing it, rather than drawing it at load time, keeps the choice steady over
  // reloads.
  if (currentLevel > std::ssize(allLevels) && !allLevels.empty()) {
    Store::SetInt(kLevelToLoadKey, Random::Range(0, static_cast<int>(allLevels.size())));
  }
  economy::SetProgress(economy::TypeAchive::Pinball_LevelReached, currentLevel - 1);
  economy::AddProgress(economy::TypeAchive::Daily_Pinball_LevelReached, 1);
  // The counter has already moved on, so each number here is one above the level in its event's
  // name.
  for (const auto& [level, name] : {std::pair{2, "Win_Lvl1_Pinball"}, std::pair{4, "Win_Lvl3_Pinball"},
                                    std::pair{11, "Win_Lvl10_Pinball"}, std::pair{51, "Win_Lvl50_Pinball"}}) {
    if (currentLevel == level) shell::AnalyticsEventer::AddLog(name);
  }
}

void TW_Helper::ReloadGame() {
  // Cleared before the swap, or the new scene's SwitchUI(false) would be refused and the hub's
  // labels would stay up.
  isGameOver = false;
  InitLevelSettings();
  // The board goes at once; the scene that held it goes with the swap.
  if (const auto game = GameManager::Instance; game && game->level) game->level->node->Destroy();
  Reload();
}

void TW_Helper::ReloadScene() {
  isGameOver = false;
  Reload();
}

void TW_Helper::Reload() {
  InitPhysicsSettings(*Data);
  Handle<Daubix_SceneLoader> loader = Daubix_SceneLoader::Instance;
  // A loader made here hangs below the helper's node, so its OnCreate doesn't ask for it to be
  // kept across loads by itself.
  if (!loader) loader = node->AddChild("scene loader")->Add<Daubix_SceneLoader>();
  loader->LoadNewLevel(Data->STR_NAME_GAME_SCENE, Data->STR_NAME_GAME_SCENE, true);
}

void TW_Helper::Editor_SetIndexes() {
  for (int i = 0; i < std::ssize(allLevels); ++i) allLevels[i].level = std::to_string(i);
}

// ---- Scene swaps

void Daubix_SceneLoader::OnCreate() {
  // A second loader removes itself and leaves Instance to the first. OnDestroy makes the same
  // comparison, so the duplicate's end doesn't clear the handle.
  if (Instance && Instance != this) return node->Destroy();
  Instance = this;
  if (isDontDestroyOnLoad && !node->Parent()) Scenes::KeepAcrossLoads(node);
}

void Daubix_SceneLoader::OnDestroy() {
  if (Instance == this) Instance = {};
}

void Daubix_SceneLoader::LoadNewLevel(const std::string& unloadScene, const std::string& loadScene, bool isAdditive) {
  if (isLoadingNow) return;
  isLoadingNow = true;
  StartRoutine(Swap(unloadScene, loadScene, isAdditive), "swap");
}

// The names are taken by value because the routine goes on over several frames, when the caller's
// strings may be gone.
Routine Daubix_SceneLoader::Swap(std::string unloadScene, std::string loadScene, bool isAdditive) {
  // The unload is awaited before the load starts. Reload passes the same name for both, so the old
  // copy has to be gone before the new one arrives.
  if (!unloadScene.empty() && Scenes::IsLoaded(unloadScene)) co_await Scenes::Unload(unloadScene);
  if (!loadScene.empty()) co_await Scenes::Load(loadScene, isAdditive ? LoadMode::Additive : LoadMode::Single);
  isLoadingNow = false;
}

// ---- The ball count

void Tumblewick_CountBalls::OnEnable() {
  Model& model = Core::M();
  countBalls_VI = model.GetValuesIndication(Core::D().typesIndication.INDICATION_COUNTER_BALL);
  if (!countBalls_VI) return;
  countBalls_VI->eventUpdateIndication.Add(this, &Tumblewick_CountBalls::Show);
  // The event only tells of changes, so the present count is shown by hand.
  Show(countBalls_VI);
}

void Tumblewick_CountBalls::OnDisable() {
  // The value goes with the model, which may have gone first.
  const Handle<Core> core = Scenes::Find<Core>(Inactive::Include);
  // The pointer is compared with the one the model holds now and is followed only if they match. A
  // model that was rebuilt holds another value, and the old pointer may then lead nowhere.
  if (countBalls_VI && core && core->model &&
      core->model->GetValuesIndication(core->data->typesIndication.INDICATION_COUNTER_BALL) == countBalls_VI) {
    countBalls_VI->eventUpdateIndication.RemoveAll(this);
  }
  countBalls_VI = nullptr;
}

void Tumblewick_CountBalls::Show(ValuesIndication* balls) {
  // The counter leaves out the ball in play, so a value of 2 is shown as 3.
  if (countLabel) countLabel->SetText(countLabelPrefix + std::to_string(balls->Int() + 1) + countLabelPostfix);
  // The running fade is stopped first, so that two quick changes don't have two fades pulling at
  // the same alpha.
  labelTweenAlpha.Kill();
  if (!countLabel) return;
  SetAlpha(countLabel->node, 0.3f);
  labelTweenAlpha = Sequence(this).Then(FadeTo(countLabel->node, 1, 0.3f, Ease::OutCubic));
}

void TW_Helper::LoseBall() {
  // The skip is paid for with a rewarded video, so its button stays away when none is ready.
  if (!shell::AdsManager::IsRewardedAvailable()) return;
  if (const auto scene = TW_GameScene_Helper::Instance; scene && scene->skipLevel_TBI)
    scene->skipLevel_TBI->SetActive(true);
}

void TW_Helper::StartBall() {
  if (const auto scene = TW_GameScene_Helper::Instance; scene && scene->skipLevel_TBI)
    scene->skipLevel_TBI->SetActive(false);
}

void TW_Helper::SkipLevel() {
  // A skip that comes after GameOver has run does nothing.
  if (isGameOver) return;
  if (const auto game = GameManager::Instance) {
    if (!game->isLevelOver) game->isSkipped = true;
    game->ActionOnEventGameOver(true);
  }
  StartBall();
}

void TW_TBI::SetActive(bool isActive) {
  if (!tweenAlpha) return;
  const Handle<Node> button = tweenAlpha->node;
  // The node is switched on before the fade starts, so that the fade in can be seen.
  if (isActive) button->SetActive(true);
  // Starting from the present alpha avoids a jump when the direction turns midway: a button at 0.4
  // on its way out goes from 0.4 back to 1.
  tweenAlpha->from = AlphaOf(button);
  tweenAlpha->to = isActive ? 1.f : 0.f;
  tweenAlpha->Restart();
}

void TW_GameScene_Helper::Init() {
  hub::MakeWayForGame();
  const auto helper = TW_Helper::Instance;
  if (copyLabelMoney && helper) {
    copyLabelMoney->labelFrom = helper->baseLabelMoney;
    copyLabelMoney->isEnableCopy = true;
  }
  // The game's label where the hub's coins were.
  if (newMoney && helper && helper->baseLabelMoney) {
    const Handle<Node> holder = helper->baseLabelMoney->node->Parent();
    if (holder) newMoney->SetPosition(holder->Position());
  }
  // Comes last, once the game's label has its source and its place, because this call swaps it in
  // for the hub's.
  SwitchUI(false);
}

void TW_GameScene_Helper::SwitchUI(bool isActivateBaseUI) {
  const auto helper = TW_Helper::Instance;
  if (!isActivateBaseUI && helper && helper->isGameOver) return;
  if (helper) {
    for (const Handle<Label>& label : {helper->baseLabelMoney, helper->baseLabelCrystals}) {
      // The holder is switched rather than the label, so whatever else it holds goes and comes
      // back with it.
      if (label && label->node->Parent()) label->node->Parent()->SetActive(isActivateBaseUI);
    }
  }
  if (useCustomUI && newMoney) newMoney->SetActive(!isActivateBaseUI);
}

// Runs on a reload as well: the hub's labels come back for a moment, until the next scene's Init
// hides them again.
void TW_GameScene_Helper::OnDestroy() {
  if (const auto helper = TW_Helper::Instance) {
    for (const Handle<Label>& label : {helper->baseLabelMoney, helper->baseLabelCrystals}) {
      if (label && label->node->Parent()) label->node->Parent()->SetActive(true);
    }
  }
}

void CopyLabel::Update() {
  if (!isEnableCopy) return;
  if (!labelFrom || !labelTo) {
    // Copying stays off once either label is gone, until someone such as Init sets the flag again.
    isEnableCopy = false;
    return;
  }
  // The text is set only when it differs, which spares the label a needless update each frame.
  if (labelTo->GetText() != labelFrom->GetText()) labelTo->SetText(labelFrom->GetText());
}

void TW_GameScene_Helper::ShowIntBanner_Cor(bool isBannerTimerCheck, float delay) {
  Sequence(this).RealTime().Wait(delay).Call(
      [isBannerTimerCheck] { shell::AdsManager::ShowInterstitial(!isBannerTimerCheck); });
}

void TW_BtnLoadGame::LoadGame() {
  if (const auto helper = TW_Helper::Instance) return helper->BtnLoadScene();
  Log::Error("TW_Helper.Instance == null");
}

}  // namespace flipper
