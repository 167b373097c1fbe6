/*
 * Polls a rectangle on each update and refreshes the effect once when its position, its size or
 * both differ from the values last seen.
 */
#include "game/menu/widgets/UpdateEffectForNewPositionInScreen.h"

#include "engine/ui/RectTransform.h"
#include "framework/gui/widgets/GuiEffectSlicedHelper.h"

namespace Kelvo {

KELVO_REGISTER(UpdateEffectForNewPositionInScreen);

namespace {
constexpr float kMinChange = 1e-10f;

/// Takes the new value when it moved measurably; tells whether it did.
bool Follow(Engine::Vector2& seen, Engine::Vector2 now) {
    const Engine::Vector2 delta = now - seen;
    // Compares squared length, so a shift shorter than 0.00001 is ignored. The old value is then
    // kept, which lets a slow drift add up until it counts.
    if (delta.x * delta.x + delta.y * delta.y < kMinChange) return false;
    seen = now;
    return true;
}
}  // namespace

void UpdateEffectForNewPositionInScreen::OnEnable() {
    if (!m_RectTransform) return;
    // Takes the present state as the starting point without refreshing the effect.
    m_AnchorPosition = m_RectTransform->anchoredPosition();
    m_SizeDelta = m_RectTransform->sizeDelta();
}

void UpdateEffectForNewPositionInScreen::Update() {
    if (!m_RectTransform) return;
    const bool moved = Follow(m_AnchorPosition, m_RectTransform->anchoredPosition());
    // Both calls run before the test below; joined in one condition, a move would skip recording
    // the size and cause a second refresh on the next update.
    const bool resized = Follow(m_SizeDelta, m_RectTransform->sizeDelta());
    if (moved || resized) ChangedRectTransform();
}

void UpdateEffectForNewPositionInScreen::ChangedRectTransform() {
    if (m_Effect) m_Effect->UpdateSize();
}

}  // namespace Kelvo
