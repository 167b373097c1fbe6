#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// What shiny surfaces of a place mirror: a cube map of its surroundings, read as six square faces side by side
/// (+x, -x, +y, -y, +z, -z, each with its first row at the face's t = -1). It may be read before any GL context
/// exists; the renderer uploads it at its first use, into the context current then.
class ReflectionCube : public Object {
public:
    ReflectionCube() = default;
    ReflectionCube(const ReflectionCube&) = delete;
    ReflectionCube& operator=(const ReflectionCube&) = delete;
    ~ReflectionCube() override;

    /// False when the strip is not six square faces of four bytes a pixel.
    bool SetStrip(int width, int height, std::vector<uint8_t> rgba);
    /// The cube texture, made at the first call; 0 when there is nothing to upload.
    unsigned Uploaded();

private:
    int m_Face = 0;
    std::vector<uint8_t> m_Rgba;
    unsigned m_Handle = 0;
    void* m_Context = nullptr;
};

}  // namespace Engine
