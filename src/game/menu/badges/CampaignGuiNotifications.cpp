/*
 * Feeds two campaign badges: one for the newly opened Hard mode, one for district crates. Both
 * work out their answer from the managers at each query and keep no count, so an event just tells
 * the notification manager to look again. The two are linked in one direction: a claimed crate
 * also announces the campaign's kind.
 */
#include "game/menu/badges/CampaignGuiNotifications.h"

#include "framework/core/events/EventAggregator.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo {

CampaignGuiNotification::CampaignGuiNotification(Engine::Ref<SelectCampaignManager> selectCampaign,
                                                 Engine::Ref<GameModesUnlockManager> unlocks,
                                                 Engine::Weak<GuiNotificationManager> manager)
    : m_SelectCampaign(std::move(selectCampaign)), m_Unlocks(std::move(unlocks)), m_Manager(std::move(manager)) {}

// The answer comes from the unlock data, while the signal to ask again comes from the campaign
// selection in ConnectEvents. Missing unlock data means no notification.
bool CampaignGuiNotification::HasNotifications() const {
    return m_Unlocks && m_Unlocks->data() &&
           m_Unlocks->data()->IsScreenUnlockNotification(GameModesUnlockManager::GameMode::HardMode);
}

void CampaignGuiNotification::ConnectEvents() {
    if (m_SelectCampaign) m_SelectCampaign->NotificationChanged.Add(this, &CampaignGuiNotification::OnChanged);
}

void CampaignGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_SelectCampaign) m_SelectCampaign->NotificationChanged.Remove(this, &CampaignGuiNotification::OnChanged);
}

void CampaignGuiNotification::OnChanged() {
    // The manager is held weakly and may already be gone, in which case the change is dropped.
    if (auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

DistrictGuiNotification::DistrictGuiNotification(Engine::Ref<SelectCampaignManager> selectCampaign,
                                                 Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                                 Engine::Weak<GuiNotificationManager> manager)
    : m_SelectCampaign(std::move(selectCampaign)),
      m_EventAggregator(std::move(eventAggregator)),
      m_Manager(std::move(manager)) {}

// Counts crates rather than districts: one district with both difficulties claimable and another
// with Hard alone give 3. Empty district entries are skipped.
int DistrictGuiNotification::GetNotifications() const {
    if (!m_SelectCampaign) return 0;
    int count = 0;
    for (const auto& district : m_SelectCampaign->districts())
        for (auto difficulty : {CampaignDistrictBase::Difficulty::Normal, CampaignDistrictBase::Difficulty::Hard})
            if (district && district->HasCrateNotification(difficulty)) ++count;
    return count;
}

void DistrictGuiNotification::ConnectEvents() {
    // The subscription is handed to disposables(), which is why this class has no Dispose of its
    // own, unlike the campaign's notification.
    if (m_EventAggregator)
        disposables().Add(
            m_EventAggregator->Subscribe<ClaimDistrictCrateAction>(this, &DistrictGuiNotification::OnCrateClaimed));
}

void DistrictGuiNotification::OnCrateClaimed(const Engine::Ref<ClaimDistrictCrateAction>&) {
    auto manager = m_Manager.Lock();
    // Both updates below need the manager, so nothing is announced once it is gone.
    if (!manager) return;
    manager->Updated(Engine::Ref<GuiNotification>(this));
    // Elements that show only the campaign's badge look again too.
    manager->UpdatedType<CampaignGuiNotification>();
}

}  // namespace Kelvo
