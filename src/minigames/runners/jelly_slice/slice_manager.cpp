/*
 * Keeps the jelly as a list of pieces, cuts it on knives, and runs its medkit, shield and skin.
 * The last entry of `objectList` is the piece in play, also held in `objectToCut`; the entries
 * before it are hidden restore points, the first with the uncut shape. A blade's touch goes from
 * the piece's trigger to `SliceMe`, `Slice` and `AfterCut`, which makes the larger part current
 * and drops the other, while `UseMedkit` steps one entry back. `Init` must run before the first
 * cut, since it fills the list and sets the volumes that `Health` is measured by.
 */
#include "minigames/runners/jelly_slice/slice_manager.hpp"

#include <algorithm>

#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/physics3d/spring_joint.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_probes.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace jelly_slice {
namespace {

constexpr float kMergedCutsSeconds = 0.1f;  // two cuts closer than this leave one restore point
constexpr int kOffcutLayer = 27;
// The shield draws the jelly's own mesh, so it is scaled up by a tenth to lie outside the jelly's
// surface.
constexpr float kShieldGrowth = 1.1f;

void SetAll(MeshRenderer& renderer, const MaterialPtr& surface, const MaterialPtr& cut) {
  // One a sub-mesh: a further material would draw the last sub-mesh again.
  const int slots = std::max(renderer.mesh ? renderer.mesh->SubMeshCount() : 1, 1);
  // Every slot starts as the cut face and the first is then overwritten, so a mesh with two
  // sub-meshes gets {surface, cut} and one with a single sub-mesh gets {surface}.
  std::vector<MaterialPtr> materials(slots, cut);
  materials[0] = surface;
  renderer.SetMaterials(materials);
}

// Hangs a timed effect on `parent`, turned as it is, and returns an empty handle if the template
// or the parent is absent. Callers pass the parent of the thing that was hit, because the thing
// itself may be hidden or destroyed while the effect still plays.
Handle<Node> SpawnUnder(Handle<Node> protoform, Handle<Node> parent, Vec3 position, float seconds) {
  if (!protoform || !parent) return {};
  const Handle<Node> effect = Instantiate(protoform, position, parent->Rotation(), parent);
  effect->SetActive(true);
  effect->Destroy(seconds);
  return effect;
}

void Play(const Handle<AudioSource>& sound) {
  if (sound) sound->Play();
}

}  // namespace

// ---- A piece

void SliceableCollider::Start() {
  if (isIgnoreMe) node->Destroy(3);
}

// Switches renderers only. The node stays active, so a dead jelly can be hidden first and still
// give `DeathParticle` its position.
void SliceableCollider::MakeCurrentVisible(bool isVisible) {
  if (mr) mr->SetEnabled(isVisible);
  for (const auto& bubble : node->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (bubble != mr) bubble->SetEnabled(isVisible);
  }
}

void SliceableCollider::OnTriggerEnter(Handle<Collider> other) {
  if (isIgnoreMe || !other) return;
  SliceManager& jelly = *SliceManager::Instance;
  if (jelly.objectToCut != node) return;  // restore points and offcuts are no longer the jelly
  const Handle<Node> knifeNode = other->node;
  if (knifeNode->tag == "Gates") {
    if (const auto wall = knifeNode->Get<MeshCollider>()) wall->DestroyImmediate();
    return;
  }
  // A knife needs both the tag and the component; a touch by anything else leaves the jelly as it
  // is.
  const Handle<SlimeKnife> knife = knifeNode->Get<SlimeKnife>();
  if (knifeNode->tag != "Knife" || !knife) return;
  JS_Controller& game = *JS_Controller::Instance;
  if (game.IsOver()) return;
  // A killer blade never cuts: it either spends the shield and breaks, or ends the run. An
  // ordinary blade tests the shield inside `SliceMe`, so the shield must not be tested here for it
  // too.
  if (knife->isKiller) {
    if (jelly.BreakShield(false)) {
      knife->BreakMe();
    } else {
      jelly.MakeCurrentVisible(false);
      game.GameOver(false);
      jelly.DeathParticle();
    }
  } else if (!jelly.SliceMe(knifeNode)) {
    knife->BreakMe();
  }
  // The blade goes out after its one touch, whatever came of it, so it cannot cut the remaining
  // piece again.
  knifeNode->SetActive(false);
}

