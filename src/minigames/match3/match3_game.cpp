#include "minigames/match3/match3_game.hpp"

#include "engine/tween/ease.hpp"
#include "engine/tween/motion.hpp"
#include "engine/tween/sequence.hpp"

#include <algorithm>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/play_time/time_counter.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/pay.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "hub/select/make_way.hpp"
#include "look/look.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/feedback.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/match3_levels.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {
namespace {

constexpr int kMilestones[] = {1, 3, 10, 50};
constexpr float kBannerSeconds = 1.4f;
constexpr int kSplashesAFrame = 8;  // a blast that takes a whole row still reads as one
constexpr int kScoresAFrame = 4;
constexpr float kLoadingSeconds = 0.35f;
// The framing camera waits 5 units below the board, and comes up to it at 20 cells a second.
constexpr float kCameraWaitY = -5, kCameraWaitSize = 5, kShowFieldSpeed = 20;

// The saved attempt goes for good: the record and its checksum.
void RemoveSavedSession() {
  Store::Delete(Match3Game::kSessionKey);
  Store::Delete(std::string(Match3Game::kSessionKey) + "@");
  Store::Flush();
}

}  // namespace

void Match3Game::Start() {
  hub::MakeWayForGame();
  control.onClick = [this](Int2 cell) { TapCell(cell); };
  ObjectTag::Initialize();
  ContentSound::isSessionPlaying = [] {
    const auto game = Match3Game::Instance;
    return game && game->board && game->board->IsPlaying();
  };
  economy::CountTimeIn(economy::TimeCounterType::InMatch3);
  SettleOwedWin();
  currentLvl = std::max(1, Store::GetInt(kLevelKey, 1));  // a stored counter below 1 is 1
  user = StoredUser();
  isUserLoaded_ = true;
  User::onCountChanged = [](ItemID item, int difference, int total) {
    SendKeys("Item Count Changed", {fmt::format("ItemID:{}", ItemName(item)), fmt::format("Balance:{}", difference),
                                    fmt::format("Total:{}", total)});
  };
  rate_it_showen = Store::GetInt(kRatedReadKey, 0) == 1;
  // The loading card stands until the levels are loaded and the first of them has started.
  if (loadingPanel) loadingPanel->SetActive(true);
  RefreshCounters();
}

User Match3Game::StoredUser() { return UserUtils::ReadProfileFromDevice(); }

OwedWin OwedToPay(OwedWin owed, const User& user) {
  int64_t bestScore = 0;
  for (const auto& [level, statistic] : user.levels) bestScore = std::max<int64_t>(bestScore, statistic.bestScore);
  const int64_t most = Match3Game::kVideoRewardMultiplier;
  const auto owes = [](int amount, int64_t most) { return amount >= 0 && amount <= most ? amount : 0; };
  return {owes(owed.coins, most * 2 * bestScore), owes(owed.crystals, most * 2 * Match3Game::kCrystalRewardValue)};
}

void Match3Game::SettleOwedWin() {
  if (!Store::Has(kOwedCoinsKey) && !Store::Has(kOwedCrystalsKey)) return;
  if (!economy::RewardedVideoController::Instance || !economy::CustomCurrencyData::Instance) return;
  const auto [coins, crystals] =
      OwedToPay({Store::GetInt(kOwedCoinsKey), Store::GetInt(kOwedCrystalsKey)}, StoredUser());
  // Paid and no longer owed in the same frame, which reaches the disk whole.
  if (coins > 0) economy::PayCoins(coins, false);
  if (crystals > 0) economy::PayCrystals(crystals);
  Store::Delete(kOwedCoinsKey);
  Store::Delete(kOwedCrystalsKey);
}

void Match3Game::OnEnable() {
  hub::GiftWindow::OnGetGiftOpen.Add(this, &Match3Game::OnGiftOpen);
  hub::GiftWindow::OnGetGiftClose.Add(this, &Match3Game::OnGiftClose);
  UIAssistant::onShowPage.Add(this, &Match3Game::OnShowPage);
}

void Match3Game::OnDisable() {
  hub::GiftWindow::OnGetGiftOpen.Remove(this, &Match3Game::OnGiftOpen);
  hub::GiftWindow::OnGetGiftClose.Remove(this, &Match3Game::OnGiftClose);
  UIAssistant::onShowPage.Remove(this, &Match3Game::OnShowPage);
}

