#include "game/modes/zones/gui/DarkZoneStageLockedGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStageLockedGui);

void DarkZoneStageLockedGui::Describe(Engine::Type<DarkZoneStageLockedGui>& type) {
    type.Name("Kelvo::DarkZoneStageLockedGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &DarkZoneStageLockedGui::m_CanvasGroup);
}

void DarkZoneStageLockedGui::Initialize(bool show) {
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetInteractable(true);
    m_CanvasGroup->SetBlocksRaycasts(true);
    BeforeHide();
    Engine::GameObject& cover = m_CanvasGroup->gameObject();
    if (cover.activeSelf() == show) return;
    if (show) {
        m_CanvasGroup->SetAlpha(0);
        cover.SetActive(true);
    }
    const Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
    m_Tween = MapParts::Fade(group, show ? 1.0f : 0.0f, DURATION).SetUpdate(true).OnComplete([this, group] {
        if (group->alpha() <= 0) group->gameObject().SetActive(false);
        m_Tween = {};
    });
}

void DarkZoneStageLockedGui::BeforeHide() {
    if (!m_Tween) return;
    // Ending the fade runs its end step, which switches a faded-out cover off.
    Engine::Tween tween = m_Tween;
    tween.Kill(true);
    m_Tween = {};
}

}  // namespace Kelvo
