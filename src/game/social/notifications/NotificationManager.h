#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/social/notifications/INotificationScheduler.h"

namespace Kelvo {

/// Keeps the features that schedule local notifications and collects their requests.
/// TODO(notifications): hand the requests to the phone's notification service when the game goes to the
/// background, within the player's notification settings.
class NotificationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<NotificationManager>& type) {
        type.Name("Kelvo::NotificationManager").Base<Tarnwick::Core::GameManager>();
    }

    /// Registering twice keeps one entry.
    void RegisterScheduler(Engine::Ref<INotificationScheduler> scheduler);
    void UnregisterScheduler(const Engine::Ref<INotificationScheduler>& scheduler);
    /// Every registered feature's requests, in the order the features registered.
    std::vector<Engine::Ref<LocalNotification>> CollectRequests() const;

private:
    std::vector<Engine::Ref<INotificationScheduler>> m_Schedulers;
};

}  // namespace Kelvo
