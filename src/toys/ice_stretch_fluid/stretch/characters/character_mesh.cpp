/*
 * Builds a character as a single mesh with bone weights for its vertices, and takes its picture
 * for the shop. Sculptor appends the parts one after another to one CharacterMesh, and the weights
 * must stay in the order of the vertices. The bone numbers follow the Bone enum, and after it go
 * up by three for each limb. A portrait draws the same mesh in its rest pose and is kept by the
 * character's name.
 */
#include "toys/ice_stretch_fluid/stretch/characters/character_mesh.hpp"

#include <map>

#include "engine/mesh/shapes.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite.hpp"
#include "look/stage.hpp"

namespace stretch {
namespace {

constexpr Color kPupil = Color::Hex(0x2c1d4d);
constexpr Color kBlush = Color::Hex(0xff8fb0);
constexpr Color kMouthInside = Color::Hex(0x7a2648);

// Small pieces get by with fewer triangles.
const Mesh& UnitShape(const Piece& piece) {
  // The shapes are one unit in radius, so that a piece's radii can serve as the scale. Depth does
  // not count in the choice: a flat piece that is wide still shows its whole outline to the
  // camera.
  static const MeshPtr fine = Shapes::Sphere(1, 36), coarse = Shapes::Sphere(1, 16);
  static const MeshPtr cone =
      Shapes::Lathe({{0, -1}, {1, -1}, {0.9f, -0.4f}, {0.55f, 0.4f}, {0.2f, 0.92f}, {0, 1}}, 16);
  return *(piece.isCone ? cone : std::max(piece.radii.x, piece.radii.y) > 3.2f ? fine : coarse);
}

// A limb's centre line, from the root at 0 over the middle joint at 1 to the tip at 2, with the corner rounded.
Vec3 AlongLimb(const Limb& limb, float place) {
  // Averaging three points of the bent line cuts its corner. `at` may leave the range from 0 to 2,
  // and the line then runs straight on. At place 0 the points are at -0.3, 0 and 0.3, which
  // average to the root itself.
  const auto straight = [&](float at) {
    return LerpUnclamped(limb.mid, at < 1 ? limb.root : limb.tip, std::abs(at - 1));
  };
  return (straight(place - 0.3f) + straight(place) + straight(place + 0.3f)) / 3.f;
}

// The middle bone takes over only near its joint, or a bent limb would buckle.
BoneWeights LimbWeights(int rootBone, float place) {
  // Only the ring hidden in the body has a place below 0. It follows the hips and not the limb.
  if (place < 0) return BoneWeights::One(kHips);
  if (place <= 1.1f)
    return BoneWeights::Between(rootBone, rootBone + 1, SmoothStep(0, 1, InverseLerp(0.3f, 1.1f, place)));
  // The root bone rules up to 0.3, the middle one at 1.1 and the tip from 1.8. At 0.7 the root and
  // the middle share evenly.
  return BoneWeights::Between(rootBone + 1, rootBone + 2, InverseLerp(1.1f, 1.8f, place));
}

// Good for one use, as Sculpt moves the result out. The character is held by reference and must
// outlive it.
class Sculptor {
 public:
  explicit Sculptor(const Character& character) : character_(character) {}

  CharacterMesh Sculpt() {
    Add(character_.body, kBodyCenter, kHips);
    Add(character_.head, kHeadCenter, kNeck);
    AddEyes();
    AddMouth();
    // The arms start at bones 4 and 7, the legs at 10 and 13. A hand or foot hangs on the last
    // bone of its limb, and its pieces are mirrored on the left side.
    int bone = kFirstLimbBone;
    for (const Limb& limb : kLimbs) {
      AddTube(limb, bone);
      Add(limb.isLeg ? character_.foot : character_.hand, limb.tip, bone + 2, limb.tip.x < 0);
      bone += 3;
    }
    return std::move(result_);
  }

 private:
  // The resize gives this bone to every vertex that has no weights yet, and leaves the earlier
  // ones as they are.
  void Add(const Piece& piece, Vec3 origin, int bone) {
    result_.mesh->Append(UnitShape(piece), Compose(origin + piece.position, piece.rotation, piece.radii), piece.color);
    result_.weights.resize(result_.mesh->VertexCount(), BoneWeights::One(bone));
  }

  void Add(const Part& part, Vec3 center, int bone, bool isMirrored = false) {
    Add(Piece{{}, {}, part.radii, part.color}, center, bone);
    for (const Piece& piece : part.pieces) Add(isMirrored ? Mirrored(piece) : piece, center, bone);
  }

