// The match-three registry of templates: every piece the game makes by name is a copy of a template registered here
// under its node's name. Copies that want to be found again derive from ILiveContent: they join one list, can be
// looked up by type and template, and all go at once when a level is torn down.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace match3 {

using engine::Handle;
using engine::Node;

class ILiveContent : public engine::Component {
 public:
  Handle<Node> original;  // the template this was copied from
  static inline std::vector<Handle<ILiveContent>> all;

  virtual void Initialize() {}
  virtual void OnKill() {}
  // One destroyed by other means leaves the list too.
  void OnDestroy() override;

  static void Add(Handle<ILiveContent> clone);
  // Out of `all`, told, and its node destroyed at the end of the frame.
  void Kill();
  // Every live one still there; `all` is empty after.
  static void KillEverything();
  // Made from the same template, or one is the template of the other.
  bool EqualContent(Handle<ILiveContent> other) const;

  template <class T>
  static std::vector<Handle<T>> GetAll(const std::function<bool(const T&)>& condition = {}, Handle<Node> from = {}) {
    std::vector<Handle<T>> found;
    for (const Handle<ILiveContent>& live : all) {
      if (!live || (from && live->original != from)) continue;
      T* typed = dynamic_cast<T*>(&*live);
      if (typed && (!condition || condition(*typed))) found.emplace_back(typed);
    }
    return found;
  }
  template <class T>
  static int Count(const std::function<bool(const T&)>& condition = {}, Handle<Node> from = {}) {
    return static_cast<int>(GetAll<T>(condition, from).size());
  }
  template <class T>
  static bool Contains(const std::function<bool(const T&)>& condition = {}, Handle<Node> from = {}) {
    return !GetAll<T>(condition, from).empty();
  }
};

// A kind of template part known at run time: what a selector offers designers, and what Emit by type copies.
struct ContentType {
  bool isLive = false;  // an ILiveContent, which Emit can register
  std::function<engine::Component*(Node&)> find;

  template <class T>
  static ContentType Of() {
    return {.isLive = std::is_base_of_v<ILiveContent, T>, .find = [](Node& node) -> engine::Component* {
              const Handle<T> part = node.Get<T>();
              return part ? &*part : nullptr;
            }};
  }
  bool IsCarriedBy(Node& node) const { return find && find(node) != nullptr; }
};

// A designer's choice of template by name, among those that carry a part of `targetType`.
struct ContentSelector {
  ContentType targetType;
  std::string name;

  // What the choice may be: the registry's templates of the type, in its order.
  std::vector<std::string> Options() const;
  bool IsValid() const;
};

class Content : public engine::Single<Content> {
 public:
  struct Item {
    Handle<Node> item;
    std::string path;  // the designers' folder for it
  };
  std::vector<Item> cItems;
  std::vector<std::string> SDSymbols;  // the features that this build switches on

  static inline const std::string kWrongName =
      "This is a wrong name. Content manager dosn't contain anything like this.";
  static inline const std::string kWrongReference =
      "This is a wrong reference. Use only original references from Content manager or instances which was created "
      "by original reference.";

  void OnCreate() override { Initialize(); }
  // Drops the items without a template and names the rest; two of one name are a designer's fault, and throw.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  static Handle<Node> GetProtoform(const std::string& key);
  template <class T>
  static std::vector<Handle<T>> GetProtoformList(const std::function<bool(const T&)>& condition = {}) {
    std::vector<Handle<T>> found;
    if (!Ready()) return found;
    for (const Item& entry : Instance->cItems) {
      const Handle<T> part = entry.item->Get<T>();
      if (part && (!condition || condition(*part))) found.push_back(part);
    }
    return found;
  }
  // A new copy of the named template under `parent`, or nothing.
  static Handle<Node> GetItem(const std::string& key, Handle<Node> parent = {});
  // The same, and its part T; nothing when the name is not registered or the template has no T, and then no copy
  // is left behind.
  template <class T>
  static Handle<T> GetItem(const std::string& key, Handle<Node> parent = {}) {
    const Handle<Node> from = GetProtoform(key);
    return from && from->Get<T>() ? engine::Instantiate(from, parent)->template Get<T>() : Handle<T>{};
  }
  // A new copy of the first template in registry order that carries a T, and its T.
  template <class T>
  static Handle<T> GetItem(Handle<Node> parent = {}) {
    const std::vector<Handle<T>> found = GetProtoformList<T>();
    return found.empty() ? Handle<T>{} : GetItem<T>(found.front()->node->name, parent);
  }
  // A registered live copy of the named template; a name not registered throws.
  template <class T>
  static Handle<T> Emit(const std::string& name, Handle<Node> parent = {}) {
    if (!Ready()) return {};
    if (!Instance->content_.contains(name)) throw std::invalid_argument(kWrongName);
    return Register<T>(Instance->content_.at(name), parent);
  }
  // A live copy of the template that `reference` stands for: its own template when it is a copy, itself when it is
  // one of the registry's templates, and nothing when it is empty.
  template <class T>
  static Handle<T> Emit(Handle<T> reference, Handle<Node> parent = {}) {
    if (!Ready() || !reference) return {};
    Handle<Node> from;
    if (reference->original) {
      from = reference->original;
    } else if (Instance->IsTemplate(reference->node)) {
      from = reference->node;
    } else {
      throw std::invalid_argument(kWrongReference);
    }
    return Register<T>(from, parent);
  }
  // A registered live copy of the first template, in registry order, that is named `name` (any, when it is empty)
  // and carries a part of `refType`; nothing when none does. A name not registered throws, as does a type that
  // cannot be live.
  static Handle<ILiveContent> Emit(const ContentType& refType, const std::string& name, Handle<Node> parent = {});

  static inline const std::string kWrongType = "The ref type must be assignable from ILiveContent";

 private:
  static bool Ready();
  bool IsTemplate(Handle<Node> node) const;
  // A template without a T makes no copy.
  template <class T>
  static Handle<T> Register(Handle<Node> from, Handle<Node> parent) {
    if (!from->Get<T>()) return {};
    const Handle<T> live = engine::Instantiate(from, parent)->template Get<T>();
    live->original = from;
    ILiveContent::Add(live);
    return live;
  }

  std::map<std::string, Handle<Node>> content_;
  bool initialized_ = false;
};

// Takes its own object out of the scene when the build lacks a feature that it requires.
class SDSMask : public engine::Component {
 public:
  std::vector<std::string> requirements;

  void OnCreate() override;
};

}  // namespace match3
