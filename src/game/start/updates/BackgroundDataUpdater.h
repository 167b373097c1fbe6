#pragma once
#include <functional>

#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "game/start/updates/BackgroundUpdatableData.h"
#include "game/start/updates/MenuPresence.h"

namespace Kelvo {

/// Keeps a feature's own server data fresh while the player is in the menu: once a second it runs the feature's
/// reload when the data is outdated or a reload was forced, unless the player data itself is loading or due.
class BackgroundDataUpdater : public Engine::Object {
public:
    static void Describe(Engine::Type<BackgroundDataUpdater>& type) { type.Name("Kelvo::BackgroundDataUpdater"); }
    using LoadTask = std::function<Engine::Task<>()>;

    BackgroundDataUpdater(Engine::Ref<PlayerManager> playerManager, Tarnwick::Core::EventAggregator& eventAggregator,
                          const IBackgroundUpdatableData* data, LoadTask loadTask);
    ~BackgroundDataUpdater() override { m_CancellationToken.Cancel(); }

    /// True while a reload of the updater's runs; screens show a spinner with it.
    Engine::Observable<bool> isLoading() const { return m_IsLoadingInternal.AsObservable(); }
    bool loading() const { return m_IsLoadingInternal.value(); }
    /// The next poll in the menu reloads even up-to-date data.
    void ForceNewData() { m_ForceNewData = true; }
    virtual void Dispose();

private:
    Engine::Task<> CheckAsync(Engine::CancellationToken token);
    Engine::Task<> ReloadAsync();

    MenuPresence m_Presence;
    const IBackgroundUpdatableData* m_Data;
    LoadTask m_LoadTask;
    Engine::CancellationSource m_CancellationToken;
    bool m_ForceNewData = false;
    Engine::ValueSubject<bool> m_IsLoadingInternal{false};
};

}  // namespace Kelvo
