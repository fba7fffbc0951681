#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/core/guard.hpp"

namespace engine {

// An ordered list of listeners; see Callback for their forms.
//
// Raising calls the listeners that the list held at that moment, at once and in order, skipping those whose object
// is destroyed. So a listener may add, remove, clear, raise again or destroy the event's owner, and a change counts
// from the next raise. A listener that throws does not stop the others.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  Event() = default;
  Event(const Event& other) : listeners_(other.listeners_ ? std::make_shared<List>(*other.listeners_) : nullptr) {}
  Event(Event&&) = default;
  Event& operator=(const Event&) = default;
  Event& operator=(Event&&) = default;

  // A listener that is added twice runs twice.
  void Add(Listener listener) {
    if (listener) Edit().push_back(std::move(listener));
  }
  template <class Owner, class Function>
  void Add(const Owner& owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  // Removes the latest entry for that method of that object, if there is one.
  void Remove(const Listener& listener) {
    List& list = Edit();
    for (size_t i = list.size(); i-- > 0;) {
      if (!list[i].IsSameAs(listener)) continue;
      list.erase(list.begin() + i);
      return;
    }
  }
  template <class Owner, class Method>
  void Remove(const Owner& owner, Method method) {
    Remove(Listener(owner, method));
  }
  // Removes every listener of that object, lambdas included.
  void RemoveAll(const Handle<Object>& owner) {
    std::erase_if(Edit(), [&](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { listeners_.reset(); }

  // Of the listeners that are alive.
  int Count() const {
    int count = 0;
    if (listeners_) {
      for (const Listener& listener : *listeners_) count += static_cast<bool>(listener);
    }
    return count;
  }
  bool IsEmpty() const { return Count() == 0; }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = listeners_;
    if (!list) return;
    for (const Listener& listener : *list) Guarded([&] { listener(args...); });
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  using List = std::vector<Listener>;

  // The list, made private if a raise or another event shares it.
  List& Edit() {
    if (listeners_.use_count() != 1) listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List());
    std::erase_if(*listeners_, [](const Listener& listener) { return !listener; });
    return *listeners_;
  }

  std::shared_ptr<List> listeners_;
};

extern template class Callback<>;
extern template class Event<>;

}  // namespace engine
