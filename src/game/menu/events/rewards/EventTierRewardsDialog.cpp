/*
 * Lists an event's tiers in a pooled grid, one record for each. Initialize takes the tiers and
 * passes their number to LayOut, GetItem rents and fills the record for an index, and FreeItem
 * gives it back to the same pool. A record shows its tier as it stood when GetItem filled it.
 */
#include "game/menu/events/rewards/EventTierRewardsDialog.h"

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/rewards/EventTierRewardRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(EventTierRewardsDialog);

void EventTierRewardsDialog::Initialize() {
    EventListDialogBase::Initialize();
    m_Data.clear();
    // The old tiers are gone by now, so a failed header leaves the dialog without rows.
    if (!FillHeader("ID_CollectPointsToGetAllTierRewards")) return;
    m_Data = m_RegularEvent->tiers();
    LayOut(static_cast<int>(m_Data.size()));
}

std::string EventTierRewardsDialog::Title(const RegularEvents::RegularEvent& event) const {
    return m_Localization->LocalizeFormat("ID_XRewards", {event.eventName()});
}

Engine::Ref<Engine::GameObject> EventTierRewardsDialog::GetItem(int index) {
    // With 6 tiers the last valid index is 5; index 6 yields an empty reference.
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<EventTierRewardRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(*m_Data[static_cast<size_t>(index)], *m_RegularEvent);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void EventTierRewardsDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<EventTierRewardRecordGui>(item);
}

}  // namespace Kelvo
