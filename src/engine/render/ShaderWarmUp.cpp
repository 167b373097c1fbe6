#include "engine/render/ShaderWarmUp.h"

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace Engine {

void WarmUpDriverShaders() {
    if (!GlContext::Current()) return;
    // One small picture of each kind of size: both sides powers of two, neither, and one of each. Other sizes of
    // a kind cost a fiftieth of the first.
    const Vector2Int sizes[] = {{64, 64}, {48, 48}, {64, 48}, {48, 64}};
    for (const Vector2Int size : sizes) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4, 255);
        New<Texture>()->SetPixels(size.x, size.y, pixels, TextureWrap::Clamp);
    }
}

}  // namespace Engine
