#pragma once
#include <cstdint>
#include <string>

#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdsConfig;
class AdvertisementManager;
class CampaignManager;
class DestroyableObject;
class MissionStartedEvent;
class PlayerManager;
class ReviveAdOverlay;
class TimeScaler;
class ZombieSpawner;

/// The revive of a campaign mission: when a hit would kill what the enemies attack, the game freezes and offers a
/// rewarded ad; a paid-out ad refills the target and pushes the enemies back, anything else lets the hit land. One
/// revive a mission at most, and a daily number a device.
class GamePlayAdsManager : public Tarnwick::Core::GameManager {
public:
    enum class State : int32_t { Off = 0, During = 1, Paused = 2, Denied = 3, Watched = 4 };

    /// The revives used on one day of the server's year.
    class ReviveData : public Engine::Object {
    public:
        static void Describe(Engine::Type<ReviveData>& type) {
            type.Name("Kelvo::GamePlayAdsManager::ReviveData")
                .Field("revives", &ReviveData::revives)
                .Field("dayInYear", &ReviveData::dayInYear);
        }
        int32_t revives = 0;
        int32_t dayInYear = 0;
    };

    static void Describe(Engine::Type<GamePlayAdsManager>& type) {
        type.Name("Kelvo::GamePlayAdsManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("pushCheckForObstacles", &GamePlayAdsManager::m_PushCheckForObstacles)
            .Field("pushDuration", &GamePlayAdsManager::m_PushDuration)
            .Field("pushDistance", &GamePlayAdsManager::m_PushDistance);
    }
    void Construct(Engine::Ref<AdvertisementManager> advertisementManager, Engine::Ref<TimeScaler> timeScaler,
                   Engine::Ref<ZombieSpawner> zombieSpawner,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistence, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<CampaignManager> campaignManager, Engine::Ref<ReviveAdOverlay> reviveOverlay);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The killing hit is withheld and the offer is on screen; the mission does not pause the game meanwhile.
    bool isReviveAdWatching() const { return m_State == State::Paused; }
    State state() const { return m_State; }
    void WatchAdv();
    /// Lets the withheld hit land.
    void Die();

    static constexpr int kModifierPriority = 101;
    static constexpr int32_t kObstacleMask = 8449;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    bool ReviveAllowed(const Engine::Ref<MissionStartedEvent>& started) const;
    DamageInfo InterceptKillingHit(DamageInfo hit);
    void OnAdClosed(const std::string& placement, bool rewarded);
    void Revive();
    void PushEnemiesBack();
    void CountRevive();

    bool m_PushCheckForObstacles = false;
    float m_PushDuration = 1;
    float m_PushDistance = 3;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationModule;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<ReviveAdOverlay> m_ReviveOverlay;
    Engine::Ref<AdsConfig> m_AdsConfig;
    Engine::Ref<DestroyableObject> m_DesObj;
    DamageInfo m_DamageCached;
    State m_State = State::Off;
};

}  // namespace Kelvo
