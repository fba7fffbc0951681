/*
 * Drives the flipper game's model, sounds and texts through the engine's test harness and checks
 * what each leaves behind. The tests meet at the store: values changed in the model are written
 * there under composed keys, and a later model starts from them, so a test that needs a special
 * start writes the store before it first asks for the model. Listeners added to the values' events
 * count or record what is told. Sound and label tests also need frames or seconds to run between
 * an action and its check, since starting, ending and destroying take effect over time.
 */
#include <set>
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"

#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"
#include "minigames/flipper/texts.hpp"
#include "shell/sound/sound_player.hpp"
#include "support/engine_test.hpp"

namespace flipper {
namespace {

// The shorthands fetch the model anew at each call and keep no pointer to it, so they still work
// in tests that destroy the Core node and go on with another one.
class FlipperFramework : public EngineTest {
 protected:
  Model& M() { return Core::M(); }
  const TypesIndication& T() { return Core::D().typesIndication; }
  ValuesIndication& Value(const TypeIndicationValue& token) { return M().Value(token); }
};

TEST_F(FlipperFramework, AValueIsStoredUnderPrefixTokenTypeAndIndex) {
  Model& model = M();
  // A first start writes every element of a stored value, and tells no one.
  EXPECT_EQ(Store::GetInt("qwertrewLevelsStatesWoodSystem.String0", -1), -1) << "a text is no int";
  // The key is prefix, token, type name and index written together with only one dot, so the tail
  // needs care: "String20" is String at index 20, the 21st level of wood, while "Int320" below is
  // Int32 at index 0.
  EXPECT_EQ(Store::GetString("qwertrewLevelsStatesWoodSystem.String20"), "open");
  EXPECT_EQ(Store::GetInt("qwertrewProgressSystem.Boolean0"), 1);
  EXPECT_FALSE(Store::Has("qwertrewScoreSystem.Int320")) << "a round value is not read, and not written at the start";
  model.AddToScoreGamePoint(10);
  EXPECT_EQ(Store::GetInt("qwertrewScoreSystem.Int320"), 10) << "but every change is";
  // Recovery puts the default back in memory only. The store still holds the 10 written by the
  // change before it, so the two differ until the next change is saved.
  Value(T().INDICATION_SCORE).RecoveryValue();
  EXPECT_EQ(Value(T().INDICATION_SCORE).Int(), 0);
  EXPECT_EQ(Store::GetInt("qwertrewScoreSystem.Int320"), 10) << "a recovery writes nothing";
}

TEST_F(FlipperFramework, ReadsAndWritesOutOfRangeAreHarmless) {
  ValuesIndication& coin = Value(T().INDICATION_COIN);
  int told = 0;
  coin.eventUpdateIndication.Add([&](ValuesIndication*) { ++told; });
  // The index is the second argument here and in SetValue. An index past the end reads as 0, and
  // the 7 does not come back as a fallback.
  EXPECT_EQ(coin.GetValue(7, 5), 0);
  // Neither an index past the end nor a negative one may reach the listeners, so the count stays
  // at 0 after both calls.
  coin.SetValue(3, 5);
  coin.SetValue(3, -1);
  EXPECT_EQ(told, 0);
  ValuesIndication& sound = Value(T().INDICATION_SOUND);
  // For a bool the argument is not the new value: passing true turned a switch that was on to off.
  // The sound tests below use this same call both to mute and to unmute.
  sound.ChangeValue(true, 0);
  EXPECT_FALSE(sound.Bool()) << "a bool's change negates it";
}

TEST_F(FlipperFramework, StyleAndLevelKeepProgressInStepAndRefuseUnknownNames) {
  Model& model = M();
  model.set_current_style("steam");
  // Level names count from 1 and stored progress from 0, so "21" is index 20, and this last level
  // reads back as "boss". Element 1 of the progress belongs to steam and element 0 to wood, and
  // only the current style's bool is true.
  model.set_current_level("21");
  EXPECT_EQ(model.current_level(), "boss");
  EXPECT_EQ(Value(T().INDICATION_PROGRESS).Int(1), 20);
  EXPECT_TRUE(Value(T().INDICATION_PROGRESS).Bool(1));
  EXPECT_FALSE(Value(T().INDICATION_PROGRESS).Bool(0));
  // These cover empty, below and above the range 1 to 21, negative, a leading zero and a
  // non-number. Each is refused by leaving the level as it was, not by falling back to level 1.
  for (const char* bad : {"", "0", "22", "-3", "07", "x"}) {
    model.set_current_level(bad);
    EXPECT_EQ(model.current_level(), "boss") << bad;
  }
  model.set_current_style("marble");
  EXPECT_EQ(model.current_style(), "steam");
  EXPECT_TRUE(model.NextLevel()) << "the boss ends the style";
  model.set_current_style("neon");
  model.set_current_level("19");
  // Level "19" is index 18, so closing index 19 shuts the very next level. NextLevel goes on to
  // index 20, the boss, and returns false because the style is not over yet.
  Value(T().INDICATION_LEVELS_STATES_NEON).SetValue("close_dev1", 19);
  EXPECT_FALSE(model.NextLevel());
  EXPECT_EQ(model.current_level(), "boss") << "a level still in development is passed over";
}

TEST_F(FlipperFramework, AStoreThatNamesNoLevelStartsOnWoodLevelOne) {
  // The bad numbers must be in the store before the model is first fetched: no style marked as
  // current, a negative level for wood and a ball index far out of range. Each falls back by
  // itself, to wood, to level 1 and to ball 0.
  Store::SetInt("qwertrewProgressSystem.Boolean0", 0);
  Store::SetInt("qwertrewProgressSystem.Int320", -4);
  Store::SetInt("qwertrewBallCurrentSystem.Int320", 99);
  Model& model = M();
  EXPECT_EQ(model.current_style(), "wood");
  EXPECT_EQ(model.current_level(), "1");
  EXPECT_EQ(model.BallCurrent(), 0);
}

TEST_F(FlipperFramework, MoneyMovesOnlyWhenItIsThere) {
  Model& model = M();
  // A refused payment or exchange must leave the balance alone, which the check for 0 coins
  // confirms after three refusals in a row.
  EXPECT_FALSE(model.TryUseCoin(1));
  EXPECT_FALSE(model.CoinToCrystal()) << "no exchange below 1000 coins";
  EXPECT_FALSE(model.CrystalToCoin());
  EXPECT_EQ(Value(T().INDICATION_COIN).Int(), 0);
  model.AddCoin(1500);
  // One exchange takes 1000 coins for one crystal and does not convert all it can: 1500 coins
  // become 500 and 1 crystal. That crystal can then be spent once, and the second try fails.
  EXPECT_TRUE(model.CoinToCrystal());
  EXPECT_EQ(Value(T().INDICATION_COIN).Int(), 500);
  EXPECT_EQ(model.Crystal(), 1);
  EXPECT_TRUE(model.TryUseCrystal(1));
  EXPECT_FALSE(model.TryUseCrystal(1));
}

TEST_F(FlipperFramework, NumbersAreShortened) {
  // Below 1000 the number is printed whole. Above it the value is divided by its unit and given
  // two decimals, so 1500 / 1000 becomes "1.50K", and at 1e15 the suffixes turn to letter pairs.
  EXPECT_EQ(Model::GetNumLabel(999), "999");
  EXPECT_EQ(Model::GetNumLabel(1500), "1.50K");
  EXPECT_EQ(Model::GetNumLabel(2'500'000), "2.50M");
  EXPECT_EQ(Model::GetNumLabel(3e15), "3.00aa");
}

TEST_F(FlipperFramework, AScoreTellsOfEachValueAndTheClocksDigitsReportBoth) {
  ScoreCurrent score;
  std::vector<int> heard;
  score.eventUpdateValue.Add(this, [&heard](FlipperFramework&, int value) { heard.push_back(value); });
  // Setting the value tells the listeners once, and the explicit send repeats the current value
  // without changing it, which gives 7 twice.
  score.SetValue(7);
  score.SentEventUpdateValue();
  EXPECT_EQ(score.Value(), 7);
  EXPECT_EQ(heard, (std::vector<int>{7, 7}));

  std::vector<std::pair<int, int>> digits;
  M().eventTimeSecondUpdate.Add(
      this, [&digits](FlipperFramework&, int tens, int units) { digits.emplace_back(tens, units); });
  // Each digit has its own setter, and each setter reports the pair. Going to 42 therefore passes
  // through (4, 0) first, so a listener must accept a pair that is only half updated.
  M().set_timer_number1_last(4);
  M().set_timer_number2_last(2);
  EXPECT_EQ(digits, (std::vector<std::pair<int, int>>{{4, 0}, {4, 2}}));
  M().eventTimeSecondUpdate.RemoveAll(this);
}

TEST_F(FlipperFramework, SteamClockCountsDownAndShowsTwoDigits) {
  Model& model = M();
  model.set_current_style("steam");
  std::vector<std::pair<int, int>> shown;
  model.eventTimeSecondUpdate.Add([&](int tens, int units) { shown.emplace_back(tens, units); });
  model.ResetTimer();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), std::pair(5, 5)) << "the new time from the first frame";
  model.isPlayRound = true;
  // 10.4 - 0.5 leaves 9.9, which is shown rounded down as 09. The tens are set before the units,
  // so the old 55 turns into (0, 5) and then (0, 9).
  model.Timer = 10.4f;
  shown.clear();
  model.Update(0.5f);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 5}, {0, 9}}));
  model.Timer = 150;
  model.Update(0.1f);
  EXPECT_EQ(shown.back(), std::pair(9, 9)) << "a hundred seconds or more shows 99";
  int timeouts = 0;
  model.eventTimeout.Add([&] { ++timeouts; });
  // The step is longer than the time left, 0.05 - 0.1, so the timer has to stop at exactly 0
  // instead of going negative, and the timeout is told once.
  model.Timer = 0.05f;
  model.Update(0.1f);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(model.Timer, 0);
}