// Splits this piece by a plane given in world space and hands the parts to `AfterCut`. It returns
// false with nothing changed when there is no section material, no mesh, or no cut to be made. On
// success this node keeps the negative side and a new copy takes the positive one.
bool SliceableCollider::Slice(Vec3 point, Vec3 normal) {
  if (!SectionViewMaterial) {
    Log::Error("SectionViewMaterial == null");
    return false;
  }
  if (!mr || !mr->mesh) return false;
  // The plane in the mesh's own space, where the piece may be squashed.
  const Vec3 localPoint = node->InverseTransformPoint(point);
  // A normal goes into mesh space by the transposed matrix, not as a direction would. With a
  // height scale of 0.5, (0.6, 0.8, 0) becomes (0.6, 0.4, 0), then about (0.83, 0.55, 0) at unit
  // length; without this, cuts through a squashed jelly would be tilted.
  const Vec3 localNormal = Normalized(glm::transpose(glm::mat3(node->LocalToWorld())) * normal);
  // The new faces go to sub-mesh 1, the slot that `SetAll` paints with the section material.
  const MeshCut cut = CutMesh(*mr->mesh, CutPlane::Through(localPoint, localNormal), {.capSubMesh = 1});
  if (!cut) return false;

  SliceManager& jelly = *SliceManager::Instance;
  // Both clones are taken before `dress` changes this node's mesh: the restore point has to hold
  // the shape from before the cut.
  const Handle<Node> restorePoint = Instantiate(node, node->Parent());
  restorePoint->SetActive(false);
  const Handle<Node> copy = Instantiate(node, node->Parent());
  const Handle<SliceableCollider> other = copy->Get<SliceableCollider>();
  const auto dress = [](SliceableCollider& piece, const MeshPtr& mesh) {
    // What draws the piece's shape again, as its outline does, takes the new shape too.
    for (const auto& look : piece.node->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
      // Matches are found by comparing with the piece's old mesh, so this loop has to run before
      // the piece's own mesh is replaced.
      if (look != piece.mr && look->mesh == piece.mr->mesh) look->mesh = mesh;
    }
    piece.mr->mesh = mesh;
    SetAll(*piece.mr, piece.mr->SharedMaterial(0), piece.SectionViewMaterial);
    if (piece.myMC) piece.myMC->SetMesh(mesh);
  };
  dress(*this, cut.negative);
  dress(*other, cut.positive);

  const auto negativeVolume = static_cast<float>(SignedVolume(*cut.negative));
  const auto positiveVolume = static_cast<float>(SignedVolume(*cut.positive));
  // The larger part stays the jelly, whichever side of the blade it is on, and an even split keeps
  // the copy. With 0.3 on the negative side and 0.7 on the positive, the copy stays and this node
  // falls.
  const bool copyStays = positiveVolume >= negativeVolume;
  const Handle<Node> staying = copyStays ? copy : node;
  // Volumes are measured in the mesh's own units, as in `Init`, so squashing the node does not
  // change the jelly's health.
  jelly.AfterCut(restorePoint, staying, copyStays ? node : copy, std::max(negativeVolume, positiveVolume));
  return true;
}

// ---- A knife

void SlimeKnife::BreakMe() {
  if (model) model->SetActive(false);
  const Handle<Node> holder = node->Parent();
  if (const auto game = JS_Controller::Instance) {
    Play(game->soundBreakKnife);
    if (const auto jelly = SliceManager::Instance; jelly && holder && holder->Parent()) {
      SpawnUnder(jelly->particleKnifeDestroy, holder->Parent(), holder->Position() - holder->Up() * 0.025f, 2);
    }
    game->ball->PublicVibrate(20);
  }
  if (holder) holder->SetActive(false);
}

// ---- The jelly

float SliceManager::Health() const { return rules::Health(curVolume, maxVolume); }

