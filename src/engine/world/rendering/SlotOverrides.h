#pragma once
#include <cstddef>

namespace Engine {

class MaterialProperties;
class MeshRenderer;

/// Overrides for one material slot of a renderer alone, without copying its material; they win over the
/// renderer's `overrides()`.
MaterialProperties& SlotOverrides(MeshRenderer& renderer, size_t slot);

}  // namespace Engine
