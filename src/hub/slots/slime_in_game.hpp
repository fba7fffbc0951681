#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "hub/maker/slime_record.hpp"

namespace engine {
class Renderer;
}

namespace hub {
using namespace engine;

// Dresses a mini-game's ball as one of the player's slimes. It starts with the look that the game showed last.
class SlimeInGame : public Component {
 public:
  std::string gameName;
  Handle<Renderer> ballRenderer;
  std::vector<Handle<Node>> pointsOnSphere;                // each gets one item
  bool isIgnoreColor = false;                              // leaves the ball's material alone
  int indexTexture = -1, indexColor = -1, indexItem = -1;  // the look that is shown
  std::optional<Color> tint;                               // what the look reads as in a splash, once dressed
  std::function<void(Color)> onDressed;                    // told the tint each time the ball is dressed

  static void StoreLastLook(const std::string& gameName, const SlimeLook& look);

  // With `isCheck`, the look that is shown already is not drawn again.
  void UserCustomize(SlimeLook look, bool isCheck);
  void ClearObjectsOnSphere();
  void Spawn2DItems(Handle<Node> protoform, const SpritePtr& sprite, bool isRandomColor);
  void Spawn3DItems(Handle<Node> protoform);

  void OnEnable() override;
  void Start() override;

 private:
  Handle<Node> Stick(Handle<Node> protoform, Handle<Node> point, float scale) const;
};

}  // namespace hub
