/*
 * Declares the badge source for alliance tasks, which stores no count of its own and so has
 * nothing to keep in step.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GuiNotificationManager;

namespace Alliances {
class AllianceTasksManager;
class AllianceTasksTier;
}  // namespace Alliances

/// The alliance tasks and tiers the member can claim now.
class AllianceTasksGuiNotification final : public GuiNotification {
public:
    AllianceTasksGuiNotification(Engine::Ref<Alliances::AllianceTasksManager> tasks,
                                 Engine::Weak<GuiNotificationManager> manager)
        : m_Tasks(std::move(tasks)), m_Manager(std::move(manager)) {}
    // Derived from the count, so the two answers cannot disagree.
    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnChanged();
    // Drops the tier that the event passes, since the badge needs only to know that something
    // changed.
    void OnTierClaimed(const Engine::Ref<Alliances::AllianceTasksTier>&) { OnChanged(); }

    Engine::Ref<Alliances::AllianceTasksManager> m_Tasks;
    // Weak, so the notification does not keep its manager alive.
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
