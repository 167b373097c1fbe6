#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class AssetsLoader;
class ConfigurationsModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class CampaignMission;
class DailyOpsManager;
class DarkZoneManager;
class GameModesUnlockManager;
class HeroManager;
class HeroUnlockedEvent;
class IMission;
class MenuEntered;
class MenuLeft;
class OperationPacksManager;
class PlayerManager;
class SelectCampaignManager;
namespace Offers {
class OffersManager;
}

/// Decides which remote content comes down ahead of need. While the player is in the menu it feeds the
/// background queue with what the player is likely to need next, and pauses the queue outside it. Before a
/// mission it fetches what is missing, and when much of the game is still missing it asks whether to fetch
/// the mission's part, everything, or nothing. It also restarts the store's pack delivery when that stalls.
class AssetsPreDownloadManager : public Tarnwick::Core::GameManager {
public:
    using Keys = std::vector<std::string>;
    using MissionList = std::vector<Engine::Ref<IMission>>;

    /// Below this much left to download in the whole game, a mission's download starts without the question.
    static constexpr int64_t kAskForAllAbove = 5'000'000;

    static void Describe(Engine::Type<AssetsPreDownloadManager>& type) {
        type.Name("Kelvo::AssetsPreDownloadManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Ref<CampaignManager> campaignManager, Engine::Ref<Tarnwick::Core::AssetsLoader> assetsLoader,
                   Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                   Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// True when the mission may start with what it needs on the device.
    Engine::Task<bool> PreDownloadMission(Keys dependencies, std::string debugName);
    /// Starts the download of every remote asset of the game, asking the player first.
    void DownloadAllAssets();
    /// What the campaign missions that pass the filter need, their auto-filled teams included.
    Keys GetCampaign(const std::function<bool(const CampaignMission&)>& filter) const;
    /// The primary keys of every catalogue entry that still has something to download.
    static Keys GetAllAssets();
    /// What the missions need: each one's own content, then its auto-filled team's pictures and game content.
    Keys GetDependencies(const MissionList& missions) const;
    /// Hands the queue, in order, every list of what the player is likely to need next.
    void CheckAssetsToDownload();

    void OnMenuEntered(const Engine::Ref<MenuEntered>& entered);
    void OnMenuLeft(const Engine::Ref<MenuLeft>& left);
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);

private:
    void OnDestroy() override;
    Engine::Task<> EnterMenu();
    Keys CheckCampaignMissionsToDownload() const;
    Keys DailyOpsDependencies() const;
    Keys DarkZoneDependencies() const;
    void CheckPausedQueue();
    void ReadDownloadLimits();
    Engine::Task<> CheckForFailedAndroidDownloadsWorker(Engine::CancellationToken token);
    Engine::Task<> WatchForStalledDelivery(Engine::CancellationToken token);
    void TryAdd(Keys keys);

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    bool m_IsFirstLaunch = true;
    /// Ends the stall watcher with the manager, so that no wait of it outlives the scene.
    Engine::CancellationSource m_Lifetime;
};

}  // namespace Kelvo
