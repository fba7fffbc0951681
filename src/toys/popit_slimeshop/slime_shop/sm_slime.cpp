/*
 * Shapes the parts of a slime: active glue circles raise domes on a flat grid, and after
 * FillingFormEnd the finished surface can be pressed and rises back. Init has to run first, as it
 * makes each part's own mesh, material and canvas. The array vertices holds the current surface,
 * while verticesOrig holds the heights to return to, which FillingFormEnd replaces with the
 * finished shape. SM_Slime keeps the items and colours chosen for the parts and sends the form
 * away.
 */
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "hub/paint/canvas.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"

namespace SlimeMaker_Zr {

constexpr float kRestZ = 0.01f;  // a part starts flat

constexpr int kCanvasSide = 256;
constexpr Color32 kGlue{214, 238, 255, 255};  // clear glue, a little blue

void SM_FillingForm_Mesh::Init() {
  paintCanvas = std::make_shared<hub::Canvas>();
  paintCanvas->Reset(Image(kCanvasSide, kCanvasSide, kGlue));
  const MaterialPtr material = glueMaterial->Clone();
  material->SetTexture(paintCanvas->GetTexture());
  renderer->SetMaterial(material);
  // A copy, because the vertices are edited in place and parts made from the same sharedMesh must
  // not deform each other.
  mesh = sharedMesh->Clone();
  verticesOrig = mesh->Positions();
  isCanDeform.assign(verticesOrig.size(), false);
  for (size_t i = 0; i < verticesOrig.size(); ++i) {
    // The template's height only marks which vertices may move. Those at 0.3 or above are
    // flattened to kRestZ; the others keep their place for good.
    if (verticesOrig[i].z >= kDeformableZ) {
      isCanDeform[i] = true;
      verticesOrig[i].z = kRestZ;
    }
  }
  vertices = verticesOrig;
  // Points into the controller's own vector, so later circles are seen without copying, but that
  // vector must outlive this part.
  circles = &mc->fillingFormController->circlesController->circles;
  isNeedUpdateMesh = true;
  Reshape();
  renderer->mesh = mesh;
  TakeCollider();
}

void SM_FillingForm_Mesh::TakeCollider() {
  meshCol->SetMesh(mesh->Positions(), mesh->Triangles(), mesh->Uvs());
  meshCol->SetEnabled(false);
  meshCol->SetEnabled(true);
}

void SM_FillingForm_Mesh::ApplyVertices() {
  mesh->EditPositions() = vertices;
  mesh->RecalculateNormals();  // the grid has no seams to weld
}

void SM_FillingForm_Mesh::Reshape() {
  if (!isNeedUpdateMesh) return;
  isNeedUpdateMesh = false;
  // Domes are rebuilt from zero, so a circle that is no longer active leaves nothing behind.
  for (size_t i = 0; i < vertices.size(); ++i)
    if (isCanDeform[i]) vertices[i].z = 0;
  if (circles) {
    for (const SM_FillingFormController_Circle& circle : *circles) {
      if (!circle.isActive) continue;
      for (size_t i = 0; i < vertices.size(); ++i) {
        if (!isCanDeform[i]) continue;
        Vec3& v = vertices[i];
        const float dx = v.x - circle.start.x, dy = v.y - circle.start.y;
        const float d2 = dx * dx + dy * dy;
        // A dome has its full height at the centre and none at the rim; at half the radius it is 1
        // - 0.25 = 0.75 of the height. Where domes overlap the higher one wins and they don't add
        // up. The strict comparison also keeps a circle of size zero from dividing by zero.
        if (d2 < circle.sqrSize) v.z = std::max(v.z, (1 - d2 / circle.sqrSize) * circle.height);
      }
    }
  }
  ApplyVertices();
}

void SM_FillingForm_Mesh::LateUpdate() {
  Reshape();
  if (!isEnabledStretch) return;
  bool moved = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (!isCanDeform[i] || vertices[i].z >= verticesOrig[i].z) continue;
    // The clamp stops the rise exactly at the resting height, so it can't overshoot on a long
    // frame.
    vertices[i].z = Clamp(vertices[i].z + stretchForce * Time::Delta(), 0, verticesOrig[i].z);
    moved = true;
  }
  if (moved) ApplyVertices();
}

void SM_FillingForm_Mesh::FillingFormEnd() {
  verticesOrig = vertices;
  isEnabledStretch = true;
}

void SM_FillingForm_Mesh::InkTouch(Vec3 pos) {
  const Vec3 p = node->InverseTransformPoint(pos);
  bool moved = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (!isCanDeform[i]) continue;
    const Vec3 offset = p - verticesOrig[i];
    // Measured from the resting vertex, so a dent doesn't shift the area that a touch reaches. The
    // limit is compared with a squared distance: 4 means a reach of 2.
    if (glm::dot(offset, offset) > inkTouchSqrtDist) continue;
    // Repeated touches deepen the dent down to inkMaxPunch below rest. With a rest of 2 and both
    // settings at 1, the first touch gives 1 and the second stays at 1.
    vertices[i].z = Clamp(vertices[i].z - inkDownPerTouch, verticesOrig[i].z - inkMaxPunch, 9999);
    moved = true;
  }
  if (moved) ApplyVertices();
}

void SM_Slime::SetColor(int meshIndex, int colorIndex) { currentColors.at(meshIndex) = colorIndex; }

void SM_Slime::RemoveForm() {
  if (!form) return;
  formTween->from = form->LocalPosition();
  formTween->Restart();
  formTween->PlayForward();
  // Outlives the tween's delay and duration together, so the form isn't removed halfway through
  // its move.
  form->Destroy(formTween->duration + formTween->delay);
}

void SM_Slime::ResetItems() {
  itemsParent->DestroyChildren();
  std::fill(currentItems.begin(), currentItems.end(), 0);
}

void SM_Slime::ResetColors() { std::fill(currentColors.begin(), currentColors.end(), -1); }

// Needs meshes to be filled already, since it sizes the colours by them; SetColor throws for a
// part without a slot. A colour of -1 means none chosen yet.
void SM_Slime::Prepare(int countItemKinds) {
  currentItems.assign(countItemKinds, 0);
  currentColors.assign(meshes.size(), -1);
}

void SM_Slime::LateUpdate() {
  if (lookUp) node->SetRotation(Euler(-90, 0, 0));
}

}  // namespace SlimeMaker_Zr
