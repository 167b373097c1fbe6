#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/start/updates/BackgroundUpdatableData.h"
#include "game/start/updates/MenuPresence.h"

namespace Kelvo {

/// Waits for the moment a feature's data says its state will next change and then runs the feature's callback,
/// while the player is in the menu and the player data is settled. Changes after the next midnight are left to the
/// midnight reload of the player data.
class DataStateChangeAwaiter : public Engine::Object {
public:
    static void Describe(Engine::Type<DataStateChangeAwaiter>& type) { type.Name("Kelvo::DataStateChangeAwaiter"); }
    using StateChanged = std::function<Engine::Task<>()>;

    DataStateChangeAwaiter(Engine::Ref<PlayerManager> playerManager, Tarnwick::Core::EventAggregator& eventAggregator,
                           const IStateChangeData* data, StateChanged stateChanged, std::string dataName);
    ~DataStateChangeAwaiter() override { Cancel(); }

    /// Starts a new watch in place of the running one; the owner calls it whenever its data was loaded.
    void StartCheck();
    virtual void Dispose();

private:
    void Cancel();
    Engine::Task<> WatchAsync(Engine::CancellationToken token);

    MenuPresence m_Presence;
    const IStateChangeData* m_Data;
    StateChanged m_StateChanged;
    std::string m_DataName;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
};

}  // namespace Kelvo