void Match3Game::OnGiftOpen() {
  if (music) music->mute = true;
}

void Match3Game::OnGiftClose() {
  if (music) music->mute = false;
}

void Match3Game::SendKeys(const std::string& eventName, const std::vector<std::string>& keys) {
  std::vector<shell::AnalyticsEventer_Parameter> parameters;
  for (const std::string& key : keys) {
    const size_t colon = key.find(':');
    parameters.push_back({key.substr(0, colon), colon == std::string::npos ? "" : key.substr(colon + 1)});
  }
  shell::AnalyticsEventer::AddLog(eventName, parameters);
}

void Match3Game::OnDestroy() {
  User::onCountChanged = nullptr;
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &Match3Game::OnRewardedSpin);
  // Leaving with the app closing or the scene going: a win on show is paid, a level left midway counts as an escape.
  ResumeTime();
  SettleWin();
  LeaveAttempt(false);
  if (board && isLevelRunning_ && board->IsPlaying()) RecordEnd(false, true);
}

std::span<LevelDesign> Match3Game::Designs() const {
  return LevelAssistant::Instance ? std::span(LevelAssistant::Instance->designs) : std::span<LevelDesign>();
}

std::vector<int> Match3Game::LoadFuturePool() {
  std::vector<int> pool;
  const std::string text = Store::GetString(kFutureLevelsKey);
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    const size_t end = std::min(text.find('_', start), text.size());
    int value = 0;
    try {
      value = std::stoi(text.substr(start, end - start));
    } catch (const std::exception&) {
      value = 0;
    }
    pool.push_back(value);
    start = end + 1;
  }
  std::erase_if(pool, [this](int n) { return n < 1 || n > LevelCount(); });
  if (pool.empty()) pool = ReplayPool(LevelCount(), realLvl, [](int count) { return Random::Range(0, count); });
  return pool;
}

std::vector<int> ReplayPool(int levelCount, int justPlayed, const std::function<int(int count)>& pick) {
  std::vector<int> all;
  const int first = levelCount >= Match3Game::kFirstReplayLevel ? Match3Game::kFirstReplayLevel : 1;
  for (int n = first; n <= levelCount; ++n) all.push_back(n);
  if (all.empty()) all.push_back(1);
  std::vector<int> pool;
  while (!all.empty()) {
    const int i = std::clamp(pick(static_cast<int>(all.size())), 0, static_cast<int>(all.size()) - 1);
    pool.push_back(all[i]);
    all.erase(all.begin() + i);
  }
  if (pool.size() > 1 && pool.front() == justPlayed) std::swap(pool.front(), pool.back());
  return pool;
}

void Match3Game::SetNextLvlNumber() {
  if (currentLvl < LevelCount()) return;
  std::vector<int> pool = LoadFuturePool();
  const int next = pool.front();
  pool.erase(pool.begin());
  std::string text;
  for (const int n : pool) text += (text.empty() ? "" : "_") + std::to_string(n);
  Store::SetString(kFutureLevelsKey, text);
  Store::SetInt(kNextRandomLevelKey, next);
}

void Match3Game::LoadLevel() {
  if (LevelCount() == 0) return Log::Fault("There are no match-three levels");
  if (currentLvl <= LevelCount()) {
    realLvl = currentLvl;
  } else {
    realLvl = Store::GetInt(kNextRandomLevelKey, 0);
    if (realLvl < 1 || realLvl > LevelCount()) realLvl = LoadFuturePool().front();  // a stored number outside the list
  }
  StartBoard(realLvl);
}

void Match3Game::PlayLevel(int number) {
  if (number < 1 || number > LevelCount()) return;
  // Asked for while a window pops in, it waits for it.
  if (CPanel::uiAnimation > 0) {
    pendingLevel_ = number;
    return;
  }
  pendingLevel_.reset();
  LeaveAttempt(false);
  if (board && isLevelRunning_ && board->IsPlaying()) RecordEnd(false, true);
  HideWindow(levelCard);
  SettleWin();
  StartBoard(number);
}

