/*
 * Answers lock queries by joining two sources: a table row names a campaign mission, and that
 * mission's normal completion decides. InitAsync loads the table and rereads it whenever server
 * data arrives. Mission progress is not cached, so a finished mission unlocks its feature on the
 * next query.
 */
#include "game/menu/hub/managers/LockedGuiManager.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(LockedGuiManager);

void LockedGuiManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                 Engine::Ref<CampaignManager> campaignManager) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_CampaignManager = std::move(campaignManager);
}

Engine::Task<> LockedGuiManager::InitAsync() {
    ReadTable();
    // A table the server sends takes effect at once.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ReadTable(); }));
    co_await GameManager::InitAsync();
}

void LockedGuiManager::ReadTable() {
    // Replaces the whole table; while none is held, IsLocked reports everything as locked.
    if (m_ConfigurationsModule)
        m_BottomButtonsConfig = m_ConfigurationsModule->GetConfig<BottomButtonsConfig>("BottomButtonsConfig");
}

bool LockedGuiManager::IsLocked(Ids rowId) const {
    if (!m_BottomButtonsConfig || !m_CampaignManager) return true;
    const auto row = m_BottomButtonsConfig->GetRow(rowId);
    if (!row) return true;
    // The row's value is the key of the mission to look up, not a lock state.
    const auto mission = m_CampaignManager->GetCampaign(row->value());
    return !mission || !mission->finishedNormal();
}

}  // namespace Kelvo