TEST_F(FlipperFramework, ABoostRechargesWhileABallIsInPlay) {
  Model& model = M();
  ValuesIndication& left = model.valueLeftBoost();
  model.isPlayRound = true;
  // The two steps fall on either side of a recharge of about 12 s: 11.9 s is too short, and 12.1 s
  // in total is enough.
  model.Update(11.9f);
  EXPECT_FALSE(left.Bool());
  model.Update(0.2f);
  EXPECT_TRUE(left.Bool());
  EXPECT_EQ(left.Text(), "notification");
  // Time is put back on a boost that is already charged. Were the countdown tied to the time
  // alone, the 20 s step would use up these 5 s.
  left.SetValue(5.f, 0);
  model.Update(20);
  EXPECT_EQ(left.Float(), 5) << "a charged boost does not count down";
}

// The gauge on a boost button reads its fill as the time left over TIME_ACTIVATE_*, while the recharge itself starts
// from the saved value's default: were the two tuned apart, the gauge would open part-filled or overfull.
TEST_F(FlipperFramework, ABoostsGaugeAndItsRechargeStartFromTheSameTime) {
  const DataGameDefines& data = Core::D();
  struct Case {
    const char* side;
    ValuesIndication& value;
    float full;
  };
  // The cases hold references, so the live saved values are checked and not copies of them.
  for (const Case& c : {Case{"left", M().valueLeftBoost(), data.TIME_ACTIVATE_LEFT_BOOST},
                        Case{"right", M().valueRightBoost(), data.TIME_ACTIVATE_RIGHT_BOOST}}) {
    // This one has to stop the test, because element 0 is read two lines down. The time must also
    // be above 0, since the gauge divides by it.
    ASSERT_FALSE(c.value.listFloatDefault.empty()) << c.side;
    EXPECT_GT(c.full, 0) << c.side;
    EXPECT_EQ(c.value.listFloatDefault[0], c.full) << c.side << ": the recharge and the gauge disagree";
  }
}

