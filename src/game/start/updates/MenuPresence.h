#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class PlayerManager;

/// Whether a watcher may act now: the player is in the menu, and the player data is neither loading nor
/// outdated. The watchers of feature data share it, so that no feature reloads in the middle of a full load.
class MenuPresence {
public:
    MenuPresence(Engine::Ref<PlayerManager> playerManager, Tarnwick::Core::EventAggregator& eventAggregator);

    bool inMenu() const { return *m_InMenu; }
    bool playerDataBusy() const;
    const Engine::Ref<PlayerManager>& playerManager() const { return m_PlayerManager; }
    void Dispose() { m_Subscriptions.Dispose(); }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    // Shared with the subscriptions, which may outlive a moved-from presence.
    std::shared_ptr<bool> m_InMenu = std::make_shared<bool>(false);
    Engine::DisposableBag m_Subscriptions;
};

}  // namespace Kelvo
