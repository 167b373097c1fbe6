/*
 * Runs the redraw loop of a HUD layer and converts world points to the layer's own units. A point
 * goes from the main camera's viewport through the pinning to the border to window pixels, and
 * from there into the layer's rectangle, where it is clamped again. The clamping limits are cached
 * with the rectangle's size, and the loop runs for as long as Draw leaves m_UseDraw set.
 */
#include "game/mission/hud/indicators/IndicatorsGuiBase.h"

#include <algorithm>

#include "engine/tasks/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(IndicatorsGuiBase);

namespace {
// Markers keep inside the border inset at this share of the half-screen.
constexpr float kInset = 1.02f;

Engine::Vector2 ScreenPixels() {
    const Engine::Vector2Int size = Engine::Canvas::screenSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}
}  // namespace

void IndicatorsGuiBase::Describe(Engine::Type<IndicatorsGuiBase>& type) {
    type.Name("Kelvo::IndicatorsGuiBase")
        .Base<Engine::Component>()
        .Field("m_Transform", &IndicatorsGuiBase::m_Transform);
}

void IndicatorsGuiBase::Construct(Engine::Ref<PlayerController> player) {
    m_Player = std::move(player);
    m_GameCamera = m_Player ? m_Player->gameCamera() : Engine::Ref<GameCamera>();
}

void IndicatorsGuiBase::OnEnable() {
    // The base Draw clears this flag, so it must be set again or a layer enabled a second time
    // would never redraw.
    m_UseDraw = true;
    StartRoutine(RedrawLoop());
}

Engine::Task<> IndicatorsGuiBase::RedrawLoop() {
    co_await Engine::Wait::NextFrame();
    while (m_UseDraw) {
        co_await Engine::Wait::AfterPhysics();
        Draw();
        // The flag is read again only after this wait, so the loop ends one interval after Draw
        // clears it.
        co_await Engine::Wait::Seconds(UPDATE_INTERVAL);
    }
}

Engine::Vector3 IndicatorsGuiBase::Viewport(Engine::Vector3 worldPosition) const {
    const auto& camera = m_GameCamera ? m_GameCamera->mainCamera() : nullptr;
    return camera ? camera->WorldToViewportPoint(worldPosition) : Engine::Vector3(0.5f, 0.5f, 1);
}

bool IndicatorsGuiBase::IsOutOfScreen(Engine::Vector3 worldPosition) const {
    const Engine::Vector3 v = Viewport(worldPosition);
    return v.z < 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
}

Engine::Vector3 IndicatorsGuiBase::WorldToScreenPosition(Engine::Vector3 worldPosition) const {
    const Engine::Vector3 v = Viewport(worldPosition);
    const Engine::Vector2 pinned = IndicatorTools::PinToBorder(v, kInset);
    // The z stays the signed view depth, so a caller can still tell a pinned point behind the
    // camera by its negative z.
    return {pinned * ScreenPixels(), v.z};
}

Engine::Vector3 IndicatorsGuiBase::ScreenToLocalPosition(Engine::Vector3 screenPosition) {
    if (!m_Transform) return {screenPosition.x, screenPosition.y, 0};
    if (m_Transform->rect().size() != m_LimitsSize) ComputeLimits();
    const Engine::Vector3 local =
        m_Transform->transform().InverseTransformPoint({screenPosition.x, screenPosition.y, 0});
    // The height has only an upper limit here; the lower one comes from PinToBorder, which has
    // already raised points that pass through WorldToScreenPosition.
    return {std::clamp(local.x, m_IndicatorPositionMin.x, m_IndicatorPositionMax.x),
            std::min(local.y, m_IndicatorPositionMax.y), 0};
}

void IndicatorsGuiBase::ComputeLimits() {
    if (!m_Transform) return;
    const Engine::Rect rect = m_Transform->rect();
    m_LimitsSize = rect.size();
    const Engine::Vector2 centre = rect.center();
    // A rectangle 1020 units wide gives 1020 * 0.5 / 1.02 = 500, so x stays within 500 of the
    // centre.
    const Engine::Vector2 half(rect.width * 0.5f / kInset, rect.height * 0.5f / kInset);
    m_IndicatorPositionMin = centre - half;
    m_IndicatorPositionMax = centre + half;
}

}  // namespace Kelvo
