/*
 * Declares a badge source that holds a reference to the daily tasks but only a weak one to its
 * manager.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class DailyTasks;
class GuiNotificationManager;

/// The day's tasks that can be claimed, the main task among them.
class DailyTaskGuiNotification final : public GuiNotification {
public:
    DailyTaskGuiNotification(Engine::Ref<DailyTasks> dailyTasks, Engine::Weak<GuiNotificationManager> manager)
        : m_DailyTasks(std::move(dailyTasks)), m_Manager(std::move(manager)) {}
    // Asks for the count afresh, so missing daily tasks, which count as 0, show no notification.
    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnChanged();

    Engine::Ref<DailyTasks> m_DailyTasks;
    // Weak, so this notification does not keep the manager alive; lock it before each use.
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
