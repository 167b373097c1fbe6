#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo::Alliances {
class AllianceJoinRequestsCache;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The join requests waiting for a deputy or the leader; the other ranks see none, however many there are.
class AllianceJoinRequestGuiNotification final : public CountedGuiNotification {
public:
    AllianceJoinRequestGuiNotification(Engine::Ref<Alliances::AllianceJoinRequestsCache> requests,
                                       Engine::Ref<Alliances::AllianceManager> alliances,
                                       Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<Alliances::AllianceJoinRequestsCache> m_Requests;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
};

}  // namespace Kelvo
