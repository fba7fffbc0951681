/*
 * Checks the shell's services: language and phrases, sound, analytics, crash reports, received
 * links and the notice about a failing store. Most tests call StartUp, which plays the first scene
 * until the hub is loaded, and then reach the service through its Instance. State that start-up
 * has to pick up, such as a stored setting or a broken store, is put in place before the scene is
 * loaded.
 */
#include <csignal>

#include "engine/audio/audio.hpp"
#include "engine/ui/inspector.hpp"
#include "engine/ui/phrase.hpp"
#include "platform/dynamic_links.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/localization/label_tables.hpp"
#include "shell/localization/localization_assistant.hpp"
#include "shell/sound/sound_player.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell_test.hpp"

namespace shell {

namespace {

using enum SystemLanguage;

// The settings make Russian the device's language. An empty or unknown stored name, such as a
// path, falls to it. A real language that is not offered skips the device: German gives English
// where that is offered, and otherwise the first on offer, French.
TEST_F(ShellTest, TheLanguageIsTheStoredOneThenTheDevicesThenEnglishThenTheFirst) {
  UseSettings(R"({"language": "Russian"})");
  const struct {
    const char* stored;
    std::vector<SystemLanguage> offered;
    const char* learned;
  } cases[] = {{"English", {Russian, English}, "English"},
               {"", {English, Russian}, "Russian"},
               {"../fonts/main", {English, Russian}, "Russian"},
               {"German", {Russian, English}, "English"},
               {"German", {French, Russian}, "French"}};
  for (const auto& row : cases) {
    Store::SetString("Language", row.stored);
    Node::Create("phrases")->Add<LocalizationAssistant>([&](auto& service) { service.languages = row.offered; });
    EXPECT_EQ(Store::GetString("Language"), row.learned) << row.stored;
  }
}

TEST_F(ShellTest, AMissingPhraseIsReportedOnceAndStandsForItself) {
  StartUp();
  EXPECT_EQ(Phrase("no/such").Resolve(), "no/such");
  EXPECT_EQ(LocalizationAssistant::main["no/such"], "no/such");
  EXPECT_EQ(TakeLogged("no/such"), 1);
}

TEST(PhraseFile, ReadsTheFirstTwoAttributesOfEachDirectPhrase) {
  // The nested phrase and the attributes of x are skipped, attribute names do not matter, and the
  // second k replaces old with its decoded text.
  const char* xml =
      R"(<t><phrase a="k" b="old"/><!-- c --><x a="no" b=""><phrase a="deep" b=""/></x><phrase z="k" y="A &amp; B"/></t>)";
  EXPECT_EQ(LocalizationAssistant::Parse(xml), (PhraseTable{{"k", "A & B"}}));
}

TEST_F(ShellTest, ALabelTableFallsBackToEnglishAndAnEmptyEntryKeepsTheDesignedText) {
  const auto label = Node::Create("label")->Add<Label>();
  label->SetText("designed");
  LabelLanguageInfo info{{.localizedStrings = {{English, "hello"}, {German, ""}}}, label};
  info.Init();
  // German has an entry, though an empty one, so the text is left alone; French has none and takes
  // the English text.
  info.ApplyLanguage(German);
  EXPECT_EQ(label->GetText(), "designed");
  info.ApplyLanguage(French);
  EXPECT_EQ(label->GetText(), "hello");
}

TEST_F(ShellTest, AMutedGameIsSilentBeforeAnyMenuOpens) {
  // Stored before StartUp, because start-up itself must apply it.
  Store::SetInt("SoundVolumeController_isOn", 2);
  StartUp();
  EXPECT_EQ(Audio::ListenerVolume(), 0);
}

TEST_F(ShellTest, OneShotsOverlapAndLoopsAreNotRestarted) {
  StartUp();
  const auto player = SoundPlayer::Instance;
  const AudioClipPtr first = LoadAudioClip("Sounds/squish_0"), second = LoadAudioClip("Sounds/squish_1");
  for (const char* name : {"TAP", "TAP", "unknown"}) player->PlaySound(name);
  for (const char* postfix : {"", "pour"}) {
    player->PlayLoopSound(first, 0, postfix);
    player->PlayLoopSound(second, 0, postfix);
  }
  // Each TAP makes a node, the unknown name makes none and the pour loop adds the third. The loop
  // without a postfix plays on loopSoundSource, which is not a child.
  EXPECT_EQ(player->node->ChildCount(), 3);
  EXPECT_EQ(player->loopSoundSource->clip, first);

  player->StopLoopSound("pour");
  player->StopLoopSound();
  // With a delay, the loop goes to loopSoundSource whatever the postfix. By the time it starts,
  // the one-shots have ended and their nodes are gone.
  player->PlayLoopSound(second, 2, "ignored");
  EXPECT_NEAR(SecondsUntil([&] { return player->loopSoundSource->IsPlaying(); }), 2, 0.05);
  EXPECT_EQ(player->node->ChildCount(), 0);
}

TEST_F(ShellTest, ASetOfSourcesPlaysTheFirstFreeOneOrOneAlone) {
  using SoundsController_Zr::SoundsController;
  SoundsController::Sources sources;
  for (int i = 0; i < 3; ++i) {
    sources.push_back(Node::Create("source")->Add<AudioSource>());
    sources.back()->clip = LoadAudioClip("Sounds/squish_0");
  }
  const auto playing = [&] { return std::ranges::count_if(sources, [](auto source) { return source->IsPlaying(); }); };
  SoundsController::PlayAnyFree(sources);
  // Source 0 is busy by now, so this call moves source 1 to the point and plays it.
  SoundsController::PlayAnyFree(sources, {1, 2, 3});
  EXPECT_EQ(playing(), 2);
  EXPECT_EQ(sources[1]->node->Position(), Vec3(1, 2, 3));
  SoundsController::PlayRandom(sources, true);
  EXPECT_EQ(playing(), 1);
}

TEST_F(ShellTest, AnEventKeepsItsParametersInOrderAndTypeInTheFile) {
  // Logged before the service has started, this event is dropped, not kept for later: the list
  // below lacks it.
  AnalyticsEventer::AddLog("too_early");
  StartUp();
  using enum ParameterValueType;
  using Entries = std::vector<AnalitycsParameter>;
  Analytics::Instance->AddLog(AnalitycsEvent("typed", Entries{{"z", "7"}, {"a", "7", Long}, {"m", "0.5", Double}}));
  EXPECT_THROW(AnalitycsEvent("bad", Entries{{"a", "seven", Long}}), std::invalid_argument);
  EXPECT_EQ(events, (Names{"day1", "typed"}));
  // Long and Double values are written without quotes, and z stays ahead of a because the order is
  // that of the list.
  EXPECT_NE(ReadFile(folder.Path() / "analytics.jsonl")->find(R"("parameters":{"z":"7","a":7,"m":0.5})"),
            std::string::npos);
}

TEST_F(ShellTest, ACrashIsReportedAndStillEndsTheProcess) {
  StartUp();
  // The abort happens in a child process, which leaves crashes.jsonl on disk for the parent to
  // read. The signal must still kill that process, or KilledBySignal fails.
  EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_TRUE(ReadFile(folder.Path() / "crashes.jsonl").value_or("").starts_with(R"({"error":"Fatal signal SIGABRT")"));
}

TEST_F(ShellTest, ADayIsCountedHoweverFastTheFramesRun) {
  LoadScene(HubLink::kFirstScene, [](Handle<Node> root) { BuildInitScene(root, HubLink::kHubScene); });
  while (!Scenes::IsLoaded(HubLink::kHubScene)) engine->Tick(0.001);
  EXPECT_EQ(events, Names{"day1"});
}

TEST_F(ShellTest, ReceivedLinksAreCutIntoParameters) {
  StartUp();
  const auto links = DynamicLinkGenerator::Instance;
  std::vector<Names> raised;
  DynamicLinkGenerator::OnGetParameters.Add(this, [&](Names parameters) { raised.push_back(parameters); });
  for (const char* target : {"x?a__-1", "x?a__-1", "x?", "x?_null", "x?___", "bare", "x?a__-1"})
    links->OnDynamicLink(target);
  // A link equal to the last one is dropped, links without a usable parameter raise nothing, and
  // after bare the first link counts as new again. Empty pieces between underscores are left out,
  // so a__-1 gives a and -1.
  EXPECT_EQ(raised, (std::vector<Names>{{"a", "-1"}, {"bare"}, {"a", "-1"}}));

  links->OnDynamicLink("x?1_2_3_4_5_6_7_8");
  EXPECT_EQ(links->inputParameters.size(), 9u);
}

TEST_F(ShellTest, AStoreThatFailsDuringTheStartUpIsToldOfOnceTheHubShows) {
  ASSERT_TRUE(WriteFile(folder.Path() / "file", ""));
  // A path beneath a plain file cannot be created, so the syncs below fail although Open succeeds.
  ASSERT_TRUE(Store::Open(folder.Path() / "file/no folder"));
  LoadScene(HubLink::kFirstScene, [](Handle<Node> root) { BuildInitScene(root, HubLink::kHubScene); });
  ASSERT_FALSE(Store::Sync());
  SecondsUntil([] { return Scenes::IsLoaded(HubLink::kHubScene); });
  RunSeconds(1);
  EXPECT_TRUE(Inspector::Find("toast/text"));
  RunSeconds(5);
  // The store fails again once the first toast has gone, and no second toast may follow.
  ASSERT_FALSE(Store::Sync());
  RunSeconds(1);
  EXPECT_FALSE(Inspector::Find("toast/text"));
}

TEST_F(ShellTest, NoLinkIsMadeForADomainThatCouldNotBeReceived) {
  StartUp();
  const auto links = DynamicLinkGenerator::Instance;
  for (const char* domain : {DynamicLinkGenerator::kInvalidDomain, "https://elsewhere.example"}) {
    links->kDomainUriPrefix = domain;
    links->GenShortUrlTest();
    RunFrames(2);
    EXPECT_EQ(links->currentUrl, "");
  }
}

}  // namespace

}  // namespace shell
