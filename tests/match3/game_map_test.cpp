// The levels' map in the scene: its buttons, its locations and its stars.
#include "match3/match3_game_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/scroll_view.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {
namespace {

// The map's buttons come from templates of the registry that carry a level button.
TEST_F(Match3GameTest, TheMapsButtonTemplatesAreLevelButtons) {
  Open();
  const LevelMapDisplayer& map = *game->levelMapView;
  for (const ContentSelector* selector : {&map.openButton, &map.currentButton, &map.lockedButton}) {
    EXPECT_TRUE(selector->IsValid()) << selector->name;
    EXPECT_EQ(selector->Options().size(), 3u) << "the sign of levels to come is no button";
  }
}

// The map opens on the location of the level being played, builds the locations it scrolls to, lets go of those
// wholly out of view, and draws its path through the buttons there are.
TEST_F(Match3GameTest, TheMapBuildsTheLocationsInViewAndLetsTheOthersGo) {
  Open();
  game->OpenLevelMap();
  RunFrames(2);
  const LevelMapDisplayer& map = *game->levelMapView;
  const auto IsShowing = [&](std::string_view name) {
    const Handle<Node> found = game->levelMap->Find(name);
    return found && found->IsActiveInScene();
  };
  ASSERT_GE(map.LocationCount(), 3);
  EXPECT_TRUE(map.Locations().contains(0));
  EXPECT_FALSE(map.Locations().contains(2));
  EXPECT_TRUE(IsShowing("level/1"));
  // Each location's star turns with its height on the screen.
  const auto stars = game->levelMap->GetAllInChildren<ParallaxAnimator>();
  ASSERT_FALSE(stars.empty());
  for (const Handle<ParallaxAnimator>& star : stars) {
    const float share = UIToScreen(star->node->Position()).y / kScreenSize.y;
    EXPECT_NEAR(star->LastTime(), (share - star->start) / (star->end - star->start), 1e-4f);
    EXPECT_NEAR(star->node->Get<Animator>()->ClipTime(), std::clamp(star->LastTime(), 0.f, 1.f), 1e-4f);
  }
  const auto scroll = game->levelMap->Find("levels/scroll")->Get<ScrollView>();
  // Up the map by a finger drawn down the screen beside the path, 20 pixels a frame.
  const auto drag = [&](float from, float to) {
    Input::Feed::FingerDown(0, {650, from});
    RunFrames();
    for (float y = from; y > to;) {
      y = std::max(to, y - 20);
      Input::Feed::FingerMove(0, {650, y});
      RunFrames();
    }
  };
  const auto lift = [&] {
    Input::Feed::FingerUp(0);
    RunFrames();
  };
  const float before = scroll->Offset();
  drag(1100, 300);
  EXPECT_FLOAT_EQ(scroll->Offset(), before - 800) << "the map follows the finger";
  lift();
  float last = scroll->Offset();
  EXPECT_LT(last, before - 800) << "let go, it glides on";
  for (int i = 0; i < 120; ++i) RunFrames();
  last = scroll->Offset();
  RunFrames();
  EXPECT_EQ(scroll->Offset(), last) << "and comes to rest";

  for (int i = 0; i < 3; ++i) drag(1100, 300), lift();
  EXPECT_FALSE(map.Locations().contains(0));
  EXPECT_TRUE(map.Locations().contains(3) || map.Locations().contains(4));
  EXPECT_FALSE(IsShowing("level/1"));
  for (int i = 0; i < 4; ++i) drag(1100, 300), lift();
  EXPECT_TRUE(map.Locations().contains(4));
  EXPECT_TRUE(IsShowing("level/45"));
  const float atTop = scroll->Offset();
  drag(1100, 300);
  EXPECT_EQ(scroll->Offset(), atTop) << "the map's top stays where it stopped";
  lift();
  // There the last level stands wholly below the title.
  const Handle<Node> topLevel = game->levelMap->Find(fmt::format("level/{}", game->LevelCount()));
  ASSERT_TRUE(topLevel && topLevel->IsActiveInScene());
  const Rect title = game->levelMap->Find("levels/band")->Get<Widget>()->ScreenRect();
  EXPECT_LE(topLevel->Get<Widget>()->ScreenRect().Max().y, title.Min().y);

  // A drag that begins on a level button moves the map too, and plays nothing.
  const int played = game->playedLvl;
  const Handle<Node> button = game->levelMap->Find("level/45");
  const Vec2 at = button->Get<Widget>()->ScreenRect().Center();
  Input::Feed::FingerDown(0, at);
  RunFrames();
  for (int i = 1; i <= 20; ++i) {
    Input::Feed::FingerMove(0, at + Vec2(0, 20.f * i));
    RunFrames();
  }
  lift();
  EXPECT_GT(scroll->Offset(), atTop);
  EXPECT_EQ(game->playedLvl, played);
  EXPECT_TRUE(game->levelMap->IsActiveSelf());
}

// The map's stars are a star for each score that the best passes, strictly.
TEST_F(Match3GameTest, StarsFromMemoryCountTheScoresThatTheBestPasses) {
  Open();
  const LevelDesign& design = game->Designs()[0];
  const struct {
    int best, stars;
  } cases[] = {{0, 0},
               {design.firstStarScore, 0},
               {design.firstStarScore + 1, 1},
               {design.secondStarScore + 1, 2},
               {design.thirdStarScore, 2},
               {design.thirdStarScore + 1, 3}};
  for (const auto& c : cases) {
    game->user.levels[1].bestScore = c.best;
    EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), c.stars) << c.best;
  }
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(game->LevelCount() + 1), 0);
}

}  // namespace
}  // namespace match3
