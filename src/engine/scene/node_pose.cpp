#include "engine/scene/node.hpp"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation_ == rotation) return;
  // Turns are added up frame after frame, and would drift off unit length.
  rotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

Vec3 Node::WorldScale() const {
  const WorldPose& world = World();
  const glm::mat3 axes = glm::mat3_cast(world.rotation);
  const auto along = [&](int i) { return glm::dot(axes[i], Vec3(world.matrix[i])); };
  return {along(0), along(1), along(2)};
}

void Node::SetPosition(Vec3 position) {
  // Physics moves hundreds of nodes in each step, mostly under parents that only shift them: that needs no inverse.
  if (parent_ && glm::mat3(parent_->LocalToWorld()) == glm::mat3(1))
    return SetLocalPosition(position - parent_->Position());
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Mat4 Node::WorldToLocal() const {
  const Vec3 shrink = glm::mix(1.f / scale_, Vec3(0), glm::equal(scale_, Vec3(0)));
  glm::mat3 axes = glm::mat3_cast(glm::conjugate(rotation_));
  for (int i = 0; i < 3; ++i) axes[i] *= shrink;
  Mat4 inverse(axes);
  inverse[3] = Vec4(axes * -position_, 1);
  return parent_ ? inverse * parent_->WorldToLocal() : inverse;
}

void Node::RefreshWorld() const {
  world_.matrix = Compose(position_, rotation_, scale_);
  world_.rotation = rotation_;
  if (parent_) {
    const WorldPose& above = parent_->World();
    world_.matrix = above.matrix * world_.matrix;
    world_.rotation = above.rotation * rotation_;
  }
  ++world_.version;
  world_.isStale = false;
}

// Whatever is below a stale node is stale already.
void Node::MarkMoved() {
  if (std::exchange(world_.isStale, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

}  // namespace engine
