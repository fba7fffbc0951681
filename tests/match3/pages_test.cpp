// The page assistant over a few bare panels: its history and the way back, which panels a page shows, hides and
// leaves, the panels' clips on real time, and the music that the pages and the assistant play.
#include "minigames/match3/ui_assistant.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/panel.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/panel.hpp"
#include "shell/sound/sound_volume_controller.hpp"
#include "support/engine_test.hpp"

namespace match3 {
namespace {

using namespace engine;

constexpr float kHideSeconds = 0.5f;

AudioClipPtr Clip(const std::string& name) { return std::make_shared<AudioClip>(name, 60 * AudioClip::kSampleRate); }

// Panels "A" and "B" with no clips, "Slow" with a hide clip of half a second and a show clip; pages "One" (A),
// "Two" (B, leaving Slow be), "Three" (Slow, which stops the game's time) and "Music" (B, with a track).
class PagesTest : public EngineTest {
 protected:
  void Build(bool isMuted = false) {
    Store::SetInt(shell::SoundVolumeController::kKey, isMuted ? 0 : 1);
    LoadScene("pages", [&](Handle<Node> root) {
      const Handle<Node> speaker = root->AddChild("music");
      music = speaker->Add<AudioSource>([](AudioSource& source) { source.loop = true; });
      audio = speaker->Add<AudioAssistant>([&](AudioAssistant& a) {
        a.music = music;
        a.tracks = {{.name = "One", .path = "Tunes", .track = one}, {.name = "Two", .path = "Tunes", .track = two}};
      });
      const Handle<Node> ui = root->AddChild("ui");
      for (const char* name : {"A", "B"}) ui->AddChild(name)->Add<CPanel>()->node->SetActive(false);
      const Handle<Node> slow = ui->AddChild("Slow");
      slow->Add<engine::Panel>();
      slow->Add<Animator>([](Animator& animator) {
        using enum AnimationClip::Property;
        animator.Add(
            {.name = "Hide", .length = kHideSeconds, .tracks = {{"", Alpha, Curve{{0, 1}, {kHideSeconds, 0}}}}});
        animator.Add({.name = "Show", .length = 0.2f, .tracks = {{"", Scale, Curve{{0, 0.5f}, {0.2f, 1}}}}});
      });
      slow->Add<CPanel>([](CPanel& panel) {
        panel.hide = "Hide";
        panel.show = "Show";
      });
      slow->SetActive(false);
      manager = ui->Add<UIAssistant>([](UIAssistant& assistant) {
        assistant.pages = {
            {.name = "One", .panels = {"A"}, .tags = {" sound track ", "save "}, .default_page = true},
            {.name = "Two", .panels = {"B"}, .ignoring_panels = {"Slow"}},
            {.name = "Three", .panels = {"Slow"}, .timeScale = 0},
            {.name = "Music", .panels = {"B"}, .soundtrack = "Tunes/Two"},
        };
      });
    });
    UIAssistant::onShowPage.Add(this, [this](const Page& page) { shown.push_back(page.name); });
  }

  Handle<Node> Panel(const char* name) const { return manager->FindPanel(name)->node; }
  std::vector<std::string> History() const {
    std::vector<std::string> names;
    for (const Page& page : manager->history) names.push_back(page.name);
    return names;
  }
  void TearDown() override { Time::SetScale(1); }

