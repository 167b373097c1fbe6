/*
 * Counts the reached alliance levels whose rewards are still unclaimed, and reports a change when
 * a level is claimed or when new data leaves something to claim. The count is worked out on each
 * call from the manager's level list and the player's data. Event handlers are added in
 * ConnectEvents and taken off in Dispose.
 */
#include "game/social/alliances/badges/AllianceLevelGuiNotification.h"

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {

AllianceLevelGuiNotification::AllianceLevelGuiNotification(Engine::Ref<Alliances::AllianceManager> alliances,
                                                           Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Alliances(std::move(alliances)) {}

int AllianceLevelGuiNotification::GetNotifications() const {
    if (!m_Alliances || !m_Alliances->isInAlliance() || !m_Alliances->levels()) return 0;
    const auto& data = m_Alliances->data();
    const auto current = data && data->alliance() ? data->alliance()->currentLevel() : nullptr;
    if (!current) return 0;
    // A current level can only come from existing data, so the lambda uses data without a test.
    return CountClaimable(m_Alliances->levels()->levels(), current->number,
                          [&](const Alliances::AllianceLevel& level) { return data->IsLevelClaimed(level); });
}

int AllianceLevelGuiNotification::CountClaimable(
    const std::vector<Engine::Ref<Alliances::AllianceLevel>>& levels, int32_t current,
    const std::function<bool(const Alliances::AllianceLevel&)>& isClaimed) {
    int count = 0;
    for (const auto& level : levels) {
        // Stops at the first null or too high level, so the list must be ascending: with levels 1,
        // 2, 3, 5, all with rewards, current 3 and level 2 claimed, the result is 2.
        if (!level || level->number > current) break;
        if (!level->rewards.empty() && !isClaimed(*level)) ++count;
    }
    return count;
}

void AllianceLevelGuiNotification::ConnectEvents() {
    if (!m_Alliances) return;
    m_Alliances->AllianceLevelClaimed.Add(this, &AllianceLevelGuiNotification::OnLevelClaimed);
    // Kept so that Dispose takes the handler off the very object it was added to, even if the
    // manager holds another by then.
    m_Data = m_Alliances->data();
    if (m_Data) m_Data->AllianceDataUpdated.Add(this, &AllianceLevelGuiNotification::OnDataUpdated);
}

void AllianceLevelGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_Alliances) m_Alliances->AllianceLevelClaimed.RemoveAll(this);
    if (m_Data) m_Data->AllianceDataUpdated.RemoveAll(this);
    m_Data = nullptr;
}

void AllianceLevelGuiNotification::OnDataUpdated() {
    // Claims do not pass this test: OnLevelClaimed reports at once, so the count can also fall to
    // 0.
    if (HasNotifications()) Changed();
}

}  // namespace Kelvo
