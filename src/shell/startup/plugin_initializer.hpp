#pragma once

#include "shell/bases/debug_lines.hpp"
#include "shell/loading/loading_screen.hpp"

namespace Zib {

using namespace shell;

// The start-up: advertising, then analytics, then the hub, behind the loading screen.
class PluginInitializer : public Persistent<PluginInitializer>, public DebugLines {
 public:
  bool useInitializer = false;    // off: all three objects are switched on at once
  float initializationDelay = 1;  // before each step
  // Seconds, after which the hub loads without the service. One that is merely late still joins in. The ads'
  // back-end spends the first two waiting.
  float adsTimeout = 2.4f, analyticsTimeout = 0.4f;
  Handle<Node> AnalitycsObject, AdsManagerObject, loadingSceneObject;
  Handle<LoadingScreen> loadingScreen;
  std::string environment = "production";

  void InitAdsManager() { MarkReady(AdsManagerInit); }
  void InitAnalytics() { MarkReady(AnalitycsInit); }
  void UpdateProgressBar();
  void LoadNewScene();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Routine StartInitRoutine();
  Routine WaitFor(const char* service, const bool& isReady, float timeout);
  void MarkReady(bool& isReady);
  void ShowProgress(float progress);
  void HideFirstBanner();

  bool AdsManagerInit = false, AnalitycsInit = false;
  float currentProgress = 0;
  float progressStep = 0;  // what the bar creeps towards
};

}  // namespace Zib

namespace shell {
using Zib::PluginInitializer;
}  // namespace shell
