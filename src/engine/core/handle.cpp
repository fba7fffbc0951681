/*
 * Keeps the table that turns object ids into pointers, and the scope that redirects ids during a
 * group copy. An Object takes a slot when constructed and gives it back when retired or destroyed.
 * While a CopyScope lives, a copied object takes the id reserved for it, and copied handles are
 * translated to the same id, so the two meet whichever is copied first.
 */
#include "engine/core/handle.hpp"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/copy_scope.hpp"
#include "engine/core/type_name.hpp"

namespace engine {
namespace {

// Slot 0 is what an empty handle refers to.
detail::Slot noSlot{nullptr, 0};
const CopyScope* copyScope = nullptr;

struct SlotTable {
  std::vector<detail::Slot> all{noSlot};
  std::vector<uint32_t> free;
};

// Never freed: class-level handles are still tested while the program's statics are destroyed.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

ObjectId Allocate() {
  SlotTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(table.all.size());
    table.all.push_back({nullptr, 1});
    // Growth may move the vector's storage, so the pointer that handles read through must be
    // refreshed.
    detail::slots = table.all.data();
  }
  const uint32_t slot = table.free.back();
  table.free.pop_back();
  return {slot, table.all[slot].generation};
}

void Release(ObjectId id) {
  detail::Slot& slot = detail::slots[id.slot];
  // Retire may already have released this id; the destructor's second call then finds a newer
  // generation and must not free the slot twice.
  if (slot.generation != id.generation) return;
  // The raised generation makes every handle with the old id resolve to null, even after the slot
  // is reused.
  slot = {nullptr, id.generation + 1};
  Table().free.push_back(id.slot);
}

}  // namespace

namespace detail {

// Points at a valid slot from the start, so empty handles can be tested before the table exists.
Slot* slots = &noSlot;
bool copying = false;

ObjectId CopyOf(ObjectId original) { return copyScope ? copyScope->CopyOf(original) : original; }

void ThrowAbsent(const std::type_info& type) {
  throw std::logic_error("Followed a handle to an absent " + FullTypeName(type));
}

}  // namespace detail

Object::Object() : id_(Allocate()) { detail::slots[id_.slot].object = this; }

Object::Object(const Object& original) : id_(detail::CopyOf(original.id_)) {
  // Getting its own id back means the original has no reservation, so the copy needs a fresh slot.
  if (id_ == original.id_) id_ = Allocate();
  detail::slots[id_.slot].object = this;
}

Object::~Object() { Retire(); }

void Object::Retire() { Release(id_); }

CopyScope::CopyScope() {
  if (copyScope) throw std::logic_error("A copy constructor must not copy nodes");
  copyScope = this;
  detail::copying = true;
}

CopyScope::~CopyScope() {
  for (const auto& [original, copy] : copies_) {
    // A reservation that no copy took up, for instance because copying threw, would otherwise keep
    // its slot.
    if (!detail::Resolve(copy)) Release(copy);
  }
  copyScope = nullptr;
  detail::copying = false;
}

void CopyScope::Reserve(ObjectId original) { copies_.emplace(original.Key(), Allocate()); }

ObjectId CopyScope::CopyOf(ObjectId original) const {
  const auto found = copies_.find(original.Key());
  return found == copies_.end() ? original : found->second;
}

}  // namespace engine
