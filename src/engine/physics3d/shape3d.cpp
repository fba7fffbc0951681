/*
 * Keeps one collider and its Bullet collision object in step. Read takes over the collider's form,
 * trigger flag and bounds and throws the Bullet shape away when either of the first two has
 * changed; Object builds it again on demand and sets pose and surface; SetObstacle enters the
 * object in a world or withdraws it. Read must therefore run before the others in a step. A mesh's
 * tree and hull are cached apart from the shape, so that a new scale reuses them.
 */
#include "engine/physics3d/shape3d.hpp"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/sane_values.hpp"
#include "engine/physics3d/body3d.hpp"
#include "engine/physics3d/collision_mesh.hpp"

namespace engine {
namespace {

using Kind = ColliderForm::Kind;

// Bullet's default skin, 0.04, is as large as some of our objects.
constexpr float kSkin = 1e-3f;

std::unique_ptr<btCollisionShape> Capsule(Vec3 halfAxis, float radius) {
  if (halfAxis.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * halfAxis.x);
  if (halfAxis.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * halfAxis.y);
  if (halfAxis.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * halfAxis.z);
  return std::make_unique<btSphereShape>(radius);
}

// Of two contacts at one place Bullet keeps the later, so a ball could come to rest on the underside of a thin
// platform, sunk through its top. This mesh hands out the nearest triangles last.
struct NearestLastMesh : btScaledBvhTriangleMeshShape {
  using btScaledBvhTriangleMeshShape::btScaledBvhTriangleMeshShape;

  void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override {
    struct Found {
      std::array<btVector3, 3> corners;
      int part, index;
    };
    struct Collector : btTriangleCallback {
      std::vector<Found> found;
      void processTriangle(btVector3* c, int part, int index) override {
        found.push_back({{c[0], c[1], c[2]}, part, index});
      }
    } collector;
    btScaledBvhTriangleMeshShape::processAllTriangles(&collector, low, high);
    // Sorts by the distance from the middle of the queried box to each triangle's plane, farthest
    // first; equal ones keep Bullet's order. A triangle without area gets a unit normal from
    // safeNormalize, where a NaN would break the sort.
    std::ranges::stable_sort(collector.found, std::greater(), [center = (low + high) / 2](const Found& triangle) {
      const auto& [a, b, c] = triangle.corners;
      return std::abs((b - a).cross(c - a).safeNormalize().dot(center - a));
    });
    for (Found& triangle : collector.found)
      callback->processTriangle(triangle.corners.data(), triangle.part, triangle.index);
  }
};

struct OverlapFinder : btCollisionWorld::ContactResultCallback {
  bool isFound = false;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    isFound |= point.getDistance() <= 0;
    return 0;
  }
};

}  // namespace

// What is costly to derive from a mesh, kept while only the scale changes.
struct Shape3D::Triangles {
  std::shared_ptr<const CollisionMesh> source;
  btTriangleMesh soup;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
  btConvexHullComputer hull;

  // The tree is built once, unscaled, and only borrowed by the shape returned here, so this cache
  // must outlive that shape.
  std::unique_ptr<btCollisionShape> Concave(Vec3 scale) {
    if (!tree) {
      for (const auto& [corners, uvs, index] : source->Triangles()) {
        soup.addTriangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
      }
      tree = std::make_unique<btBvhTriangleMeshShape>(&soup, false);
    }
    return std::make_unique<NearestLastMesh>(tree.get(), ToBullet(scale));
  }

  std::unique_ptr<btCollisionShape> Convex(Vec3 scale) {
    if (hull.vertices.size() == 0) {
      std::vector<Vec3> points;
      for (const auto& triangle : source->Triangles())
        points.insert(points.end(), triangle.corners.begin(), triangle.corners.end());
      // Neighbouring triangles share their corners: the hull needs each only once, and is the faster for it.
      const auto byPlace = [](Vec3 a, Vec3 b) {
        return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
      };
      std::ranges::sort(points, byPlace);
      points.erase(std::unique(points.begin(), points.end()), points.end());
      hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    }
    auto shape = std::make_unique<btConvexHullShape>();
    // With false the box is not worked out for each point; recalcLocalAabb does it once, after the
    // margin that it includes is set.
    for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i] * ToBullet(scale), false);
    shape->setMargin(kSkin);
    shape->recalcLocalAabb();
    return shape;
  }
};

