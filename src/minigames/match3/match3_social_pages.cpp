#include "engine/ui/label.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_pages.hpp"

namespace match3 {

using Game = Match3Game;

void AddSocialPages(look::GroupView screen, Handle<Match3Game> game) {
  const look::DialogView board = look::Dialog(screen, "leaderboard", Phrase("match3/leaderboard"), look::Blue)
                                     .OnClose(game, &Game::CloseLeaderboard)
                                     .Size(660, 960);
  game->leaderboardWindow = board;
  // Room for the invite and every player, one under another from the top.
  const look::GroupView frame = look::Group(board, "leaders/frame").At(-500, board.Top() - 120);
  game->leaderboardRows = look::Group(frame, "leaders/rows");
  game->leaderboardEmpty =
      look::Label(board, Phrase("match3/leaderboard_empty"), look::Style::Body).Size(520, 200).At(0, 40).Hidden();

  // The rating prompt: its page is tagged "POPUP", and it asks once a session at most.
  const look::DialogView rate = look::Dialog(screen, "rateit", Phrase("rateit/title"), look::Amber).Size(600, 820);
  rate.OnClose(game, [](Game& self) { self.AnswerRateIt(1); });
  rate.Hero(look::Icon("star_white"));
  rate.Message(Phrase("rateit/description")).Size(520, 96).At(0, 30);
  rate.Yes(look::Icon("star_white"), Phrase("rateit/yes")).OnClick(game, [](Game& self) { self.AnswerRateIt(0); });
  rate.No(look::Icon("close"), Phrase("rateit/no")).OnClick(game, [](Game& self) { self.AnswerRateIt(2); });
  look::Button(rate, "rateit/later", look::White, Phrase("rateit/later"))
      .Size(260, 70)
      .At(0, -96)
      .OnClick(game, [](Game& self) { self.AnswerRateIt(1); });
  game->rateWindow = rate;
}

}  // namespace match3
