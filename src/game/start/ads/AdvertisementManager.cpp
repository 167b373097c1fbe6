/*
 * Decides when ads may be offered and keeps the counts behind those decisions. Requests go to the
 * mediation, whose events come back here, end the watching state and are passed on through
 * `AdClosed`. A shown interstitial restarts the interstitial gap, as does an earned rewarded ad if
 * the table says so. Limits and switches come from configuration tables, and the two device
 * records are loaded in `InitAsync` and saved after the changes made here, so the queries need
 * that method to have run.
 */
#include "game/start/ads/AdvertisementManager.h"

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/tables/missions/MissionsStringConfig.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "game/model/tables/promotions/InterstitialAdsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/ads/ServerDay.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Engine::Log;
using Response = AdMediation::ShowInterstitialResponse;

KELVO_REGISTER(AdvertisementManager);

namespace {

// The tables hold numbers as floats; whole-number settings pass through this one conversion.
int32_t AsInteger(float value) { return Engine::CheckedCast<int32_t>(value); }

}  // namespace

void AdvertisementManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                     Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                                     Engine::Ref<CampaignManager> campaigns, Engine::Ref<VipManager> vipManager,
                                     Engine::Ref<PlayerManager> playerManager, Engine::Ref<AdMediation> mediation) {
    m_ConfigurationModule = std::move(configurations);
    m_PersistenceModule = std::move(persistence);
    m_CampaignManager = std::move(campaigns);
    m_VipManager = std::move(vipManager);
    m_PlayerManager = std::move(playerManager);
    m_AdMediation = std::move(mediation);
}

Engine::Task<> AdvertisementManager::InitAsync() {
    // The records are loaded before any handler is subscribed, because the mission and ad handlers
    // dereference them without a check.
    m_InterstitialAdsLocalData = m_PersistenceModule->Load<InterstitialAdsLocalData>();
    m_MissionAdvertisementLocalData = m_PersistenceModule->Load<MissionAdvertisementLocalData>();
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &AdvertisementManager::OnMissionEnded));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, &AdvertisementManager::OnPlayerDataLoaded));
    m_AdMediation->RewardAdClosed.Add(this, &AdvertisementManager::OnRewardAdClosed);
    m_AdMediation->RewardedAdUpdatedState.Add(this, &AdvertisementManager::OnRewardedAdUpdatedState);
    m_AdMediation->InterstitialAdProcessed.Add(this, &AdvertisementManager::OnInterstitialAdProcessed);
    ReadTables();
    return GameManager::InitAsync();
}

void AdvertisementManager::Dispose() {
    GameManager::Dispose();
    // These handlers were added to the mediation's events directly and not through
    // `disposables()`, so each one added in `InitAsync` needs its own removal here.
    m_AdMediation->RewardAdClosed.Remove(this, &AdvertisementManager::OnRewardAdClosed);
    m_AdMediation->RewardedAdUpdatedState.Remove(this, &AdvertisementManager::OnRewardedAdUpdatedState);
    m_AdMediation->InterstitialAdProcessed.Remove(this, &AdvertisementManager::OnInterstitialAdProcessed);
}

void AdvertisementManager::ReadTables() {
    m_MissionsStringConfig = m_ConfigurationModule->GetConfig<MissionsStringConfig>("MissionsStringConfig");
    m_InterstitialsConfig = m_ConfigurationModule->GetConfig<InterstitialAdsConfig>("InterstitialAdsConfig");
    m_AdsConfig = m_ConfigurationModule->GetConfig<AdsConfig>("AdsConfig");
}

void AdvertisementManager::OnPlayerDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& /*action*/) {
    // The table references are fetched again once the server's player data has arrived, so later
    // queries do not keep using those taken at start.
    ReadTables();
}

void AdvertisementManager::WatchAd(const std::string& source) {
    m_IsWatchingAd = true;
    Log::Info("AdvertisementManager WatchAd {}", source);
    // On true the result arrives later through `OnRewardAdClosed`. On false the mediation raises
    // no close event, so the lines below end the watching state and report the unrewarded close
    // themselves.
    if (m_AdMediation->ShowRewardAd(source)) return;
    m_IsWatchingAd = false;
    AdClosed.Raise(source, false);
}

void AdvertisementManager::OnRewardAdClosed(bool earned, const std::string& placement) {
    m_IsWatchingAd = false;
    AdClosed.Raise(placement, earned);
    // `AdClosed` listeners have run by now, with the watching state already ended. Only an earned
    // reward can postpone the next interstitial, and only if the table's switch is on.
    if (earned && m_InterstitialsConfig &&
        m_InterstitialsConfig->GetRow(InterstitialAdsConfig::Ids::rewardedAdsRestart)->boolValue())
        RestartInterstitialGap();
}

