/*
 * Builds the node tree of the first scene and wires its services together. Most helpers make one
 * service and hang it from the root; those for the loading screen, advertising and analytics
 * return handles that the sequencer needs. The nodes for advertising, analytics and scene loading
 * are built hidden, and the sequencer switches them on in turn. The loading screen is shared by
 * the sequencer and the scene loader, so it has to exist before the loader is set up.
 */
#include "shell/startup/init_scene.hpp"

#include "look/look.hpp"
#include "look/sounds.hpp"
#include "platform/settings.hpp"
#include "shell/ads/ad_mediation_manager.hpp"
#include "shell/ads/banner_resizer.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/analytics/analytics_events_controller.hpp"
#include "shell/analytics/crash_reporter.hpp"
#include "shell/bases/simple_informer.hpp"
#include "shell/links/dynamic_link_generator.hpp"
#include "shell/localization/localization_assistant.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/scripts/motions.hpp"
#include "shell/sheets/desktop_sheets.hpp"
#include "shell/sound/sound_player.hpp"
#include "shell/sound/sound_volume_controller.hpp"
#include "shell/startup/load_scene_game.hpp"
#include "shell/startup/plugin_initializer.hpp"
#include "shell/startup/save_warning.hpp"

namespace shell {

using namespace look;
using platform::Settings;

namespace {

// A service on a node of its own, kept across scene loads.
template <class Service>
Handle<Service> Kept(Handle<Node> node) {
  // Service needs a dntDestroyOnLoad member. The handle comes back so that callers can set the
  // remaining fields.
  return node->Add<Service>([](Service& service) { service.dntDestroyOnLoad = true; });
}

Handle<LoadingScreen> AddLoadingScreen(Handle<Node> root) {
  const auto screen = Screen(root, "LoadingScreen", Layer::Overlay, 100, InputGroup::Overlay);
  const auto overlay = Picture(screen, Icon("shell/loading_background")).Size(kScreenWidth, kScreenHeight);
  // The backdrop catches the pointer, so that presses do not reach what lies beneath it.
  overlay.sprite->takesPointer = true;
  // Stretched to the full screen; keeping its own proportions could leave strips uncovered.
  overlay.sprite->keepAspect = false;
  Picture(overlay, Icon("shell/drips")).Size(kScreenWidth, 320).At(0, 480);
  look::Label(overlay, Phrase("common/game_title"), Style::Headline)
      .Font(104)
      .Outline(kSwatches[Violet].lip)
      .At(0, 240);
  Shape(overlay, "glow", {560, 130}, kViolet.WithAlpha(0.7f)).At(0, -244);
  const auto slime = Picture(overlay, Icon("shell/mascot_pink")).Size(440, 380).At(0, -262);
  // Scaling works around the pivot, so with AnimateScale the mascot's base stays at -262, on the
  // glow, and only its top moves.
  slime.sprite->pivot = Pivot::kBottom;
  slime->Add<AnimateScale>();
  Twinkles(overlay, 330).At(0, -40);

  return screen->Add<LoadingScreen>([&](LoadingScreen& loading) {
    // The component sits on the screen node, while loadingScreen points at the overlay below it,
    // so these are two nodes and not one.
    loading.dontDestroy = true;
    loading.loadingScreen = overlay;
    loading.progressBarUI = ProgressBar(overlay, "bar", Pink).Size(520, 52).At(0, -400).fill;
    loading.loadingLabel =
        look::Label(overlay, Phrase("common/loading"), Style::Title).Font(38).At(0, -478).Named("label/loading").label;
    loading.labelUpdateTime = 0.4f;
  });
}

// Returns the hidden node that carries both the facade and its back-end, so that one switch brings
// up the two together. AdSettings and the banner strip hang from the root instead and do not wait
// for that switch.
Handle<Node> AddAds(Handle<Node> root) {
  const Settings& settings = Settings::Get();
  const auto facade = Kept<AdsManager>(Group(root, "Ads").Hidden());
  facade->useRewardBasedVideo = true;
  // The keys are in place before the sequencer switches the node on.
  facade->SetKeys(settings.bannerId, settings.interstitialId, settings.rewardedId, settings.adsSdkKey);

  // Loading costs the desktop's network nothing, so the first video is ready by the time the hub is.
  const auto backEnd = facade->node->Add<AdMediationManager>();
  backEnd->adsManager = facade;
  backEnd->adsInitDelayStep = 0.04f;
  backEnd->adsDelayBeforeLoad = 0.1f;

  Kept<AdSettings>(root->AddChild("AdSettings"));
  const auto strip = Screen(root, "BannerStrip", Layer::Overlay);
  // Positions count from the screen's centre with y upwards, so minus half the height centres the
  // shape on the bottom edge.
  strip->Add<BannerResizer>()->banner = Shape(strip, "solid", {}).At(0, -kScreenHeight / 2).sprite;
  return facade->node;
}

Handle<Node> AddAnalytics(Handle<Node> root) {
  const auto node = Group(root, "Analytics").Hidden();
  Kept<Analytics>(node)->isThrowTestException = Settings::Get().testCrashReports;
  node->Add<CrashReporter>();
  const auto counters = node->Add<AnalyticsEventsController>();
  // One set of thresholds serves both counters; a change here changes both.
  counters->intBannerToEvent = counters->rewardedVideoToEvent = {1, 5, 10, 25, 50, 100};
  counters->daysToEvent = {1, 2, 3, 7, 14, 30};
  return node;
}

void AddSound(Handle<Node> root) {
  const auto player = root->AddChild("SoundPlayer")->Add<SoundPlayer>();
  player->AddSources();
  // A switch that nobody sees, so that a muted game is silent before any menu has been opened.
  player->node->Add<SoundVolumeController>();
  // The hook holds no handle to the player: shell::PlaySound looks up the instance at each call
  // and does nothing when there is none.
  SetSoundPlayer([](const std::string& clip) { shell::PlaySound(clip); });
}

void AddLinks(Handle<Node> root) {
  const auto links = Kept<DynamicLinkGenerator>(root->AddChild("DynamicLinkGenerator"));
  links->kDomainUriPrefix = Settings::Get().linkDomain;
  links->androidBundle = links->iosBundle = Settings::Get().packageId;
  // Each description is read from its own language's table, so neither depends on the language in
  // use.
  links->engDescription = LocalizationAssistant::Load(SystemLanguage::English)["share/gift_preview"];
  links->ruDescription = LocalizationAssistant::Load(SystemLanguage::Russian)["share/gift_preview"];
}

void AddInformer(Handle<Node> parent) {
  const auto screen = Screen(parent, "SimpleInformer", Layer::Dialogs, 100, InputGroup::Overlay);
  const auto dialog = Dialog(screen, "informer", Phrase("common/notice"), Blue);
  const auto window = dialog->Add<SimpleInformerWindow>();
  dialog.Hero(Icon("bulb"));
  // The message starts empty; the window keeps the label so that its text can be set later.
  window->textLabel = dialog.Message({}).Named("informer/text").label;
  dialog.Yes(Icon("check"), Phrase("common/ok")).OnClick(window, &SimpleInformerWindow::BtnOk);
  screen->Add<SimpleInformer>()->informerWindow = dialog;
}

}  // namespace

void BuildInitScene(Handle<Node> root, const std::string& nextScene) {
  const auto phrases = Kept<LocalizationAssistant>(root->AddChild("LocalizationAssistant"));
  phrases->languages = {SystemLanguage::English, SystemLanguage::Russian};
  phrases->startOrder = -1;
  AddSound(root);
  AddLinks(root);
  Kept<GPP_Review>(root->AddChild("GPP_Review"))->makeRequestAfterReview = true;

  const auto sequencer = Kept<PluginInitializer>(root->AddChild("PluginInitializer"));
  sequencer->useInitializer = true;
  // Waited three times, before advertising, before analytics and before the hub: 0.3 seconds in
  // all, where the default of 1 would cost 3.
  sequencer->initializationDelay = 0.1f;
  sequencer->loadingScreen = AddLoadingScreen(root);
  sequencer->AdsManagerObject = AddAds(root);
  sequencer->AnalitycsObject = AddAnalytics(root);
  sequencer->loadingSceneObject = Group(root, "LoadSceneGame").Hidden();
  sequencer->loadingSceneObject->Add<LoadSceneGame>([&](LoadSceneGame& loader) {
    loader.levelName = nextScene;
    // The loader reports to the same screen, so one bar serves both the services and the scene's
    // load.
    loader.ls = sequencer->loadingScreen;
  });

  // Below the sequencer, to be kept with it.
  AddInformer(sequencer->node);
  sequencer->node->Add<SaveWarning>();
  DesktopSheets::Build(sequencer->node);
}

}  // namespace shell
