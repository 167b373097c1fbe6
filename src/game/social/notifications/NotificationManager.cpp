#include "game/social/notifications/NotificationManager.h"

#include <algorithm>

namespace Kelvo {

KELVO_REGISTER(NotificationManager);

void NotificationManager::RegisterScheduler(Engine::Ref<INotificationScheduler> scheduler) {
    if (std::find(m_Schedulers.begin(), m_Schedulers.end(), scheduler) == m_Schedulers.end())
        m_Schedulers.push_back(std::move(scheduler));
}

void NotificationManager::UnregisterScheduler(const Engine::Ref<INotificationScheduler>& scheduler) {
    std::erase(m_Schedulers, scheduler);
}

std::vector<Engine::Ref<LocalNotification>> NotificationManager::CollectRequests() const {
    std::vector<Engine::Ref<LocalNotification>> requests;
    for (const Engine::Ref<INotificationScheduler>& scheduler : m_Schedulers)
        // A scheduler destroyed with its scene asks for nothing.
        if (scheduler)
            for (Engine::Ref<LocalNotification>& request : scheduler->GetNotificationRequests())
                requests.push_back(std::move(request));
    return requests;
}

}  // namespace Kelvo
