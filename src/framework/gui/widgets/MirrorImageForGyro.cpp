/*
 * Builds an odd grid of tiles around the original image, which stays as the middle one while
 * copies fill the other cells. Start works out the grid from the screen area, the tilt offset and
 * the tile size, and PlaceTile then sets each tile's size, position and flip. The screen and image
 * must be assigned before Start, or nothing is tiled.
 */
#include "framework/gui/widgets/MirrorImageForGyro.h"

#include "engine/core/Log.h"

#include <cmath>

#include "engine/scene/Instantiate.h"
#include "framework/gui/widgets/GyroCanvasBackground.h"

namespace Tarnwick::Core {
using Engine::Vector2;
using Engine::Vector2Int;

KELVO_REGISTER(MirrorImageForGyro);

// Takes half the length to cover, less the half already covered by the middle tile, and rounds up.
// For area 1000, border 40 and tile 300 this is (540 - 150) / 300 = 1.3, so 2 a side: five tiles
// span 1500, where three would span only 900.
int MirrorImageForGyro::HalfCount(float area, float border, float tile) {
    const double count = std::ceil(((area + 2.0 * border) / 2.0 - tile / 2.0) / tile);
    // A tile of no size divides to infinity (or nothing): one tile then, never an undefined conversion.
    if (!std::isfinite(count) || count < 0) return 0;
    return static_cast<int>(count);
}

void MirrorImageForGyro::Start() {
    if (!m_ScreenRectTransform || !m_Image) return;
    const Vector2 area = m_ScreenRectTransform->size();
    Engine::Ref<GyroCanvasBackground> gyro = GetComponent<GyroCanvasBackground>();
    const Vector2 border = gyro ? gyro->maxOffset() : Vector2(0, 0);
    // Comes before the measuring, because the count and the spacing both rest on the native size.
    m_Image->SetNativeSize();
    const Vector2 size = m_Image->rectTransform().size();
    const Vector2Int count(2 * HalfCount(area.x, border.x, size.x) + 1, 2 * HalfCount(area.y, border.y, size.y) + 1);
    const Vector2Int middle((count.x + 1) / 2 - 1, (count.y + 1) / 2 - 1);
    const std::string name = m_Image->gameObject().name();
    for (int i = 0; i < count.x; ++i) {
        for (int j = 0; j < count.y; ++j) {
            Engine::Ref<Engine::Image> tile = m_Image;
            // Copies may be taken before or after the original is placed: PlaceTile overwrites
            // scale, position and rotation alike.
            if (i != middle.x || j != middle.y) {
                Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(m_Image->gameObject(), &transform());
                copy->SetName(fmt::format("{} {}x{}", name, i, j));
                tile = copy->GetComponent<Engine::Image>();
            }
            PlaceTile(*tile, {i, j}, middle, size);
        }
    }
}

void MirrorImageForGyro::PlaceTile(Engine::Image& tile, Vector2Int cell, Vector2Int middle, Vector2 size) const {
    tile.SetNativeSize();
    tile.transform().SetLocalScale({1, 1, 1});
    tile.rectTransform().SetAnchoredPosition(
        {static_cast<float>(cell.x - middle.x) * size.x, static_cast<float>(cell.y - middle.y) * size.y});
    // Turning about x mirrors odd rows top to bottom, and about y odd columns left to right,
    // counted from the middle. The sum has the same parity as the difference but is never
    // negative, so the remainder cannot be -1. The middle tile's sum is even, so it stays
    // unflipped.
    const bool flipX = m_Mirror && (cell.y + middle.y) % 2 == 1;
    const bool flipY = m_Mirror && (cell.x + middle.x) % 2 == 1;
    tile.transform().SetLocalEulerAngles({flipX ? 180.0f : 0.0f, flipY ? 180.0f : 0.0f, 0});
}

}  // namespace Tarnwick::Core
