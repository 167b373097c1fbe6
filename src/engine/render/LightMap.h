#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A baked light map in one slot of a lighting setting: pixels that scale the ambient light of the surfaces
/// mapped onto it (occlusion in a corner, under a car). It may be read before any GL context exists; the
/// renderer uploads it at its first use.
class LightMap : public Object {
public:
    int width = 0, height = 0;
    /// Four bytes a pixel, rows from the top.
    std::vector<uint8_t> rgba;

    /// The pixels as a texture of the current context, made at the first call; empty when they are unusable.
    const Ref<Texture>& Uploaded();

private:
    Ref<Texture> m_Texture;
    bool m_Tried = false;
};

}  // namespace Engine
