#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GameModesUnlockManager;
class GuiNotificationManager;
class RaidManager;

/// The raids' badge: one for each finished raid waiting to be claimed, once raids are open. The raid manager looks
/// at the raids' times once a second, so the badge follows the clock.
class RaidGuiNotification final : public GuiNotification {
public:
    RaidGuiNotification(Engine::Ref<RaidManager> raids, Engine::Ref<GameModesUnlockManager> unlocks,
                        Engine::Weak<GuiNotificationManager> manager);

    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnChanged();

    Engine::Ref<RaidManager> m_Raids;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
