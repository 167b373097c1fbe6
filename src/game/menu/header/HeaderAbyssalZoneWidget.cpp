/*
 * Shows one of two ticket counters, depending on whether the selected stage is bought. Initialize
 * makes the choice and also handles both selection events, so each event works the state out
 * afresh.
 */
#include "game/menu/header/HeaderAbyssalZoneWidget.h"

#include "engine/scene/GameObject.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderAbyssalZoneWidget);

bool HeaderAbyssalZoneWidget::isStageBought() const {
    if (!m_Selection) return false;
    const auto stages = static_cast<const ZoneSelectionManager&>(*m_Selection).KindStages();
    const int32_t index = m_Selection->currentStageIndex();
    // An index outside the list counts as not bought: with three stages, -1 and 3 both end here.
    if (index < 0 || index >= static_cast<int32_t>(stages.size())) return false;
    const auto stage = stages[static_cast<size_t>(index)].As<AbyssalZoneStage>();
    // A stage of another kind gives a null cast and also counts as not bought.
    return stage && stage->bought();
}

void HeaderAbyssalZoneWidget::Initialize() {
    const bool bought = isStageBought();
    if (m_QuickWinTickets) m_QuickWinTickets->SetActive(bought);
    if (m_AbyssalTickets) m_AbyssalTickets->SetActive(!bought);
}

void HeaderAbyssalZoneWidget::ConnectEvents() {
    if (!m_Selection) return;
    m_Selection->StageSwitched.Add(this, &HeaderAbyssalZoneWidget::Initialize);
    m_Selection->StageUnlocked.Add(this, &HeaderAbyssalZoneWidget::Initialize);
}

void HeaderAbyssalZoneWidget::DisconnectEvents() {
    if (!m_Selection) return;
    m_Selection->StageSwitched.Remove(this, &HeaderAbyssalZoneWidget::Initialize);
    m_Selection->StageUnlocked.Remove(this, &HeaderAbyssalZoneWidget::Initialize);
}

}  // namespace Kelvo
