/*
 * Builds the hub scene by calling the builders of its parts in a fixed order. AddFrame makes the
 * economy, the play screen, the services and the selector, and gathers their handles in a Hub; the
 * later builders take that Hub and hang their parts on it. AddFrame leaves entries, games and
 * fluids unset, so they must be filled before the chests and cards use them.
 */
#include "hub/hub_scene.hpp"

#include "economy/economy_scene.hpp"
#include "hub/gifts/gifts_scene.hpp"
#include "hub/lists/optim_helper.hpp"
#include "hub/maker/maker_scene.hpp"
#include "hub/maker/pages_scene.hpp"
#include "hub/photo/photo_scene.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/present/present_scene.hpp"
#include "hub/select/bonus_entry_scene.hpp"
#include "hub/select/select_scene.hpp"
#include "hub/select/shelves_scene.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub/tracing/tracing_scene.hpp"
#include "hub/tutorials/tutorials_scene.hpp"
#include "look/screen.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/review/rate_scene.hpp"

namespace hub {
namespace {

economy::HubLinks LinksForEconomy() {
  economy::HubLinks links;
  // Answers the previous setting, so that a caller can put it back later. Without a slime nothing
  // is set and the answer is false.
  links.swapCanDeform = [](bool canDeform) {
    const auto slime = SlimeMeshDeformer::Instance;
    return slime && std::exchange(slime->canDeform, canDeform);
  };
  // Instance is looked up at each call, not while the scene is being built.
  links.countSlimeList = [](economy::TypeAchive kind) { return OptimHelper::Instance->CountFor(kind); };
  links.slimeLists = SlimePrizeLists();
  links.makeLists = MakerPrizeLists();
  return links;
}

Hub AddFrame(Handle<Node> root) {
  Hub hub;
  hub.root = root;
  const economy::EconomyNodes wallets = economy::AddEconomy(root, LinksForEconomy());
  hub.dialogs = wallets.dialogs;
  hub.walletBar = wallets.walletBar;
  hub.play = AddPlayScreen(root);
  hub.game = hub.play.game;
  hub.services = root->AddChild("services");
  hub.screen = look::Screen(root, "hub", look::Layer::Hub);
  // The selector copies handles out of hub.play, so the play screen has to be built before it.
  hub.select = hub.services->Add<YoxSelect>([&](YoxSelect& select) {
    select.startOrder = kSelectStart;
    select.yoxGame = hub.game;
    select.soc = hub.play.soc;
    select.gameContainer = hub.play.gameContainer;
    select.btnSlimeSound = hub.play.btnSlimeSound;
  });
  return hub;
}

}  // namespace

void BuildHubScene(Handle<Node> root, const HubContent& content) {
  Hub hub = AddFrame(root);
  AddSelectScreen(hub);
  // The shelves are built first, as the tutorial takes what AddShelves returns; paint and photo
  // mode below are nested the same way.
  AddSqueezeTutorial(hub, AddShelves(hub));
  AddMaker(hub);
  AddGifts(hub);
  AddSlots(hub, content.slimeGames);

  AddPhotoMode(hub, AddPaintMode(hub));

  // The row places its children, so the order of these calls matters.
  economy::CoinChest(hub.entries);
  economy::CrystalChest(hub.entries);
  economy::AchievementsButton(hub.entries);
  hub.game->BonusPanel = AddBonuses(hub.screen, hub.entries);

  for (const Card& card : content.games) AddCard(hub.games, card);
  AddTracing(hub);
  for (const Card& card : content.fluids) AddCard(hub.fluids, card);
  for (const auto& add : content.additions) add(hub);

  AddPresent(hub);
  shell::AddRateDialog(root);
  hub.services->Add<shell::GPP_ShowDelayedReview>();
}

}  // namespace hub
