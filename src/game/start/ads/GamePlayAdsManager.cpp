/*
 * Hooks a damage modifier onto the mission's attack target and drives the revive offer as a small
 * state machine. OnMissionStarted arms it (During), InterceptKillingHit freezes time and keeps the
 * hit (Paused), then Revive (Watched) or Die (Denied) ends it. The overlay's answer leads to
 * WatchAdv or Die, and the ad's outcome comes back through AdClosed. Only a mission start sets
 * During, so after one offer later killing hits pass through unchanged.
 */
#include "game/start/ads/GamePlayAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "game/menu/shell/ReviveAdOverlay.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/Map.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/ads/AdLocalData.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/ads/ServerDay.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(GamePlayAdsManager);

void GamePlayAdsManager::Construct(Engine::Ref<AdvertisementManager> advertisementManager,
                                   Engine::Ref<TimeScaler> timeScaler, Engine::Ref<ZombieSpawner> zombieSpawner,
                                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                                   Engine::Ref<PlayerManager> playerManager,
                                   Engine::Ref<CampaignManager> campaignManager,
                                   Engine::Ref<ReviveAdOverlay> reviveOverlay) {
    m_AdvertisementManager = std::move(advertisementManager);
    m_TimeScaler = std::move(timeScaler);
    m_ZombieSpawner = std::move(zombieSpawner);
    m_ConfigurationModule = std::move(configurations);
    m_PersistenceModule = std::move(persistence);
    m_PlayerManager = std::move(playerManager);
    m_CampaignManager = std::move(campaignManager);
    m_ReviveOverlay = std::move(reviveOverlay);
}

Engine::Task<> GamePlayAdsManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &GamePlayAdsManager::OnMissionStarted));
    m_AdvertisementManager->AdClosed.Add(this, &GamePlayAdsManager::OnAdClosed);
    m_AdsConfig = m_ConfigurationModule->GetConfig<AdsConfig>("AdsConfig");
    return GameManager::InitAsync();
}

void GamePlayAdsManager::Dispose() {
    GameManager::Dispose();
    // AdClosed belongs to another manager and is not held in disposables, so this handler has to
    // be taken off by hand.
    m_AdvertisementManager->AdClosed.Remove(this, &GamePlayAdsManager::OnAdClosed);
}

void GamePlayAdsManager::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    if (!ReviveAllowed(started)) return;
    m_State = State::During;
    m_DesObj = started->map->missionSetting()->attackTarget();
    // The target keeps the modifier, so it holds this manager weakly; once the manager has gone,
    // hits pass through unchanged.
    Engine::Weak<GamePlayAdsManager> self(this);
    m_DesObj->AddDamageModifier(kModifierPriority, [self](DamageInfo hit) {
        auto manager = self.Lock();
        return manager ? manager->InterceptKillingHit(std::move(hit)) : hit;
    });
}

// Runs once, at mission start: the ad must be ready at that moment, and one that loads later does
// not bring the offer back for this mission. An unknown unlock campaign counts as not finished.
bool GamePlayAdsManager::ReviveAllowed(const Engine::Ref<MissionStartedEvent>& started) const {
    const auto unlock = m_CampaignManager->GetCampaign(
        Engine::CheckedCast<int32_t>(m_AdsConfig->GetRow(AdsConfigIds::reviveMission)->floatValue()));
    if (!unlock || !unlock->finishedNormal()) return false;
    const auto record = m_PersistenceModule->Load<ReviveData>();
    const float limit = m_AdsConfig->GetRow(AdsConfigIds::reviveLimit)->floatValue();
    if (!DailyCount::Allows(record->revives, record->dayInYear, ServerDay::Today(*m_PlayerManager), limit))
        return false;
    if (!m_AdsConfig->GetRow(AdsConfigIds::reviveEnabled)->boolValue()) return false;
    if (!started->mission.As<CampaignMission>()) return false;
    return m_AdvertisementManager->isAdAvailable();
}

DamageInfo GamePlayAdsManager::InterceptKillingHit(DamageInfo hit) {
    // Example: with 30 HP left, a hit of 20 passes unchanged, while a hit of 50 is cached whole
    // and returned as 0.
    if (!(hit.damageAmount > m_DesObj->actualHP()) || m_State != State::During) return hit;
    m_TimeScaler->SetPaused();
    // The copy must be taken before the amount is zeroed, or Die would replay an empty hit.
    m_DamageCached = hit;
    hit.damageAmount = 0;
    m_State = State::Paused;
    // What is removed here does not come back if the player declines; Die replays the cached hit
    // alone.
    m_DesObj->RemoveAllDamageOverTimes();
    m_DesObj->RemoveAllFutureDamage();
    Engine::Weak<GamePlayAdsManager> self(this);
    m_ReviveOverlay->ShowOverlay([self](bool watch) {
        auto manager = self.Lock();
        if (!manager) return;
        if (watch)
            manager->WatchAdv();
        else
            manager->Die();
    });
    return hit;
}

void GamePlayAdsManager::WatchAdv() {
    if (m_State == State::Paused) m_AdvertisementManager->WatchAd(AdvertisementManager::MissionRevive);
}

void GamePlayAdsManager::Die() {
    if (m_State != State::Paused) return;
    m_TimeScaler->UnPause();
    // The state is still Paused here, so InterceptKillingHit lets the replayed hit through instead
    // of making a second offer.
    m_DesObj->DoDamage(m_DamageCached);
    m_State = State::Denied;
}

// AdClosed reports every placement. Revive does not look at the state itself, so this filter keeps
// another feature's ad from refilling the target.
void GamePlayAdsManager::OnAdClosed(const std::string& placement, bool rewarded) {
    if (placement != AdvertisementManager::MissionRevive) return;
    if (rewarded)
        Revive();
    else
        Die();
}

void GamePlayAdsManager::Revive() {
    // The target gets its health back before time runs again, so the first hit after the pause
    // meets the refilled value.
    m_DesObj->Refill(m_AdsConfig->GetRow(AdsConfigIds::reviveHeal)->floatValue());
    m_TimeScaler->UnPause();
    m_State = State::Watched;
    PushEnemiesBack();
    CountRevive();
}

void GamePlayAdsManager::PushEnemiesBack() {
    const Engine::Vector3 target = m_DesObj->transform().position();
    for (const auto& alien : m_ZombieSpawner->aliens()) {
        if (!alien || !alien->isAlive()) continue;
        Engine::Vector3 away = alien->transform().position() - target;
        // The push stays level whatever the height difference. With the target at the origin, an
        // enemy at (3, 2, 4) gives (3, 0, 4), length 5 and direction (0.6, 0, 0.8).
        away.y = 0;
        const float length = glm::length(away);
        // An enemy standing on the target has no direction to be pushed in; the zero vector avoids
        // a division by zero.
        const Engine::Vector3 direction = length > 0.00001f ? away / length : Engine::Vector3(0);
        alien->TryPush(direction, m_PushDistance, m_PushDuration, 0.1f, kObstacleMask, m_PushCheckForObstacles, false);
    }
}

// Reached only from Revive, so a declined offer or an unrewarded ad uses up none of the day's
// revives.
void GamePlayAdsManager::CountRevive() {
    auto record = m_PersistenceModule->Load<ReviveData>();
    DailyCount::Add(record->revives, record->dayInYear, ServerDay::Today(*m_PlayerManager));
    m_PersistenceModule->Save(*record);
}

}  // namespace Kelvo