void Match3Game::StartBoard(int number) {
  ResumeTime();
  playedLvl = number;
  LevelDesign& design = *LevelAssistant::Instance->SelectNow(number);  // read once, then kept, with a new run seed
  design.FillMask();                                                   // its open colours are drawn once a run
  if (tutorial_ && board) tutorial_->Kill(*board);  // a level closed during its tutorial cleans up after it
  tutorial_.reset();
  Board::Options options{.seed = static_cast<uint64_t>(Project::randomSeed)};
  if (Project::Instance) options.tuning = Project::Instance->BoardTuning();
  // The automatic player goes with its board, and so does the question it may still be waiting on.
  if (aiPlayer && Question::main && Question::main->Wait()) Question::main->SetResult(-1);
  aiPlayer.reset();
  board = std::make_unique<Board>(design, options);
  projectEvents_ = {};
  Project::onLevelCreate();
  moreMovesActivated = false;
  isLevelRunning_ = true;
  isRewardOwed = false;
  // A booster that waited for its cell dies with the attempt: the new board takes swaps again.
  ResetBoosters();
  MakeTutorial();
  SaveSession(true);  // the attempt is kept from its first moment
  menuPending_ = true;
  loadingUntil_ = Time::Unscaled() + kLoadingSeconds;
  ShowPage("Loading");  // over whatever window the last attempt left, which goes
  if (match3::Feedback::Instance) match3::Feedback::Instance->Hide();
  if (view) {
    view->Reset(*board);
    view->SetPosition(kCameraWaitY, kCameraWaitSize);  // the board waits out of sight, and slides in when it starts
  }
  isFieldShown_ = false;
  if (starsController) starsController->SetActiveStars(0);
  if (levelLabel) levelLabel->SetText(Phrase("common/level_number", playedLvl == realLvl ? currentLvl : playedLvl));
  BuildGoals();
  PlaceBarStars();
  movesShown_ = -1;
  if (scoreLabel) InitScoreWidgets(*scoreLabel->node->Parent());
  RefreshHud();
}

void Match3Game::Update() {
  if (pendingLevel_ && CPanel::uiAnimation == 0) PlayLevel(*pendingLevel_);
  if (pendingBack_ && CPanel::uiAnimation == 0) ShowPreviousPage();
  if (pendingPage_ && CPanel::uiAnimation == 0) ShowPage(std::string(*pendingPage_));
  if (!board) {
    control.Step(false, Time::UnscaledDelta());
    return;
  }
  const float dt = Time::Delta();
  // The menu waits for the level's tutorial to start, which may turn it off.
  if (menuPending_ && Time::Unscaled() >= loadingUntil_ && (!tutorial_ || tutorial_->IsStarted())) {
    menuPending_ = false;
    // The boosters menu before the level, unless the project or the level's tutorial turns it off.
    if (sBoostersEnable && settings.sBoostersEnable && boostersMenu && !boosterSelected_) {
      RefreshCounters();
      ShowPage("BoostersMenu");
    } else {
      boosterSelected_ = true;
      ShowPage("Field");
    }
  }
  // The board slides in once the loading card and the boosters menu are done with.
  if (!isFieldShown_ && !menuPending_ && boosterSelected_ && view && !(boostersMenu && boostersMenu->IsActiveSelf()) &&
      !(loadingPanel && loadingPanel->IsActiveSelf())) {
    isFieldShown_ = true;
    Project::onLevelStart();  // past the boosters menu, as the board comes in
    view->ShowField(kShowFieldSpeed);
    // Folded as the level starts, unless a lesson keeps the boosters away.
    if (boosterPanelScript && !IsTutorialShown()) boosterPanelScript->ClosePanel();
  }
  // The map, the shop and the boosters menu stand over the board: it waits under them, and takes no input.
  const bool isCovered = (levelMap && levelMap->IsActiveSelf()) || (shopWindow && shopWindow->IsActiveSelf()) ||
                         (boostersMenu && boostersMenu->IsActiveSelf()) || (wheelWindow && wheelWindow->IsActiveSelf());
  StepSpinTasks();
  StepWheel(Time::UnscaledDelta());
  StepRateIt();
  if (dt > 0 && !isCovered) {
    board->ShowHints(settings.showHints);  // a tutorial may have turned them off
    board->Step(std::min(dt, 1.f / 20));
    if (aiPlayer) aiPlayer->Work(*board, std::min(dt, 1.f / 20));
    StepBooster(std::min(dt, 1.f / 20));
    StepTutorial(std::min(dt, 1.f / 20));
  }
  // Who has the board for the next frame's touches, now that a booster may have started waiting for its cell.
  using enum ControlAssistant::ControlMode;
  control.ChangeMode(aiPlayer && !aiPlayer->IsStopped() ? Autopilot : IsPickingCell() ? Click : Regular);
  control.Step(Time::Scale() != 0 && board->IsPlaying() && !isCovered, Time::UnscaledDelta());
  DrawTutorial(Time::UnscaledDelta());
  HandleEvents();
  if (view) view->Sync(*board, Time::UnscaledDelta());
  RefreshHud();
  if (targetBanner && targetBanner->IsActiveSelf() && Time::Unscaled() > bannerUntil_) HideWindow(targetBanner);
}

