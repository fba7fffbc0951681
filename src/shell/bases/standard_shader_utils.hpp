#pragma once

#include "engine/render/resources.hpp"

namespace shell::StandardShaderUtils {

enum class BlendMode { Opaque, Cutout, Fade, Transparent };

// Sets how the material blends, and the properties and keywords by which its shader can tell.
void ChangeRenderMode(engine::Material& material, BlendMode mode);

}  // namespace shell::StandardShaderUtils
