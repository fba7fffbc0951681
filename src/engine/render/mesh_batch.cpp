/*
 * Gathers plain mesh renderers under the node and joins those that lie still into world-space
 * meshes, one for a material within a run. Gather, once a frame, records what came, moved, changed
 * or went; Touch flags the affected groups and Merge rebuilds them after the bookkeeping is done.
 * Draw first takes out members that moved or hid since then, then sorts merged groups and loose
 * members by depth. Two things must stay in step: index_ holds positions in members_, and a
 * switched-off renderer means that the batch draws it.
 */
#include "engine/render/mesh_batch.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/core/time.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/view.hpp"

namespace engine {

int MeshBatch::MergedCount() const {
  int count = 0;
  for (const Member& member : members_) count += member.isMerged ? 1 : 0;
  return count;
}

// Takes compares materials with this, so a renderer whose material has a queue of its own keeps
// drawing itself.
int MeshBatch::Queue() const { return isTransparent ? Material::kTransparentQueue : Material::kOpaqueQueue; }

bool MeshBatch::Takes(const MeshRenderer& renderer) const {
  // The exact type is asked for because a derived renderer may override PosedMesh or Draw, which
  // merging goes past by reading `mesh` directly. Blend shapes are refused below for the same
  // reason.
  if (typeid(renderer) != typeid(MeshRenderer) || !renderer.mesh || renderer.mesh->SubMeshCount() == 0) return false;
  if (renderer.MaterialCount() == 0 || !renderer.mesh->blendShapes.empty()) return false;
  // The batch draws everything with its own layer and order, so members must share both.
  if (renderer.sortingLayer != sortingLayer || renderer.sortingOrder != sortingOrder) return false;
  for (int i = 0; i < renderer.MaterialCount(); ++i) {
    const MaterialPtr material = renderer.SharedMaterial(i);
    if (!material || material->queue != Queue()) return false;
    const bool isOfKind =
        isTransparent ? material->blend != Blend::Opaque && !material->depthWrite : material->blend == Blend::Opaque;
    if (!isOfKind) return false;
  }
  return true;
}

// As MeshRenderer draws them: sub-meshes beyond the last material take the last, and materials beyond the last
// sub-mesh draw that one again.
std::vector<MeshBatch::Slice> MeshBatch::SlicesOf(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  // The common case shares the renderer's own mesh and copies no vertices.
  if (mesh.SubMeshCount() == 1 && renderer.MaterialCount() == 1) return {{renderer.mesh, renderer.SharedMaterial()}};
  std::vector<MeshBatch::Slice> slices;
  // Three sub-meshes with one material give three slices in that material; one sub-mesh with two
  // materials gives two slices of the same triangles.
  for (int i = 0; i < std::max(mesh.SubMeshCount(), renderer.MaterialCount()); ++i) {
    const auto slice = std::make_shared<Mesh>();
    slice->Append(mesh);
    // Append put the triangles of the whole mesh here; they are replaced by those of one sub-mesh.
    // Its indices stay right because the slice was empty, so the copied vertices kept their
    // numbers.
    slice->EditTriangles(0) = mesh.Triangles(std::min(i, mesh.SubMeshCount() - 1));
    slices.push_back({slice, renderer.SharedMaterial(std::min(i, renderer.MaterialCount() - 1))});
  }
  return slices;
}

// Works from the member's present slices, so when these are replaced it has to be called before
// and after: once for the groups left, once for those joined.
void MeshBatch::Touch(const Member& member) {
  for (const auto& slice : member.slices) {
    const auto group = std::ranges::find_if(
        groups_, [&](const Group& made) { return made.material == slice.material && made.run == member.run; });
    if (group != groups_.end()) {
      group->isDirty = true;
    } else {
      groups_.push_back({slice.material, member.run, std::make_shared<Mesh>(), true});
    }
  }
}

bool MeshBatch::HasMaterials(const MeshRenderer& renderer, const std::vector<MaterialPtr>& materials) {
  if (renderer.MaterialCount() != static_cast<int>(materials.size())) return false;
  for (int i = 0; i < renderer.MaterialCount(); ++i) {
    if (renderer.SharedMaterial(i) != materials[static_cast<size_t>(i)]) return false;
  }
  return true;
}

void MeshBatch::Gather() {
  const int frame = Time::FrameCount();
  // A second call in the same frame does nothing. LetGoAll sets the frame back to -1, so that the
  // next call gathers anew.
  if (std::exchange(gatheredFrame_, frame) == frame) return;
  bool isAnyLeaving = false;
  for (const Handle<MeshRenderer>& renderer : node->GetAllInChildren<MeshRenderer>()) {
    MeshRenderer* key = renderer.Peek();
    const auto found = index_.find(key);
    Member* member = found != index_.end() ? &members_[found->second] : nullptr;
    // One that came in the place of a destroyed one is new.
    if (member && member->renderer.Peek() != key) {
      // Without its handle and not seen this frame, the old entry is taken out by the sweep over
      // members_ below.
      member->renderer = {};
      member = nullptr;
    }
    if (!member) {
      if (!renderer->IsEnabled() || !Takes(*renderer)) continue;
      // From here on the renderer is off by the batch's doing, so finding it enabled later means
      // that its owner switched it on.
      renderer->SetEnabled(false);
      index_[key] = members_.size();
      // With a runLength of 16, the first sixteen taken get run 0 and the seventeenth run 1; max()
      // keeps a zero length from dividing. The back-dated changedFrame lets a newcomer count as
      // still and be merged in this same gathering.
      member = &members_.emplace_back(
          Member{.renderer = renderer, .run = taken_++ / std::max(runLength, 1), .changedFrame = frame - settleFrames});
    }
    member->seenFrame = frame;
    if (renderer->IsEnabled() || !Takes(*renderer)) {
      // Switched on by its owner, or changed into what a batch does not draw: it draws itself again.
      renderer->SetEnabled(true);
      member->isLeaving = isAnyLeaving = true;
      continue;
    }
    const Mat4& matrix = renderer->node->LocalToWorld();
    // A new member still holds the identity matrix and no mesh. Filling these in must not count as
    // a change, or it would have to settle first.
    const bool isNew = !member->mesh;
    const bool isOtherMesh = renderer->mesh != member->mesh || renderer->mesh->Version() != member->meshVersion;
    if (matrix != member->matrix || isOtherMesh) {
      member->matrix = matrix;
      if (!isNew) member->changedFrame = frame;
    }
    // A change of material alone does not restart the settling: a merged member goes straight from
    // its old group to the new one.
    if (isOtherMesh || !HasMaterials(*renderer, member->materials)) {
      if (member->isMerged) Touch(*member);
      member->mesh = renderer->mesh;
      member->meshVersion = renderer->mesh->Version();
      member->materials.clear();
      for (int i = 0; i < renderer->MaterialCount(); ++i) member->materials.push_back(renderer->SharedMaterial(i));
      member->slices = SlicesOf(*renderer);
      if (member->isMerged) Touch(*member);
    }
    // With settleFrames at 8, a member last changed in frame 100 is drawn by itself until frame
    // 107 and merged again in 108.
    const bool isStill = frame - member->changedFrame >= settleFrames;
    if (isStill != member->isMerged) {
      member->isMerged = isStill;
      Touch(*member);
    }
  }
  // Those not met are hidden, gone, or moved out from under the batch.
  for (Member& member : members_) {
    if (member.seenFrame == frame && !member.isLeaving) continue;
    // Must come before the entry is erased, since Touch needs its slices to find the groups to
    // rebuild.
    if (std::exchange(member.isMerged, false)) Touch(member);
    if (member.isLeaving || !member.renderer) {
      member.isLeaving = isAnyLeaving = true;
    } else if (member.renderer->node->IsActiveInScene()) {
      // Still active but no longer below the batch, so it gets its own drawing back.
      member.renderer->SetEnabled(true);
      member.isLeaving = isAnyLeaving = true;
    }
    // Otherwise hidden: it waits, switched off, to be shown again.
  }
  if (isAnyLeaving) {
    // Erasing shifts the entries behind, which makes the stored positions stale; the index is
    // built again from scratch.
    std::erase_if(members_, [](const Member& member) { return member.isLeaving; });
    index_.clear();
    for (size_t i = 0; i < members_.size(); ++i) index_[members_[i].renderer.Peek()] = i;
  }
  // Waits until members_ is final, so a group touched several times is merged once. New groups are
  // empty until this point, so the removal of empty ones has to follow.
  for (Group& group : groups_) {
    if (group.isDirty) Merge(group);
  }
  std::erase_if(groups_, [](const Group& group) { return group.mesh->VertexCount() == 0; });
}

// Bakes in the matrix noted by Gather, not the node's present one; that is why the check before
// drawing compares the two.
void MeshBatch::Merge(Group& group) const {
  group.isDirty = false;
  group.mesh->Clear();
  // In the order they came, which is near to far for a road that is built ahead: what is hidden costs less.
  for (const Member& member : members_) {
    if (!member.isMerged || member.run != group.run) continue;
    for (const auto& slice : member.slices) {
      if (slice.material == group.material) group.mesh->Append(*slice.mesh, member.matrix);
    }
  }
}

void MeshBatch::LateUpdate() { Gather(); }

void MeshBatch::LeaveWhatHasChangedSinceGathering() {
  const int frame = Time::FrameCount();
  for (Member& member : members_) {
    if (!member.isMerged || !member.renderer) continue;
    const Node& place = *member.renderer->node;
    if (place.IsActiveInScene() && place.LocalToWorld() == member.matrix) continue;
    // Moved or hidden in a late update after the gathering: drawn by itself, or not at all, from this frame on. The
    // next gathering sees the change as its own.
    member.isMerged = false;
    // Starts the settling again, so the member is not merged back at once.
    member.changedFrame = frame;
    Touch(member);
  }
  for (Group& group : groups_) {
    if (group.isDirty) Merge(group);
  }
}

void MeshBatch::Draw(Batcher& batcher) {
  LeaveWhatHasChangedSinceGathering();
  // Near to far, so that what is hidden is not shaded; blended ones far to near.
  const View& view = batcher.GetView();
  // Distance along the view direction, not straight to the camera; it is negative behind it.
  const auto depth = [&](const Bounds& box) { return glm::dot(box.Center() - view.position, view.forward); };
  // Points into groups_ and members_, which must not change until the pieces are drawn.
  struct Piece {
    float depth;
    const MeshPtr* mesh;
    const Mat4* matrix;
    const MaterialPtr* material;
  };
  std::vector<Piece> pieces;
  // Merged vertices are in world space already.
  static const Mat4 kWorld(1);
  for (const Group& group : groups_)
    pieces.push_back({depth(group.mesh->GetBounds()), &group.mesh, &kWorld, &group.material});
  for (const Member& member : members_) {
    if (member.isMerged || !member.renderer || !member.renderer->node->IsActiveInScene()) continue;
    const Mat4& matrix = member.renderer->node->LocalToWorld();
    // A loose member is sorted by its node's origin, a merged group by the centre of its bounds.
    const float at = glm::dot(Vec3(matrix[3]) - view.position, view.forward);
    for (const auto& slice : member.slices) pieces.push_back({at, &slice.mesh, &matrix, &slice.material});
  }
  std::ranges::sort(
      pieces, [&](const Piece& a, const Piece& b) { return isTransparent ? a.depth > b.depth : a.depth < b.depth; });
  for (const Piece& piece : pieces) batcher.DrawMesh(*piece.mesh, 0, *piece.matrix, *piece.material);
}

void MeshBatch::OnDisable() { LetGoAll(); }

// Hands drawing back to the renderers, hidden ones included, and starts the run numbers from 0
// again.
void MeshBatch::LetGoAll() {
  for (const Member& member : members_) {
    if (member.renderer) member.renderer->SetEnabled(true);
  }
  members_.clear();
  index_.clear();
  groups_.clear();
  taken_ = 0;
  gatheredFrame_ = -1;
}

}  // namespace engine
