/*
 * Runs the sweep clock: Start resets it and looks for a window, and Advance moves it only while
 * one is held.
 */
#include "game/menu/widgets/sweep/IEffectGuiController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Kelvo {

KELVO_REGISTER(IEffectGuiController);

void SweepClock::Start(const Engine::Component& owner) {
    progress = 0;
    if (auto window = owner.GetComponentInParent<Tarnwick::Core::GUIWindow>())
        if ((m_Window = window->GetComponent<Engine::RectTransform>())) m_Corners = m_Window->GetWorldCorners();
}

void SweepClock::Advance(float seconds, float timeSpeed) {
    if (!m_Window || timeSpeed <= 0) return;
    progress += seconds / timeSpeed;
    // Keeps the overshoot, so 0.98 plus 0.05 goes on at 0.03.
    if (progress > 1) progress -= 1;
}

}  // namespace Kelvo
