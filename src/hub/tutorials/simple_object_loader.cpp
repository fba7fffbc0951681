/*
 * Instantiates the node found at a path under a chosen parent, then applies the custom local
 * transform if asked to, and stretches the copy if it is a widget and anchoring is on.
 */
#include "hub/tutorials/simple_object_loader.hpp"

#include "engine/ui/anchor.hpp"
#include "shell/resources_loader.hpp"

namespace hub {

void SimpleObjectLoader::Start() {
  if (isLoadOnStart) Load();
}

void SimpleObjectLoader::Load() {
  const Handle<Node> original = shell::ResourcesLoader::LoadScenode(path);
  if (!original) return;
  Assemble([&] {
    loaded = Instantiate(original, objectParent);
    if (isUseCustomTransformSettings) {
      loaded->SetLocalPosition(localPos);
      loaded->SetLocalRotation(localRot);
      loaded->SetLocalScale(localScale);
    }
    if (isTryAnchor && loaded->Get<Widget>()) loaded->GetOrAdd<Anchor>()->Stretch();
  });
}

}  // namespace hub
