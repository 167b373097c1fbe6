#include "game/mission/hud/progress/BossMissionProgressGui.h"

#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

KELVO_REGISTER(BossMissionProgressGui);

void BossMissionProgressGui::Describe(Engine::Type<BossMissionProgressGui>& type) {
    type.Name("Kelvo::BossMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_Name", &BossMissionProgressGui::m_Name)
        .Field("m_Rule", &BossMissionProgressGui::m_Rule)
        .Field("m_HealthProgress", &BossMissionProgressGui::m_HealthProgress)
        .Field("m_ArmorProgress", &BossMissionProgressGui::m_ArmorProgress);
}

std::string BossMissionProgressGui::Localize(const std::string& id) const {
    if (id.empty()) return {};
    return m_Localization ? m_Localization->Localize(id) : id;
}

void BossMissionProgressGui::Initialize() {
    if (!isActive()) return;
    if (m_Name) m_Name->SetText(Localize(m_Reporter->nameId()));
    if (m_Rule) m_Rule->SetText(Localize(m_Reporter->ruleId()));
    Smoothing(false);
    UpdateHealthProgress(RemainingShare(m_Reporter->progress()));
    UpdateArmorProgress(RemainingShare(m_Reporter->armorProgress()));
    Smoothing(true);
}

void BossMissionProgressGui::DoUpdate() {
    HealthAndArmorMissionProgressGuiOf::DoUpdate();
    UpdateHealthProgress(RemainingShare(m_Reporter->progress()));
    UpdateArmorProgress(RemainingShare(m_Reporter->armorProgress()));
}

}  // namespace Kelvo
