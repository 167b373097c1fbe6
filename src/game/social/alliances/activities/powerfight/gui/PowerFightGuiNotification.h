/*
 * Declares a badge source that stores no count of its own: it holds the fight and the unlocks to
 * work the number out, and the badge manager to report to.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class GameModesUnlockManager;
class GuiNotificationManager;

namespace Alliances {
class AlliancePowerFightManager;
}

/// What waits in the power fight: the rules never read, a missed-submissions notice, a result and today's
/// submission.
class PowerFightGuiNotification final : public GuiNotification {
public:
    PowerFightGuiNotification(Engine::Ref<Alliances::AlliancePowerFightManager> powerFight,
                              Engine::Ref<GameModesUnlockManager> unlocks, Engine::Weak<GuiNotificationManager> manager)
        : m_PowerFight(std::move(powerFight)), m_Unlocks(std::move(unlocks)), m_Manager(std::move(manager)) {}
    // Derived from the count, so the two answers cannot drift apart.
    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    // The event's flag is ignored; either value leads to a report.
    void OnLoaded(bool) { OnChanged(); }
    void OnChanged();

    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    // Held weakly, so this notification does not keep its manager alive; it must be locked before
    // each use.
    Engine::Weak<GuiNotificationManager> m_Manager;
};

}  // namespace Kelvo
