// The small pieces of the scene: ranges, comparisons and the values they read, the masks and counters over the
// player's items, the language selector, random placement, the sine-wave animator, colours by chip colour and the
// developers' panel.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/economy_test.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/core/float_range.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/match3_debug.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/widgets.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace match3 {
namespace {

using namespace engine;

TEST(FloatRange, ReadsOnlyUnsignedNumbersWithoutBlanksAndLerpsFromItsMinimum) {
  // The form may stand inside other text, as in x(3,4)y. A blank after the comma, a sign, a point
  // with no digit after it and another separator are refused, as is a number with a huge exponent.
  const struct {
    const char* text;
    std::optional<FloatRange> read;
  } texts[] = {
      {"(5,40)", FloatRange{5, 40}}, {"(0.5,2)", FloatRange{0.5f, 2}}, {"(.25,1.5)", FloatRange{0.25f, 1.5f}},
      {"x(3,4)y", FloatRange{3, 4}}, {"(5, 40)", std::nullopt},        {"(-1,4)", std::nullopt},
      {"(1.,2)", std::nullopt},      {"(1;2)", std::nullopt},          {"(1e99999,2)", std::nullopt},
  };
  for (const auto& [text, read] : texts) {
    if (read) {
      EXPECT_EQ(FloatRange::Parse(text), *read) << text;
    } else {
      // Caught by hand and not with EXPECT_THROW, because the message is compared too. It must
      // match word for word, with the refused text in it.
      try {
        FloatRange::Parse(text);
        ADD_FAILURE() << text;
      } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), fmt::format("Can't to parse \"{}\" to FloatRange format. It must have "
                                                         "next format: (float,float)",
                                                         text));
      }
    }
  }
  const FloatRange range{2, 6};
  EXPECT_EQ(FloatRange::Parse(range.ToString()), range);
  EXPECT_EQ(range.ToString(), "(2,6)");
  // The interval is a distance, so a range given backwards still has a positive one.
  EXPECT_EQ((FloatRange{6, 2}.Interval()), 4);
  // Both ends are counted: 2, 3, 4, 5 and 6.
  EXPECT_EQ(range.Count(), 5);
  EXPECT_EQ(range.Lerp(-3), 2);  // a negative t is 0
  EXPECT_EQ(range.Lerp(0.25f), 3);
  // 2 + 4 * 1.5 = 8, which lies beyond the maximum of 6, so callers that need to stay in the range
  // must limit t themselves.
  EXPECT_EQ(range.Lerp(1.5f), 8);  // and nothing holds it at 1
  EXPECT_TRUE(range.IsInRange(6));
  EXPECT_FALSE(range.IsInRange(6.01f));
}

TEST(Comparison, EachOperatorComparesAsItsNameSaysAndAnUnknownOneGivesFalse) {
  using enum ComparisonOperator;
  const struct {
    ComparisonOperator op;
    bool below, equal, above;  // 1 op 2, 2 op 2, 3 op 2
  } rows[] = {{Less, true, false, false},        {Greater, false, false, true},
              {Equal, false, true, false},       {EqualLess, true, true, false},
              {EqualGreater, false, true, true}, {static_cast<ComparisonOperator>(7), false, false, false}};
  // Each operator is tried below, at and above the right-hand value; the last row casts a number
  // with no operator of its own, which must give false all three times.
  for (const auto& row : rows) {
    EXPECT_EQ(Compare(1, row.op, 2), row.below) << static_cast<int>(row.op);
    EXPECT_EQ(Compare(2, row.op, 2), row.equal) << static_cast<int>(row.op);
    EXPECT_EQ(Compare(3, row.op, 2), row.above) << static_cast<int>(row.op);
  }
  // Both values are the number 1 and the operator is Less: 1 < 1 is false.
  Comparer comparer;
  EXPECT_FALSE(comparer.GetResult());
  comparer.comparionOperator = Comparer::ComparisonOperator::EqualLess;
  EXPECT_TRUE(comparer.GetResult());
  // The comparer's sources have an order of their own: 2 is a reference, read as for a mask.
  comparer.valueB = {.source = static_cast<Comparer::ComparisonSource>(2), .reference = "no such key"};
  // An unknown reference reads as 0, so the comparison fails because 1 is greater.
  EXPECT_FALSE(comparer.GetResult());  // 1 <= 0
  comparer.valueA = {.source = Comparer::ComparisonSource::Item, .compareItemID = ItemID::glove};
  EXPECT_TRUE(comparer.GetResult());  // no record: 0 <= 0
}

