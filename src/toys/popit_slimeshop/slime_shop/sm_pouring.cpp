/*
 * Turns a held finger into a stream of falling glue or paint. SM_DottedCircle casts the aim onto
 * the bench and fills its progress; the tubes glide towards that aim and, once their stage is
 * tilted, feed points to the one shared SM_MeshFlow. The flow joins successive points with pooled
 * mesh pieces and lets them fall. Whenever pouring stops, a tube sets isNeedStartNewList, so the
 * next stream starts afresh.
 */
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_paint.hpp"

namespace SlimeMaker_Zr {

// ---- The aiming dot

void SM_DottedCircle::PreInit() {
  // Update scales the dot's position by this size, so PreInit has to run first.
  rootUISize = kScreenSize;
  grad.keys = {{0, color1.WithAlpha(0)}, {0.8f, color1.WithAlpha(0.8f)}, {0.9f, color2.WithAlpha(0.9f)}, {1, color2}};
}

void SM_DottedCircle::Update() {
  bool isOnBench = false;
  if (mc->isTouch) {
    Vec2 viewport = Input::PointerPosition() / kScreenSize;
    // Shifts the aim a tenth of the screen from the finger; the clamp keeps it on the screen.
    viewport.y = Clamp01(viewport.y + 0.1f);
    // Kept in a field because the tubes cast the same ray to find their target.
    camRay = cam3D->ViewportPointToRay(viewport);
    if (Physics::Raycast(camRay, 100, layerMaskRaycast)) {
      isOnBench = true;
      dot->SetLocalPosition({(viewport.x - 0.5f) * rootUISize.x, (viewport.y - 0.5f) * rootUISize.y, 0});
    }
  }
  // With the default speeds the aim fills in one second and empties in a third of one.
  progress += Time::Delta() * (isOnBench ? progressSpeed : -progressDownSpeed);
  progress = Clamp01(progress);
  const float p = progress;
  // The cube holds the shrinking back until late: with sizes 5 and 1, progress 0.5 still gives 5 -
  // 4 * 0.125 = 4.5.
  dot->SetLocalScale(maxSize + (minSize - maxSize) * p * p * p);
  dotSpriteUI->color = grad.Evaluate(progress);
}

// ---- The stream

void SM_MeshFlow::Editor_SetVertices() {
  // Has to run before the first SpawnCil, which indexes originalVertices through these lists. The
  // indexes suit each piece because the pieces are clones of cylinderMesh.
  downVertices.clear();
  upVertices.clear();
  originalVertices.clear();
  const std::vector<Vec3>& positions = cylinderMesh->Positions();
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    (positions[i].y < 0 ? downVertices : upVertices).push_back(i);
    // Keeps just the cross-section, laid in the XY plane; SpawnCil turns it by 90 degrees and
    // supplies the height itself.
    originalVertices.emplace_back(positions[i].x, positions[i].z, 0);
  }
}

void SM_MeshFlow::AddPoint(Vec3 point) {
  if (!node->IsActiveInScene()) return;
  // The first point after a break draws nothing; it marks where the next piece begins, so no piece
  // spans the gap.
  if (isNeedStartNewList) {
    isNeedStartNewList = false;
    lastPos = point;
    return;
  }
  // The old pieces must fall before the new one is spawned, or it would start above the end of the
  // piece it joins.
  FallStep();
  SpawnCil(point);
}

void SM_MeshFlow::FallStep() {
  // Both Update and AddPoint call this, in either order; the flag allows one step a frame until
  // OnEndOfFrame clears it.
  if (isUpdated) return;
  isUpdated = true;
  const Vec3 fall = -kUp * speedDown * Time::Delta();
  for (size_t i = 0; i < cylinders.size(); ++i) {
    if (!isMeshBusy[i]) continue;
    cylinders[i]->Translate(fall);
    // A piece's origin is its lower end, so it is that end which is compared with the height.
    if (cylinders[i]->Position().y <= destroyHeight) {
      isMeshBusy[i] = false;
      cylinders[i]->SetLocalPosition({});
      cylinders[i]->SetActive(false);
    }
  }
  // The joint falls with the pieces, so it stays at the upper end of the newest one.
  lastPos += fall;
}

int SM_MeshFlow::GetFreeMeshIndex() {
  for (size_t i = 0; i < isMeshBusy.size(); ++i)
    if (!isMeshBusy[i]) return static_cast<int>(i);
  // The pool grows when all its pieces are falling and is never shrunk here.
  return InstantiateMesh();
}

int SM_MeshFlow::InstantiateMesh() {
  // Each piece needs its own mesh, since SpawnCil rewrites the vertices. The five lists below grow
  // together, so that one index serves them all.
  const MeshPtr mesh = cylinderMesh->Clone();
  const Handle<MeshRenderer> renderer = AddMesh(protoformsParent, "stream", mesh);
  renderer->node->SetActive(false);
  cylinders.push_back(renderer->node);
  meshes.push_back(mesh);
  isMeshBusy.push_back(false);
  mrs.push_back(renderer);
  meshMaterials.push_back(nullptr);
  return static_cast<int>(cylinders.size()) - 1;
}