TEST_F(FlipperFramework, ASecondCoreOnlyGoesAndLeavesTheLiveValuesAlone) {
  Model& model = M();
  model.AddToScoreGamePoint(25);
  const ValuesIndication* before = model.GetValuesIndication(T().INDICATION_SCORE);
  // The surplus Core sits on its own node and needs frames to remove itself; the handle turns
  // false once the node is gone.
  const Handle<Node> copy = Node::Create("copy");
  copy->Add<Core>();
  RunFrames();
  EXPECT_FALSE(copy) << "the copy destroys itself";
  EXPECT_EQ(&M(), &model);
  EXPECT_EQ(model.GetValuesIndication(T().INDICATION_SCORE), before);
  EXPECT_EQ(Value(T().INDICATION_SCORE).Int(), 25);
  int told = 0;
  // Checking the number alone would miss a copy that cut the model off from its events on the way
  // out, so a listener is added afterwards and must hear exactly one change.
  Value(T().INDICATION_SCORE).eventUpdateIndication.Add([&](ValuesIndication*) { ++told; });
  model.AddToScoreGamePoint(5);
  EXPECT_EQ(told, 1) << "the live model still hears its own values";
}

// The game's sound switch is read by every sound, so it works on every visit, not only the first one.
TEST_F(FlipperFramework, TheSoundSwitchMutesTheGameOnEveryVisit) {
  Node::Create("sounds")->Add<shell::SoundPlayer>();
  RunFrames();
  std::vector<std::string> heard;
  AudioSystem::OnHeard.Add(this, [&](const std::string& clip) { heard.push_back(clip); });
  // Clears the record first, so the answer covers this click alone. The three frames give the
  // sound time to reach the audio system before the record is read.
  const auto click = [&] {
    heard.clear();
    SoundManager::Play("click");
    RunFrames(3);
    return !heard.empty();
  };
  EXPECT_TRUE(click());
  // The switch is flipped an even number of times per visit, so each visit starts with sound on.
  // Value() fetches the model again after the Core is destroyed, so the second round tests a new
  // one.
  for (int visit = 0; visit < 2; ++visit) {
    Value(T().INDICATION_SOUND).ChangeValue(true, 0);
    EXPECT_FALSE(click()) << "off on visit " << visit;
    Value(T().INDICATION_SOUND).ChangeValue(true, 0);
    EXPECT_TRUE(click()) << "on again on visit " << visit;
    Scenes::Find<Core>()->node->Destroy();  // the hub starts again
    RunFrames();
  }
  // Here the switch is left off before the Core goes, so the silence of the next visit can only
  // come from the store.
  Value(T().INDICATION_SOUND).ChangeValue(true, 0);
  Scenes::Find<Core>()->node->Destroy();
  RunFrames();
  M();  // the next visit's game
  EXPECT_FALSE(click()) << "the stored switch holds for the next visit";
  // The event belongs to the AudioSystem class and the handler writes to a local vector, so it has
  // to be removed before the test ends.
  AudioSystem::OnHeard.RemoveAll(this);
}

