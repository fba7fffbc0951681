#pragma once

#include <memory>

#include "engine/render/resources.hpp"

// The engine's types that the economy's components only point at.
namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Data;
class Grid;
class Label;
class ScrollView;
class TweenScale;
class UISprite;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine

namespace shell {}

namespace economy {
using namespace engine;
using namespace shell;
}  // namespace economy

namespace Zib {
using namespace engine;
}