// White when there are no skins; otherwise the skin's first tone made opaque, whatever alpha the
// skin gives it.
Color SliceManager::JellyColor() const {
  return SkinCount() == 0 ? kWhite : matInfoJelly[rules::ValidIndex(currentColor, SkinCount())].color_1.WithAlpha(1);
}

// Readies the jelly for a run, on the first call as well as on later ones. An empty list means
// that `objectToCut` is already the whole jelly; otherwise the first entry, which holds the uncut
// shape, is brought back and the rest are destroyed.
void SliceManager::Init() {
  if (camera) camera->SetEnabled(true);
  if (camera2) camera2->SetEnabled(false);
  if (fakeSlime) fakeSlime->node->SetActive(false);
  if (!objectList.empty()) {
    const Handle<Node> first = objectList.front();
    for (size_t i = 1; i < objectList.size(); ++i) {
      if (objectList[i] && objectList[i] != first) objectList[i]->Destroy();
    }
    objectToCut = first;
  }
  objectList = {objectToCut};
  const Handle<SliceableCollider> piece = objectToCut->Get<SliceableCollider>();
  piece->myVolume = static_cast<float>(SignedVolume(*piece->mr->mesh));
  piece->sliceTime = -1;
  // Set before `StartCentralization`, which shows the health worked out from these two volumes.
  maxVolume = curVolume = piece->myVolume;
  objectToCut->SetActive(true);
  objectToCut->SetLocalPosition(tmp = {});
  LinkFollower(objectToCut);
  MakeCurrentVisible(true);
  StartCentralization();
  SetMaterialShader(*piece->mr);
  BreakShield(true);
  // `MakeCurrentVisible` has just switched the tremor on, so it can be turned off only after that
  // call.
  if (tweenTremor) tweenTremor->SetEnabled(false);
  medkitLevel = 0;
  UpdateMedkitGUI();
}

// Brings back the uncut jelly at full volume after a lost run. Unlike `Init` it leaves the
// medkit's meter and the shield as they are.
void SliceManager::SecondChance() {
  if (!objectList.empty()) {
    const Handle<Node> first = objectList.front();
    if (objectToCut && objectToCut != first) objectToCut->Destroy();
    for (size_t i = 1; i < objectList.size(); ++i) {
      if (objectList[i] && objectList[i] != first) objectList[i]->Destroy();
    }
    objectToCut = first;
  }
  objectList = {objectToCut};
  BecomeCurrent(objectToCut, maxVolume);
}

// Ties the follower's spring to the middle of the piece's underside, in the piece's own space. It
// has to be called again whenever another node becomes the jelly, or the spring would still pull
// towards a hidden or falling piece.
void SliceManager::LinkFollower(Handle<Node> piece) {
  const auto game = JS_Controller::Instance;
  if (!game || !game->slimeFolower || !piece) return;
  const auto joint = game->slimeFolower->Get<SpringJoint>();
  if (!joint) return;
  joint->connectedBody = piece->Get<Rigidbody>();
  const Bounds bounds = piece->Get<SliceableCollider>()->mr->mesh->GetBounds();
  joint->connectedAnchor = {bounds.Center().x, bounds.min.y, bounds.Center().z};
}

// The one way for a piece to take over during a run, used after a cut, a medkit and a second
// chance. The volume is stored before `StartCentralization` because the gauge is filled from it,
// and a shield that is on must take the new shape.
void SliceManager::BecomeCurrent(Handle<Node> piece, float volume) {
  objectToCut = piece;
  piece->SetActive(true);
  LinkFollower(piece);
  MakeCurrentVisible(true);
  curVolume = volume;
  StartCentralization();
  if (isShield) UpdateShield();
}

void SliceManager::MakeCurrentVisible(bool isVisible) {
  if (tweenTremor) tweenTremor->SetEnabled(isVisible);
  if (objectToCut) objectToCut->Get<SliceableCollider>()->MakeCurrentVisible(isVisible);
}