// Sounds play on a pool of sources: muting stops those playing at once, and a freed source is reused.
TEST_F(FlipperFramework, MutingStopsTheSoundsPlayingAndFreedSourcesAreReused) {
  M();
  const Handle<SoundManager> sounds = SoundManager::Instance;
  ASSERT_TRUE(sounds);
  for (const char* name : {"win", "lose", "paint"}) SoundManager::Play(name);
  RunFrames();
  ASSERT_EQ(sounds->pool_USE.size(), 3u);
  // The sources are kept apart from the pool because muting empties the pool, and the handles are
  // then what shows that the sources were destroyed. A sound that ends by itself takes the other
  // path, further down, where its source is kept.
  std::vector<Handle<AudioSource>> playing;
  for (const auto& player : sounds->pool_USE) {
    EXPECT_TRUE(player->audioSource->IsPlaying());
    playing.push_back(player->audioSource);
  }
  Value(T().INDICATION_SOUND).ChangeValue(true, 0);  // off
  EXPECT_TRUE(sounds->IsMute());
  EXPECT_TRUE(sounds->pool_USE.empty());
  for (const Handle<AudioSource>& source : playing) EXPECT_FALSE(source) << "stopped and gone";
  SoundManager::Play("click");
  EXPECT_TRUE(sounds->pool_USE.empty()) << "dropped, not queued";
  Value(T().INDICATION_SOUND).ChangeValue(true, 0);  // on
  // Leaves time for a dropped click to turn up late, which an instant check would not notice.
  RunSeconds(1.5);
  EXPECT_TRUE(sounds->pool_USE.empty()) << "unmuting plays nothing by itself";

  SoundManager::Play("click");
  ASSERT_EQ(sounds->pool_USE.size(), 1u);
  const Handle<AudioSource> first = sounds->pool_USE[0]->audioSource;
  const float length = first->clip->Length();
  // A player is held for one second after its clip. At length + 0.8 it is still in use, and at
  // length + 1.2 it has moved to the unused pool with its clip cleared.
  RunSeconds(length + 0.8);
  EXPECT_EQ(sounds->pool_USE.size(), 1u) << "held one second past the clip's end";
  RunSeconds(0.4);
  EXPECT_TRUE(sounds->pool_USE.empty());
  ASSERT_EQ(sounds->pool_UNuse.size(), 1u);
  EXPECT_FALSE(sounds->pool_UNuse[0]->audioSource->clip);
  SoundManager::Play("pop");
  ASSERT_EQ(sounds->pool_USE.size(), 1u);
  EXPECT_EQ(sounds->pool_USE[0]->audioSource, first) << "the freed source plays the next sound";
}

