#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"
#include "engine/render/stencil.hpp"

namespace engine {

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };  // Multiply ignores alpha
enum class Cull { Back, Front, Off };

// A shader, the values of its properties, and how its pixels join the picture.
// An unset property has the shader's default; an unset texture is white.
class Material {
 public:
  // Within one sorting order, lower queues are drawn first.
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  using Value = std::variant<Vec4, Mat4, std::vector<Vec4>, TexturePtr>;

  explicit Material(ShaderPtr shader) : shader(std::move(shader)) {}

  static MaterialPtr Create(std::string_view shaderName, Blend blend = Blend::Opaque);
  // A new material of the standard shaders, blended if the colour is not opaque. See lit.glsl and unlit.glsl for their
  // properties.
  static MaterialPtr Lit(Color color, float gloss = 0.5f);
  static MaterialPtr Unlit(Color color, TexturePtr texture = {});
  // A new material for what is batched (sprites, lines, particles): blended and two-sided.
  static MaterialPtr ForSprites(std::string_view shaderName = "sprite", Blend blend = Blend::Alpha);
  // The shared ones: what is batched draws with the first unless it is given another.
  static const MaterialPtr& DefaultSprite();

  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  std::string name;
  ShaderPtr shader;
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  bool depthTest = true;
  bool depthWrite = true;
  bool colorWrite = true;
  Stencil stencil;
  int queue = kOpaqueQueue;

  // Sets the blend mode with the depth writing and the queue that suit it.
  void SetBlend(Blend mode);

  bool HasProperty(std::string_view property) const;
  void SetFloat(std::string_view property,
                float value);  // int and bool uniforms too
  void SetVector(std::string_view property,
                 Vec4 value);  // vec2 and vec3 uniforms too
  void SetColor(std::string_view property, Color value);
  void SetMatrix(std::string_view property, const Mat4& value);
  void SetVectorArray(std::string_view property, std::vector<Vec4> values);
  void SetTexture(std::string_view property, TexturePtr texture);
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vec4 GetVector(std::string_view property) const;
  Color GetColor(std::string_view property = "_Color") const;
  TexturePtr GetTexture(std::string_view property = "_MainTex") const;

  void SetColor(Color value) { SetColor("_Color", value); }
  void SetTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
  // Tiling and offset of a texture live in the vector property + "_ST", as xy and zw.
  void SetTextureScale(Vec2 scale, std::string_view property = "_MainTex");
  Vec2 GetTextureOffset(std::string_view property = "_MainTex") const;

  // A keyword is a #define in the shader. A texture that is set switches one on too: HAS_MainTex for "_MainTex".
  void SetKeyword(std::string_view keyword, bool on);
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
  bool IsKeywordEnabled(std::string_view keyword) const;

  const std::vector<std::string>& Keywords() const { return keywords_; }
  const std::map<std::string, Value, std::less<>>& Properties() const { return properties_; }

 private:
  void Set(std::string_view property, Value value);
  Vec4 Tiling(std::string_view property) const;

  std::map<std::string, Value, std::less<>> properties_;
  std::vector<std::string> keywords_;  // sorted
};

// The shared material at `path`: from the provider with the longest matching prefix that has it, else from the asset
// `path` + ".json" (see assets/README.md). A missing one is logged and gives nothing.
MaterialPtr LoadMaterial(std::string_view path);
// The same for a path that may well name nothing: no log.
MaterialPtr FindMaterial(std::string_view path);

// Serves the paths that begin with `prefix`. It gets the whole path, and gives null for one that it does not know. A
// second provider for a prefix replaces the first.
using MaterialProvider = std::function<MaterialPtr(std::string_view path)>;
void RegisterMaterialProvider(std::string prefix, MaterialProvider provider);

}  // namespace engine