void AdvertisementManager::WatchInterstitialAd() {
    Log::Info("AdvertisementManager WatchInterstitialAd");
    // Listeners get a close with false before the ad is even attempted; a second one with true
    // follows if it is shown. `OnInterstitialAdProcessed` can therefore stay silent when there was
    // no ad or it failed.
    AdClosed.Raise(Interstitials, false);
    // Must be set before the call below: with no ad ready the mediation raises its event during
    // the call, and setting the flag afterwards would leave it stuck on true.
    m_IsWatchingAd = true;
    m_AdMediation->ShowInterstitial();
}

void AdvertisementManager::OnInterstitialAdProcessed(Response response) {
    m_IsWatchingAd = false;
    if (response != Response::Showed) return;
    RestartInterstitialGap();
    AdClosed.Raise(Interstitials, true);
    // The mediation has cleared its cached flag before raising this event, so the request for the
    // next ad is not refused.
    m_AdMediation->CacheInterstitialAdIfNeeded();
}

void AdvertisementManager::RestartInterstitialGap() {
    // The clock gives fractional seconds and the record keeps whole ones, so 1000.9 is stored as
    // 1000.
    m_InterstitialAdsLocalData->Reset(static_cast<int64_t>(std::floor(serverNow())));
    m_PersistenceModule->Save(*m_InterstitialAdsLocalData);
}

void AdvertisementManager::OnRewardedAdUpdatedState() {
    const bool available = m_AdMediation->isRewardedAdAvailable();
    // The mediation raises its event after loads, failures and closes alike; comparing with the
    // stored value passes on only real changes. The exchange stores the new value before listeners
    // run.
    if (std::exchange(m_PreviousAdAvailability, available) != available) AdStateUpdate.Raise();
}

bool AdvertisementManager::interstitialsActiveForPlayer() const {
    if (!interstitialsEnabled() || m_VipManager->data()->interstitialsOff()) return false;
    // The campaigns must exist before one can be looked up; until then interstitials count as
    // inactive. After that the unlock mission must have been finished on normal.
    if (!m_CampaignManager->areCampaignsCreated()) return false;
    auto unlock = m_CampaignManager->GetCampaign(interstitialsUnlockMissionId());
    return unlock && unlock->finishedNormal();
}

bool AdvertisementManager::shouldShowInterstitial() const {
    const auto& record = *m_InterstitialAdsLocalData;
    const float afterMissions =
        m_InterstitialsConfig->GetRow(InterstitialAdsConfig::Ids::playAfterMissions)->floatValue();
    const float afterTime = m_InterstitialsConfig->GetRow(InterstitialAdsConfig::Ids::playAfterTime)->floatValue();
    // The mission count is inclusive and the time is strict. With 3 missions, a wait of 600 and a
    // last show at 1000, a count of 3 is enough, but 1600 is still too early and 1601 passes. The
    // sum is made in double because a float cannot hold every present-day Unix second.
    return interstitialsActiveForPlayer() && m_AdMediation->isInterstitialAdAvailable() &&
           afterMissions <= static_cast<float>(record.matchesPlayedSinceLastShown) &&
           serverNow() > static_cast<double>(record.lastTimeShown) + static_cast<double>(afterTime);
}

double AdvertisementManager::serverNow() const { return m_PlayerManager->serverTime()->currentTimeStamp(); }

bool AdvertisementManager::showBuffAd() const {
    return missionBuffAdEnabled() &&
           m_MissionAdvertisementLocalData->CanWatchAd(*m_PlayerManager, missionBuffAdLimitPerDay());
}

void AdvertisementManager::WatchedMissionBuffAd() {
    m_MissionAdvertisementLocalData->WatchedAd(*m_PlayerManager);
    m_PersistenceModule->Save(*m_MissionAdvertisementLocalData);
}

void AdvertisementManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // Only campaign missions count towards the gap, won or lost; ads are preloaded after a mission
    // of any kind.
    if (auto campaign = ended->mission.As<CampaignMission>()) {
        auto& record = *m_InterstitialAdsLocalData;
        // The first win of the unlock mission makes the first interstitial due at once.
        if (campaign->missionId() == interstitialsUnlockMissionId() && ended->playerWon &&
            m_CampaignManager->lastCampaignFirstWin()) {
            // Both values are extremes that satisfy the gap test. The fields are 64 bits wide, so
            // the increment below gives 2147483648 without overflow, and a wait of 600 ends at
            // -2147483048, long before any current time.
            record.matchesPlayedSinceLastShown = INT32_MAX;
            record.lastTimeShown = INT32_MIN;
        }
        record.matchesPlayedSinceLastShown += 1;
        m_PersistenceModule->Save(record);
    }
    PreloadAds();
}

