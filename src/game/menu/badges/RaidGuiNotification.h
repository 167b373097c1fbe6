#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GameModesUnlockManager;
class RaidManager;

/// The raids' badge: one for each finished raid waiting to be claimed, once raids are open. The raid manager looks
/// at the raids' times once a second, so the badge follows the clock.
class RaidGuiNotification final : public CountedGuiNotification {
public:
    RaidGuiNotification(Engine::Ref<RaidManager> raids, Engine::Ref<GameModesUnlockManager> unlocks,
                        Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<RaidManager> m_Raids;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
};

}  // namespace Kelvo
