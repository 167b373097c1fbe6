#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GameModesUnlockManager;
class SelectDailyOpsManager;

/// Daily ops hold news: the last run opened the next rung or earned stars that the missions screen has not played
/// yet, or the mode has opened and its screen has not been shown since. Off while the mode is locked.
class DailyOpsGuiNotification final : public CountedGuiNotification {
public:
    DailyOpsGuiNotification(Engine::Ref<SelectDailyOpsManager> selection, Engine::Ref<GameModesUnlockManager> unlocks,
                            Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    Engine::Ref<SelectDailyOpsManager> m_Selection;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
};

}  // namespace Kelvo
