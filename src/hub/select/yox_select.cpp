/*
 * Runs the select screen, where mode tabs lead to lists and one list shows at a time. Most openers
 * go through OpenList, which clears the screen with ShowSelect and CloseSelects before it shows
 * its own list and tab. OpenAndRemember also stores the mode, from which Start can reopen the list
 * next time. The maker and the preview take the place of the lists, and ShowGame hands over to the
 * play screen.
 */
#include "hub/select/yox_select.hpp"

#include "economy/play_time/time_counter.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "hub/maker/mode4_button.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/current_game_screen.hpp"
#include "hub/select/tab_mode.hpp"
#include "hub/slots/mssc.hpp"
#include "platform/device.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

constexpr const char* kLastSelectKey = "LastSelect";
// Stored as the last mode, this reopens no list; a missing key counts as kSlimes instead.
constexpr int kNoSelect = -1;
constexpr int kPermissionFrames = 5;
constexpr float kListBuildSeconds = 0.5f;

// The 2D mini-games are tuned on these.
void SetUpPhysics2D() {
  // A reference, so these writes change the engine's settings and not a copy.
  Physics2DSettings& physics = Physics2D::Settings();
  physics.gravity = {0, -7};
  physics.velocityIterations = 1;
  physics.positionIterations = 1;
  physics.queriesHitTriggers = false;
  physics.queriesStartInColliders = false;
  physics.callbacksOnDisable = false;
}

// Both wallets, coins and crystals: the photo page has the top of the screen to itself.
void ShowWallets(bool isShown) {
  const auto wallet = economy::RewardedVideoController::Instance;
  if (!wallet || !wallet->currencyLabel) return;
  // Only the label is known here, so its ancestors are climbed: the bar two levels up is switched,
  // or the pill itself when it has no parent.
  const Handle<Node> pill = wallet->currencyLabel->node->Parent();
  const Handle<Node> bar = pill->Parent();
  (bar ? bar : pill)->SetActive(isShown);
}

}  // namespace

void YoxSelect::OnCreate() {
  OpenMainSelect();
  LoadPaintCounts();
  shell::HubLink::OnGameOpening.Add(this, [] { CurrentGameScreen::screen = GameScreens::DefaultGame; });
}

void YoxSelect::Start() {
  SetUpPhysics2D();
  Light::SetAmbient({0.5f, 0.5f, 0.5f, 1});
  // A game that has sent the player for a new slime has had the maker opened.
  if (!MSSC::Instance || !MSSC::Instance->currentGame) ReopenLastSelect();
  StartRoutine(UnloadUnusedAssets());
}

Routine YoxSelect::UnloadUnusedAssets() {
  co_await Seconds(kListBuildSeconds);  // the reopened list takes its own pictures back first
  UnloadUnusedSprites();
}

void YoxSelect::ReopenLastSelect() {
  switch (Store::GetInt(kLastSelectKey, Mode::kSlimes)) {
    case kNoSelect: break;
    case Mode::kPaint: OpenSelectContainer_Mode3(); break;
    case Mode::kUserSlime: ShowSelect_04(); break;
    case Mode::kGames: OpenSelectContainer(); break;
    case Mode::kCrystal: ShowSelect_10(); break;
    case Mode::kFluid: ShowSelect_11(); break;
    case Mode::kIce: ShowSelect_12_Ice(); break;
    // A number without a case of its own, such as 6 for kVolume, falls back to the slimes.
    default: ShowSelect_01();
  }
}

void YoxSelect::OpenMainSelect() {
  CurrentGameScreen::screen = GameScreens::MainSelect;
  // These are static and outlive the screen, so a new hub has to reset them.
  Mode4_Button::useActiveObject = false;
  Mode4_Button::lastPickedIndex = 0;
}

void YoxSelect::ShowSelect() {
  SetShown({selectContainer, selectBackGround}, true);
  ShowWallets(true);
  SetShown({gameContainer, yoxGame->slimeObj}, false);
  SetShown({tabsParent}, true);
  for (const Handle<TabMode>& tab : tabs) {
    // Turning a tab off does not mark it as seen, so an unopened one still looks new.
    if (tab) tab->TabSetActive(false);
  }
}

void YoxSelect::CloseSelects() {
  SetShown({select_1, select_3, select_4, select_5, select_10, select_11, select_12, selectContainer_3,
            gamesSelectContainer_9},
           false);
  if (maker) maker->HideMakerContainers();
}

void YoxSelect::OpenList(Handle<Node> list, TabIndex tab) {
  // The order matters: ShowSelect turns every tab off and CloseSelects hides the lists, this one
  // included, so the list and its tab can only be switched on afterwards.
  ShowSelect();
  CloseSelects();
  SetShown({list}, true);
  SwitchTabOn(tab);
}