// Refreshes the gauge and sets `tmp`, the local position where the piece should rest; `Update`
// then slides it there. `objectToCut`, `curVolume` and `objectList` must already be up to date.
void SliceManager::StartCentralization() {
  if (particleSpeed) particleSpeed->shapeMesh = objectToCut->Get<SliceableCollider>()->mr->mesh;
  if (healthLevel) healthLevel->fillAmount = Health();
  if (healthText) healthText->SetText(fmt::format("{}%", static_cast<int>(100 * Health())));
  const Handle<SliceableCollider> piece = objectToCut->Get<SliceableCollider>();
  const Bounds bounds = piece->mr->mesh->GetBounds();
  const Vec3 c = bounds.Center(), s = bounds.Size();
  const Vec3 scale = objectToCut->LocalScale();
  // Centred across and along the road, and standing on it.
  tmp = {-scale.x * c.x, scale.y * (s.y / 2 - c.y), -scale.z * c.z};
  // Width and height are in mesh units, without the node's scale. A list of one entry means an
  // uncut jelly, so its size becomes the one that later widths are compared with.
  curWidth = s.x;
  curHeight = s.y;
  if (objectList.size() == 1) {
    origWidth = curWidth;
    origHeight = curHeight;
  }
}

// Hands the view to the second camera. It starts at the chase camera's pose and with its sky, both
// copied before the switch, so the picture does not jump; `Init` turns the chase camera on again.
void SliceManager::RotateCameraOnFinish() {
  if (!camera || !camera2 || !cameraFrom) return;
  if (cameraRotator) {
    cameraRotator->node->SetLocalEulerAngles(cameraRotator->from);
    cameraRotator->Restart();
  }
  cameraFrom->SetPosition(camera->node->Position());
  cameraFrom->SetRotation(camera->node->Rotation());
  camera2->node->SetPosition(cameraFrom->Position());
  camera2->node->SetRotation(cameraFrom->Rotation());
  camera2->SetSky(camera->skyColor, camera->backgroundColor);
  camera->SetEnabled(false);
  camera2->SetEnabled(true);
  if (cameraTweener) cameraTweener->Restart();
}

void SliceManager::ReWrap() {
  if (!testCube || !wrapper || !objectToCut) return;
  const Handle<SliceableCollider> piece = objectToCut->Get<SliceableCollider>();
  testCube->SetParent(objectToCut->Parent(), Node::Keep::LocalPose);
  testCube->SetLocalPosition(objectToCut->LocalPosition());
  testCube->SetLocalRotation(objectToCut->LocalRotation());
  testCube->SetLocalScale(objectToCut->LocalScale());
  testCube->Get<MeshRenderer>()->mesh = piece->mr->mesh;
  testCube->Get<MeshCollider>()->SetMesh(piece->mr->mesh);
  wrapper->target = testCube;
  wrapper->WrapMe();
  if (fakeSlime) {
    fakeSlime->mesh = wrapper->wrapped;
    fakeSlime->node->SetPosition(wrapper->node->Position());
    fakeSlime->node->SetRotation(wrapper->node->Rotation());
    fakeSlime->node->SetLocalScale(wrapper->node->LocalScale());
    fakeSlime->node->SetActive(true);
  }
  if (piece->mr) piece->mr->SetEnabled(false);
}

void SliceManager::TryFixNormals() {
  if (!objectToCut) return;
  const Handle<SliceableCollider> piece = objectToCut->Get<SliceableCollider>();
  const MeshPtr mesh = piece->mr->mesh->Clone();  // restore points may share the old one
  mesh->RecalculateNormals();
  piece->mr->mesh = mesh;
}

void SliceManager::TryUniteSubmeshes() {
  if (!objectToCut) return;
  const Handle<SliceableCollider> piece = objectToCut->Get<SliceableCollider>();
  const MeshPtr mesh = piece->mr->mesh->Clone();
  // Gathered before the loop below empties the other sub-meshes, or their triangles would be lost.
  // Those sub-meshes stay as empty entries, so the mesh still matches its list of materials.
  const Mesh::Indices all = mesh->AllTriangles();
  for (int i = 1; i < mesh->SubMeshCount(); ++i) mesh->EditTriangles(i).clear();
  mesh->EditTriangles(0) = all;
  piece->mr->mesh = mesh;
}

