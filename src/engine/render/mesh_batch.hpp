#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class MeshRenderer;

// Draws the still meshes below its node in few calls: it takes over every plain MeshRenderer there whose materials are
// all of its kind (solid, or blended without depth when `isTransparent`), switches it off and merges each of its
// sub-meshes, in world space, with those of the same material in its run: `runLength` renderers in the order they
// came, which lie together when they are made along a road or a row, so that a run out of sight is not drawn. A
// merged mesh is made again only when one of its renderers comes, goes, moves or changes; one that has moved in the
// last `settleFrames` frames is drawn by itself meanwhile, so that a tween or a spin costs one call and no merging. One
// that starts to move, or is hidden, in a late update after the batch's own leaves its merged mesh as the frame is
// drawn. A hidden one waits to be shown again; one that is switched on again, or moved out from under the batch, is
// let go.
//
//   road->Add<MeshBatch>();  // every piece and ring that lies still on the road
class MeshBatch : public Renderer {
 public:
  bool isTransparent = false;
  int settleFrames = 8;
  int runLength = 16;

  // Of the renderers taken over, those drawn merged at the last frame drawn.
  int MergedCount() const;
  int MemberCount() const { return static_cast<int>(members_.size()); }

  void LateUpdate() override;
  void Draw(Batcher& batcher) override;
  int Queue() const override;
  void OnDisable() override;

 private:
  // A sub-mesh, as a mesh of its own, and what it is drawn with.
  struct Slice {
    MeshPtr mesh;
    MaterialPtr material;
  };
  struct Member {
    Handle<MeshRenderer> renderer;
    Mat4 matrix{1};
    MeshPtr mesh;
    uint64_t meshVersion = 0;
    std::vector<MaterialPtr> materials;
    std::vector<Slice> slices;
    int run = 0;
    int changedFrame = 0;
    int seenFrame = 0;
    bool isMerged = false;
    bool isLeaving = false;
  };
  struct Group {
    MaterialPtr material;
    int run = 0;
    MeshPtr mesh;
    bool isDirty = true;
  };

  bool Takes(const MeshRenderer& renderer) const;
  // Once a frame, before the frame is drawn: takes over the new renderers, notes what has changed and merges again
  // where it must.
  void Gather();
  static bool HasMaterials(const MeshRenderer& renderer, const std::vector<MaterialPtr>& materials);
  static std::vector<Slice> SlicesOf(const MeshRenderer& renderer);
  void Touch(const Member& member);
  void Merge(Group& group) const;
  // Just before the frame is drawn: what has moved or been hidden since the gathering leaves the merged meshes, so
  // that nothing is drawn a frame late.
  void LeaveWhatHasChangedSinceGathering();
  void LetGoAll();

  std::vector<Member> members_;  // in the order they came
  std::unordered_map<const MeshRenderer*, size_t> index_;
  std::vector<Group> groups_;
  int gatheredFrame_ = -1;
  int taken_ = 0;
};

}  // namespace engine