  void AddEyes() {
    const Part& head = character_.head;
    const float size = character_.eyeSize;
    Piece eye = head.Decal(character_.eyes, Vec3(1.3f, 1.65f, 0.6f) * size, kPupil);
    // An eye with a depth of its own faces straight ahead, but keeps the radii that Decal worked
    // out.
    if (character_.eyeDepth) eye = {Vec3(character_.eyes, *character_.eyeDepth), {}, eye.radii, kPupil};
    const Piece blush = head.Decal(Vec2(head.radii) * Vec2(0.66f, -0.3f), {1.4f, 0.9f, 0.12f}, kBlush);
    for (const Piece& pupil : {eye, Mirrored(eye)}) {
      Add(pupil, kHeadCenter, kEyes);
      // The offset is the same for both eyes and not mirrored, so they shine on the same side.
      const Vec3 glint = pupil.position + pupil.rotation * (Vec3(-0.3f, 0.4f, -0.8f) * pupil.radii);
      Add(Piece{glint, pupil.rotation, Vec3(0.48f, 0.48f, 0.25f) * size, kWhite}, kHeadCenter, kEyes);
    }
    for (const Piece& cheek : {blush, Mirrored(blush)}) Add(cheek, kHeadCenter, kNeck);
    // At the height of the eyes, so that a blink squashes them in place.
    result_.eyes = kHeadCenter + Vec3(0, eye.position.y, 0);
  }

  // An open smile: the lower half of a disc with a tongue in it. It hangs from its bone, so that it opens downwards.
  void AddMouth() {
    static const MeshPtr half =
        Shapes::Lathe({{0, -1}, {0.4f, -0.92f}, {0.72f, -0.7f}, {0.92f, -0.38f}, {1, 0}, {0, 0}}, 20);
    const Piece place = character_.head.Decal({0, character_.mouthY}, Vec3(0), kWhite);
    result_.mouth = kHeadCenter + place.position + place.rotation * Vec3(0, 0, -character_.mouthLift);
    const Vec3 size{1.25f * character_.mouthWidth, 1.2f * std::sqrt(character_.mouthWidth), 0.35f};
    result_.mesh->Append(*half, Compose(result_.mouth, place.rotation, size), kMouthInside);
    // At a width of 1 the mouth is 1.2 deep. The tongue's centre is 0.78 down with a radius of
    // 0.36, so it spans 0.42 to 1.14 and stays inside.
    const Vec3 tongue = place.rotation * Vec3(0, -0.65f * size.y, -0.15f);
    // This also gives the mouth bone to the half disc above, which was appended without weights.
    // It has to come before anything else is added.
    Add(Piece{tongue, place.rotation, size * Vec3(0.55f, 0.3f, 0.5f), kBlush}, result_.mouth, kMouth);
  }

  void AddTube(const Limb& limb, int rootBone) {
    // Ring 1 is at place 0, ring 17 at the joint and ring 33 at the tip.
    constexpr int kRings = 34, kSides = 14, kRingsPerStripe = 3;
    Mesh tube;
    std::vector<Color> colors;
    for (int ring = 0; ring < kRings; ++ring) {
      // The first ring lies deep in the body and stays there, so a stretched limb never comes off.
      const float place = ring == 0 ? -0.4f : 2.f * (ring - 1) / (kRings - 2);
      const Vec3 center = AlongLimb(limb, place);
      // The limbs lie in the plane z = 0, so their direction is never parallel to forward and the
      // cross product does not vanish.
      const Vec3 across = glm::cross(Normalized(AlongLimb(limb, place + 0.05f) - center), kForward);
      for (int side = 0; side < kSides; ++side) {
        const Vec2 turn = Rotated({1, 0}, 360.f * side / kSides);
        const Vec3 normal = kForward * turn.x + across * turn.y;
        const uint32_t corner = tube.AddVertex(center + normal * kLimbRadius, normal);
        // The last side joins up with side 0. The quads already name vertices of the next ring, so
        // the last ring makes none.
        const uint32_t next = ring * kSides + (side + 1) % kSides;
        if (ring + 1 < kRings) tube.AddQuad(corner, next, next + kSides, corner + kSides);
        colors.push_back(ring / kRingsPerStripe % 2 ? character_.stripes : character_.limbs);
        result_.weights.push_back(LimbWeights(rootBone, place));
      }
    }
    tube.EditColors() = std::move(colors);
    result_.mesh->Append(tube);
  }

  const Character& character_;
  CharacterMesh result_{std::make_shared<Mesh>()};
};

Image Photograph(const Character& character) {
  constexpr int kSide = 300, kOversampling = 2;
  RenderTexture target(kSide * kOversampling, kSide * kOversampling);
  const MeshPtr mesh = MakeCharacterMesh(character).mesh;
  const MaterialPtr rubber = look::Toy(kWhite);
  // Nearly the opposite hue to the limbs, so that they stand out. A hue of 0.7 wraps round to
  // 0.15.
  const Color ground = Color::FromHsv(Repeat(character.limbs.ToHsv().x + 0.45f, 1), 0.24f, 1);
  Graphics::Draw(target, View::Perspective({0, 10, -100}, {0, 7.5f, 0}, 21), ground,
                 [&](Batcher& batcher) { batcher.DrawMesh(mesh, 0, Mat4(), rubber); });
  return target.Read().Resized(kSide, kSide);
}

}  // namespace

CharacterMesh MakeCharacterMesh(const Character& character) { return Sculptor(character).Sculpt(); }

SpritePtr Portrait(const Character& character) {
  static std::map<std::string, SpritePtr> portraits;
  SpritePtr& portrait = portraits[character.name];
  // The picture is taken later, so the lambda holds its own copy of the character.
  if (!portrait) portrait = Sprite::Lazy(Vec2(200), [character] { return Photograph(character); });
  return portrait;
}

}  // namespace stretch