  const AudioClipPtr one = Clip("one.wav"), two = Clip("two.wav");
  Handle<AudioSource> music;
  Handle<AudioAssistant> audio;
  Handle<UIAssistant> manager;
  std::vector<std::string> shown;
};

TEST_F(PagesTest, TagsAreTrimmedAndUpperCasedAndTheDefaultPageStandsFirst) {
  Build();
  ASSERT_EQ(History(), std::vector<std::string>{"One"});
  EXPECT_TRUE(Panel("A")->IsActiveSelf());
  const Page* page = manager->GetCurrentPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->HasTag("save"));
  EXPECT_TRUE(page->HasTag("SOUND TRACK"));
  EXPECT_FALSE(page->HasTag("ADS"));
  manager->history.clear();
  EXPECT_EQ(manager->GetCurrentPage()->name, "One") << "the default page before any";
}

// The page already last does nothing, not even its listeners; the history holds the last hundred; back shows the
// page before and leaves it the last, and with one page there is nowhere to go back to.
TEST_F(PagesTest, TheHistoryHoldsAHundredPagesAndBackGoesToThePageBefore) {
  Build();
  shown.clear();
  manager->ShowPage("One");
  EXPECT_TRUE(shown.empty());
  manager->ShowPreviousPage();
  EXPECT_EQ(History(), std::vector<std::string>{"One"});

  for (int i = 0; i < 120; ++i) manager->ShowPage(i % 2 ? "One" : "Two");
  ASSERT_EQ(manager->history.size(), size_t(UIAssistant::kHistoryLength));
  EXPECT_EQ(manager->history.back().name, "One");
  EXPECT_EQ(manager->history.front().name, "Two") << "the oldest went";

  manager->ShowPage("Music");
  const size_t before = manager->history.size();
  manager->ShowPreviousPage();
  EXPECT_EQ(manager->history.size(), before - 2) << "a full history lost its oldest too";
  EXPECT_EQ(manager->history.back().name, "One");
  EXPECT_TRUE(Panel("A")->IsActiveSelf());
  EXPECT_FALSE(Panel("B")->IsActiveSelf());
  EXPECT_EQ(shown.back(), "One");
}

// A page hides every panel it does not show, unless it leaves it be or the panel is frozen, until it is next shown.
TEST_F(PagesTest, APageHidesTheOthersButThoseItIgnoresAndTheFrozen) {
  Build();
  manager->SetPanelVisible("Slow", true, true);
  manager->ShowPage("Two");
  EXPECT_TRUE(Panel("B")->IsActiveSelf());
  EXPECT_FALSE(Panel("A")->IsActiveSelf());
  EXPECT_TRUE(Panel("Slow")->IsActiveSelf()) << "left be";

  manager->FreezPanel("B", true);
  manager->ShowPage("One");
  EXPECT_TRUE(Panel("B")->IsActiveSelf()) << "frozen";
  EXPECT_TRUE(Panel("Slow")->IsActiveSelf()) << "on its way out";
  RunSeconds(1);
  manager->SetPanelVisible("B", false, true);
  manager->SetPanelVisible("B", true, true);
  manager->ShowPage("Two");
  manager->ShowPage("One");
  EXPECT_FALSE(Panel("B")->IsActiveSelf()) << "thawed by being shown again";

  manager->SetPanelVisible("Slow", true, true);
  manager->SetPanelVisible("Slow", false);
  manager->HideAll(true);
  for (const char* name : {"A", "B", "Slow"}) EXPECT_FALSE(Panel(name)->IsActiveSelf()) << name;
}

// A hide clip keeps its panel up, counted as moving, until it has played out on real time, while the game stands
// still; it then leaves the panel at rest for its next showing. Meanwhile no page is shown. A panel with no hide clip,
// or one hidden at once, goes at once.
TEST_F(PagesTest, AHideClipPlaysOutOnRealTimeAndHoldsThePagesMeanwhile) {
  Build();
  manager->ShowPage("Three");
  EXPECT_EQ(Time::Scale(), 0) << "the page's time scale";
  EXPECT_EQ(CPanel::uiAnimation, 1) << "the show clip";
  EXPECT_FALSE(Panel("A")->IsActiveSelf()) << "no clip of its own";
  RunSeconds(0.3);
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_EQ(Panel("Slow")->LocalScale().x, 1);

  manager->SetPanelVisible("Slow", false);
  RunSeconds(0.25);
  EXPECT_TRUE(Panel("Slow")->IsActiveSelf());
  EXPECT_NEAR(AlphaOf(Panel("Slow")), 0.5f, 0.05f);
  EXPECT_EQ(CPanel::uiAnimation, 1);
  manager->ShowPage("One");
  EXPECT_EQ(History().back(), "Three") << "not while a panel moves";
  RunSeconds(0.3);
  EXPECT_FALSE(Panel("Slow")->IsActiveSelf());
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_EQ(AlphaOf(Panel("Slow")), 1) << "at rest";

  // Shown again on its way out, it stays.
  manager->SetPanelVisible("Slow", true, true);
  manager->SetPanelVisible("Slow", false);
  RunSeconds(0.1);
  manager->SetPanelVisible("Slow", true, true);
  RunSeconds(1);
  EXPECT_TRUE(Panel("Slow")->IsActiveSelf());
  EXPECT_EQ(AlphaOf(Panel("Slow")), 1);

  manager->SetPanelVisible("Slow", false, true);
  EXPECT_FALSE(Panel("Slow")->IsActiveSelf());
  EXPECT_EQ(CPanel::uiAnimation, 0);

  // Gone mid-clip, it is no longer counted.
  manager->SetPanelVisible("Slow", true);
  ASSERT_EQ(CPanel::uiAnimation, 1);
  Panel("Slow")->SetActive(false);
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

// The music cross-fades from one track to the next on real time: out in a tenth of a second, in over three tenths.
// The track that plays goes on; an empty name fades it out and keeps its name; a page's track plays with the page.
TEST_F(PagesTest, TheMusicCrossFadesOnRealTimeAndThePagesChooseIt) {
  Build();
  EXPECT_EQ(Store::GetFloat(AudioAssistant::kMusicVolumeKey, -1), 0.5f) << "written with its default";
  Time::SetScale(0);
  audio->PlayMusic("Tunes/One");
  EXPECT_EQ(music->clip, one);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(music->volume, 0.5f);

  manager->ShowPage("Music");
  RunSeconds(0.05);
  EXPECT_EQ(music->clip, one);
  EXPECT_LT(music->volume, 0.4f) << "fading out";
  RunSeconds(0.1);
  EXPECT_EQ(music->clip, two);
  EXPECT_LT(music->volume, 0.4f) << "fading in";
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(music->volume, 0.5f);
  EXPECT_EQ(audio->currentTrack, "Tunes/Two");

  audio->PlayMusic("Tunes/Two");
  EXPECT_FALSE(audio->IsFading()) << "the same goes on";
  audio->PlayMusic("");
  RunSeconds(0.2);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(audio->currentTrack, "Tunes/Two");
  audio->PlayMusic("Tunes/Two");
  EXPECT_FALSE(audio->IsFading()) << "still the current one";
}

// With the hub's sound switch off, no track starts.
TEST_F(PagesTest, TheHubsSwitchKeepsTheMusicSilent) {
  Build(true);
  EXPECT_TRUE(audio->mute);
  audio->PlayMusic("Tunes/One");
  RunSeconds(0.5);
  EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
}  // namespace match3
