#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
class PersistenceModule;
class PlayerLoginInfo;
class SceneLoader;
class ServerError;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EndController;
class EndGameProcessedEvent;
class PlayerManager;
class TutorialManager;

/// Lets a registered player who has finished the tutorials go on playing the offline campaign while the game
/// server cannot be reached, and brings the player back online. While offline the game runs on a local player
/// record, shows the offline menu, keeps the commands it buffers for later and probes the server, so that the
/// header can offer the way back.
class OfflineManager : public Tarnwick::Core::GameManager {
public:
    /// What the device remembers between runs: that the tutorials are done, which offline play needs, and the
    /// bucks the offline missions paid that the server has not yet taken over. Of those, the claim on its way to
    /// the server keeps its id and amount until the server confirms it, so that a claim whose answer was lost is
    /// sent again as the same claim, which the server credits only once.
    class OfflineCachedData : public Engine::Object {
    public:
        static void Describe(Engine::Type<OfflineCachedData>& type) {
            type.Name("Kelvo::OfflineManager::OfflineCachedData")
                .Field("allTutorialsFinished", &OfflineCachedData::allTutorialsFinished)
                .Field("softCurrencyEarned", &OfflineCachedData::softCurrencyEarned)
                .Field("claimId", &OfflineCachedData::claimId)
                .Field("claimAmount", &OfflineCachedData::claimAmount);
        }
        /// The claim's id when its amount is the one sent; empty otherwise.
        std::string ClaimIdFor(int32_t amount) const { return amount > 0 && amount == claimAmount ? claimId : ""; }

        bool allTutorialsFinished = false;
        /// Every bucks not yet confirmed, the pending claim's included.
        int32_t softCurrencyEarned = 0;
        /// The pending claim; empty when none is on its way.
        std::string claimId;
        int32_t claimAmount = 0;
    };
    static constexpr const char* kCachedDataKey = "OfflineCachedData";
    static constexpr double kPingTimeoutSeconds = 3;
    static constexpr double kPingPauseSeconds = 2;

    static void Describe(Engine::Type<OfflineManager>& type) {
        type.Name("Kelvo::OfflineManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("pingAddress", &OfflineManager::pingAddress);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                   Engine::Optional<Engine::Ref<EndController>> endController = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// A connection failure that can be retried, of a registered player past the main tutorial whose device
    /// remembers every tutorial done.
    bool IsServerErrorViableForOfflineChange(const Engine::Ref<Tarnwick::Core::ServerError>& error) const;
    static bool IsViable(const Tarnwick::Core::ServerError* error, const Tarnwick::Core::PlayerLoginInfo* login,
                         bool allTutorialsFinished);
    /// Starts the switch into offline mode and returns; call it only while offline mode is not active.
    void SwitchToOfflineModeAsync();
    /// Asks the server for the player's data with the bucks earned offline; true once the game is back online.
    Engine::Task<bool> TryToSwitchToOnlineMode();
    /// Counts bucks an offline mission paid into the local wallet, for the server to add on the way back.
    void AddOfflineSoftCurrency(int32_t amount);

    bool isActive() const { return m_IsActive; }
    /// The last probe reached the server; it replays its value to each subscriber.
    Engine::ValueSubject<bool>& canSwitchOnline() { return m_CanSwitchOnline; }
    bool canSwitchOnlineNow() const { return m_CanSwitchOnline.value(); }
    int32_t offlineSoftCurrency() const { return m_CachedData->softCurrencyEarned; }
    bool allTutorialsFinished() const { return m_CachedData->allTutorialsFinished; }

    /// The address the way back is probed at; empty means the game server itself.
    std::string pingAddress;

private:
    Engine::Task<> SwitchToOffline();
    void LoadOfflineData();
    Engine::Task<> SwitchScenesAsync(bool toOffline);
    Engine::Task<> PingRoutine(Engine::CancellationToken token);
    void StartPingRoutine();
    void StopPingRoutine();
    void RememberTutorialsFinished();
    void SaveCachedData();
    void OpenClaim();
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& processed);
    std::string PingUrl() const;

    Engine::Ref<Tarnwick::Core::SceneLoader> m_SceneLoader;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<EndController> m_EndController;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<OfflineCachedData> m_CachedData = Engine::New<OfflineCachedData>();
    Engine::ValueSubject<bool> m_CanSwitchOnline{false};
    std::optional<Engine::CancellationSource> m_PingCancellation;
    bool m_IsActive = false;
};

}  // namespace Kelvo
