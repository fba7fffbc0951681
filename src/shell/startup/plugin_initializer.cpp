/*
 * Runs the start-up as one routine that switches on a service's node, waits for its ready event or
 * a timeout, and finally switches on the node that loads the next scene. The event handlers set
 * flags through MarkReady, and WaitFor polls them once a frame while the bar creeps. The handlers
 * are added in OnEnable, before Start can lead to a service being switched on.
 */
#include "shell/startup/plugin_initializer.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "platform/game_services.hpp"
#include "shell/ads/ad_mediation_manager.hpp"
#include "shell/analytics/analytics.hpp"

namespace Zib {

namespace {

// Counted in frames, not seconds: from 0 to 0.5 takes 167 of them.
constexpr float kCreepPerFrame = 0.003f;

void Switch(Handle<Node> object, bool isOn) {
  if (object) object->SetActive(isOn);
}

}  // namespace

void PluginInitializer::OnCreate() {
  Settle();
  // With the initializer in use, all three are switched off here, whatever state they were built
  // in.
  for (const auto& object : {AnalitycsObject, AdsManagerObject, loadingSceneObject}) Switch(object, !useInitializer);
}

void PluginInitializer::OnEnable() {
  if (!useInitializer) return;
  AdsManager::OnAdsInitEvent.Add(this, &PluginInitializer::InitAdsManager);
  Analytics::OnAnalyticsInit.Add(this, &PluginInitializer::InitAnalytics);
  AdMediationManager::OnBannerAdLoaded.Add(this, &PluginInitializer::HideFirstBanner);
}

void PluginInitializer::OnDisable() {
  AdsManager::OnAdsInitEvent.RemoveAll(this);
  Analytics::OnAnalyticsInit.RemoveAll(this);
  AdMediationManager::OnBannerAdLoaded.RemoveAll(this);
}

void PluginInitializer::Start() {
  // The game is playable without the core, so how its start went does not matter.
  const auto goOn = [this] { StartRoutine(StartInitRoutine(), "StartInitRoutine"); };
  platform::GameServices::Get().Start(environment, {this, goOn});
}

Routine PluginInitializer::StartInitRoutine() {
  co_await Seconds(initializationDelay);
  DebugLog("Run AdsManager Init!");
  Switch(AdsManagerObject, true);
  progressStep = Random::Range(0.5f, 0.6f);
  co_await WaitFor("advertising", AdsManagerInit, adsTimeout);

  co_await Seconds(initializationDelay);
  DebugLog("Run Analytics Init!");
  Switch(AnalitycsObject, true);
  progressStep = Random::Range(0.2f, 0.3f);
  co_await WaitFor("analytics", AnalitycsInit, analyticsTimeout);

  co_await Seconds(initializationDelay);
  LoadNewScene();
}

// The flag comes by reference, since a copy would not see the event set it while the routine is
// suspended.
Routine PluginInitializer::WaitFor(const char* service, const bool& isReady, float timeout) {
  // Unscaled time keeps a paused or slowed game from stretching the timeout.
  const double deadline = Time::PreciseUnscaled() + timeout;
  while (!isReady && Time::PreciseUnscaled() < deadline) {
    UpdateProgressBar();
    co_await EndOfFrame();
  }
  if (!isReady && useInitializer) Log::Warning("Going on without {}", service);
}

void PluginInitializer::UpdateProgressBar() {
  if (currentProgress < progressStep) ShowProgress(std::min(currentProgress + kCreepPerFrame, progressStep));
}

void PluginInitializer::MarkReady(bool& isReady) {
  isReady = true;
  // The bar does not go back: at 0.55 with a step of 0.25 it stays at 0.55.
  ShowProgress(std::max(currentProgress, progressStep));
}

void PluginInitializer::ShowProgress(float progress) {
  currentProgress = progress;
  if (loadingScreen) loadingScreen->UpdateProgress(progress);
}

void PluginInitializer::HideFirstBanner() {
  AdsManager::HideBanner();
  // Only the first banner is hidden; later ones no longer reach this handler.
  AdMediationManager::OnBannerAdLoaded.RemoveAll(this);
}

void PluginInitializer::LoadNewScene() {
  DebugLog("All init completed! Loading new scene!");
  Switch(loadingSceneObject, true);
}

}  // namespace Zib
