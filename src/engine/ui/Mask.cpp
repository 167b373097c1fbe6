/*
 * Turns the mask's rectangle into screen bounds and, given a sprite, into a mapping from screen
 * points to texture coordinates.
 */
#include "engine/ui/Mask.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(Mask);

void Mask::Awake() { RectTransform::Of(gameObject()); }

Vector4 Mask::Shape(CanvasMask& shape) const {
    const RectTransform& rect = *RectTransform::Of(gameObject());
    const Rect local = rect.rect();
    const Vector2 origin = rect.LocalToScreen(local.position());
    // The sides are kept as screen vectors, so a rotated rectangle works too.
    const Vector2 alongX = rect.LocalToScreen(local.position() + Vector2(local.width, 0)) - origin;
    const Vector2 alongY = rect.LocalToScreen(local.position() + Vector2(0, local.height)) - origin;
    const float determinant = alongX.x * alongY.y - alongY.x * alongX.y;
    // The sides span almost no area and cannot be inverted; `shape` stays as it was.
    if (std::abs(determinant) < 1e-6f) return {0, 0, 0, 0};
    // Under rotation any of the four corners may be the lowest.
    const Vector2 low =
        glm::min(glm::min(origin, origin + alongX), glm::min(origin + alongY, origin + alongX + alongY));
    const Vector2 high =
        glm::max(glm::max(origin, origin + alongX), glm::max(origin + alongY, origin + alongX + alongY));

    Ref<Image> image = gameObject().GetComponent<Image>();
    const std::optional<Rect> uv = image ? image->spriteUv() : std::nullopt;
    if (!uv) return {low, high};
    // The screen point's place in the rectangle, as fractions of its sides, through the inverse of the sides.
    const Vector2 rowX = Vector2(alongY.y, -alongY.x) / determinant;
    const Vector2 rowY = Vector2(-alongX.y, alongX.x) / determinant;
    shape.texture = image->texture();
    // For an upright rectangle at x 100, 200 wide, with uv x 0.25 and width 0.5, this is (0.0025,
    // 0, 0): screen x 200 gives 0.5, the sprite's middle.
    shape.toU = Vector3(rowX * uv->width, uv->x - uv->width * glm::dot(rowX, origin));
    shape.toV = Vector3(rowY * uv->height, uv->y - uv->height * glm::dot(rowY, origin));
    const Vector2 uvA = uv->position(), uvB = uv->position() + uv->size();
    // Sorted, as a uv rectangle of negative size would swap its ends.
    shape.uvBounds = Vector4(glm::min(uvA, uvB), glm::max(uvA, uvB));
    return {low, high};
}

}  // namespace Engine
