// The shared drawing resources by name only, for headers that merely hold them.
#pragma once

#include <memory>

namespace engine {

class Image;
class Material;
class Mesh;
class RenderTexture;
class Shader;
class Sprite;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using ShaderPtr = std::shared_ptr<Shader>;
using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
