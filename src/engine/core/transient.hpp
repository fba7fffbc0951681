#pragma once

namespace engine {

// A member that a copy of its component does not inherit: the copy starts with a fresh T.
// For bodies, caches and other things that belong to one live object, e.g. Transient<std::unique_ptr<Body>>.
template <class T>
struct Transient {
  T value{};

  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace engine
