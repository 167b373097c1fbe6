/*
 * Writes one bonus into a text and controls its fade through the canvas group's alpha.
 */
#include "game/menu/shop/vip/VIPLevelUpBonusRecordGui.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/model/vip/VipGuiBonus.h"

namespace Kelvo {

KELVO_REGISTER(VIPLevelUpBonusRecordGui);

void VIPLevelUpBonusRecordGui::Describe(Engine::Type<VIPLevelUpBonusRecordGui>& type) {
    type.Name("Kelvo::VIPLevelUpBonusRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &VIPLevelUpBonusRecordGui::m_CanvasGroup)
        .Field("m_Text", &VIPLevelUpBonusRecordGui::m_Text);
}

void VIPLevelUpBonusRecordGui::Initialize(const VipGuiBonus& bonus) {
    if (m_Text) m_Text->SetText(bonus.text());
}

// The fade runs from the present alpha, so HideEverything has to come first for the record to
// appear from nothing.
void VIPLevelUpBonusRecordGui::Animate(float duration, float delay) {
    if (!m_CanvasGroup) return;
    m_Fade = Engine::UiTweens::Fade(*m_CanvasGroup, 1, duration);
    m_Fade.SetDelay(delay).SetUpdate(true);
}

void VIPLevelUpBonusRecordGui::HideEverything() {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
}

// Ends at full alpha whether or not a fade was running, so a pooled record is not handed out half
// transparent.
void VIPLevelUpBonusRecordGui::StopAnimation() {
    if (m_Fade.IsActive()) m_Fade.Kill();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
}

}  // namespace Kelvo