// The playlist plays on from a random track, a second "on" skips to the next, a track's end moves on with a wrap,
// and "off" stops it for good; the wind loops share the sound volume by the mix.
TEST_F(FlipperFramework, ThePlaylistSkipsOnASecondOnMovesOnAtATracksEndAndWraps) {
  const std::vector<AudioClipPtr> tracks = {LoadAudioClip("Sounds/flipper_win"), LoadAudioClip("Sounds/flipper_lose")};
  ASSERT_TRUE(tracks[0] && tracks[1]);
  Handle<ManagerSound> manager;
  LoadScene("FlipperPlaylist", [&](Handle<Node> root) {
    // The lists are filled in the callback, so they are in place before StartCustom picks its
    // random first track. One clip serves all four wind loops, as only their volumes and playing
    // state are checked.
    manager = root->AddChild("music")->Add<ManagerSound>([&](ManagerSound& m) {
      m.music = tracks;
      m.low_wind = m.hard_wind = m.low_flapping = m.hard_flaping = tracks[0];
    });
  });
  manager->StartCustom();
  const int first = manager->index_current_music_track;
  ASSERT_TRUE(first == 0 || first == 1);
  // Gives null when nothing plays, since the source may still hold its last clip after a stop.
  const auto playing = [&] { return manager->_music->IsPlaying() ? manager->_music->clip : nullptr; };
  manager->SetIsPlayMusic(true);
  EXPECT_EQ(playing(), tracks[first]);
  // With two tracks, one of the two moves has to wrap whichever track came first: from 0 the end
  // of track 1 wraps back to 0, and from 1 this skip already does.
  manager->SetIsPlayMusic(true);
  EXPECT_EQ(playing(), tracks[1 - first]) << "a second on skips";
  RunSeconds(tracks[1 - first]->Length() + 0.1);
  EXPECT_EQ(playing(), tracks[first]) << "the end of the last track wraps to the first";
  manager->SetIsPlayMusic(false);
  EXPECT_FALSE(manager->IsPlayMusic());
  // Waits past the end of the track, where the move to the next one would have come, to prove that
  // it was cancelled.
  RunSeconds(tracks[first]->Length() + 0.1);
  EXPECT_EQ(playing(), nullptr) << "off cancels the next track";

  // A volume of 2 is cut to 1 and then multiplied by the music factor, so the factor itself is
  // read back.
  manager->SetVolumeMusic(2);
  EXPECT_FLOAT_EQ(manager->VolumeMusic(), manager->music_koef) << "clamped, then scaled";
  manager->SetVolumeSound(0.8f);
  // The mix splits the sound volume between the loops: the low ones get 0.8 * (1 - 0.25) = 0.6 and
  // the hard ones 0.8 * 0.25 = 0.2.
  manager->SetV_wind_flapping_mix(0.25f);
  EXPECT_FLOAT_EQ(manager->_wind_low->volume, 0.6f);
  EXPECT_FLOAT_EQ(manager->_flapping_low->volume, 0.6f);
  EXPECT_FLOAT_EQ(manager->_wind_hard->volume, 0.2f);
  EXPECT_FLOAT_EQ(manager->_flapping_hard->volume, 0.2f);
  manager->SetIsPlaySoundWindFlapping(true);
  EXPECT_TRUE(manager->_wind_hard->IsPlaying());
  manager->SetIsPlaySoundWindFlapping(false);
  EXPECT_FALSE(manager->_wind_low->IsPlaying());
}