void SliceManager::SetBGColor() {
  const float ratio = Health();
  const auto toward = [&](Color now, Color full, Color none) {
    const Color goal = (full * ratio + none * (1 - ratio)).WithAlpha(1);
    return Lerp(now, goal, std::clamp(Time::Delta(), 0.f, 1.f));
  };
  for (const Handle<Camera>& view : {camera, camera2}) {
    if (view) view->SetSky(toward(view->skyColor, col1up, col2up), toward(view->backgroundColor, col1, col2));
  }
}

void SliceManager::Update() {
  SetBGColor();
  if (!objectToCut) return;
  if (const auto ball = JS_Ball::Instance) {
    const float step = std::clamp(Time::Delta(), 0.f, 1.f);
    if (ball->trail) ball->trail->widthMultiplier += (curWidth / 10 - ball->trail->widthMultiplier) * step;
    // The glow at its foot hugs the jelly as it is cut narrower.
    const float across = std::clamp(curWidth / std::max(origWidth, 1e-4f), 0.3f, 1.f);
    // Eased from the main model's present width, four times as fast as the trail above. The other
    // models are given the same scale rather than easing on their own, so all stay equally wide.
    const float now = ball->mainModel ? ball->mainModel->LocalScale().x : 1;
    const Vec3 scale{now + (across - now) * std::min(step * 4, 1.f), 1, 1};
    if (ball->mainModel) ball->mainModel->SetLocalScale(scale);
    for (const Handle<Node>& look : ball->models) {
      if (look) look->SetLocalScale(scale);
    }
  }
  if (particleSpeed) {
    particleSpeed->node->Parent()->SetLocalPosition({tmp.x * 0.5f, tmp.y, tmp.z * 0.5f});
    const auto game = JS_Controller::Instance;
    particleSpeed->emitting = game && game->state == JS_Controller_State::S1_Jumping;
  }
  const Vec3 at = objectToCut->LocalPosition();
  // Covers 8% of the remaining way in a frame of 0.02 s; a frame of a quarter of a second or more
  // lands exactly on `tmp`.
  objectToCut->SetLocalPosition(at + (tmp - at) * std::clamp(Time::Delta() * 4, 0.f, 1.f));
  // Placed after the jelly has moved, so the shield does not trail one frame behind it.
  if (shield) {
    shield->node->SetLocalPosition(objectToCut->LocalPosition());
    shield->node->SetLocalScale(objectToCut->LocalScale() * kShieldGrowth);
  }
}

// False means that the blade did not cut, because the shield took the hit or the plane missed the
// mesh; the caller breaks the knife in both cases. A cut that kills the jelly still returns true.
bool SliceManager::SliceMe(Handle<Node> knife) {
  if (BreakShield(false)) return false;
  ++_sliceId;
  const Handle<SliceableCollider> piece = objectToCut->Get<SliceableCollider>();
  // The blade's up axis is the normal of the cut, as `KnifeTemplate` turns each blade with its
  // thin side that way.
  if (!piece->Slice(knife->Position(), knife->Up())) return false;
  // By now `objectToCut` is the part that stayed, so the burst appears there and not at the
  // offcut.
  SpawnUnder(particleJellyDamage, objectToCut->Parent(), objectToCut->Position(), 2);
  JS_Ball::Instance->PublicVibrate(20);
  return true;
}

