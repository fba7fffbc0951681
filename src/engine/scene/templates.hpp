#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.hpp"

// A template is a subtree that never wakes and that no search finds. Instantiate makes live copies of it.
namespace engine::Templates {

// An empty template to build on. It lives as long as the scene that holds `inScene`.
Handle<Node> Create(Handle<Node> inScene, std::string name);

// Builds, on the empty node, the template whose resource path is the prefix followed by `rest`.
// Answers false if there is none.
using Provider = std::function<bool(std::string_view rest, Handle<Node> node)>;
// Replaces an earlier provider of the same prefix, so a scene's builder may call it.
void Provide(std::string pathPrefix, Provider provider);
// The same for exactly one path.
void ProvideOne(std::string path, std::function<void(Handle<Node> node)> build);

// The template at a resource path, built on first use; it goes with the active scene. A missing one is reported and
// absent.
Handle<Node> Load(std::string_view path);
// The same, for a path that may well name nothing.
Handle<Node> TryLoad(std::string_view path);

}  // namespace engine::Templates
