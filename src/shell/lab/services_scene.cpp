/*
 * Builds a page of buttons that each try one service, with a label and a picture for the answers.
 * ServicesLab receives the replies that need handling: it subscribes to links in Start, takes
 * camera frames in Update and writes results to the shared label. The other buttons call their
 * service or scene loader directly.
 */
#include "shell/lab/lab_scenes.hpp"

#include "engine/render/texture.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_texture.hpp"
#include "look/look.hpp"
#include "platform/camera.hpp"
#include "platform/gallery.hpp"
#include "platform/share_sheet.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/rewarded_ads_checker.hpp"
#include "shell/analytics/analytics_events_controller.hpp"
#include "shell/analytics/event_senders.hpp"
#include "shell/bases/keystash_to_ui_label.hpp"
#include "shell/bases/simple_informer.hpp"
#include "shell/internet_time.hpp"
#include "shell/links/dynamic_link_generator.hpp"
#include "shell/loading/button_load_game.hpp"
#include "shell/loading/load_level_on_click_async.hpp"
#include "shell/loading/scene_loader.hpp"
#include "shell/loading/scene_reloader.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/review/rate_scene.hpp"
#include "shell/review/stars_rate_controller.hpp"
#include "shell/settings_dialog.hpp"
#include "shell/sheets/review_card.hpp"

namespace shell {

using namespace look;

namespace {

constexpr const char* kGuestScene = "ServicesGuest";
// Pay writes the count under this key and the rewards label reads it, so both must use the same
// one.
constexpr const char* kRewardsKey = "Services_Rewards";

// Asks the services, and shows their answers.
class ServicesLab : public Component {
 public:
  Handle<engine::Label> answer;
  Handle<UITexture> photo;
  Handle<KeystashToUILabel> rewards;

  void WatchVideo() {
    // Removing first keeps a single subscription however often the button is pressed; otherwise
    // three presses would count one video three times.
    AdsManager::OnRewardedVideoShown.RemoveAll(this);
    AdsManager::OnRewardedVideoShown.Add(this, &ServicesLab::Pay);
    AdsManager::ShowRewarded();
  }

  void AskTime() {
    // The lambda holds only the label. The lab is passed as host, so no answer arrives once it is
    // inactive.
    InternetTime::GetInternetTimeSafe(this, [label = answer](bool isConnected, DateTime time) {
      label->SetText(isConnected ? time.ToString("yyyy-MM-dd HH:mm") : "offline");
    });
  }

  void Pick() { platform::Gallery::Get().PickImage({this, &ServicesLab::ShowPicked}); }
  void SharePicked() { platform::ShareSheet::Get().Share({.text = "A picture", .file = picked}); }

  void OpenCamera() {
    *feed = platform::Cameras::Get().Open({}, {640, 480}, 24);
    // Storing a new feed destroys the one held before. An empty result leaves no feed, and Update
    // then does nothing.
    if (*feed) return (*feed)->Play();
    answer->SetText("no camera");
  }

  void Start() override {
    const auto links = DynamicLinkGenerator::Instance;
    links->OnShortUrlGenerated.Add(this, [links] { links->Share(); });
    links->OnGetParameters.Add(this, &ServicesLab::ShowLink);
    // A link may have come in before this listener was added; its parameters are kept by the
    // generator, so they are shown at once.
    if (!links->inputParameters.empty()) ShowLink(links->inputParameters);
  }

  void Update() override {
    // Camera frames go into the same texture as a picked picture, so a running camera replaces
    // that picture.
    if (*feed && (*feed)->Update(*photo->texture)) ShowSize("camera");
  }

 private:
  void Pay() {
    Store::SetInt(kRewardsKey, Store::GetInt(kRewardsKey) + 1);
    // Only after the new count is stored, as the label takes its number from the store.
    rewards->UpdateLocalization();
    AnalyticsEventsController::Instance->UpdateRewardedVideoEvent();
  }

  void ShowLink(DynamicLinkGenerator::Parameters parameters) {
    answer->SetText(fmt::format("link {}", fmt::join(parameters, " ")));
  }

  void ShowPicked(std::optional<std::filesystem::path> file) {
    auto image = file ? platform::LoadPicture(*file, 1280) : std::nullopt;
    if (!image) return answer->SetText("no picture");
    // Set only once the picture has loaded, so a cancelled or failed pick leaves the earlier file
    // to share. An image implies that `file` has a value.
    picked = *file;
    photo->texture->SetPixels(std::move(*image));
    ShowSize("picture");
  }

  void ShowSize(const char* source) {
    // The size is read from the texture, so the pixels must be in place before this is called.
    answer->SetText(fmt::format("{} {}x{}", source, photo->texture->Width(), photo->texture->Height()));
  }

