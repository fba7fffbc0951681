/*
 * Checks that DynamicLinkGenerator cuts a received link into parameters and makes no link for a
 * domain it could not receive from.
 */
#include "shell/links/dynamic_link_generator.hpp"

#include "shell_test.hpp"

namespace shell {
namespace {

TEST_F(ShellTest, ReceivedLinksAreCutIntoParameters) {
  StartUp();
  const auto links = DynamicLinkGenerator::Instance;
  std::vector<Names> raised;
  DynamicLinkGenerator::OnGetParameters.Add(this, [&](Names parameters) { raised.push_back(parameters); });
  // The text after the question mark is cut at underscores and empty pieces are dropped, so a__-1
  // gives a and -1. Targets left with no parameters raise nothing. A repeat is ignored only
  // directly after its twin: a__-1 is raised again once "bare" has come between.
  for (const char* target : {"x?a__-1", "x?a__-1", "x?", "x?_null", "x?___", "bare", "x?a__-1"})
    links->OnDynamicLink(target);
  EXPECT_EQ(raised, (std::vector<Names>{{"a", "-1"}, {"bare"}, {"a", "-1"}}));

  links->OnDynamicLink("x?1_2_3_4_5_6_7_8");
  EXPECT_EQ(links->inputParameters.size(), 9u);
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
