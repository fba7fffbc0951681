#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

// Keeps objects that are not in use, so that taking one seldom makes one. T is a handle or a pointer.
template <class T>
class ObjectPool {
 public:
  struct Rules {
    std::function<T()> create;
    std::function<void(const T&)> onTake, onRelease;
    std::function<void(const T&)> onDiscard;  // after onRelease, when the pool is full
    size_t defaultCapacity = 10;
    size_t maxIdle = 10000;
  };

  ObjectPool() = default;
  explicit ObjectPool(Rules rules) : rules_(std::move(rules)) { idle_.reserve(rules_.defaultCapacity); }

  // The one that was released last, or a new one.
  T Take() {
    if (idle_.empty()) idle_.push_back(rules_.create());
    const T object = std::move(idle_.back());
    idle_.pop_back();
    if (rules_.onTake) rules_.onTake(object);
    return object;
  }

  // Throws for one that is idle already: it would be handed to two takers.
  void Release(const T& object) {
    if (std::ranges::find(idle_, object) != idle_.end()) throw std::logic_error("Released to its pool twice");
    if (rules_.onRelease) rules_.onRelease(object);
    if (idle_.size() < rules_.maxIdle) {
      idle_.push_back(object);
    } else if (rules_.onDiscard) {
      rules_.onDiscard(object);
    }
  }

 private:
  Rules rules_;
  std::vector<T> idle_;
};

}  // namespace engine
