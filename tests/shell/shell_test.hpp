/*
 * Supplies the fixture for the shell tests: it clears the shell's shared state, records analytics
 * events and hub loads, and runs the first scene up to the hub.
 */
#pragma once

#include "engine/assets/files.hpp"
#include "engine/store/store.hpp"
#include "platform/analytics_log.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/links/dynamic_link_generator.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/loading/loading_screen.hpp"
#include "shell/startup/init_scene.hpp"
#include "support/engine_test.hpp"

namespace shell {

// The real first scene, with an empty scene for a hub.
class ShellTest : public EngineTest {
 protected:
  // These statics outlive a test, so one test would otherwise hand its ad, link and loading state
  // to the next.
  ShellTest() {
    AdsManager::OnRewardedVideoShown.Clear();
    AdsManager::canShowInterstitial = true;
    DynamicLinkGenerator::lastRecievedUrl.clear();
    LoadingScreen::isShown = HubLink::minigameLoaded = false;
    platform::AnalyticsLog::OnRecorded.Add(this, [this](const std::string& name) { events.push_back(name); });
    Scenes::Register(HubLink::kHubScene, [this](Handle<Node>) { ++hubLoads; });
  }

  void UseSettings(std::string_view json) { ASSERT_TRUE(WriteFile(folder.Path() / "settings.json", json)); }

  // Answers the seconds that it took to reach the hub.
  double StartUp() {
    LoadScene(HubLink::kFirstScene, [](Handle<Node> root) { BuildInitScene(root, HubLink::kHubScene); });
    return SecondsUntil([] { return Scenes::IsLoaded(HubLink::kHubScene); });
  }

  // Gives up after 200 * 60 = 12000 frames and then answers 200 without failing, so a caller that
  // depends on the condition must check it itself.
  double SecondsUntil(const std::function<bool()>& holds) {
    int frames = 0;
    for (; !holds() && frames < 200 * 60; ++frames) RunFrames();
    return frames / 60.0;
  }

  using Names = std::vector<std::string>;
  Names events;
  int hubLoads = 0;
};

}  // namespace shell