// A freed bear sounds, shrinks away on the board, and its picture flies to the bears' counter, which counts it only
// when it lands there. The board has let it go at once: the goal is met, and the level won, without waiting for it.
void Match3Game::FreeBear(Vec2 boardPoint) {
  shell::PlaySound("Destroying");
  const Handle<TargetPanel> panel = goalsRow ? goalsRow->Get<TargetPanel>() : Handle<TargetPanel>();
  if (!view || !panel || !board) return;
  const auto bears = std::ranges::find(board->Goals(), GoalKind::GummyBear, &Goal::kind);
  if (bears == board->Goals().end()) return;
  const Handle<TargetCounter> counter =
      panel->Find(static_cast<int>(bears - board->Goals().begin()), ItemColor::Unknown);
  if (!counter) return;
  const Handle<Node> goal = counter->nodeTarget;
  ++counter->arriving;
  const look::GroupView flight = look::Screen({}, "bear/flight", look::Layer::Overlay);
  const Vec3 start = ScreenToUI(view->ScreenPoint(boardPoint));
  const Handle<Node> bear = look::Picture(flight, look::Icon(TargetSprite(kGummyBear)), 110).At(start).Scale(0);
  constexpr float kShrinkSeconds = 2 * kDestroyingSeconds, kPopSeconds = 0.25f, kFlightSeconds = 0.55f;
  Sequence(bear)
      .RealTime()
      .Wait(kShrinkSeconds)
      .Then(ScaleTo(bear, 1, kPopSeconds, Ease::OutBack))
      .Then(MoveToWorld(bear, goal->Position(), kFlightSeconds, Ease::InCubic))
      .With(ScaleTo(bear, 70.f / 110.f, kFlightSeconds))
      .Call({goal,
             [](Node& self) {
               self.SetLocalScale(1.25f);
               Animate(ScaleTo(&self, 1, 0.2f)).RealTime();
             }})
      .Call({this,
             [counter](Match3Game& self) {
               if (counter && counter->arriving > 0) --counter->arriving;
               self.RefreshHud();
             }})
      .Call({flight.node, &Node::DestroyImmediate});
}

// Its page, or the banner alone when that page is the one shown already.
void Match3Game::ShowTargetBanner() {
  if (!targetBanner) return;
  const Page* current = UIAssistant::Instance ? UIAssistant::Instance->GetCurrentPage() : nullptr;
  if (current && current->name == "TargetIsReached") {
    ShowWindow(targetBanner);
  } else {
    ShowPage("TargetIsReached");
  }
  bannerUntil_ = Time::Unscaled() + kBannerSeconds;
}

