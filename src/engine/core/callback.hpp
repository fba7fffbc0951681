#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/core/handle.hpp"

namespace engine {

// Something to call later, tied to the life of an object: once that is destroyed, calling does nothing.
//
//   {this, &Chest::Open}                        a method; `this` or a Handle
//   {chest, [](Chest& self) { self.Open(3); }}  a lambda that is given its object
//   {this, [this] { Open(3); }}                 a lambda that is not; in a template prefer the form above,
//                                               since a captured `this` does not follow a copy, as handles do
//   {&FreeFunction}, {[handle] { ... }}         tied to nothing
//
// A function may leave out all of the arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class T, class Function>
  Callback(T* owner, Function function) : Callback(Handle<T>(owner), std::move(function)) {}

  template <class T, class Function>
  Callback(const Handle<T>& owner, Function function)
      : owner_(Handle<Object>::FromId(owner.Id())), isOwned_(true), method_(Identify(function)) {
    call_ = [function = std::move(function)](ObjectId id, [[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Function&, T&, Args...>) {
        std::invoke(function, *Handle<T>::FromId(id), args...);
      } else if constexpr (std::is_invocable_v<Function&, T&>) {
        std::invoke(function, *Handle<T>::FromId(id));
      } else {
        CallUnbound(function, args...);
      }
    };
  }

  template <class Function,
            std::enable_if_t<!std::is_same_v<Function, Callback> &&
                                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>),
                             int> = 0>
  Callback(Function function) : method_(Identify(function)) {
    call_ = [function = std::move(function)](ObjectId, Args... args) mutable { CallUnbound(function, args...); };
  }

  // Whether calling would do anything.
  explicit operator bool() const { return call_ && (!isOwned_ || owner_); }

  void operator()(Args... args) const {
    if (*this) call_(owner_.Id(), args...);
  }

  // The same method of the same object, or the same free function. Lambdas are never the same.
  bool IsSameAs(const Callback& other) const {
    return method_ != Method{} && method_ == other.method_ && owner_.Id() == other.owner_.Id();
  }
  bool IsOwnedBy(const Handle<Object>& owner) const { return isOwned_ && owner_.Id() == owner.Id(); }

 private:
  using Method = std::array<uintptr_t, 2>;

  template <class Function>
  static Method Identify(const Function& function) {
    Method method{};
    if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
      static_assert(sizeof function <= sizeof method);
      std::memcpy(method.data(), &function, sizeof function);
    }
    return method;
  }

  template <class Function>
  static void CallUnbound(Function& function, [[maybe_unused]] Args... args) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      function(args...);
    } else {
      function();
    }
  }

  Handle<Object> owner_;
  bool isOwned_ = false;
  Method method_{};
  std::function<void(ObjectId, Args...)> call_;
};

}  // namespace engine