// Expects the last entry of `objectList` to be the piece that was cut. That entry becomes the
// restore point and the part that stays goes in after it, so the last entry is again the jelly in
// play.
void SliceManager::AfterCut(Handle<Node> restorePoint, Handle<Node> staying, Handle<Node> falling,
                            float stayingVolume) {
  objectList.back() = restorePoint;
  const Handle<SliceableCollider> piece = staying->Get<SliceableCollider>();
  // Kept on the piece because a restore point made from it later gives `UseMedkit` the volume to
  // go back to.
  piece->myVolume = stayingVolume;
  piece->sliceTime = Time::Now();
  falling->layer = kOffcutLayer;
  // Two cuts at once leave only the state before the first of them to go back to; the uncut jelly always stays.
  const Handle<SliceableCollider> last = restorePoint->Get<SliceableCollider>();
  // With [A, B], where B was made at 5.00 s, a cut at 5.05 s gives [A, C]: B's restore point is
  // dropped and a medkit goes back to A. At 5.20 s the list would be [A, B, C]. With a single
  // entry the test is skipped, which is what protects the uncut jelly.
  if (objectList.size() > 1 && piece->sliceTime - last->sliceTime < kMergedCutsSeconds) {
    restorePoint->Destroy();
    objectList.back() = staying;
  } else {
    objectList.push_back(staying);
  }
  staying->name = fmt::format("Slime{}", objectList.size());
  // Must come before `Drop`, which measures the offcut's direction from the new `objectToCut`.
  BecomeCurrent(staying, stayingVolume);
  Drop(falling);

  JS_Controller& game = *JS_Controller::Instance;
  game.MissStreak();
  if (rules::IsDead(curVolume, maxVolume)) {
    MakeCurrentVisible(false);
    game.GameOver(false);
    DeathParticle();
  }
  Play(game.soundCutSlime);
}

// Turns a part into an offcut. The flag set first makes blades and pickups ignore it, its children
// are removed, and it gets the plain materials.
void SliceManager::Drop(Handle<Node> piece) {
  const Handle<SliceableCollider> offcut = piece->Get<SliceableCollider>();
  offcut->isIgnoreMe = true;
  for (const auto& child : piece->Children()) child->Destroy();
  if (offcut->myMC) offcut->myMC->convex = true;
  SetMaterial(*offcut->mr);
  // It falls off the side it was cut from, away from the road.
  const Vec3 away =
      offcut->mr->WorldBounds().Center() - objectToCut->Get<SliceableCollider>()->mr->WorldBounds().Center();
  // The push grows with the sideways distance between the two parts: an offcut centred 0.05 to the
  // right leaves at 0.4 to the right and 0.25 upwards.
  dropVelocity_ = Vec3(away.x, 0, 0) * 8.f + Vec3(0, 0.25f, 0);
  // Moved to the root so that it no longer rides along with the jelly.
  piece->SetParent(piece->Root());
  StartRoutine(Drop_Cor(piece));
}

// Swaps the mesh collider for a box over a few frames, then lets the piece fall for a second. The
// handle is tested again after each wait, as the piece may have been destroyed meanwhile.
Routine SliceManager::Drop_Cor(Handle<Node> piece) {
  co_await NextFrame();
  if (!piece) co_return;
  if (const auto collider = piece->Get<MeshCollider>()) collider->DestroyImmediate();
  co_await NextFrame();
  if (!piece) co_return;
  const Bounds bounds = piece->Get<SliceableCollider>()->mr->mesh->GetBounds();
  piece->Add<BoxCollider>([&](BoxCollider& box) {
    box.center = bounds.Center();
    // A thin sliver still gets a box at least 0.01 thick on each axis.
    box.size = glm::max(bounds.Size(), Vec3(0.01f));
  });
  // The body that it rode on as the jelly now lets it fall.
  const auto set = [&](Rigidbody& body) {
    body.isKinematic = false;
    body.useGravity = true;
    body.mass = 0.05f;
    body.velocity = dropVelocity_;
  };
  if (const auto body = piece->Get<Rigidbody>()) {
    set(*body);
  } else {
    piece->Add<Rigidbody>(set);
  }
  piece->Destroy(1);
}

void SliceManager::DeathParticle() {
  if (objectToCut) SpawnUnder(particleJellyDeath, objectToCut->Parent(), objectToCut->Position(), 2);
}

// ---- The medkit

void SliceManager::AddMedkitLevel() {
  JS_Controller& game = *JS_Controller::Instance;
  Play(game.soundTakeSlime);
  const rules::MedkitPickup pickup = rules::AddMedkit(medkitLevel, fullMedKitMoney);
  if (pickup.coins > 0) economy::PayCoins(pickup.coins);
  medkitLevel = pickup.meter;
  if (pickup.becameReady) Play(game.soundMedkitAvailable);
  UpdateMedkitGUI();
}

// Puts the meter at 90 and then takes an ordinary pickup, so the tutorial has the same sounds and
// gauge as a run.
void SliceManager::TutorialMedkit() {
  medkitLevel = 90;
  AddMedkitLevel();
}

// Goes back one restore point: [A, B, C] becomes [A, B], with B shown at its own volume and A left
// for another medkit. It does nothing, and keeps the meter, if the meter is too low, the jelly is
// uncut or the run is over.
void SliceManager::UseMedkit() {
  if (medkitLevel < rules::kMedkitReady || objectList.size() <= 1) return;
  JS_Controller& game = *JS_Controller::Instance;
  if (game.IsOver()) return;
  if (game.gates && game.gates->composite) return;  // the gate's cut is final
  objectList.pop_back();
  if (objectToCut) objectToCut->Destroy();
  const Handle<Node> before = objectList.back();
  BecomeCurrent(before, before->Get<SliceableCollider>()->myVolume);
  medkitLevel = 0;
  if (particleMedkit) particleMedkit->Play();
  Play(game.soundMedkitUsed);
  game.ball->PublicVibrate(20);
  UpdateMedkitGUI();
}

void SliceManager::UpdateMedkitGUI() {
  if (medkitFill) medkitFill->fillAmount = std::min(medkitLevel / rules::kMedkitReady, 1.f);
  if (medkitTween) {
    const bool isReady = medkitLevel >= rules::kMedkitReady;
    medkitTween->SetEnabled(isReady);
    // Rewound as well as stopped, so the button does not stay frozen halfway through its pulse.
    if (!isReady) medkitTween->ResetToBeginning();
  }
}

// ---- The shield

void SliceManager::ActivateShield() {
  if (isShield) return;
  isShield = true;
  JS_Controller& game = *JS_Controller::Instance;
  if (particleMainTrail) particleMainTrail->SetActive(true);
  if (objectToCut) SpawnUnder(particleShieldOn, objectToCut->Parent(), objectToCut->Position() + kUp * 0.01f, 2);
  if (tweenTremor) tweenTremor->SetEnabled(false);
  Play(game.soundTakeShield);
  UpdateShield();
}

// The shield shares the jelly's mesh, so this has to run again each time another shape becomes
// current. Both the surface and the cut face are drawn in the shield's material.
void SliceManager::UpdateShield() {
  if (!shield || !objectToCut) return;
  SetMaterial(*objectToCut->Get<SliceableCollider>()->mr);
  shield->mesh = objectToCut->Get<SliceableCollider>()->mr->mesh;
  shield->SetMaterials(std::vector<MaterialPtr>(2, shieldMaterial));
  shield->node->SetActive(true);
}

// Tells at once whether a shield took the hit, but the shield itself ends later, in the routine.
// With hits at 0 s and 0.1 s both get true, so blades that strike almost together cost one shield.
bool SliceManager::BreakShield(bool isInstant) {
  if (!isShield) return false;
  StartRoutine(BreakShield_Cor(isInstant));
  return true;
}

Routine SliceManager::BreakShield_Cor(bool isInstant) {
  if (isInstant) {
    co_await EndOfFrame();
  } else {
    co_await Seconds(0.2f);
  }
  // Several hits may each have started this routine; the first to wake ends the shield and the
  // others stop here.
  if (!isShield) co_return;
  isShield = false;
  if (particleMainTrail) particleMainTrail->SetActive(false);
  if (!isInstant && tweenTremor) tweenTremor->SetEnabled(true);
  if (!isInstant && objectToCut) SpawnUnder(particleShieldOff, objectToCut->Parent(), objectToCut->Position(), 2);
  // Looked up after the wait, so the materials go to the piece that is current now.
  if (objectToCut) SetMaterialShader(*objectToCut->Get<SliceableCollider>()->mr);
  if (shield) shield->node->SetActive(false);
}

// ---- Skins

void SliceManager::SetMaterialShader(MeshRenderer& piece) {
  if (!matJellyShader) return;
  SetAll(piece, matJellyShader, matSection);
  for (const auto& renderer : piece.node->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (renderer->SharedMaterial(0) == matBubblesNoShader) renderer->SetMaterial(matBubblesShader);
  }
}

