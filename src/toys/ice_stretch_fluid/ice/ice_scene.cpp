/*
 * Builds the ice toy's nodes under a given root and hooks the toy to the hub. The looks are loaded
 * first, since the templates for a plate and a piece, and the sounds, take the first look as their
 * default. The plate template goes to the controller, the piece template to the pool. Hub and toy
 * share one settings object, through which the hub stores its choice and the parts read it.
 */
#include "toys/ice_stretch_fluid/ice/ice_scene.hpp"

#include "engine/assets/data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "hub/hub_scene.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/yox_select.hpp"
#include "look/buttons.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"
#include "toys/ice_stretch_fluid/ice/crack_sound_player.hpp"
#include "toys/ice_stretch_fluid/ice/looks/break_effects.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"
#include "toys/ice_stretch_fluid/ice/looks/plate_renderer.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/simple_mesh_view.hpp"
#include "toys/ice_stretch_fluid/ice/plate/ice_piece.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_generator.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_visualizer.hpp"
#include "toys/ice_stretch_fluid/ice/plate/split_mesh_controller.hpp"
#include "toys/ice_stretch_fluid/ice/plate/tapwise_blocker.hpp"
#include "toys/ice_stretch_fluid/ice/shards/crack_piece_pool.hpp"
#include "toys/ice_stretch_fluid/ice/shards/ruz_erode_dwimming.hpp"
#include "toys/ice_stretch_fluid/ice/shards/slow_dissolve.hpp"