TEST_F(FlipperFramework, AnEntryOfSeveralClipsPicksEachAndOneOfOneAlwaysItsOwn) {
  M();
  const Handle<SoundManager> sounds = SoundManager::Instance;
  SoundManager::SoundNew& one = *sounds->Entry("paint");
  SoundManager::SoundNew& three = *sounds->Entry("pop");
  const AudioClipPtr a = LoadAudioClip("Sounds/flipper_pop"), b = LoadAudioClip("Sounds/flipper_bass"),
                     c = LoadAudioClip("Sounds/flipper_tap");
  ASSERT_TRUE(a && b && c);
  // Both are references into the manager's own entries, so this changes what it plays. Three
  // different clips are needed to tell the picks apart.
  one.clips = {b};
  three.clips = {a, b, c};
  std::set<const AudioClip*> picked;
  // Picks are random, so 60 rounds are made. With even odds, one of three clips would be missed
  // less than once in a billion runs.
  for (int i = 0; i < 60; ++i) {
    sounds->PlaySound(one);
    EXPECT_EQ(sounds->pool_USE.back()->audioSource->clip, b);
    sounds->PlaySound(three);
    picked.insert(sounds->pool_USE.back()->audioSource->clip.get());
  }
  EXPECT_EQ(picked.size(), 3u);
  EXPECT_EQ(sounds->Entry("brick"), nullptr);
  const std::size_t playing = sounds->pool_USE.size();
  // A name without an entry is not an error: here the clip found is the name with "flipper_"
  // before it.
  SoundManager::Play("brick");  // a sound of the board's own
  ASSERT_EQ(sounds->pool_USE.size(), playing + 1);
  EXPECT_EQ(sounds->pool_USE.back()->audioSource->clip->Name(), "flipper_brick");
}

// The music player that a scene's events drive: its playlist moves on, and its loops mix from low to hard.
TEST_F(FlipperFramework, ATextTableTakesTheKeyAndTheTextOfEachLineWithABackslash) {
  // The text up to the first backslash is the key, and the text up to the second one or the line's
  // end is the value. So "a" gives "one", a line starting with a backslash has the empty key, and
  // "b\" has an empty text. Lines without a backslash, the blank one included, are skipped, which
  // leaves four entries.
  const auto table = TLabelLocalize::Parse("a\\one\\dropped\nno backslash\n\\empty key\\x\nr\\kept\r\n\nb\\");
  EXPECT_EQ(table.at("a"), "one");
  EXPECT_EQ(table.at(""), "empty key");
  EXPECT_EQ(table.at("r"), "kept\r") << "a carriage return stays";
  EXPECT_EQ(table.at("b"), "");
  EXPECT_FALSE(table.contains("no backslash"));
  EXPECT_EQ(table.size(), 4u);
}

// Labels show their key's text in the table's language, follow a change of language, and keep their own text when
// they have no key.
TEST_F(FlipperFramework, LabelsShowTheirTextInTheTablesLanguageAndFollowItsChanges) {
  const Handle<TLabelLocalize> texts = TLabelLocalize::Instance();
  texts->SetLanguage(Language::EN);
  const Handle<Node> root = Node::Create("labels");
  const auto next = root->AddChild("next")->Add<Label>();
  // The key is set in the callback, before the frames in which the label first takes its text. A
  // later change of language needs no frame: the texts are checked right after SetLanguage.
  next->node->Add<TLabel>([](TLabel& t) { t.keyLocalization = "next"; });
  const auto own = root->AddChild("own")->Add<Label>();
  own->SetText("authored");
  own->node->Add<TLabel>();
  const auto missing = root->AddChild("missing")->Add<Label>();
  // A key the table lacks shows "---", unlike a label with no key at all, whose own text stays.
  missing->node->Add<TLabel>([](TLabel& t) { t.keyLocalization = "no such key"; });
  RunFrames();
  EXPECT_EQ(next->GetText(), "Next");
  EXPECT_EQ(missing->GetText(), "---");
  texts->SetLanguage(Language::RU);
  EXPECT_EQ(next->GetText(), "Дальше");
  EXPECT_EQ(own->GetText(), "authored");
  texts->SetLanguage(Language::NONE);
  EXPECT_EQ(next->GetText(), "Дальше") << "no table of its own: the last one stays";
  // Of the three labels only the one without a key and the one with an unknown key remain, and
  // changing the language after that must cope with the one that has gone.
  next->node->Destroy();
  RunFrames();
  texts->SetLanguage(Language::EN);
  EXPECT_EQ(texts->_labels.size(), 2u) << "a destroyed label leaves the list";
  EXPECT_EQ(texts->GetTextByKey("you_win"), "Board painted!");
}

}  // namespace
}  // namespace flipper