TEST(Reference, KnowsItsThreeKeysInOrderAndAnswersZeroForAnyOther) {
  EXPECT_EQ(Reference::Keys(), (std::vector<std::string>{"ExtraLifes", "Ready Rewarded Ad", "TimeIsKnown"}));
  EXPECT_EQ(Reference::Get("Lives"), 0);
  EXPECT_EQ(Reference::Get("ExtraLifes"), 0);  // no record
  // The clock's value is static and shared with other tests, so it is kept here and put back at
  // the end.
  const std::optional<int64_t> known = NetworkClock::now;
  NetworkClock::now.reset();
  EXPECT_EQ(Reference::Get("TimeIsKnown"), 0);
  NetworkClock::now = 638000000000000000;
  // Whatever moment is set, the answer is 1: the key tells whether the time is known, not what it
  // is.
  EXPECT_EQ(Reference::Get("TimeIsKnown"), 1);
  NetworkClock::now = known;
}

TEST(LanguageSelector, StepsWrapAtBothEnds) {
  const struct {
    // Just the sign of the direction matters: from 2 of 3 a direction of 5 moves one step and
    // wraps to 0, where adding 5 would give 1. A direction of 0 goes back, from 0 to 2. An unknown
    // current of -1 steps to the first, and an empty list gives 0.
    int current, count, direction, next;
  } rows[] = {{0, 2, 1, 1}, {1, 2, 1, 0}, {0, 2, -1, 1}, {2, 3, 5, 0}, {0, 3, 0, 2}, {-1, 3, 1, 0}, {0, 0, 1, 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(LanguageSelector::Step(row.current, row.count, row.direction), row.next)
        << row.current << " of " << row.count << " by " << row.direction;
  }
}

class WidgetsTest : public EngineTest {
 protected:
  // Loads a fresh scene with one screen in it and lets the caller fill that screen while the scene
  // is being loaded. Returns the screen; the caller takes handles to its own widgets through
  // captures.
  Handle<Node> Built(const std::function<void(Handle<Node>)>& build) {
    Handle<Node> made;
    LoadScene("widgets", [&](Handle<Node> root) {
      made = look::Screen(root, "screen", look::Layer::Game);
      build(made);
    });
    return made;
  }
};

TEST_F(WidgetsTest, ACounterWithNoRecordShowsZero) {
  Handle<Label> label;
  Built([&](Handle<Node> screen) {
    label = look::Label(screen, "7").label;
    // The label starts as "7", so the "0" expected below proves that the counter wrote to it even
    // without a record for the item.
    label->node->Add<ItemCounter>([](ItemCounter& counter) { counter.itemID = ItemID::glove; });
  });
  EXPECT_EQ(label->GetText(), "0");
}

TEST_F(WidgetsTest, ARandomTransformLeavesOutARangeOfNoInterval) {
  // A range with equal ends means "leave this alone" and not "set this value": with (30,30) and
  // (2,2) the node keeps its angle and a scale of 1.
  const struct {
    FloatRange rotationZ, scale;
    bool turns, sizes;
  } rows[] = {{{30, 30}, {2, 2}, false, false}, {{10, 20}, {1, 1}, true, false}, {{0, 0}, {1.5f, 2}, false, true}};
  for (const auto& row : rows) {
    Handle<Node> item;
    Built([&](Handle<Node> screen) {
      item = screen->AddChild("item");
      // A starting angle other than 0 shows that the random turn is added to the pose; the checks
      // below take the 5 degrees off again.
      item->SetLocalEulerAngles({0, 0, 5});
      item->Add<RandomTransform>([&](RandomTransform& random) {
        random.rotationZ = row.rotationZ;
        random.scale = row.scale;
      });
    });
    const float turn = item->LocalEulerAngles().z - 5;
    EXPECT_EQ(turn != 0, row.turns) << turn;
    if (row.turns) {
      EXPECT_TRUE(turn >= 10 - 1e-3f && turn <= 20 + 1e-3f) << turn;
    }
    const float size = item->LocalScale().x;
    EXPECT_EQ(size != 1, row.sizes) << size;
    if (row.sizes) {
      // One random size is used for both axes, so the picture keeps its proportions.
      EXPECT_TRUE(size >= 1.5f && size <= 2 && item->LocalScale().y == size) << size;
    }
  }
}

TEST_F(WidgetsTest, TheLinearAnimatorSwaysAboutThePoseItStartedIn) {
  Handle<LinearAnimatior> sway;
  Handle<UISprite> picture;
  Built([&](Handle<Node> screen) {
    picture = look::Picture(screen, look::Icon("coin"), 50).At(100, 40).sprite;
    picture->color.a = 0.5f;
    // This pose has to be set before the animator starts, as it takes its offsets from it: x 100,
    // angle 10 and alpha 0.5.
    picture->node->SetLocalEulerAngles({0, 0, 10});
    sway = picture->node->Add<LinearAnimatior>([](LinearAnimatior& s) {
      s.localTime = true;
      s.posX = s.rotZ = s.alpha = true;
      s.posXampl = 20, s.posXfreq = 2, s.posXphase = 1;
      s.rotZampl = 30, s.rotZfreq = 2, s.rotZphase = 1, s.rotZvelocity = 10;
      s.alphaAmpl = 0.25f, s.alphaFreq = 2, s.alphaPhase = 1;
    });
  });
  EXPECT_EQ(sway->posXoffset, 100);
  EXPECT_NEAR(sway->rotZoffset, 10, 1e-4f);
  EXPECT_EQ(sway->alphaOffset, 0.5f);
  const float t = 0.75f;
  // Called with a chosen time, so the expected pose can be worked out without depending on how
  // many frames have run.
  sway->Apply(t);
  // The place's phase is added outside the product, the turn's and the alpha's inside it.
  EXPECT_NEAR(picture->node->LocalPosition().x, 100 + 20 * std::sin(1 + 2 * t), 1e-3f);
  EXPECT_NEAR(picture->node->LocalPosition().y, 40, 1e-4f);
  // At 0.75 the steady velocity gives 7.5 degrees and the wave 30 * sin(3.5), about -10.5, so the
  // turn is close to 7 degrees.
  const float turn = 10 + 10 * t + 30 * std::sin(2 * (1 + t));
  // The remainder drops whole turns, since the node may give the same angle in another range.
  EXPECT_NEAR(std::remainder(picture->node->LocalEulerAngles().z - turn, 360.f), 0, 1e-2f);
  EXPECT_NEAR(picture->color.a, 0.5f + 0.25f * std::sin(2 * (1 + t)), 1e-4f);
}

TEST_F(WidgetsTest, AColourSetterKeepsTheAlphaUnlessToldAndGivesOnlyAListedPicture) {
  // Three setters of different kinds: one colours a picture, one the start colour of particles,
  // and one changes the sprite and leaves the colour alone.
  Handle<SetSpriteColor> image, particles, pictures;
  Handle<UISprite> shown;
  Built([&](Handle<Node> screen) {
    const look::PictureView picture = look::Picture(screen, look::Icon("coin"), 50);
    picture.sprite->color = Color(1, 1, 1, 0.5f);
    image = picture->Add<SetSpriteColor>();
    const Handle<Node> sparks = screen->AddChild("sparks");
    sparks->Add<ParticleSystem>()->startColor = Color(1, 1, 1, 0.25f);
    particles = sparks->Add<SetSpriteColor>([](SetSpriteColor& s) { s.target = SetSpriteColor::Target::Particle; });
    const look::PictureView other = look::Picture(screen, look::Icon("coin"), 50);
    shown = other.sprite;
    pictures = other->Add<SetSpriteColor>([](SetSpriteColor& s) {
      s.action = SetSpriteColor::Action::ChangeSprite;
      // Just Blue is listed, so asking for Red must leave the shown sprite in place and GetSprite
      // must answer null for it.
      s.sprites = {{ItemColor::Blue, LoadSprite("icons/crystal")}};
    });
  });
  image->SetColor(ItemColor::Red, false);
  // The false keeps the alpha of 0.5 that the picture was built with. The next call passes true,
  // and the colour's own alpha of 1 takes its place.
  EXPECT_EQ(image->GetColor(), Color(0.85f, 0.11f, 0, 0.5f));
  image->SetColor(ItemColor::Universal, true);
  EXPECT_EQ(image->GetColor(), Color(1, 1, 1, 1));
  particles->SetColor(ItemColor::Green, false);
  EXPECT_EQ(particles->GetColor(), Color(0.59f, 0.90f, 0.09f, 0.25f));

  const SpritePtr coin = shown->sprite;
  pictures->SetColor(ItemColor::Red);
  EXPECT_EQ(shown->sprite, coin);
  EXPECT_EQ(pictures->GetSprite(ItemColor::Red), nullptr);
  pictures->SetColor(ItemColor::Blue);
  EXPECT_EQ(shown->sprite, LoadSprite("icons/crystal"));
  EXPECT_EQ(shown->color, kWhite);  // a picture alone
}

TEST_F(WidgetsTest, ASliderShowsTheStoredSettingEachTimeItIsShownAndNeverWritesIt) {
  // Stored before the scene is built, so the slider has a value to read when it first appears.
  Store::SetFloat("Music Volume", 0.3f);
  Handle<Slider> slider;
  Built([&](Handle<Node> screen) {
    const Handle<Node> node = screen->AddChild("slider");
    node->Add<Widget>()->size = {300, 40};
    slider = node->Add<Slider>();
    node->Add<SliderValueFromMemory>([](SliderValueFromMemory& memory) { memory.key = "Music Volume"; });
  });
  EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
  slider->SetValue(0.9f);
  // Moving the slider leaves the store as it was; saving the setting is the work of whoever
  // listens to the slider.
  EXPECT_FLOAT_EQ(Store::GetFloat("Music Volume"), 0.3f);
  Store::SetFloat("Music Volume", 0.6f);
  // Hiding and showing the node makes the component read the store again. That also throws away
  // the 0.9 set by hand above, which was never stored.
  slider->node->SetActive(false);
  slider->node->SetActive(true);
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
}

// Built where it is not a debug build, a panel meant only for debug builds goes at once, and every call to it does
// nothing.
TEST_F(WidgetsTest, APanelOnlyForDebugBuildsIsGoneFromOthers) {
  // The flag is static, so it is put back once the panel has had its frames, before the checks.
  const bool wasDebug = DebugPanel::isDebugBuild;
  DebugPanel::isDebugBuild = false;
  Handle<Node> panel;
  Built([&](Handle<Node> screen) {
    panel = screen->AddChild("debug");
    panel->Add<DebugPanel>([&](DebugPanel& p) {
      p.onlyInDebugMode = true;
      p.lineTemplate = screen->AddChild("line");
      p.logContent = screen;
    });
  });
  // The frames give the panel time to be destroyed, after which the handle to its node reads as
  // empty.
  RunFrames();
  DebugPanel::isDebugBuild = wasDebug;
  EXPECT_FALSE(panel);
  EXPECT_FALSE(DebugPanel::isActive());
  // With no panel alive, neither a line nor an action may be kept: the two maps are static and
  // would carry them over to a later panel.
  DebugPanel::Log("Mode", "Session", "Wait");
  DebugPanel::AddDelegate("Win", [] {});
  EXPECT_TRUE(DebugPanel::messages.empty());
  EXPECT_TRUE(DebugPanel::buttons.empty());
}

// The game's scene, at its counter's level, with the developers' panel when asked.
class SceneWidgetsTest : public economy::EconomyTest {
 protected:
  // Brings up the game's scene, or the lab scene when asked, and lets it run for a second. Tests
  // must call it first, since the game handle is empty until then.
  void Open(bool isLab = false) {
    // Marks the tutorials of the first four levels as done before the scene loads, so that none of
    // them starts and limits what the tests can do.
    for (int level = 1; level <= 4; ++level) Store::SetInt(fmt::format("TutorialComplete4Level_{}", level), 1);
    Load([&] {
      // An assistant that already exists is used as it is. Otherwise one is added with English
      // before Russian, the order that the language selector test steps through.
      if (!shell::LocalizationAssistant::Instance) {
        screen->Root()->AddChild("phrases")->Add<shell::LocalizationAssistant>([](shell::LocalizationAssistant& l) {
          l.languages = {platform::SystemLanguage::English, platform::SystemLanguage::Russian};
        });
      }
      (isLab ? BuildMatch3LabScene : BuildMatch3Scene)(screen->Root());
    });
    game = Match3Game::Instance;
    RunSeconds(1);
  }

  // Searches depth first, the node itself before its children, and returns the first match or an
  // empty handle. Hidden nodes are searched as well, so a find doesn't mean that the node is
  // shown.
  static Handle<Node> Find(const Handle<Node>& node, std::string_view name) {
    if (node->name == name) return node;
    for (int i = 0; i < node->ChildCount(); ++i) {
      if (const Handle<Node> found = Find(node->Child(i), name)) return found;
    }
    return {};
  }
  Handle<Node> Named(std::string_view name) const { return Find(screen->Root(), name); }

  // Raises the button's event directly, without a pointer, so it works on a button that is hidden
  // or covered too. A missing name fails the test but ends just this helper; the test goes on
  // after it.
  void Click(std::string_view name) {
    const Handle<Node> node = Named(name);
    ASSERT_TRUE(node) << name;
    node->Get<Button>()->onClick.Raise();
    RunFrames();
  }

  Handle<Match3Game> game;
};

// A mask over the coins: its children show from 100 on, and a locked target's button answers only then.
TEST_F(SceneWidgetsTest, AMaskOverTheCoinsShowsItsChildrenFromAHundred) {
  Open();
  const Handle<Node> mask = screen->AddChild("mask");
  const Handle<Node> child = mask->AddChild("child");
  const Handle<Button> target = look::Button(screen, "target", look::Green, Text("go"))->Get<Button>();
  // The mask is left on its default action and targets: it shows or hides its own children and
  // stays active itself.
  mask->Add<ItemMask>([&](ItemMask& m) {
    m.A = {.source = ComparisonSource::Item, .compareItemID = ItemID::coin};
    m.mustBe = ComparisonOperator::EqualGreater;
    m.B = {.source = ComparisonSource::Number, .value = 100};
  });
  const Handle<Node> lock = screen->AddChild("lock");
  lock->Add<ItemMask>([&](ItemMask& m) {
    m.A = {.source = ComparisonSource::Item, .compareItemID = ItemID::coin};
    m.mustBe = ComparisonOperator::EqualGreater;
    m.B = {.source = ComparisonSource::Number, .value = 100};
    // Turned off so that the mask acts on the listed targets. The target isn't a child of this
    // node.
    m.allChild = false;
    m.targets = {target->node};
    m.action = ComparisonAction::LockButton;
  });
  // One coin short of the limit; with 100 below the comparison holds, as EqualGreater includes the
  // limit itself.
  game->user.SetCount(ItemID::coin, 99);
  RunFrames();
  EXPECT_FALSE(child->IsActiveSelf());
  EXPECT_FALSE(target->interactable);
  game->user.SetCount(ItemID::coin, 100);
  // Refreshing the counters brings the masks up to date at once, so no frames are run before the
  // checks.
  ItemCounter::RefreshAll();
  EXPECT_TRUE(child->IsActiveSelf());
  EXPECT_TRUE(target->interactable);
  EXPECT_TRUE(target->node->IsActiveSelf());  // locking leaves it shown
}

// A booster's corner shows its count while there are some and a "+" once there are none; the wheel's button shows the
// spins while there are some.
TEST_F(SceneWidgetsTest, TheCornersFollowTheCountsTheyShow) {
  Open();
  game->boosterPanelScript->OpenPanel();  // the row folds behind its button until then
  RunFrames();
  const Handle<Node> glove = Named("booster/glove");
  ASSERT_TRUE(glove);
  // Looks at the corner's first child, because the mask switches its children and not the corner.
  // A corner that isn't found also gives false, but each of the two is expected to be shown once
  // below, so a wrong name can't pass.
  const auto shown = [&](std::string_view corner) {
    for (int i = 0; i < glove->ChildCount(); ++i) {
      if (glove->Child(i)->name == corner) return glove->Child(i)->Child(0)->IsActiveSelf();
    }
    return false;
  };
  // Hidden children are included because the counter sits in a corner that is switched off while
  // the count is zero.
  const Handle<Label> count = glove->GetInChildren<ItemCounter>(Inactive::Include)->node->Get<Label>();
  // GiveBooster adds to the count, so the difference is given to arrive at exactly 3, whatever the
  // scene started with.
  game->GiveBooster(ItemID::glove, 3 - game->Count(ItemID::glove));
  EXPECT_EQ(count->GetText(), "3");
  EXPECT_TRUE(shown("held"));
  EXPECT_FALSE(shown("none"));
  game->GiveBooster(ItemID::glove, -3);
  EXPECT_FALSE(shown("held"));
  EXPECT_TRUE(shown("none"));

  const Handle<Node> spins = Named("spins held");
  ASSERT_TRUE(spins);
  game->user.SetCount(ItemID::spin, 2);
  // The count was set on the user directly, so the counters and masks are told to refresh before
  // they are read.
  game->RefreshCounters();
  EXPECT_TRUE(spins->Child(0)->IsActiveSelf());
  // Hidden children aren't included here, so the counter is found just because the corner is shown
  // at this point.
  EXPECT_EQ(spins->GetInChildren<ItemCounter>()->node->Get<Label>()->GetText(), "2");
  game->user.SetCount(ItemID::spin, 0);
  game->RefreshCounters();
  EXPECT_FALSE(spins->Child(0)->IsActiveSelf());
}

// The map's selector steps through the languages, round from the last to the first and back, and the game's texts
// follow at once.
TEST_F(SceneWidgetsTest, TheLanguageSelectorWrapsAndTheTextsFollow) {
  Open();
  const auto service = shell::LocalizationAssistant::main;
  ASSERT_TRUE(service);
  // Starts from a known language, as the one picked at load may depend on what is stored or on the
  // system.
  service->LearnLanguage(platform::SystemLanguage::English);
  game->OpenLevelMap();
  RunFrames();
  const Handle<Label> name = Named("language/name")->Get<Label>();
  const Handle<Label> moves = Named("moves")->GetInChildren<Label>(Inactive::Include);
  // Kept for comparison, so the test depends on the text changing and coming back and not on its
  // wording.
  const std::string english = moves->GetText();
  Click("language/next");
  EXPECT_EQ(service->current_language, platform::SystemLanguage::Russian);
  // The choice is stored under the language's name, so that it can be read again at the next
  // start.
  EXPECT_EQ(Store::GetString(shell::LocalizationAssistant::kLanguageKey), "Russian");
  RunFrames();
  EXPECT_EQ(name->GetText(), "Русский");
  EXPECT_NE(moves->GetText(), english);
  Click("language/next");  // past the last
  EXPECT_EQ(service->current_language, platform::SystemLanguage::English);
  Click("language/previous");  // before the first
  // With two languages, going back from the first lands on the same one as going forward, so this
  // step proves the wrap and not the direction.
  EXPECT_EQ(service->current_language, platform::SystemLanguage::Russian);
  Click("language/previous");
  RunFrames();
  EXPECT_EQ(moves->GetText(), english);
}

// The developers' panel: a line a key, shown while its category is; the engine's own log unless it is left out;
// clearing takes the lines and leaves the actions; locked, it fades and lets the pointer through.
TEST_F(SceneWidgetsTest, TheDevelopersPanelSortsItsLinesByCategory) {
  Open(true);
  const Handle<DebugPanel> panel = DebugPanel::main;
  ASSERT_TRUE(panel && DebugPanel::isActive());
  DebugPanel::Log("Step", "Test", "one");
  // The same key in the same category replaces the text of its line and adds no second one. Lines
  // are kept under the category and the key joined by an underscore, and a line without a category
  // goes under N/A.
  DebugPanel::Log("Step", "Test", "two");
  DebugPanel::Log("Plain", "no category");
  ASSERT_TRUE(DebugPanel::messages.contains("Test_Step"));
  const Handle<Node> line = DebugPanel::messages.at("Test_Step").display;
  EXPECT_EQ(line->GetInChildren<Label>(Inactive::Include)->GetText(), "Step: two");
  EXPECT_TRUE(DebugPanel::messages.contains("N/A_Plain"));
  ASSERT_TRUE(DebugPanel::categories.contains("Test"));
  EXPECT_TRUE(line->IsActiveSelf());
  // Hides the lines of the category without removing them, so ShowAll can bring the same node
  // back.
  panel->SetCategoryState("Test", false);
  EXPECT_FALSE(line->IsActiveSelf());
  panel->ShowAll(true);
  EXPECT_TRUE(line->IsActiveSelf());

  // The engine's lines, under their hash; an error in red.
  Log::Error("A test's failure");
  EXPECT_EQ(TakeLogged("A test's failure"), 1);
  // The engine's lines are keyed by a hash, so they are looked up by their text.
  const auto isLogged = [](std::string_view text) {
    return std::ranges::any_of(DebugPanel::messages, [&](const auto& m) { return m.second.text == text; });
  };
  ASSERT_TRUE(isLogged("A test's failure"));
  for (const auto& [key, message] : DebugPanel::messages) {
    if (message.text == "A test's failure") {
      EXPECT_EQ(message.category, "Error");
      EXPECT_EQ(message.display->GetInChildren<Label>(Inactive::Include)->color, DebugPanel::errorColor);
    }
  }
  Click("lab/log");
  // From here on the engine's log is left out, but direct calls to DebugPanel::Log still add their
  // lines, as the next step relies on.
  EXPECT_TRUE(panel->ignoreDefLog);
  Log::Warning("Not for the panel");
  EXPECT_FALSE(isLogged("Not for the panel"));

  // A new category hides at once when the panel asks it to.
  panel->hideNewCategories = true;
  DebugPanel::Log("Quiet", "Hidden", "x");
  // The category is created already switched off, so its first line is hidden from the start,
  // while categories that existed before keep their state.
  EXPECT_FALSE(DebugPanel::categories.at("Hidden").state);
  EXPECT_FALSE(DebugPanel::messages.at("Hidden_Quiet").display->IsActiveSelf());

  // The number of actions is taken before the clearing and must be above zero, or the comparison
  // after it would prove nothing.
  const size_t actions = DebugPanel::buttons.size();
  ASSERT_GT(actions, 0u);
  panel->clearButton->onClick.Raise();  // before the game's parts write their lines again
  EXPECT_TRUE(DebugPanel::messages.empty());
  EXPECT_EQ(DebugPanel::buttons.size(), actions);
  EXPECT_TRUE(DebugPanel::buttons.at("Add Coins"));

  Click("lab/lock");
  EXPECT_TRUE(panel->locked);
  // The locked panel stays half visible and stops blocking the pointer, so the game beneath it can
  // be played while the lines are read.
  EXPECT_EQ(panel->group->alpha, 0.5f);
  EXPECT_FALSE(panel->group->blocksPointer);
  EXPECT_FALSE(panel->controlPanel->IsActiveSelf());
  Click("lab/unlock");
  EXPECT_EQ(panel->group->alpha, 1);
  EXPECT_TRUE(panel->group->blocksPointer);
  EXPECT_TRUE(panel->controlPanel->IsActiveSelf());
}

}  // namespace
}  // namespace match3