void Match3Game::HandleEvents() {
  int bursts = 0, landed = 0, explosions = 0, scores = 0;
  for (const BoardEvent& event : board->TakeEvents()) {
    projectEvents_.Raise(event, *board);
    using enum BoardEvent::Type;
    switch (event.type) {
      case ChipDestroying:
        if (bursts++ < 2) AudioAssistant::Shot(fmt::format("Splash_{}", std::clamp(cascadeStep_ - 1, 0, 5)), 0.8f);
        if (view && bursts <= kSplashesAFrame) {
          const Handle<Node> at = view->effects->AddChild("burst");
          at->SetLocalPosition(Vec3(view->ToPixels(event.at), 0));
          look::Splash(at).Tint(DisplayColor(event.color)).PlayOnceAt(at->Position());
          at->Destroy(2);
        }
        break;
      case ChipLanded:
        // One landing a frame is heard for a whole row coming down; "Drop" is the water's.
        if (event.value && !landed++) AudioAssistant::Shot("Landing", 0.5f);
        if (view) view->Landed(event.chip);
        break;
      case ModeChanged:
        // Each pass of a cascade bursts a little higher; a new move starts low again.
        if (event.value == static_cast<int>(PlayingMode::Matching)) cascadeStep_ = std::min(5, cascadeStep_ + 1);
        if (event.value == static_cast<int>(PlayingMode::Wait)) cascadeStep_ = 0;
        break;
      case Save: SaveSession(event.value != 0); break;
      case Obstacle:
        // The obstacles' own sounds; water drowning a chip also throws up a wave.
        if (event.name == "LayerDown" || event.name == "Destroying" || event.name == "Hit" ||
            event.name == "StackChanged" || event.name == "Splash" || event.name == "Drop") {
          AudioAssistant::Shot(event.name);
        }
        if ((event.name == "LayerDown" || event.name == "Hit" || event.name == "StackChanged") && view) {
          view->Pulse(event.value);
        }
        if (event.name == "Destroying" && view && bursts++ < kSplashesAFrame) {
          const Handle<Node> at = view->effects->AddChild("crumbs");
          at->SetLocalPosition(Vec3(view->ToPixels(event.at), 0));
          look::Splash(at).Tint(Color::Hex(0xd8ecff)).PlayOnceAt(at->Position());
          at->Destroy(2);
        }
        if (event.name == "BearFree") FreeBear(event.at);
        if (event.name == "Drop" && view) {
          const Handle<Node> at = view->effects->AddChild("wave");
          at->SetLocalPosition(Vec3(view->ToPixels(event.at), 0));
          look::Splash(at).Tint(Color::Hex(0x59c8ff)).PlayOnceAt(at->Position());
          at->Destroy(2);
        }
        break;
      case Flooded: goalSound_.Play("FloodLevel"); break;
      case TickTock: goalSound_.Play("TickTock"); break;
      case SwapBegin:
        boardSound_.Play("SwapBegin");
        FoldBoosters();
        break;
      case SwapFailed: boardSound_.Play("SwapFailed"); break;
      case Explosion:
        boardSound_.Play("Explosion");
        if (view && explosions++ < kSplashesAFrame)
          view->Explosion(event.at, static_cast<float>(event.value), event.color);
        if (view && event.chip) view->Exploded(event.chip);
        break;
      case Beam:
        boardSound_.Play("Beam");
        if (view) view->Beam(*board, event.at, event.value & 0b1111, event.value >> 4, event.color);
        break;
      case Score:
        if (view && scores++ < kScoresAFrame) {
          const std::optional<Color> paint =
              IsPhysicalColor(event.color) ? std::optional(DisplayColor(event.color)) : std::nullopt;
          ScoreEffect::ShowScore(view->scores, view->ToPixels(event.at), event.value, paint, event.scale, view->cell);
        }
        break;
      case Feedback:
        // The board has added the compliment's score already.
        match3::Feedback::Play(event.name);
        break;
      case StarReached: AudioAssistant::Shot(fmt::format("star_{}", std::clamp(event.value - 1, 0, 2))); break;
      case Shuffled:
        if (IsBoosterRunning()) break;  // the tornado says so itself
        if (match3::Feedback::Instance) match3::Feedback::Instance->Say(Phrase("match3/shuffle"));
        break;
      case TargetIsReached:
        SaveSession(true);  // every goal is met: the attempt is kept as it stands, before its bonus
        boardSound_.Play("TargetIsReached");
        ShowTargetBanner();
        break;
      case NoMoreMoves:
        shell::PlaySound("YouLose");
        if (moreMovesActivated || !moreMovesWindow) {
          board->DeclineMoves();  // extra moves are offered once a level
        } else {
          ShowWindow(moreMovesWindow);
          if (boosterPanelScript) boosterPanelScript->CloseAll();  // the window stands alone; the moves bring it back
        }
        break;
      case LevelComplete: OnLevelComplete(); break;
      case LevelFailed: OnLevelFail(); break;
      default: break;
    }
  }
}

void Match3Game::RunAI() {
  if (!board || !board->IsPlaying() || !Question::main) return;
  aiPlayer = AIPlayer::Create(*board, static_cast<uint64_t>(Project::randomSeed));
  if (aiPlayer) aiPlayer->Ask(*Question::main);
}

