/*
 * Builds shape templates on demand: a requested name is matched to a data row, the row's path is
 * parsed, and the path yields both a picture and one mark per dot. Apply then turns the marks into
 * pixel positions.
 */
#include "hub/tracing/vemo_element.hpp"

#include "engine/assets/data.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/templates.hpp"
#include "hub/tracing/shape_path.hpp"

namespace hub {
namespace {

ShapePath ReadPath(const Data& text) {
  try {
    return ShapePath::Parse(text.String());
  } catch (const std::invalid_argument& error) {
    text.Fail(error.what());
  }
}

void Build(Handle<Node> node, const ShapePath& path) {
  const Vec2i size = path.PictureSize();
  const auto element = node->Add<VemoElement>();
  element->spriteRenderer = node->Add<SpriteRenderer>();
  // The path is captured by value, because the picture may be drawn after this function has
  // returned.
  element->spriteRenderer->sprite = Sprite::From(Texture::Lazy(size.x, size.y, [path] { return path.Picture(); }));
  element->pointsParent = node->AddChild("points");
  for (const Vec2& dot : path.Dots()) element->pointsParent->AddChild("point", {dot, 0});
  element->Apply();
}

}  // namespace

void VemoElement::Apply() {
  texture2D = spriteRenderer->sprite->GetRegion().texture;
  points.clear();
  for (const Handle<Node>& mark : pointsParent->Children()) {
    // Adding half the texture's size moves the origin from the centre to a corner: in a 200 x 100
    // texture, a mark at (-30, 10) becomes the point (70, 60).
    points.push_back(mark->LocalPosition() + Vec3(texture2D->Size() / 2.0f, 0));
  }
}

void VemoElement::ProvideTemplates() {
  Templates::Provide(kFolder, [](std::string_view name, Handle<Node> node) {
    const Data shapes = Data::Load("tracing/shapes");
    for (int row = 0; row < shapes.Size(); ++row) {
      if (name != fmt::format("VemoElement ({})", row + 1)) continue;
      Build(node, ReadPath(shapes[row]["path"]));
      return true;
    }
    return false;
  });
}

}  // namespace hub
