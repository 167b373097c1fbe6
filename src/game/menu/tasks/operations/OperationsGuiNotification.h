#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/tasks/TaskBadgeGates.h"

namespace Kelvo {

class OperationPacksManager;

/// The operation packs' news: their claimable objectives and operations, once the tutorials are over.
class OperationsGuiNotification final : public CountedGuiNotification {
public:
    OperationsGuiNotification(Engine::Ref<OperationPacksManager> packs, TaskBadgeGates gates,
                              Engine::Weak<GuiNotificationManager> manager)
        : CountedGuiNotification(std::move(manager)), m_Packs(std::move(packs)), m_Gates(std::move(gates)) {}
    /// Also off while the operations' badges are locked; the count does not ask that gate.
    bool HasNotifications() const override;
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<OperationPacksManager> m_Packs;
    TaskBadgeGates m_Gates;
    bool m_Connected = false;
};

}  // namespace Kelvo