  std::filesystem::path picked;
  Transient<std::unique_ptr<platform::CameraFeed>> feed;
};

void BuildGuestScene(Handle<Node> root) {
  Badge(Screen(root, "guest", Layer::Game), Green, "Guest scene").Size(300, 72).At(0, kTopBarY);
}

}  // namespace

void BuildServicesScene(Handle<Node> root) {
  // Registered before the buttons below are made, since they load and unload the scene by this
  // name.
  Scenes::Register(kGuestScene, BuildGuestScene);
  const auto screen = Screen(root, "services", Layer::Hub);
  const auto menu = Group(screen, "menu");
  Background(menu);
  look::Button(screen, "open/settings", Violet, Icon("settings")).At(kLeftX, kTopBarY).Opens(SettingsDialog(screen));
  AddRateDialog(root);
  screen->Add<GPP_ShowDelayedReview>();
  // The fields are filled in Add's callback, not after Add returns, by which time a script that
  // acts on creation would have acted.
  screen->Add<EventOnAwake>([](EventOnAwake& sender) {
    sender.eventName = "Services_FirstVisit";
    sender.oneshotEvent = true;
  });

  const auto lab = screen->Add<ServicesLab>();
  lab->answer = look::Label(screen, {}).Size(460, 60).At(-90, 430).Named("label/answer").label;
  lab->photo = Group(screen, "photo").At(250, 460)->Add<UITexture>();
  // A single white pixel stands in until a picture comes, so that Update and ShowPicked have a
  // texture to write to.
  lab->photo->texture = Texture::From(Image(1, 1, kWhite));
  lab->rewards = look::Label(screen, {}).At(-90, 490).Named("label/rewards")->Add<KeystashToUILabel>();
  lab->rewards->keystashKey = kRewardsKey;
  lab->rewards->defaultValue = "0";
  lab->rewards->postfix = "paid";

  // Three columns of 228 take 684 of the 700. The 20 buttons below fill seven rows of 116, or 812
  // of the 1000.
  const auto list = List(menu, "tools", {700, 1000}, 3, {228, 116}).At(0, -120);
  const auto tool = [&](const char* name, Hue hue) {
    return look::Button(list, fmt::format("try/{}", name), hue, name).Size(216, 96);
  };

  const auto checker = screen->Add<RewardedAdsChecker>();
  // The checker is given the video button itself, so it can block presses while no video is ready.
  checker->collidersToDisable = {tool("video", Blue).OnClick(lab, &ServicesLab::WatchVideo).button};
  checker->bufferingIcon = Picture(screen, Icon("hourglass"), 72).At(kRightX, kTopBarY);
  tool("interstitial", Blue).OnClick([] { AdsManager::ShowInterstitial(false); });
  tool("time", Blue).OnClick(lab, &ServicesLab::AskTime);
  tool("event", Amber)->Add<Analytics_OnClickSendEvent>()->eventName = "Tap_Services";
  tool("examples", Amber).OnClick(&AnalyticsEventer::Examples);
  // The instance is looked up on each press. The review and link buttons below take theirs while
  // the scene is built, so those objects must exist by then.
  tool("notice", Amber).OnClick([] { SimpleInformer::Instance->ShowInfo("A notice with one button."); });
  tool("review", Pink).OnClick(GPP_Review::Instance, &GPP_Review::TryToLaunchReview);
  tool("review-later", Pink).OnClick(&GPP_ShowDelayedReview::SetDelayedReview);
  tool("stars", Pink).OnClick([] { StarsRateController::Instance->OpenRateWindow(); });
  tool("short-link", Green).OnClick(DynamicLinkGenerator::Instance, &DynamicLinkGenerator::GenShortUrlTest);
  tool("long-link", Green).OnClick(DynamicLinkGenerator::Instance, &DynamicLinkGenerator::GenerateLongLinkTest);
  tool("open-link", Green).OnClick(DynamicLinkGenerator::Instance, &DynamicLinkGenerator::OpenUrlTest);
  tool("picker", Violet).OnClick(lab, &ServicesLab::Pick);
  tool("share", Violet).OnClick(lab, &ServicesLab::SharePicked);
  tool("camera", Violet).OnClick(lab, &ServicesLab::OpenCamera);

  const auto loader = screen->Add<SceneLoader>();
  root->AddChild("SceneReloader")->Add<SceneReloader>();
  // LoadScene needs a scene name, which a plain method pointer can't supply, hence the lambda.
  tool("load", White).OnClick(loader, [](SceneLoader& self) { self.LoadScene(kGuestScene); });
  tool("reload", White).OnClick([] { SceneReloader::Instance->ReloadScene(kGuestScene, true); });
  tool("unload", White).OnClick(loader, [](SceneLoader& self) { self.UnloadScene(kGuestScene); });

  // The component sits on the screen, and the button in the list only forwards its click, so the
  // fields can be set here first.
  const auto game = screen->Add<ButtonLoadGame>();
  game->scene = kGuestScene;
  game->useLoadingScreen = true;
  tool("game", White).OnClick(game, &ButtonLoadGame::OnClick);
  const auto scripts = screen->Add<LoadLevelOnClickAsync>();
  scripts->levelName = "SceneScripts";
  tool("scripts", White).OnClick(scripts, &LoadLevelOnClickAsync::OnClick);
  ReviewCard::Build(menu).At(0, -520);
}

}  // namespace shell