void SM_MeshFlow::SpawnCil(Vec3 point) {
  const Quat r = Euler(90, 0, 0);
  meshIndex = GetFreeMeshIndex();
  isMeshBusy[meshIndex] = true;
  const Handle<Node> piece = cylinders[meshIndex];
  piece->SetActive(true);
  piece->SetPosition(lastPos);
  // The piece must already stand at lastPos: the top is measured in its local space, and the lower
  // ring is built around its origin.
  const Vec3 top = piece->InverseTransformPoint(point);
  std::vector<Vec3>& vertices = meshes[meshIndex]->EditPositions();
  for (int i : downVertices) vertices[i] = r * (originalVertices[i] * size);
  for (int i : upVertices) vertices[i] = top + r * (originalVertices[i] * size);
  // The material is set at spawning and only when it differs, so a reused piece often needs no
  // change.
  if (meshMaterials[meshIndex] != curMaterial) {
    meshMaterials[meshIndex] = curMaterial;
    mrs[meshIndex]->SetMaterial(curMaterial);
  }
  meshes[meshIndex]->RecalculateNormals();
  lastPos = point;
}

void SM_SplashProtoform::SetColor(Color color) {
  for (const auto& system : particles)
    if (system) system->startColor = color;
}

// ---- The tubes

void SM_WateringController::SetState(SM_WateringController_State newState) {
  state = newState;
  const auto flow = mc->meshFlow;
  if (state == SM_WateringController_State::End) {
    flow->isNeedStartNewList = true;
    if (sound) sound->Pause();
  } else if (state == SM_WateringController_State::Start) {
    flow->curMaterial = basicMaterial;
    flow->destroyHeight = meshFlowDestroyHeight;
    // The call is virtual, so a derived tube's SetState runs again while state is still Start; the
    // tubes below rely on this.
    SetState(SM_WateringController_State::Spawning);
  }
}

void SM_WateringController::UpdateFunc() {
  if (state != SM_WateringController_State::Spawning) return;
  isNeedSpawn = mc->isTouch;
  if (!isNeedSpawn) {
    mc->meshFlow->isNeedStartNewList = true;
    if (sound) sound->Pause();
  } else {
    UpdateSpawn();
    if (sound && !sound->IsPlaying()) sound->Play();
  }
}

void SM_WateringController::UpdateSpawn() {
  timer -= Time::Delta();
  if (timer > 0) return;
  Spawn();
  // Set afresh rather than added to, so a long frame yields one point and not several.
  timer = timeBetweenSpawn;
}

void SM_WateringController::Spawn() { mc->meshFlow->AddPoint(spawnPoint->Position()); }

void SM_WateringController::MoveTube() {
  const float progress = Clamp01(mc->dottedCircle->progress);
  if (mc->isTouch) {
    // When the ray misses the bench, the last target stays. The tube keeps its own height and
    // follows in X and Z.
    if (const RaycastHit hit = Physics::Raycast(mc->dottedCircle->camRay, 100, layerMaskRaycast))
      curPosition = {hit.point.x, moveObj->Position().y, hit.point.z};
  }
  // Progress is the share of the remaining way covered in this frame: at 0 the tube rests, at 1 it
  // is on the target at once.
  moveObj->SetPosition(moveObj->Position() + (curPosition - moveObj->Position()) * progress);
}

// Both tubes pour only while their stage is fully tilted, and follow the aim.
template <class Tube>
void UpdateTube(Tube& tube) {
  if (tube.state != SM_WateringController_State::Spawning) return;
  tube.isNeedSpawn = tube.IsSlopedNow();
  // The tube moves even before it may pour, and ahead of UpdateSpawn, so the aim is followed
  // first.
  tube.MoveTubeNow();
  if (!tube.isNeedSpawn) {
    tube.mc->meshFlow->isNeedStartNewList = true;
    if (tube.sound) tube.sound->Pause();
  } else {
    tube.UpdateSpawn();
    if (tube.sound && !tube.sound->IsPlaying()) tube.sound->Play();
  }
}

void SM_FillingForm_WateringController::SetState(SM_WateringController_State newState) {
  // Here state still holds the old value, so this runs when the base class goes on from Start to
  // Spawning. The target becomes the tube's present place; otherwise the tube would glide towards
  // an older one.
  if (state == SM_WateringController_State::Start) curPosition = moveObj->Position();
  SM_WateringController::SetState(newState);
}

void SM_FillingForm_WateringController::UpdateFunc() { UpdateTube(*this); }

bool SM_FillingForm_WateringController::IsSloped() const { return mc->fillingFormController->isSloped; }

void SM_Paint_WateringController::SetState(SM_WateringController_State newState) {
  if (state == SM_WateringController_State::Start) curPosition = moveObj->Position();
  SM_WateringController::SetState(newState);
}

void SM_Paint_WateringController::UpdateFunc() { UpdateTube(*this); }

bool SM_Paint_WateringController::IsSloped() const { return mc->paintController->isSloped; }

}  // namespace SlimeMaker_Zr