void AdvertisementManager::PreloadAds() {
    // Availability is what the SDK reports, while the cache calls test the mediation's own flags,
    // so a load already under way is not started twice.
    if (!m_AdMediation->isInterstitialAdAvailable()) m_AdMediation->CacheInterstitialAdIfNeeded();
    if (!m_AdMediation->isRewardedAdAvailable()) m_AdMediation->CacheRewardedAdIfNeeded();
}

bool AdvertisementManager::interstitialsEnabled() const {
    return m_InterstitialsConfig->GetRow(InterstitialAdsConfig::Ids::interstitialsEnabled)->boolValue();
}
int32_t AdvertisementManager::interstitialsUnlockMissionId() const {
    return AsInteger(m_InterstitialsConfig->GetRow(InterstitialAdsConfig::Ids::unlockMissionId)->floatValue());
}
int32_t AdvertisementManager::campaignNormalBucksMultiplier() const {
    // This setting lives in a table of strings, so it is parsed and not cast like the others.
    return Tarnwick::Core::NumberTools::ConvertToInt(
        m_MissionsStringConfig->GetRow(MissionsStringConfig::Ids::MultiplierBucksAd)->Value());
}

int32_t AdvertisementManager::AdsInteger(AdsConfigIds row) const {
    return AsInteger(m_AdsConfig->GetRow(row)->floatValue());
}
bool AdvertisementManager::AdsSwitch(AdsConfigIds row) const { return m_AdsConfig->GetRow(row)->boolValue(); }

int32_t AdvertisementManager::skillPointsAdRefillMax() const { return AdsInteger(AdsConfigIds::skillPointsAdLimit); }
bool AdvertisementManager::darkZoneBucksAdEnabled() const { return AdsSwitch(AdsConfigIds::darkZoneBucksAdEnabled); }
int32_t AdvertisementManager::darkZoneBucksAdMultiplier() const {
    return AdsInteger(AdsConfigIds::darkZoneBucksAdMultiplier);
}
int32_t AdvertisementManager::darkZoneBucksAdLimitPerReset() const {
    return AdsInteger(AdsConfigIds::darkZoneBucksAdLimitPerReset);
}
int32_t AdvertisementManager::darkZoneBucksAdMaxStage() const {
    return AdsInteger(AdsConfigIds::darkZoneBucksAdMaxStage);
}
bool AdvertisementManager::normalCampaignQuickWinAdEnabled() const {
    return AdsSwitch(AdsConfigIds::normalCampaignQuickWinAdEnabled);
}
int32_t AdvertisementManager::normalCampaignQuickWinAdWins() const {
    return AdsInteger(AdsConfigIds::normalCampaignQuickWinAdAmount);
}
int32_t AdvertisementManager::normalCampaignQuickWinAdLimitPerDay() const {
    return AdsInteger(AdsConfigIds::normalCampaignQuickWinAdLimit);
}
bool AdvertisementManager::energyRefillAdEnabled() const { return AdsSwitch(AdsConfigIds::energyRefillAdEnabled); }
int32_t AdvertisementManager::energyRefillAdLimitPerDay() const {
    return AdsInteger(AdsConfigIds::energyRefillAdLimit);
}
int32_t AdvertisementManager::energyRefillAdMaxVip() const {
    return AdsInteger(AdsConfigIds::energyRefillAdVipMaxLevel);
}
bool AdvertisementManager::missionBuffAdEnabled() const { return AdsSwitch(AdsConfigIds::missionBuffAdEnabled); }
int32_t AdvertisementManager::missionBuffAdLimitPerDay() const { return AdsInteger(AdsConfigIds::missionBuffAdLimit); }

float AdvertisementManager::missionBuffAdDamage() const {
    // A fraction added to 1 by the damage buff: 0.25 means a quarter more damage.
    return m_AdsConfig->GetRow(AdsConfig::Ids::missionBuffAdDamage)->floatValue();
}
float AdvertisementManager::missionBuffAdHealth() const {
    // Used like the damage value, on the player's maximum health.
    return m_AdsConfig->GetRow(AdsConfig::Ids::missionBuffAdHealth)->floatValue();
}

void InterstitialAdsLocalData::Reset(int64_t now) {
    // Changes the record in memory only; the caller has to save it.
    matchesPlayedSinceLastShown = 0;
    lastTimeShown = now;
}

bool MissionAdvertisementLocalData::CanWatchAd(const PlayerManager& playerManager, int32_t maxWatches) const {
    // With a limit of 5, a count of 4 today still allows one more and 5 does not; on another day
    // the old count is ignored, even before it is reset.
    return DailyCount::Allows(watches, dayInYear, ServerDay::Today(playerManager), static_cast<float>(maxWatches));
}

void MissionAdvertisementLocalData::WatchedAd(const PlayerManager& playerManager) {
    // A count of 4 on day 40 becomes 5 with another watch that day, but 1 with a watch on day 41.
    DailyCount::Add(watches, dayInYear, ServerDay::Today(playerManager));
}

}  // namespace Kelvo
