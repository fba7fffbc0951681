// Scene objects found by a tag the code asks for: "BottomDeep", where delivery strikes set out from under the board,
// and "MovesCounter", the moves counter that extra moves fly to. The game registers every tagged object of its scene
// when the scene starts; an object leaves the list when it is destroyed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace match3 {

using engine::Component;
using engine::Handle;
using engine::Node;

class ObjectTag : public Component {
 public:
  std::string tag;

  // Registers every tag below the roots of the loaded scenes, inactive ones included. Twice registers twice.
  static void Initialize();
  void Add();
  void Remove();

  static std::vector<Handle<Node>> Get(std::string_view tag);
  static Handle<Node> GetFirst(std::string_view tag);
  static Handle<Node> GetRandom(std::string_view tag);
  template <class T>
  static std::vector<Handle<T>> Get(std::string_view tag) {
    std::vector<Handle<T>> found;
    for (const Handle<Node>& object : Get(tag)) {
      if (const Handle<T> component = object->Get<T>()) found.push_back(component);
    }
    return found;
  }
  template <class T>
  static Handle<T> GetFirst(std::string_view tag) {
    const std::vector<Handle<T>> found = Get<T>(tag);
    return found.empty() ? Handle<T>() : found.front();
  }

  void OnDestroy() override { Remove(); }

 private:
  static std::map<std::string, std::vector<Handle<Node>>, std::less<>>& Objects();
  std::string _tag;
};

}  // namespace match3