void Match3Game::LeaveAttempt(bool isReset) {
  if (board && isLevelRunning_ && board->IsPlaying()) {
    (isReset ? Project::onLevelFailed : Project::onLevelClose)();
    Project::onLevelEnd();
  }
  Project::ClearDelegates();
}

int Match3Game::CountStars(int score) const { return board ? Board::StarsFor(board->Design(), score) : 0; }

void Match3Game::SaveSession(bool force) {
  if (!saveSessions || !board || !board->IsPlaying()) return;
  if (!settings.allowsToSave && (!force || IsTutorialShown())) return;
  const std::string record = board->SessionXml(boosterSelected_);
  Store::SetString(kSessionKey, record);
  Store::SetString(std::string(kSessionKey) + "@", fmt::format("{}", CheckSum(record)));
  Store::Flush();
}

void Match3Game::RecordEnd(bool isWin, bool isEscape) {
  RemoveSavedSession();  // the attempt is over: its record goes
  isLevelRunning_ = false;
  ++user.sessionCount;
  LevelStatistic& statistic = user.levels[playedLvl];
  ++statistic.totalCount;
  if (isWin) {
    ++statistic.successedCount;
    statistic.bestScore = std::max(statistic.bestScore, board->Score());
  } else if (isEscape) {
    ++statistic.escapedCount;
  } else {
    ++statistic.failedCount;
  }
  SaveUser();
  SendKeys(isWin      ? "Level Session Complete"
           : isEscape ? "Level Session Escaped"
                      : "Level Session Failed",
           SessionEventKeys(user, playedLvl, board->Score()));
}

void Match3Game::SaveUser() { UserUtils::WriteProfileOnDevice(&user); }

void Match3Game::OnLevelComplete() {
  RecordEnd(true, false);
  // The review is asked for after the fifth level, in place of that win's interstitial.
  if (currentLvl == kLevelToShowReviewDialog) {
    shell::AskForReview(false);
  } else if (!tutorial_ || !tutorial_->WasShown()) {  // none after a level that taught
    shell::AdsManager::ShowInterstitial(true);
  }
  shell::PlaySound("YouWin");
  Store::SetInt(kFirstPassKey, 1);
  curRewardMoney = 2 * board->Score();
  curRewardCrytsal = 2 * kCrystalRewardValue;
  isRewardIncreased = false;
  isRewardOwed = true;
  Store::SetInt(kOwedCoinsKey, curRewardMoney);
  Store::SetInt(kOwedCrystalsKey, curRewardCrytsal);
  if (starsController) starsController->SetActiveStars(board->GetStarCount());  // one score can pass two stars
  if (rewardMoneyUI) rewardMoneyUI->SetText(fmt::format("+{}", curRewardMoney));
  if (rewardCrytsalUI) rewardCrytsalUI->SetText(fmt::format("+{}", curRewardCrytsal));
  if (levelPassedUI)
    levelPassedUI->SetText(Phrase("common/level_passed", playedLvl == realLvl ? currentLvl : playedLvl));
  if (doubleOffer) doubleOffer->SetActive(true);
  StopTime();
  ShowPage("YouWin");
  economy::AddProgress(economy::TypeAchive::Match3_LevelReached);
  // A replay from the map pays, and moves the counter only when it is the counter's own level.
  if (playedLvl == realLvl) {
    currentLvl = SaturatingAdd(currentLvl, 1);
    Store::SetInt(kLevelKey, currentLvl);
    SetNextLvlNumber();
    for (const int milestone : kMilestones) {
      if (currentLvl == milestone + 1) shell::AnalyticsEventer::AddLog(fmt::format("Win_Lvl{}_Match3", milestone));
    }
  }
}

void Match3Game::OnLevelFail() {
  RecordEnd(false, false);
  if (boosterPanelScript) boosterPanelScript->CloseAll();  // a lost level takes no booster; the next one shows them
  shell::PlaySound("YouLose");
  ShowPage("YouLose");
  CountLoss();
}

void Match3Game::CountLoss() {
  if (++looseCount < kLossesForInterstitial) return;
  looseCount = 0;
  shell::AdsManager::ShowInterstitial(true);
}

