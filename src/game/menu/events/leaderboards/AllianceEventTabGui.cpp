/*
 * Fades a leaderboard tab in or out by tweening the alpha of its canvas group. Showing fills the
 * tab before its object turns active, and hiding ends in the virtual EndOfHide, which switches the
 * object off here. One tween is held at a time: a new fade or an instant hide first kills the
 * running one.
 */
#include "game/menu/events/leaderboards/AllianceEventTabGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/liveops/events/AllianceRegularEvent.h"

namespace Kelvo {

void AllianceEventTabGui::Describe(Engine::Type<AllianceEventTabGui>& type) {
    type.Name("Kelvo::AllianceEventTabGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &AllianceEventTabGui::m_CanvasGroup);
}

void AllianceEventTabGui::Animate(float duration, bool show) {
    StopTween();
    if (show) {
        InternalInitialize();
        gameObject().SetActive(true);
        if (duration <= 0 || !m_CanvasGroup) return SetAlpha(1);
        m_Tween = Engine::UiTweens::Fade(*m_CanvasGroup, 1, duration);
        return;
    }
    // With no time or no canvas group there is no tween to complete, so EndOfHide is called
    // directly.
    if (duration <= 0 || !m_CanvasGroup) {
        SetAlpha(0);
        return EndOfHide();
    }
    m_Tween = Engine::UiTweens::Fade(*m_CanvasGroup, 0, duration).OnComplete([this] { EndOfHide(); });
}

void AllianceEventTabGui::BeforeHide() {
    StopTween();
    SetAlpha(0);
    EndOfHide();
}

void AllianceEventTabGui::SetAlpha(float alpha) {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(alpha);
}

void AllianceEventTabGui::EndOfHide() { gameObject().SetActive(false); }

void AllianceEventTabGui::StopTween() {
    if (m_Tween.IsActive()) m_Tween.Kill();
    m_Tween = {};
}

}  // namespace Kelvo
