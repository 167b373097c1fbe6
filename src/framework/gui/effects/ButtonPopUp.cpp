/*
 * Moves a rectangle along one axis and back when its button is clicked. Enabling records the
 * resting position and connects the click; each click first finishes the previous tween, and
 * disabling does the same before disconnecting.
 */
#include "framework/gui/effects/ButtonPopUp.h"

#include "engine/tween/TweenCore.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ButtonPopUp);

void ButtonPopUp::OnEnable() {
    if (!m_Button) m_Button = GetComponent<Engine::Button>();
    m_Original = m_RectTransform->anchoredPosition();
    if (m_ConnectedEvents || !m_Button) return;
    m_Button->onClick.Add(this, &ButtonPopUp::OnButtonClicked);
    m_ConnectedEvents = true;
}

void ButtonPopUp::OnDisable() {
    FinishAnimations();
    if (std::exchange(m_ConnectedEvents, false) && m_Button)
        m_Button->onClick.Remove(this, &ButtonPopUp::OnButtonClicked);
}

void ButtonPopUp::FinishAnimations() {
    // Without a click tween the position is left alone, so disabling an unclicked button moves
    // nothing.
    if (!std::exchange(m_HasClickTween, false)) return;
    if (m_ClickTween.IsActive() && !m_ClickTween.IsComplete()) m_ClickTween.Complete();
    m_ClickTween = {};
    // Written back explicitly, so repeated clicks all start from the same place.
    m_RectTransform->SetAnchoredPosition(m_Original);
}

void ButtonPopUp::OnButtonClicked() {
    FinishAnimations();
    Engine::RectTransform* rect = m_RectTransform.get();
    m_ClickTween = Engine::Tween::ToAxis(
                       rect, [rect] { return rect->anchoredPosition(); },
                       [rect](Engine::Vector2 position) { rect->SetAnchoredPosition(position); }, m_VerticalPop ? 1 : 0,
                       m_PopUpClick, m_ClickDuration)
                       .SetLoops(2, Engine::LoopType::Yoyo);
    m_HasClickTween = true;
}

}  // namespace Tarnwick::Core
