#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/support/rating/StoreVisit.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class PlayerManager;
class RateUsTrigger;
class StoreRatingData;

/// Asks the player to rate the game in the store at moments of success (a level, a number of heroes or of
/// purchases, an event's highest tier), opens the store's rating page when the player agrees, and tells the server,
/// which keeps that the player was sent there.
class StoreRatingManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<StoreRatingManager>& type) {
        type.Name("Kelvo::StoreRatingManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;

    const Engine::Ref<StoreRatingData>& data() const { return m_Data; }
    bool showRateUsWidget() const;
    bool showedRateUsDialogBefore() const;
    /// Opens the store's rating page; true once the player is back from it.
    Engine::Task<bool> RateAppAsync();

    Engine::Event<> ShowGuiRateUsDialog;

private:
    void OnApplicationPause(bool paused) override;
    void RebuildTriggers();
    void DisposeTriggers();
    void OnTriggered();

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<StoreRatingData> m_Data;
    std::vector<Engine::Ref<RateUsTrigger>> m_Triggers;
    StoreVisit m_Visit{0};
    std::optional<Engine::Completion<bool>> m_WaitForMaximizing;
};

}  // namespace Kelvo
