/*
 * Splits quads into two triangles that share a diagonal and packs float colours into the 32-bit
 * form that vertices carry.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void UiMesh::AddQuad(Vector2 low, Vector2 high, Vector2 uvLow, Vector2 uvHigh, const Color& color) {
    const Corner a{low, uvLow, color};
    const Corner b{{low.x, high.y}, {uvLow.x, uvHigh.y}, color};
    const Corner c{high, uvHigh, color};
    const Corner d{{high.x, low.y}, {uvHigh.x, uvLow.y}, color};
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

// Red lands in the lowest byte and alpha in the highest. Channels are clamped first, so 0.5 gives
// 128 and 1.7 gives 255.
uint32_t UiMesh::Pack(const Color& color) {
    auto channel = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

}  // namespace Engine