void Match3Game::ShowPage(std::string_view name) {
  const Handle<UIAssistant> ui = UIAssistant::Instance;
  const Page* page = ui ? ui->FindPage(name) : nullptr;
  if (!page) return;
  if (CPanel::uiAnimation > 0) {
    pendingPage_ = std::string(name);
    return;
  }
  pendingPage_.reset();
  ui->ShowPage(Page(*page), false);
  if (page->setTimeScale) isTimeStopped_ = false;
}

void Match3Game::ShowPreviousPage() {
  const Handle<UIAssistant> ui = UIAssistant::Instance;
  if (!ui) return;
  if (CPanel::uiAnimation > 0) {
    pendingBack_ = true;
    return;
  }
  pendingBack_ = false;
  if (ui->history.size() < 2) return ShowPage("Field");  // opened before any other page
  ui->ShowPreviousPage();
  if (const Page* page = ui->GetCurrentPage(); page && page->setTimeScale) isTimeStopped_ = false;
}

void Match3Game::ShowWindow(Handle<Node> window) {
  if (!window) return;
  if (const auto panel = window->Get<CPanel>()) return panel->SetVisible(true, false);
  window->SetActive(true);
}

void Match3Game::HideWindow(Handle<Node> window) {
  if (!window) return;
  if (const auto panel = window->Get<CPanel>()) return panel->SetVisible(false, false);
  window->SetActive(false);
}

bool Match3Game::IsShown(Handle<Node> window) {
  if (!window || !window->IsActiveSelf()) return false;
  const auto panel = window->Get<CPanel>();
  return !panel || !panel->IsHiding();
}

void Match3Game::OnShowPage(const Page& page) {
  // Every page writes the record as it stands, and saves it online where its tags ask. A page before the record is
  // read must not write an empty one over it.
  if (isUserLoaded_) {
    if (ProfileAssistant::Instance) {
      ProfileAssistant::Instance->TryToSaveProfile(user, page.tags);
    } else {
      SaveUser();
    }
  }
  if (page.HasTag("SOUNDTRACK") && board && AudioAssistant::Instance) AudioAssistant::Instance->PlayMusic(soundTrack);
  if (page.HasTag("ADS")) shell::AdsManager::ShowInterstitial(false);
  if (page.HasTag("POPUP")) {
    ratePending_ = true;
    ratePage_ = page.name;
    rateFrames_ = 0;
  }
}

void Match3Game::StopTime() {
  Time::SetScale(0);
  isTimeStopped_ = true;
}

void Match3Game::ResumeTime() {
  if (std::exchange(isTimeStopped_, false)) Time::SetScale(1);
}

void Match3Game::SettleWin() {
  if (!std::exchange(isRewardOwed, false)) return;
  economy::PayCoins(curRewardMoney);
  economy::PayCrystals(curRewardCrytsal);
  Store::Delete(kOwedCoinsKey);
  Store::Delete(kOwedCrystalsKey);
}

void Match3Game::BtnNextLevelAfterWin() {
  ResumeTime();
  SettleWin();
  LoadLevel();
}

// The lose page's retry, and any restart: an attempt still running ends as a loss, which counts toward the losses'
// interstitial, and the counter's level loads afresh, whichever level was on the board. An attempt that has ended was
// counted already.
void Match3Game::RestartLevel() {
  LeaveAttempt(true);
  if (board && isLevelRunning_ && board->IsPlaying()) {
    RecordEnd(false, false);
    shell::PlaySound("YouLose");
    CountLoss();
  }
  LoadLevel();
}

void Match3Game::IncreaseMoney4Video() {
  if (!isRewardOwed || std::exchange(isRewardIncreased, true)) return;
  curRewardMoney *= kVideoRewardMultiplier;
  curRewardCrytsal *= kVideoRewardMultiplier;
  Store::SetInt(kOwedCoinsKey, curRewardMoney);
  Store::SetInt(kOwedCrystalsKey, curRewardCrytsal);
  if (rewardMoneyUI) rewardMoneyUI->SetText(fmt::format("+{}", curRewardMoney));
  if (rewardCrytsalUI) rewardCrytsalUI->SetText(fmt::format("+{}", curRewardCrytsal));
  if (doubleOffer) doubleOffer->SetActive(false);
}

void Match3Game::MoreMoves4Video() {
  if (!board || !board->IsWaitingForMoves() || moreMovesActivated) return;
  moreMovesActivated = true;
  board->GrantMoves(kMoreMovesCount);
  HideWindow(moreMovesWindow);
  if (boosterPanelScript && !IsTutorialShown()) boosterPanelScript->ClosePanel();  // back for the new moves
}

