#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/tasks/TaskBadgeGates.h"

namespace Kelvo {

class HeroAssemblyOperationManager;

/// The hero-assembly operation's news: not seen yet, a full gauge to claim, or the hero to choose.
class HeroAssemblyOperationGuiNotification final : public CountedGuiNotification {
public:
    HeroAssemblyOperationGuiNotification(Engine::Ref<HeroAssemblyOperationManager> manager, TaskBadgeGates gates,
                                         Engine::Weak<GuiNotificationManager> notifications)
        : CountedGuiNotification(std::move(notifications)), m_Manager(std::move(manager)), m_Gates(std::move(gates)) {}
    bool HasNotifications() const override;
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    template <class F>
    void EachEvent(F follow);

    Engine::Ref<HeroAssemblyOperationManager> m_Manager;
    TaskBadgeGates m_Gates;
    bool m_Connected = false;
};

}  // namespace Kelvo
