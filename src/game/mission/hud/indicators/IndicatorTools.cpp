/*
 * Turns world points into marker places on the HUD plane. The game camera maps a point to its
 * viewport, the area test and the pinning to the border work on those 0 to 1 coordinates, and the
 * HUD camera maps the result back to a point in front of itself. No state is kept between calls.
 */
#include "game/mission/hud/indicators/IndicatorTools.h"

#include <algorithm>
#include <cmath>

#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/hud/HudCamera.h"

namespace Kelvo {

namespace {
Engine::Vector3 ViewportOf(const GameCamera& gameCamera, Engine::Vector3 world) {
    const auto& camera = gameCamera.mainCamera();
    // Without a main camera the point counts as the screen's centre, one unit in front.
    return camera ? camera->WorldToViewportPoint(world) : Engine::Vector3(0.5f, 0.5f, 1);
}
}  // namespace

bool IndicatorTools::IsOutOfIndicatorScreenArea(Engine::Vector3 worldPosition, const GameCamera& gameCamera,
                                                float bottom) {
    const Engine::Vector3 v = ViewportOf(gameCamera, worldPosition);
    return v.z < 0 || v.x > 1 || v.x < 0 || v.y > 1 || v.y < bottom;
}

Engine::Vector3 IndicatorTools::GetInScreenIndicatorPosition(HudCamera& hudCamera, const GameCamera& gameCamera,
                                                             Engine::Vector3 worldPosition) {
    const Engine::Vector3 v = ViewportOf(gameCamera, worldPosition);
    return HudPoint(hudCamera, {v.x, v.y});
}

Engine::Vector3 IndicatorTools::GetOutOfScreenIndicatorPosition(HudCamera& hudCamera, const GameCamera& gameCamera,
                                                                Engine::Vector3 worldPosition) {
    return HudPoint(hudCamera, PinToBorder(ViewportOf(gameCamera, worldPosition), 1.04f));
}

Engine::Vector2 IndicatorTools::PinToBorder(Engine::Vector3 viewport, float inset) {
    const bool behind = viewport.z < 0;
    float bx = viewport.x - 0.5f, by = viewport.y - 0.5f;
    if (behind) {
        bx = -bx;
        by = -by;
    }
    float m = std::max(std::abs(bx), std::abs(by));
    // Straight behind the camera there is no side to point to; the marker then goes to the bottom.
    if (behind && m < 1e-5f) {
        by = -0.5f;
        // Set along with by, since the division below needs an m well away from zero.
        m = 0.5f;
    }
    // With inset 1.04, a point ahead at (1.5, 0.5) has m = 1, so bx goes from 1 to 0.48 and x ends
    // at 0.98. A point well inside skips the division and at most has its height raised: (0.5,
    // 0.3) gives (0.5, 0.4).
    if (behind || 2 * m >= 0.99f) {
        bx /= 2 * m * inset;
        by /= 2 * m * inset;
    }
    return {bx + 0.5f, std::max(by + 0.5f, kLowestHeight)};
}

Engine::Vector3 IndicatorTools::HudPoint(HudCamera& hudCamera, Engine::Vector2 viewport) {
    auto camera = hudCamera.renderCamera();
    if (!camera) return {viewport, kHudDepth};
    return camera->ViewportToWorldPoint({viewport.x, viewport.y, kHudDepth});
}

}  // namespace Kelvo
