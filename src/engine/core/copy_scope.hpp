#pragma once

#include <unordered_map>

#include "engine/core/handle.hpp"

namespace engine {

// Copies a group of objects so that handles inside the group point into the copy: reserve every original first,
// then copy-construct each of them once while the scope lives.
class CopyScope {
 public:
  CopyScope();
  ~CopyScope();
  CopyScope(const CopyScope&) = delete;

  void Reserve(ObjectId original);
  // The id that the copy has or will have; `original` itself when it is outside the group.
  ObjectId CopyOf(ObjectId original) const;

 private:
  std::unordered_map<uint64_t, ObjectId> copies_;
};

}  // namespace engine
