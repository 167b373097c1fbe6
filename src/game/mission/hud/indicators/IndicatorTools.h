#pragma once
#include "engine/core/Math.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class GameCamera;
class HudCamera;

/// Where markers of world points go on the HUD: whether a point is inside the part of the screen where markers
/// stand over their objects, the HUD point over it, and the point on the screen's border towards it.
class IndicatorTools {
public:
    /// Markers never sit lower than this share of the screen's height.
    static constexpr float kLowestHeight = 0.4f;
    /// The depth of the HUD plane in front of the HUD camera.
    static constexpr float kHudDepth = 100;

    /// Outside 0..1 across, above the top, below `bottom`, or behind the camera.
    static bool IsOutOfIndicatorScreenArea(Engine::Vector3 worldPosition, const GameCamera& gameCamera, float bottom);
    static Engine::Vector3 GetInScreenIndicatorPosition(HudCamera& hudCamera, const GameCamera& gameCamera,
                                                        Engine::Vector3 worldPosition);
    static Engine::Vector3 GetOutOfScreenIndicatorPosition(HudCamera& hudCamera, const GameCamera& gameCamera,
                                                           Engine::Vector3 worldPosition);

    /// A camera's viewport point (z the signed distance along the view) moved onto the border inset at 1/`inset`
    /// of the half-screen when it lies at or beyond it, or behind the camera; a point behind is mirrored about the
    /// screen's centre first, so it lands on the side it is on. Never below `kLowestHeight`.
    static Engine::Vector2 PinToBorder(Engine::Vector3 viewport, float inset);
    /// The HUD camera's point for a viewport point of its view.
    static Engine::Vector3 HudPoint(HudCamera& hudCamera, Engine::Vector2 viewport);
};

}  // namespace Kelvo
