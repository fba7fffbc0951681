// The driver's state for one draw call, and the count of those calls.
#pragma once

#include <cstddef>

#include "engine/render/shader_program.hpp"
#include "engine/render/stencil.hpp"

namespace engine {

// False if the material has no working shader.
bool ApplyMaterial(const Material& material, const DrawInputs& inputs, bool hasDepth);
void ApplyStencil(Stencil stencil);
// Draws from the bound buffers.
void DrawIndexed(size_t firstIndex, size_t count);
long TotalDrawCalls();

void ClearColor(Color color);
void ClearDepth(bool andStencil);

}  // namespace engine
