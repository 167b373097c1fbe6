#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class DealsManager;

/// The deals stores with a free deal still to take.
class DealsGuiNotification final : public CountedGuiNotification {
public:
    DealsGuiNotification(Engine::Ref<DealsManager> dealsManager, Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<DealsManager> m_DealsManager;
};

}  // namespace Kelvo
