#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

// Names one object for ever: a slot is reused, but never with the same generation.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  uint64_t Key() const { return uint64_t{slot} << 32 | generation; }
  bool operator==(const ObjectId&) const = default;
};

namespace detail {

struct Slot {
  Object* object;
  uint32_t generation;
};

extern Slot* slots;
extern bool copying;

inline Object* Resolve(ObjectId id) {
  const Slot& slot = slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}
ObjectId CopyOf(ObjectId original);
[[noreturn]] void ThrowAbsent(const std::type_info& type);

}  // namespace detail

// Anything that a Handle can refer to: nodes, components, and plain objects that listen to events.
// Objects belong to the main thread.
class Object {
 public:
  virtual ~Object();
  ObjectId Id() const { return id_; }

 protected:
  Object();
  Object(const Object& original);
  Object& operator=(const Object&) { return *this; }

  // From here on every handle to this object tests as absent, though its memory stays.
  void Retire();

 private:
  ObjectId id_;
};

// A weak reference. A destroyed object tests as absent, and following an absent handle throws.
// T is an Object, or an interface that an Object implements; it may be incomplete until the handle is followed.
// While a subtree is being copied, the copy of a handle into it refers to the copy.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      if (object) id_ = object->Id();
    } else if (auto* whole = dynamic_cast<const Object*>(object)) {
      id_ = whole->Id();
    }
  }
  Handle(const Handle& other) : id_(detail::copying ? detail::CopyOf(other.id_) : other.id_) {}
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Handle(const Handle<U>& other) : id_(other.Id()) {}
  Handle& operator=(const Handle&) = default;

  // For code that already knows the object to be a T.
  static Handle FromId(ObjectId id) {
    Handle handle;
    handle.id_ = id;
    return handle;
  }

  explicit operator bool() const { return detail::Resolve(id_) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Peek();
    if (!object) detail::ThrowAbsent(typeid(T));
    return *object;
  }

  // Null when absent. The pointer must not outlive the call that takes it.
  T* Peek() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(detail::Resolve(id_));
    } else {
      return dynamic_cast<T*>(detail::Resolve(id_));
    }
  }

  // Absent unless the object is a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(id_));
  }

  ObjectId Id() const { return id_; }

  // Two absent handles are equal.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return detail::Resolve(id_) == detail::Resolve(other.Id());
  }
  bool operator==(const Object* object) const { return detail::Resolve(id_) == object; }

 private:
  ObjectId id_;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine
