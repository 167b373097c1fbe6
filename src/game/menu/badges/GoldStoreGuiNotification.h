#pragma once
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class DailyGoldManager;
class FreeGoldManager;
class GuiNotificationManager;

/// The gold tab's gifts that wait: the free gold when it is due, and today's daily-gold portion.
class GoldStoreGuiNotification final : public GuiNotification {
public:
    GoldStoreGuiNotification(Engine::Ref<FreeGoldManager> freeGold, Engine::Ref<DailyGoldManager> dailyGold,
                             Engine::Weak<GuiNotificationManager> manager);

    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void Changed();
    void OnClaimed(bool) { Changed(); }

    Engine::Weak<GuiNotificationManager> m_Manager;
    Engine::Ref<FreeGoldManager> m_FreeGold;
    Engine::Ref<DailyGoldManager> m_DailyGold;
};

}  // namespace Kelvo
