/*
 * Checks that events reach their file as they were given, that a crash is written down before the
 * process ends, and that a start-up counts the day once.
 */
#include "shell/analytics/analytics.hpp"

#include <csignal>

#include "shell/analytics/analytics_eventer.hpp"
#include "shell_test.hpp"

namespace shell {
namespace {

TEST_F(ShellTest, AnEventKeepsItsParametersInOrderAndTypeInTheFile) {
  // Sent before the start-up, this event is dropped and is absent from the names below.
  AnalyticsEventer::AddLog("too_early");
  StartUp();
  using enum ParameterValueType;
  using Entries = std::vector<AnalitycsParameter>;
  // Values are passed as text, and the type decides how they are written: "7" stays quoted, while
  // a Long 7 becomes a bare number.
  Analytics::Instance->AddLog(AnalitycsEvent("typed", Entries{{"z", "7"}, {"a", "7", Long}, {"m", "0.5", Double}}));
  EXPECT_THROW(AnalitycsEvent("bad", Entries{{"a", "seven", Long}}), std::invalid_argument);
  EXPECT_EQ(events, (Names{"day1", "typed"}));
  EXPECT_NE(ReadFile(folder.Path() / "analytics.jsonl")->find(R"("parameters":{"z":"7","a":7,"m":0.5})"),
            std::string::npos);
}

TEST_F(ShellTest, ACrashIsReportedAndStillEndsTheProcess) {
  StartUp();
  // The abort runs in a child process, so the file is what carries the report back to this one.
  EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_TRUE(ReadFile(folder.Path() / "crashes.jsonl").value_or("").starts_with(R"({"error":"Fatal signal SIGABRT")"));
}

TEST_F(ShellTest, ADayIsCountedHoweverFastTheFramesRun) {
  LoadScene(HubLink::kFirstScene, [](Handle<Node> root) { BuildInitScene(root, HubLink::kHubScene); });
  while (!Scenes::IsLoaded(HubLink::kHubScene)) engine->Tick(0.001);
  EXPECT_EQ(events, Names{"day1"});
}

}  // namespace
}  // namespace shell
