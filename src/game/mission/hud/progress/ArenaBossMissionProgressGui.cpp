#include "game/mission/hud/progress/ArenaBossMissionProgressGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(ArenaBossMissionProgressGui);

void ArenaBossMissionProgressGui::Describe(Engine::Type<ArenaBossMissionProgressGui>& type) {
    type.Name("Kelvo::ArenaBossMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_TimeText", &ArenaBossMissionProgressGui::m_TimeText)
        .Field("m_BossMultiplierText", &ArenaBossMissionProgressGui::m_BossMultiplierText)
        .Field("m_Progress", &ArenaBossMissionProgressGui::m_Progress)
        .Field("m_DamageText", &ArenaBossMissionProgressGui::m_DamageText);
}

void ArenaBossMissionProgressGui::Initialize() {
    if (!isActive()) return;
    WriteTime(true);
    UpdateBar();
    WriteDamage(true);
}

void ArenaBossMissionProgressGui::DoUpdate() {
    WriteTime(false);
    UpdateBar();
    WriteDamage(false);
}

void ArenaBossMissionProgressGui::WriteTime(bool forced) {
    const int32_t seconds = m_Reporter->secondsToEnd();
    if (seconds == m_ShownTime && !forced) return;
    // The boss comes back only as its time runs, so its number is rewritten with the time.
    if (m_BossMultiplierText) m_BossMultiplierText->SetText(NumberFormatting::Format(m_Reporter->bossNumber()));
    m_ShownTime = seconds;
    if (!m_TimeText) return;
    const std::string time = NumberFormatting::FormatTimeCountdown(seconds);
    m_TimeText->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_BossEscapesInX", {time}) : time);
}

void ArenaBossMissionProgressGui::WriteDamage(bool forced) {
    const int64_t damage = m_Reporter->damage();
    const int64_t maxDamage = m_Reporter->maxDamage();
    // A comeback adds to the whole health while the damage stays: either change rewrites the line.
    if (damage == m_Damage && maxDamage == m_MaxDamage && !forced) return;
    m_Damage = damage;
    m_MaxDamage = maxDamage;
    if (m_DamageText)
        m_DamageText->SetText(NumberFormatting::Format(damage) + " / " + NumberFormatting::Format(maxDamage));
}

void ArenaBossMissionProgressGui::UpdateBar() {
    // The boss's progress is the health left in its current life, so the bar fills with the damage dealt to that
    // life, beside the damage of all its lives, and starts empty again when it comes back.
    if (m_Progress) m_Progress->SetFillAmount(RemainingShare(m_Reporter->progress()));
}

}  // namespace Kelvo
