#pragma once
#include <functional>
#include <vector>

#include "game/menu/badges/GuiNotification.h"

namespace Kelvo::Alliances {
class AllianceLevel;
class AllianceManager;
class AlliancePlayerData;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The alliance levels reached since the player joined whose rewards the player has not claimed.
class AllianceLevelGuiNotification final : public CountedGuiNotification {
public:
    AllianceLevelGuiNotification(Engine::Ref<Alliances::AllianceManager> alliances,
                                 Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    /// The levels up to the current one that have rewards not yet claimed, walked in ascending order.
    static int CountClaimable(const std::vector<Engine::Ref<Alliances::AllianceLevel>>& levels, int32_t current,
                              const std::function<bool(const Alliances::AllianceLevel&)>& isClaimed);
    void Dispose() override;

private:
    void OnLevelClaimed(const Engine::Ref<Alliances::AllianceLevel>&) { Changed(); }
    /// A new load raises the badge only when it has something to claim.
    void OnDataUpdated();

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AlliancePlayerData> m_Data;
};

}  // namespace Kelvo
