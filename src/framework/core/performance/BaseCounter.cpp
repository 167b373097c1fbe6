/*
 * Holds the activation sequence and colour helpers that the counters share. SetActive drives the
 * virtual hooks, and derived counters put their text between ColorPrefix and the matching closing
 * tags.
 */
#include "framework/core/performance/BaseCounter.h"

#include <algorithm>

#include "engine/core/Rounding.h"

namespace Tarnwick::Core {

KELVO_REGISTER(BaseCounter);

void Describe(Engine::EnumType<FPSAnchor>& type) {
    KELVO_ENUM_VALUES(type, FPSAnchor, TopLeft, TopRight, BottomLeft, BottomRight);
}

void BaseCounter::Initialize() {
    m_Text.reserve(100);
    CacheCurrentColor();
}

void BaseCounter::SetActive(bool active) {
    // The flag must be set before InitialText, whose default calls UpdateValue, and overrides of
    // that may return early while disabled.
    m_CounterEnabled = active;
    ResetValues();
    m_Text.clear();
    if (active) {
        CacheCurrentColor();
        InitialText();
    }
    // Set on deactivation too, so that an overlay also takes the emptied text.
    m_ShouldUpdate = true;
}

std::string BaseCounter::ColorPrefix(const Engine::Color& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string prefix = "<color=#";
    for (float channel : {color.r, color.g, color.b}) {
        // Clamping keeps both digit indexes within 0 to 15; 172 gives 10 and 12, so "AC".
        const int value = Engine::RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
        prefix += digits[value >> 4];
        prefix += digits[value & 15];
    }
    return prefix + "><b>";
}

Engine::Color BaseCounter::FromHex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1};
}

}  // namespace Tarnwick::Core
