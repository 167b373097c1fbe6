#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class GameCamera;
class PlayerController;

/// A HUD layer that places markers for points of the world, pinned inside the screen's border. It redraws every
/// 0.04 s of game time while its `Draw` asks to go on.
class IndicatorsGuiBase : public Engine::Component {
public:
    static constexpr float UPDATE_INTERVAL = 0.04f;

    static void Describe(Engine::Type<IndicatorsGuiBase>& type);
    void Construct(Engine::Ref<PlayerController> player);

    /// Off the main camera's view, or behind it.
    bool IsOutOfScreen(Engine::Vector3 worldPosition) const;
    /// The window pixel of a world point, pinned to the border when it is off screen or behind the camera, and
    /// never below 40 % of the height.
    Engine::Vector3 WorldToScreenPosition(Engine::Vector3 worldPosition) const;
    /// A window pixel in the layer's own units, kept inside the border.
    Engine::Vector3 ScreenToLocalPosition(Engine::Vector3 screenPosition);
    Engine::Vector3 WorldToLocalPosition(Engine::Vector3 worldPosition) {
        return ScreenToLocalPosition(WorldToScreenPosition(worldPosition));
    }

protected:
    void Start() override { ComputeLimits(); }
    void OnEnable() override;
    /// One redraw; the base ends the redraw loop.
    virtual void Draw() { m_UseDraw = false; }
    /// The border's limits for the layer's rectangle; again whenever the window's size has changed it.
    void ComputeLimits();
    Engine::Vector3 Viewport(Engine::Vector3 worldPosition) const;

    Engine::Ref<Engine::RectTransform> m_Transform;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Vector2 m_IndicatorPositionMin{0};
    Engine::Vector2 m_IndicatorPositionMax{0};
    bool m_UseDraw = true;
    /// The rectangle's size the limits were computed for.
    Engine::Vector2 m_LimitsSize{0};

private:
    Engine::Task<> RedrawLoop();
};

}  // namespace Kelvo