void SliceManager::SetMaterial(MeshRenderer& piece) {
  if (!matJellyNoShader) return;
  // Without a plain section material the ordinary one is used, so cut faces are still drawn.
  SetAll(piece, matJellyNoShader, matSectionNoShader ? matSectionNoShader : matSection);
  for (const auto& renderer : piece.node->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (renderer->SharedMaterial(0) == matBubblesShader) renderer->SetMaterial(matBubblesNoShader);
  }
}

void SliceManager::Start() { SetColor(Store::GetInt(JS_ShopSelector::kKey, 0)); }

void PaintTones(const MaterialPtr& material, const MaterialInfo& info) {
  if (!material) return;
  material->SetColor("_Color_1", info.color_1);
  material->SetColor("_Color_2", info.color_2);
  material->SetFloat("Alpha_color_1", info.alpha_color_1);
  material->SetFloat("Alpha_color_2", info.alpha_color_2);
}

// Paints the shared materials and not the renderers, so the current piece, its restore points and
// the shielded look all change together. The index is brought into range first, and with no skins
// nothing is painted.
void SliceManager::SetColor(int skin) {
  currentColor = rules::ValidIndex(skin, SkinCount());
  if (SkinCount() == 0) return;
  const MaterialInfo& jelly = matInfoJelly[currentColor];
  // Read with the same index as the jelly's tones, so the bubbles' table needs an entry for each
  // skin.
  const MaterialInfo& bubbles = matInfoBubbles[currentColor];
  for (const auto& material : {matJellyShader, matJellyNoShader, matSection, matSectionNoShader})
    PaintTones(material, jelly);
  for (const auto& material : {matBubblesShader, matBubblesNoShader}) PaintTones(material, bubbles);
  const Color tone = jelly.color_1.WithAlpha(1);
  // The drops that fill the medkit and the bits that a cut or a death throws are of the jelly's own stuff.
  if (matJellyBonus) matJellyBonus->SetColor("_Color", jelly.color_1);
  if (materialJellyParticle) materialJellyParticle->SetColor(jelly.color_1);
  if (const auto ball = JS_Ball::Instance; ball && ball->trail) {
    // The trail fades in from nothing to 0.35 at a fifth of its length and back to nothing at the
    // end.
    ball->trail->gradient = {{{0, tone.WithAlpha(0)}, {0.2f, tone.WithAlpha(0.35f)}, {1, tone.WithAlpha(0)}}};
  }
  if (particleSpeed) particleSpeed->trails.colorOverLifetime = Gradient::Even({tone, tone.WithAlpha(0)});
}

// ---- Pickups

void Pickup::OnTriggerEnter(Handle<Collider> other) {
  if (isTaken_ || !other) return;
  const Handle<SliceableCollider> piece = other->node->Get<SliceableCollider>();
  if (!piece || piece->isIgnoreMe) return;
  const auto game = JS_Controller::Instance;
  const auto jelly = SliceManager::Instance;
  if (!game || !jelly || game->IsOver()) return;
  // Set before any reward is given, so a further touch while the pickup is still there does not
  // pay twice.
  isTaken_ = true;
  game->ball->PublicVibrate(20);
  // Coins, crystals and keys are handed to the controller together with their node; shields and
  // slime are used up and destroyed here.
  switch (kind) {
    case Kind::Coin: game->CoinTake(node); break;
    case Kind::Crystal: game->CrystalTake(node); break;
    case Kind::Key: game->KeyTake(node); break;
    case Kind::Shield:
      jelly->ActivateShield();
      node->Destroy();
      break;
    case Kind::Slime:
      if (game->particleRingTakeProtoform) {
        // Hung from the pickup's parent, because the pickup is destroyed just below and would take
        // the burst with it.
        const Handle<Node> burst = Instantiate(game->particleRingTakeProtoform, node->Position() + node->Up() * 0.045f,
                                               node->Rotation(), node->Parent());
        if (const auto colors = burst->Get<runners::SR_ParticleRingTake>()) colors->SetColor(jelly->JellyColor());
        burst->SetActive(true);
        burst->Destroy(2);
      }
      jelly->AddMedkitLevel();
      node->Destroy();
      break;
  }
}

}  // namespace jelly_slice
