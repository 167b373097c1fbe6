#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"
#include "game/modes/titans/TitanState.h"

namespace Kelvo::Alliances {
class AllianceManager;
class TitanData;
class TitansManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class GameModesUnlockManager;

/// The titans' badge: in an alliance, one for every titan with news (a reward or a failed titan's reward waiting,
/// a spawn not yet seen), and one more while the titans' unlock is still to be told.
class TitanGuiNotification final : public CountedGuiNotification {
public:
    TitanGuiNotification(Engine::Ref<Alliances::AllianceManager> alliances,
                         Engine::Ref<Alliances::TitansManager> titans, Engine::Ref<GameModesUnlockManager> unlocks,
                         Engine::Weak<GuiNotificationManager> manager);

    bool HasNotifications() const override;
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    int TitansWithNews() const;
    bool UnlockToTell() const;
    bool InAlliance() const;
    void OnStateChanged(Alliances::TitanState) { Changed(); }

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::TitansManager> m_Titans;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    /// The titans present at the connection, whose states the badge follows until the next one.
    std::vector<Engine::Ref<Alliances::TitanData>> m_Followed;
};

}  // namespace Kelvo