void YoxSelect::SwitchTabOn(TabIndex tab) {
  // The tabs may be fewer than kTabCount or have gaps; the list then opens with no tab lit.
  if (tab < std::ssize(tabs) && tabs[tab]) tabs[tab]->TabSetActive(true);
}

void YoxSelect::OpenAndRemember(Handle<Node> list, TabIndex tab, int mode) {
  OpenList(list, tab);
  Store::SetInt(kLastSelectKey, mode);
}

void YoxSelect::ShowSelect_01() {
  innerTabsSettings.at(kSlimeTabs).Init();
  OpenAndRemember(select_1, kSlimesTab, Mode::kSlimes);
}

void YoxSelect::OpenSelectContainer_Mode3() { OpenAndRemember(selectContainer_3, kPaintTab, Mode::kPaint); }

void YoxSelect::ShowSelect_04() {
  // The key is stored below whichever branch runs, so a first visit that finds the maker
  // unavailable also uses up the automatic opening.
  if (!Store::Has(firstMakeEnterKey) && maker->IsCanMakeNewSlimes()) {
    OpenMaker();
  } else {
    // CloseSelects switches this list off whenever another one opens, so an active list is already
    // on screen and its slimes need no second loading.
    if (select_4->IsActiveSelf()) return;
    OpenList(select_4, kCollectionTab);
    maker->LoadUserSlimes(MakeMode::M0_JustSlime);
  }
  Store::SetInt(firstMakeEnterKey, 1);
  Store::SetInt(kLastSelectKey, Mode::kUserSlime);
}

void YoxSelect::ShowSelect_05() { StartRoutine(OpenPhoto_Cor()); }

Routine YoxSelect::OpenPhoto_Cor() {
  if (!platform::HasPermission(platform::kCameraPermission)) {
    platform::RequestPermission(platform::kCameraPermission);
    // The answer is not awaited, only a few frames are; without the permission by then, the
    // routine ends and the screen stays as it was.
    for (int frame = 0; frame < kPermissionFrames; ++frame) co_await EndOfFrame();
    if (!platform::HasPermission(platform::kCameraPermission)) co_return;
  }
  SetShown({btnSavePhoto, btnRePhoto}, true);
  // OpenList and not OpenAndRemember, so the next start never reopens the camera page.
  OpenList(select_5, kPhotoTab);
  // Has to follow OpenList, whose ShowSelect turns the wallets on.
  ShowWallets(false);
}

void YoxSelect::OpenSelectContainer() { OpenAndRemember(gamesSelectContainer_9, kGamesTab, Mode::kGames); }

void YoxSelect::ShowSelect_10() {
  innerTabsSettings.at(kCrystalTabs).Init();
  OpenAndRemember(select_10, kCrystalTab, Mode::kCrystal);
}

void YoxSelect::ShowSelect_11() { OpenAndRemember(select_11, kFluidTab, Mode::kFluid); }

void YoxSelect::ShowSelect_12_Ice() {
  innerTabsSettings.at(kIceTabs).Init();
  OpenAndRemember(select_12, kIceTab, Mode::kIce);
}

void YoxSelect::InitTabs() {
  for (InnerTabs& group : innerTabsSettings) group.Init();
}

void YoxSelect::ShowGame() {
  CloseSelects();
  SetShown({selectContainer}, false);
  SetShown({gameContainer}, true);
}

Routine YoxSelect::SelectContainer_Disable() {
  // Nothing is awaited, so the routine is over as soon as ShowGame has run.
  ShowGame();
  co_return;
}

void YoxSelect::EnableGrids() {
  for (const Handle<Grid>& grid : gridsUI) {
    if (!grid) continue;
    grid->SetEnabled(true);
    grid->Reposition();
  }
}

void YoxSelect::OpenMaker() {
  CurrentGameScreen::screen = GameScreens::MakeFromSelect;
  ShowWallets(true);  // the photo page hides them
  CloseSelects();
  SetShown({selectContainer, tabsParent, selectBackGround}, false);
  // Must come after CloseSelects, which has the maker hide its containers.
  SetShown({makerContainer, maker->CurrentSettings().makerContainer}, true);
  Camera::Main()->fieldOfView = yoxGame->mode4FOV;
  if (maker->currentMakeMode == MakeMode::M1_HelixBall) SetShown({maker->makerSelectBackground}, false);
  maker->BtnMakeSlime();
  economy::CountTimeIn(economy::TimeCounterType::InMake);
  shell::PlaySound("OpenWindow");
  isCanChangeTextureInSettings = false;
}

void YoxSelect::OpenSlimePreview() {
  CloseSelects();
  SetShown({tabsParent, selectBackGround, gameContainer}, false);
  SetShown({makerContainer}, true);
  Camera::Main()->fieldOfView = yoxGame->mode4FOV;
}

void YoxSelect::SetShown(std::initializer_list<Handle<Node>> parts, bool isShown) {
  for (const Handle<Node>& part : parts) {
    if (part) part->SetActive(isShown);
  }
}

}  // namespace hub
