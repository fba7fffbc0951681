/*
 * Checks the choice of language, the lookup of phrases, the reading of phrase files and the tables
 * of single labels. The chosen language is written back to the Store, where the test reads it.
 */
#include "shell/localization/localization_assistant.hpp"

#include "engine/ui/phrase.hpp"
#include "shell/localization/label_tables.hpp"
#include "shell_test.hpp"

namespace shell {
namespace {

using enum SystemLanguage;

TEST_F(ShellTest, TheLanguageIsTheStoredOneThenTheDevicesThenEnglishThenTheFirst) {
  UseSettings(R"({"language": "Russian"})");
  // The device is set to Russian. It counts when nothing is stored or when the stored text names
  // no language. A real language that is not offered, such as German, goes to English even if
  // Russian is offered, and without English to the first in the list.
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
  // Two lookups by different ways, one report.
  EXPECT_EQ(TakeLogged("no/such"), 1);
}

TEST(PhraseFile, ReadsTheFirstTwoAttributesOfEachDirectPhrase) {
  // The key k occurs twice and the later text wins. The attributes z and y are read by position,
  // not by name, and the phrase inside x is skipped because it is not a direct child.
  const char* xml =
      R"(<t><phrase a="k" b="old"/><!-- c --><x a="no" b=""><phrase a="deep" b=""/></x><phrase z="k" y="A &amp; B"/></t>)";
  EXPECT_EQ(LocalizationAssistant::Parse(xml), (PhraseTable{{"k", "A & B"}}));
}

TEST_F(ShellTest, ALabelTableFallsBackToEnglishAndAnEmptyEntryKeepsTheDesignedText) {
  const auto label = Node::Create("label")->Add<Label>();
  label->SetText("designed");
  // The empty German entry counts as present, so it does not fall back to English; French has no
  // entry and does.
  LabelLanguageInfo info{{.localizedStrings = {{English, "hello"}, {German, ""}}}, label};
  info.Init();
  info.ApplyLanguage(German);
  EXPECT_EQ(label->GetText(), "designed");
  info.ApplyLanguage(French);
  EXPECT_EQ(label->GetText(), "hello");
}

}  // namespace
}  // namespace shell