Shape3D::Shape3D(Collider& collider) : collider(collider), node(*collider.node) {
  object_.setUserPointer(this);
  // Bullet skips a pair in which both sides are inactive, so obstacles that stand against each
  // other cost no contact tests.
  object_.setActivationState(ISLAND_SLEEPING);
}

Shape3D::~Shape3D() { Discard(); }

void Shape3D::Read() {
  // poseVersion_ starts empty, which equals no version, so the first Read counts as a move.
  const bool hasMoved = std::exchange(poseVersion_, node.PoseVersion()) != node.PoseVersion();
  if (hasMoved) {
    // A turning node's scale trembles in its last digits, which is no reason to rebuild.
    const Vec3 scale = node.WorldScale();
    // Measured against the scale last taken over, so slow drift is noticed in the end: at 2, a
    // change of about 2e-4 is still ignored.
    if (!glm::all(glm::lessThanEqual(glm::abs(scale - scale_), glm::abs(scale) * 1e-4f))) scale_ = scale;
  }
  ColliderForm now = collider.CheckedForm(scale_);
  // Bullet's triangle meshes cannot be dynamic. Relink must have set `body` by now.
  if (now.kind == Kind::Mesh && body && !body->component.isKinematic) now.kind = Kind::Hull;
  const bool hasChanged = now != form || isTrigger_ != collider.isTrigger;
  if (hasChanged) {
    Discard();
    form = std::move(now);
    isTrigger_ = collider.isTrigger;
  }
  if (hasMoved || hasChanged) bounds = form.BoundsAt(node.Position(), node.Rotation());
}

// World and body may still use shape_, so both let go before it is freed. The destructor comes
// here too, so the simulation and the body must still exist then.
void Shape3D::Discard() {
  SetObstacle(nullptr);
  if (body) body->Dissolve();
  shape_.reset();
}

std::unique_ptr<btCollisionShape> Shape3D::Build() {
  if (form.kind == Kind::Box) return std::make_unique<btBoxShape>(ToBullet(glm::max(form.size, kSkin)));
  if (form.kind == Kind::Capsule) return Capsule(form.size, form.radius);
  if (!triangles_ || triangles_->source != form.mesh) {
    triangles_ = std::make_unique<Triangles>();
    triangles_->source = form.mesh;
  }
  return form.kind == Kind::Hull ? triangles_->Convex(form.size) : triangles_->Concave(form.size);
}

btCollisionObject& Shape3D::Object() {
  if (!shape_) {
    shape_ = Build();
    object_.setCollisionShape(shape_.get());
  }
  object_.setWorldTransform(ToBullet(node.Position() + node.Rotation() * form.center, node.Rotation()));
  const PhysicsMaterial surface = sane::Surface(collider.material);
  // The roots of 0.4 and 0.9 multiply to 0.6, their geometric mean.
  object_.setFriction(std::sqrt(surface.friction));  // Bullet multiplies the two
  object_.setRestitution(surface.bounciness);
  return object_;
}

void Shape3D::SetObstacle(btCollisionWorld* world, uint32_t partners) {
  const auto group = static_cast<int>(MaskOfLayer(node.layer)), mask = static_cast<int>(partners);
  if (world_) {
    const btBroadphaseProxy& proxy = *object_.getBroadphaseHandle();
    // Bullet takes the filters when an object is added, so a changed layer means leaving and
    // entering again.
    if (!world || proxy.m_collisionFilterGroup != group || proxy.m_collisionFilterMask != mask) {
      std::exchange(world_, nullptr)->removeCollisionObject(&object_);
    }
  }
  if (!world) return;
  // Refreshes the pose even of an object that is already in the world; a new one needs its shape
  // before it is added.
  Object();
  if (!std::exchange(world_, world)) world->addCollisionObject(&object_, group, mask);
}

bool Shape3D::Overlaps(btCollisionWorld& world, btCollisionObject& convex) {
  OverlapFinder finder;
  world.contactPairTest(&Object(), &convex, finder);
  if (finder.isFound || form.kind != Kind::Mesh) return finder.isFound;
  // To Bullet a mesh is hollow.
  btVector3 center;
  btScalar radius = 0;
  convex.getCollisionShape()->getBoundingSphere(center, radius);
  // No surface was touched, so the convex lies wholly inside or wholly outside, and its centre
  // decides for all of it.
  return form.mesh->Encloses(node.InverseTransformPoint(FromBullet(convex.getWorldTransform()(center))));
}

}  // namespace engine
