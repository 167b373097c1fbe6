/*
 * Makes the cover's canvas group catch taps, then hands it to the shared fade, which switches the
 * object on or off; without a canvas group a call changes nothing.
 */
#include "game/modes/zones/gui/DarkZoneStageLockedGui.h"

#include "engine/ui/CanvasGroup.h"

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
    m_Fade.Animate(m_CanvasGroup, show);
}

}  // namespace Kelvo
