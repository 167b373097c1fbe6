#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class DarkZoneManager;
class GameModesUnlockManager;
class SelectDarkZoneManager;

/// The dark zone holds news: a won stage of either kind whose reward waits, the mode opened and its screen not
/// shown since, or a newly opened mission the zone screen has not played yet. It asks no mode lock: a locked
/// zone has no stages and no notice.
class DarkZoneGuiNotification final : public CountedGuiNotification {
public:
    DarkZoneGuiNotification(Engine::Ref<DarkZoneManager> darkZone, Engine::Ref<SelectDarkZoneManager> selection,
                            Engine::Ref<GameModesUnlockManager> unlocks, Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    int ClaimableStages() const;

    Engine::Ref<DarkZoneManager> m_DarkZone;
    Engine::Ref<SelectDarkZoneManager> m_Selection;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
};

}  // namespace Kelvo
