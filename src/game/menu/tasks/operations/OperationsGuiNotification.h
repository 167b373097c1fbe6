#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class OperationPacksManager;
class TutorialManager;

/// The operation packs' news: their claimable objectives and operations, once the tutorials are over.
class OperationsGuiNotification final : public CountedGuiNotification {
public:
    OperationsGuiNotification(Engine::Ref<OperationPacksManager> packs, Engine::Ref<TutorialManager> tutorials,
                              Engine::Weak<GuiNotificationManager> manager)
        : CountedGuiNotification(std::move(manager)), m_Packs(std::move(packs)), m_Tutorials(std::move(tutorials)) {}
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<OperationPacksManager> m_Packs;
    Engine::Ref<TutorialManager> m_Tutorials;
    bool m_Connected = false;
};

}  // namespace Kelvo
