/*
 * Shows and hides a banner through its animator, or by switching its game object when it has none.
 * The shown flag changes with the call, so it tells what was last asked for, not whether an
 * animation has ended.
 */
#include "game/menu/events/cycles/EventCycleBannerGui.h"

#include "engine/scene/GameObject.h"
#include "framework/gui/animators/GUIAnimator.h"

namespace Kelvo {

KELVO_REGISTER(EventCycleBannerGui);

void EventCycleBannerGui::Describe(Engine::Type<EventCycleBannerGui>& type) {
    type.Name("Kelvo::EventCycleBannerGui")
        .Base<Engine::Component>()
        .Field("m_WindowAnimator", &EventCycleBannerGui::m_WindowAnimator);
}

void EventCycleBannerGui::Show() {
    m_IsShown = true;
    if (m_WindowAnimator)
        m_WindowAnimator->AnimateShow();
    else
        gameObject().SetActive(true);
}

void EventCycleBannerGui::Hide() {
    m_IsShown = false;
    if (m_WindowAnimator)
        m_WindowAnimator->AnimateHide();
    else
        gameObject().SetActive(false);
}

// Goes straight to the hidden end state, with no hide animation played.
void EventCycleBannerGui::InstantHide() {
    m_IsShown = false;
    if (m_WindowAnimator)
        m_WindowAnimator->InstantEndState(false);
    else
        gameObject().SetActive(false);
}

}  // namespace Kelvo
