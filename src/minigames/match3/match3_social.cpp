// The leaderboard of the level being played, with the offline cast beside the player; the cast on the level map;
// and the rating prompt that the win page may raise.
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/motion.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/match3/back_button.hpp"
#include "minigames/match3/engine/rate_it.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/leaderboard.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/panel.hpp"
#include "platform/device.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace match3 {
namespace {

// The cast of the offline leaderboard.
const FakeUser kCast[] = {{"Mia", "match3/people/fox"},  {"Leo", "match3/people/panda"},
                          {"Zoe", "match3/people/frog"}, {"Max", "match3/people/bunny"},
                          {"Ivy", "match3/people/bear"}, {"Sam", "match3/people/koala"},
                          {"Kai", "match3/people/tiger"}};

constexpr float kRowPitch = 92;

int64_t LocalTicks() {
  const auto now = engine::WallClock::Now();
  return (now.time_since_epoch().count() +
          std::chrono::duration_cast<std::chrono::microseconds>(engine::WallClock::UtcOffset(now)).count()) *
             10 +
         kUnixEpochTicks;
}

}  // namespace

void Match3Game::LoadPlayers() {
  players.clear();
  Player me{.name = Phrase("match3/you").Resolve(), .avatar = "match3/people/me", .socialID = "ME"};
  for (const auto& [level, s] : user.levels) me.bestScores[level] = s.bestScore;
  players.push_back(std::move(me));
  for (Player& fake : GetFakeUsers(kCast, Designs())) players.push_back(std::move(fake));
  ItemCounter::RefreshAll();
}

void Match3Game::OpenLeaderboard() {
  if (!leaderboardWindow || !leaderboardRows) return;
  LoadPlayers();
  ShowWindow(leaderboardWindow);
  // The rows' holder stands 500 to the right of the board, which stands 500 to its left.
  leaderboardRows->SetLocalPosition({500, 0, 0});
  leaderboardRows->DestroyChildren();
  const std::vector<const Player*> leaders = Leaders(players, playedLvl);
  if (leaderboardEmpty) leaderboardEmpty->SetActive(leaders.empty());
  if (leaders.empty()) return;
  // The invite first, then a row a player, each popping in a tenth of a second after the one above it.
  const auto popIn = [&](Handle<Node> row, int index) {
    row->SetLocalPosition({0, -kRowPitch * index, 0});
    row->SetLocalScale(0);
    Sequence(row).RealTime().Wait(0.1f * index).Then(ScaleTo(row, 1, 0.25f, Ease::OutBack));
  };
  const Handle<LeaderboardInvite> invite = Content::GetItem<LeaderboardInvite>(leaderboardRows);
  if (!invite) return;
  popIn(invite->node, 0);
  for (int place = 0; place < std::ssize(leaders); ++place) {
    const Handle<LeaderboardItem> item = Content::GetItem<LeaderboardItem>(leaderboardRows);
    if (!item) return;
    item->Set(*leaders[place], place, playedLvl);
    popIn(item->node, place + 1);
  }
}

void Match3Game::CloseLeaderboard() { HideWindow(leaderboardWindow); }

// Once a session at most, on a page tagged "POPUP": a frame after it came, once no panel moves, and only while it
// is still the page shown.
void Match3Game::StepRateIt() {
  if (!ratePending_ || !rateWindow) return;
  const Page* current = UIAssistant::Instance ? UIAssistant::Instance->GetCurrentPage() : nullptr;
  if (!current || current->name != ratePage_) {
    ratePending_ = false;
    return;
  }
  if (++rateFrames_ < 2 || CPanel::uiAnimation > 0) return;
  RateItState state{.shownThisSession = rate_it_showen,
                    .rated = Store::GetInt(kRatedKey, 0) == 1,
                    .nextShow = ParseTicks(Store::GetString(kRateNextShowKey)),
                    .level = user.Level(),
                    .secondsSinceStart = static_cast<float>(Time::PreciseUnscaled())};
  if (state.secondsSinceStart < kRateItSeconds) return;  // it may yet come while the page is up
  ratePending_ = false;
  if (!ShouldAskToRate(state, LocalTicks())) return;
  ShowWindow(rateWindow);
}

void Match3Game::AnswerRateIt(int answer) {
  HideWindow(rateWindow);
  const int64_t now = LocalTicks();
  std::string result;
  switch (answer) {
    case 0:
      if (Project::Instance) platform::OpenUrl(Project::Instance->internalAppLink());
      Store::SetInt(kRatedKey, 1);
      result = "Yes";
      break;
    case 1:
      Store::SetString(kRateNextShowKey, std::to_string(now + kTicksPerDay));
      result = "Later";
      break;
    case 2:
      Store::SetString(kRateNextShowKey, std::to_string(now + 3 * kTicksPerDay));
      result = "No";
      break;
    default: break;
  }
  shell::AnalyticsEventer::AddLog("Rate It", {{"Result", result}});
  rate_it_showen = true;
}

}  // namespace match3