namespace RuzEroded {
namespace {

constexpr float kPlateHeight = 1;  // shaders/ice.glsl fits the frost to what the camera sees of a plate there
constexpr int kCellsAlongSide = 40;
// Pieces float over the slime's items, and the plate lies over both. Pickups show above it, or they would go unseen.
constexpr int kMaskOrder = -1, kPieceOrder = 105, kPlateOrder = 106, kSprayOrder = 131;

// Each call adds an emitter of its own under the spray, so that chips and sparkles can differ in
// sprites, count and size. It does not play by itself when enabled; the burst has to be started.
void AddChips(Handle<Node> spray, std::vector<SpritePtr> sprites, int count, ParticleSystem::Range size) {
  spray->AddChild("chips")->Add<ParticleSystem>([&](ParticleSystem& chips) {
    chips.sprites = std::move(sprites);
    chips.sortingOrder = kSprayOrder;
    chips.playOnEnable = false;
    chips.burst = count;
    chips.shape = ParticleSystem::Shape::Ring;
    chips.radius = 0.4f;
    chips.startSpeed = {1, 7};
    chips.drag = 5;
    chips.startSize = size;
    chips.startLifetime = {0.3f, 0.75f};
    chips.startRotation = {0, 360};
    chips.spin = {-400, 400};
    chips.sizeOverLifetime = {1, 1, 0.8f, 0};
  });
}

void AddBreakEffects(Handle<IcePiece> plate) {
  const Handle<BreakEffects> effects = plate->node->Add<BreakEffects>();
  effects->plate = plate;
  // Finds the renderer by type, so AddPlateRenderer must have run on this node before.
  effects->renderer = plate->node->Get<PlateRenderer>();
  effects->spray = plate->node->AddChild("spray");
  AddChips(effects->spray, {LoadSprite("ice/chip_0"), LoadSprite("ice/chip_1"), LoadSprite("ice/chip_2")}, 16,
           {0.08f, 0.26f});
  AddChips(effects->spray, {LoadSprite("look/sparkle")}, 7, {0.14f, 0.4f});
  plate->onBroken.Add(effects, &BreakEffects::OnBroken);
}

void AddPlateRenderer(Handle<Node> node, Handle<Node> slime) {
  const Handle<PlateMask> mask = node->Add<PlateMask>();
  mask->sortingOrder = kMaskOrder;
  mask->plate = node->Add<PlateRenderer>([&](PlateRenderer& renderer) {
    renderer.sortingOrder = kPlateOrder;
    renderer.slime = slime;
    // The same order as the pieces', 105, so a change to kPieceOrder moves both together.
    renderer.firstUnfrozenOrder = kPieceOrder;
  });
}

Handle<IcePiece> PlateTemplate(Handle<Node> root, Handle<Node> slime, const SettingsPtr& settings) {
  const Handle<Node> node = Templates::Create(root, "plate");
  AddPlateRenderer(node, slime);
  node->Add<MeshCollider>();
  const Handle<IcePiece> plate = node->Add<IcePiece>();
  // The generator and the visualizer copy the collider and renderer out of this view, so it is
  // added and reset before them, and after the components it works with.
  plate->meshView = node->Add<SimpleMeshViewWithCollider>();
  plate->meshView->Reset();
  plate->meshCrackGenerator = node->Add<MeshCrackGenerator>([&](MeshCrackGenerator& generator) {
    generator.meshCollider = plate->meshView->meshCollider;
    generator.settings = settings;
  });
  plate->meshCrackVisualizer = node->Add<MeshCrackVisualizer>([&](MeshCrackVisualizer& visualizer) {
    visualizer.meshRenderer = plate->meshView->meshRenderer;
    visualizer.materialInitial = settings->settings.at(0).material;
    visualizer.settings = settings;
  });
  node->Add<TapwiseBlocker>()->crackGenerator = plate->meshCrackGenerator;
  AddBreakEffects(plate);
  return plate;
}

Handle<SimpleMeshView> PieceTemplate(Handle<Node> root, const IceSettings& look) {
  const Handle<Node> node = Templates::Create(root, "piece");
  node->Add<IceRenderer>([&](IceRenderer& renderer) {
    renderer.isLoose = true;
    renderer.sortingOrder = kPieceOrder;
    // A copy, so the template does not hold the look's own material. The look must have one, as it
    // is dereferenced.
    renderer.SetMaterial(CopyAsAuthored(*look.material));
  });
  const Handle<SimpleMeshView> view = node->Add<SimpleMeshView>();
  view->Reset();
  view->ruzErodeDwimming = node->Add<RuzErodeDwimming>();
  node->Add<SlowDissolve>()->Reset();
  return view;
}

// A piece floats a fifth farther from the middle than it lay in the plate. A fifth farther from the camera too, it
// shows where it broke out, and small enough to leave a gap beside its neighbours. The pool is squashed so that their
// bobbing does not undo that.
void AddPiecePool(Handle<Node> toy, const SettingsPtr& settings) {
  constexpr float kSquash = 0.3f;
  // A fifth of the way from the camera to the plate: were the camera at 11, the plate would lie 10
  // below it, kDepth would be 2 and the pieces 12 below. At 12/10 of the distance a piece shows at
  // 5/6 of its size.
  constexpr float kDepth = (hub::kCameraHeight - kPlateHeight) / 5;
  // The node's offset is not scaled by its own squash, but the sinking inside it is, hence the
  // factor. A piece halfway through its sinking, at -kMostSinking / 2, thus lies at exactly
  // -kDepth.
  const Handle<Node> node = toy->AddChild("pieces", {0, RuzErodeDwimming::kMostSinking / 2 * kSquash - kDepth, 0});
  node->SetLocalScale({1, kSquash, 1});
  node->Add<CrackPiecePool>([&](CrackPiecePool& pool) {
    // at(0) throws when there are no looks, so the toy cannot be built without at least one.
    pool.protoform = PieceTemplate(toy, settings->settings.at(0));
    pool.crackGameplaySettings = settings;
  });
}

void AddSounds(Handle<Node> toy, const SettingsPtr& settings) {
  toy->AddChild("sounds")->Add<CrackSoundPLayer>([&](CrackSoundPLayer& player) {
    player.audioSource = Templates::Create(toy, "ice sound")->Add<AudioSource>();
    // Defaults: CrackSoundPLayer::OnCreate replaces them when the stored index names a look.
    player.cracksAudioClip = settings->settings.at(0).audioSetCracks;
    player.iceFreeze = settings->settings.at(0).audioSetFreeze;
    player.settings = settings;
  });
}

}  // namespace

std::shared_ptr<CrackGameplaySettings> LoadIceLooks() {
  const auto looks = std::make_shared<CrackGameplaySettings>();
  looks->settings = Data::Load("ice/looks").Map(IceSettings::Read);
  return looks;
}

Handle<Node> AddIceToy(Handle<Node> root, const hub::PlayScreen& screen, const SettingsPtr& settings) {
  const Handle<Node> toy = root->AddChild("ice", {0, kPlateHeight, 0});
  // Switched off before any part is added, so that none wakes, and reads the chosen look, before
  // the toy is shown.
  toy->SetActive(false);
  AddPiecePool(toy, settings);
  AddSounds(toy, settings);
  toy->Add<SplitMeshController>([&](SplitMeshController& controller) {
    controller.protoform = PlateTemplate(toy, screen.game->slimeObj, settings);
    controller.raycastCamera = screen.camera;
    controller.splitCountByDepth = {kCellsAlongSide};  // one level: see DressSlab
    controller.settings = settings;
  });
  return toy;
}

void AddIceToHub(const hub::Hub& hub) {
  const auto looks = LoadIceLooks();
  const Handle<Node> toy = AddIceToy(hub.root, hub.play, looks);
  // The toy took the same object as read-only; the hub gets the writable one, so there is no copy
  // to keep in step.
  hub.select->iceSettings = looks;
  hub.select->iceScriptObject = toy;
  // The click goes to the controller that AddIceToy put on this very node. The button starts
  // hidden, as the toy starts inactive.
  hub.select->frostButton = look::Button(hub.play.buttonRow, "ice/frost", look::Blue, look::Icon("snow"))
                                .Size(112)
                                .OnClick(toy->Get<SplitMeshController>(), &SplitMeshController::Restart)
                                .Hidden();
}

}  // namespace RuzEroded