// Closing the window declines the moves: the level must not wait for ever.
void Match3Game::SkipMoreMovesWindow() {
  HideWindow(moreMovesWindow);
  if (board && board->IsWaitingForMoves()) board->DeclineMoves();
}

void Match3Game::OpenLevelMap() {
  if (!levelMap) return;
  LoadPlayers();
  if (levelCard) levelCard->SetActive(false);
  if (levelMap->IsActiveSelf() && levelMapView) {
    levelMapView->Refresh();
  } else {
    ShowPage("LevelList");
  }
}

void Match3Game::CloseLevelMap() { ShowPreviousPage(); }

void Match3Game::ShowLevelCard(int level) {
  if (!levelCard || level < 1 || level > LevelCount()) return;
  if (levelCardTitle) levelCardTitle->SetText(Phrase("common/level_number", level));
  // The level's best, by the map's rule: a star for each score passed.
  const int passed = ScoreStarFromMemory::HowManyStars(level);
  for (int s = 0; s < std::ssize(levelCardStars); ++s) {
    levelCardStars[s]->sprite = LoadSprite(s < passed ? "match3/star" : "match3/star_off");
  }
  // Its goals, in the colours that it will play.
  if (levelCardGoals && LevelAssistant::Instance) {
    levelCardGoals->InitCounters();
    LevelAssistant::Instance->KeepSeedForStart();
  }
  ShowWindow(levelCard);
}

void Match3Game::Leave() {
  ResumeTime();
  SettleWin();
  LeaveAttempt(false);
  if (board && isLevelRunning_ && board->IsPlaying()) RecordEnd(false, true);
  if (tutorial_ && board) tutorial_->Kill(*board);
  tutorial_.reset();
  board.reset();
}

void Match3Game::PlaceBarStars() {
  if (!scoreFill || !board) return;
  const LevelDesign& design = board->Design();
  const int scores[] = {design.firstStarScore, design.secondStarScore, design.thirdStarScore};
  // The fill runs from the bar's left end; a star keeps clear of the one after it, the last of the end.
  const float width = scoreFill->size.x;
  constexpr float kGap = 56, kEndInset = 14;
  float most = width / 2 - kEndInset;
  for (int i = std::min<int>(3, std::ssize(barStars)) - 1; i >= 0; --i) {
    const float share = Clamp01(static_cast<float>(scores[i]) / static_cast<float>(std::max(1, design.thirdStarScore)));
    const Vec3 at = barStars[i]->node->LocalPosition();
    barStars[i]->node->SetLocalPosition({std::min(-width / 2 + width * share, most), at.y, at.z});
    most = barStars[i]->node->LocalPosition().x - kGap;
  }
}

void Match3Game::BuildGoals() {
  if (const Handle<TargetPanel> panel = goalsRow ? goalsRow->Get<TargetPanel>() : Handle<TargetPanel>()) {
    panel->InitCounters();
  }
}

// Only what changed: a label laid out again each frame would cost more than the board.
void Match3Game::RefreshHud() {
  if (!board) return;
  if (goalsRow) {
    if (const Handle<TargetPanel> panel = goalsRow->Get<TargetPanel>()) panel->Refresh();
  }
  if (board->MovesLeft() == movesShown_) return;
  movesShown_ = board->MovesLeft();
  if (movesLabel) movesLabel->SetText(fmt::format("{}", movesShown_));
}

void Match3Game::ClearData() {
  RemoveSavedSession();
  UserUtils::RemoveProfileFromDevice();
  user = UserUtils::NewProfile();
  dailyStarted_ = false;
  RefreshCounters();
}

void Match3Game::UnlockAllLevels() {
  for (const LevelDesign& design : Designs()) {
    LevelStatistic& statistic = user.levels[design.number];
    if (statistic.successedCount > 0) continue;
    ++statistic.successedCount;
    ++statistic.totalCount;
    ++user.sessionCount;  // the sum of the totals
    statistic.bestScore = std::max(statistic.bestScore, design.firstStarScore);
  }
  SaveUser();
  if (levelMap && levelMap->IsActiveSelf()) OpenLevelMap();
}

}  // namespace match3
