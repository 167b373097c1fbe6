/*
 * Keeps a crosshair drawing's spread as a circle radius and moves its parts in or out along their
 * own directions. UpdateCrosshair first shrinks the radius by the frame's time and then places the
 * parts.
 */
#include "game/mission/hud/crosshair/FakeCrosshairGuiRecord.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(FakeCrosshairGuiRecord);

void FakeCrosshairGuiRecord::Describe(Engine::Type<FakeCrosshairGuiRecord>& type) {
    type.Name("Kelvo::FakeCrosshairGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Parts", &FakeCrosshairGuiRecord::m_Parts)
        .Field("m_ImageParts", &FakeCrosshairGuiRecord::m_ImageParts)
        .Field("m_MinCircleSize", &FakeCrosshairGuiRecord::m_MinCircleSize)
        .Field("m_MaxCircleSize", &FakeCrosshairGuiRecord::m_MaxCircleSize)
        .Field("m_Increase", &FakeCrosshairGuiRecord::m_Increase)
        .Field("m_DecreasePerSecond", &FakeCrosshairGuiRecord::m_DecreasePerSecond);
}

void FakeCrosshairGuiRecord::Awake() { m_CurrentCircleSize = m_MinCircleSize; }

void FakeCrosshairGuiRecord::SetCrosshairColor(const Engine::Color& color) {
    for (auto& image : m_ImageParts)
        if (image) image->SetColor(color);
}

void FakeCrosshairGuiRecord::UpdateCrosshair() {
    Shrink(Engine::Time::deltaTime());
    UpdatePositionsClassic();
}

void FakeCrosshairGuiRecord::DecreaseCrosshair(float bySeconds) { Shrink(bySeconds); }

void FakeCrosshairGuiRecord::Shrink(float seconds) {
    // With limits that allow it, a radius of 40 shrunk for half a second at 20 per second becomes
    // 30; it stops at m_MinCircleSize.
    m_CurrentCircleSize =
        std::clamp(m_CurrentCircleSize - seconds * m_DecreasePerSecond, m_MinCircleSize, m_MaxCircleSize);
}

void FakeCrosshairGuiRecord::UpdatePositionsClassic() {
    for (auto& part : m_Parts) {
        if (!part) continue;
        const Engine::Vector2 position = part->anchoredPosition();
        const float length = glm::length(position);
        // The direction is read back from where the part stands: (3, 4) at radius 10 moves to (6,
        // 8). A part at the centre has no direction and stays there, so a radius of 0 would lose
        // the directions for good.
        const Engine::Vector2 direction = length <= 0.00001f ? Engine::Vector2(0) : position / length;
        part->SetAnchoredPosition(direction * m_CurrentCircleSize);
    }
}

}  // namespace Kelvo
