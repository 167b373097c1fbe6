/*
 * Runs the dark zone for the menu and the missions: it launches missions, ends them, wins them
 * instantly for tickets, and handles refreshes, abyssal stage purchases and the ad bonus. Each
 * action changes m_Data or the wallet on the device first and then tells the server. Small changes
 * go out as buffered commands, while game creation, game end and refresh await a reply and fall
 * back to ScheduleReload when it fails. The last mission's outcome, its rewards and the ad offer
 * are shared state, written when a mission ends or is quick-won and read when a rewarded ad
 * closes.
 */
#include "game/modes/zones/dark-zone/DarkZoneManager.h"

#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/store/StoresManager.h"
#include "game/start/profile/PlayerDetailManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/ModeLaunch.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/ads/WatchCurrencyAdRewardCommand.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/data/DataActions.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneManager);

namespace {
// One name serves to start the ad, to recognise it when it closes and to label the reward command,
// so the three must stay the same string.
constexpr const char* kBucksAd = "Dark_Zone_Bucks";
}

// Each collaborator is optional, which is why the methods below test these references before use.
// m_Data is not among them and is used without a test.
void DarkZoneManager::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<Wallet>> wallet,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager,
                                Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                                Engine::Optional<Engine::Ref<StoresManager>> stores,
                                Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                                Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                                Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_Analytics = std::move(analytics.value);
    m_Unlocks = unlocks.value;
    m_Configurations = std::move(configurations.value);
    m_PlayerManager = std::move(playerManager.value);
    m_MissionManager = std::move(missionManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_Wallet = std::move(wallet.value);
    m_ServerModule = std::move(serverModule.value);
    m_HeroManager = std::move(heroManager.value);
    m_CampaignManager = campaignManager.value;
    m_Localization = std::move(localization.value);
    m_VipManager = std::move(vipManager.value);
    m_IntroductionManager = std::move(introductionManager.value);
    m_Advertisements = std::move(advertisements.value);
    m_Stores = std::move(stores.value);
    m_PlayerDetail = std::move(playerDetail.value);
}

// Setup comes before the registration with the player manager, because loading a reply builds
// stages and missions out of the collaborators handed over here.
Engine::Task<> DarkZoneManager::InitAsync() {
    auto services = Engine::New<DarkZoneMissionServices>();
    services->data = m_Data;
    services->campaignManager = m_CampaignManager;
    services->missionManager = m_MissionManager;
    services->rewardParsing = m_RewardParsing;
    services->localization = m_Localization;
    services->configurations = m_Configurations;
    m_Data->Setup({services, m_PlayerManager, m_Wallet, m_ServerModule, m_HeroManager, m_VipManager, m_Stores,
                   m_RewardParsing, m_PlayerDetail, m_Advertisements, m_Unlocks});
    if (m_Stores) m_Stores->AddStore(m_Data.As<IStoreData>());
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &DarkZoneManager::OnMissionEnded));
    if (m_Advertisements) m_Advertisements->AdClosed.Add(this, &DarkZoneManager::OnAdClosed);
    co_await GameManager::InitAsync();
}

// The ad handler is not among the disposables, unlike the mission subscription, so it has to be
// removed by hand.
void DarkZoneManager::Dispose() {
    if (m_Advertisements) m_Advertisements->AdClosed.RemoveAll(this);
    GameManager::Dispose();
    m_Data->Dispose();
    // The data hub holds this manager among its data objects.
    m_PlayerManager = {};
}

// A reply without player data leaves the record as it was.
void DarkZoneManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply || !reply->playerData) return;
    m_Data->Load(reply->playerData->darkZone);
}

void DarkZoneManager::ScheduleReload() {
    // The device's own changes (spent stamina and gold, counted wins, an emptied ladder) would otherwise stay until
    // the next day's reload.
    if (m_PlayerManager) m_PlayerManager->ScheduleDataUpdate();
}

// True means the launch has begun, not that the server accepted it: the create request runs on its
// own in StartWhenCreated while the loading event goes out. A failed asset download returns before
// anything changes, so the heroes keep their stamina and the current mission stays the former one.
Engine::Task<bool> DarkZoneManager::LoadDarkZone(Engine::Ref<DarkZoneMission> darkZone) {
    if (!darkZone) co_return false;
    if (m_MissionManager && !co_await m_MissionManager->PreDownloadMissionAssets(darkZone.As<IMission>()))
        co_return false;
    m_CurrentDarkZone = darkZone;
    darkZone->SpendDarkZoneStamina();
    auto loading = Engine::New<DarkZoneLoadingStartedEvent>();
    loading->darkZone = darkZone;
    StartWhenCreated(darkZone).Forget();
    eventAggregator().Publish(loading);
    co_return true;
}

// Without a server module nothing is sent and the result is false, which StartWhenCreated treats
// like a refused game. The mission number counts from one and the action takes an index from zero,
// so mission 1 is sent as 0.
Engine::Task<bool> DarkZoneManager::SendCreateGameAsync(Engine::Ref<DarkZoneMission> darkZone) {
    m_LastDarkZoneRewards.Begin();
    co_return m_ServerModule&& co_await ModeLaunch::Send(
        m_ServerModule,
        Engine::New<CreateDarkZoneGameAction>(darkZone->stageIndex(), darkZone->missionNumber() - 1,
                                              darkZone->heroIds()),
        "Create Dark Zone Game");
}

// LoadDarkZone has already spent the stamina on the device, so a game that was not created needs a
// reload to bring the server's values back. The launch is finished either way, with the outcome
// passed on.
Engine::Task<> DarkZoneManager::StartWhenCreated(Engine::Ref<DarkZoneMission> darkZone) {
    const bool created = co_await SendCreateGameAsync(darkZone);
    if (!created) ScheduleReload();
    ModeLaunch::Finish(m_MissionManager.get(), eventAggregator(), darkZone.As<IMission>(), created);
}

// A negative limit or maximum stage means no bound. With a limit of 3 the offer stands after 2
// watched ads and ends after the third; with a maximum stage of 5 the last stage index to get it
// is 4, since the comparison is strict.
bool DarkZoneManager::OffersAdBonus(const DarkZoneMission& mission, bool won) const {
    if (!won || !m_Advertisements || !m_Advertisements->darkZoneBucksAdEnabled()) return false;
    const int32_t limit = m_Advertisements->darkZoneBucksAdLimitPerReset();
    const int32_t maxStage = m_Advertisements->darkZoneBucksAdMaxStage();
    return (limit < 0 || m_Data->watchedBucksAds() < limit) && (maxStage < 0 || mission.stageIndex() < maxStage);
}

// Missions of other modes fail the cast and are left alone. The handler does not wait for the
// server; the end of the exchange is announced by MissionEndedOnServerEvent.
void DarkZoneManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    const auto mission = ended->mission.As<DarkZoneMission>();
    if (!mission) return;
    SendGameEndToServerAsync(mission, ended->playerWon, true).Forget();
}

// Only the last mission of a stage counts. The best stage never goes down here: with a best of 4,
// finishing stage 5 stores 5, and finishing stage 3 again changes nothing.
void DarkZoneManager::CountStageEnd(const DarkZoneMission& mission) {
    if (mission.missionNumber() != MAX_MISSION_NUMBER) return;
    // The server counts the same best stage, so that a reload keeps it.
    if (m_Analytics && m_Analytics->data()->bestDarkZoneStageFinished() < mission.stageNumber())
        m_Analytics->data()->setBestDarkZoneStageFinished(mission.stageNumber());
    if (mission.stageNumber() == m_Data->unlockStageForQuickWin()) m_Data->UnlockQuickWin();
}

// The mission is taken by value because this coroutine outlives the event handler that started it,
// and the reference keeps the mission alive across the wait.
Engine::Task<> DarkZoneManager::SendGameEndToServerAsync(Engine::Ref<DarkZoneMission> mission, bool won,
                                                         bool showEndScreen) {
    // Read before SetCompleted, or a first win would be reported as a mission that had been
    // finished already.
    const bool wasFinishedBefore = mission->isFinished();
    if (won) mission->SetCompleted();
    m_LastDarkZoneWon = won;
    m_LastDarkZoneRewards.Begin();
    m_ShowBonusBucksForAd = OffersAdBonus(*mission, won);
    if (m_ServerModule && m_PlayerManager) {
        const std::vector<std::string> introduced =
            m_IntroductionManager ? m_IntroductionManager->recentIntroductions() : std::vector<std::string>{};
        auto action = Engine::New<EndDarkZoneGameAction>(m_PlayerManager, m_RewardParsing, m_LastDarkZoneRewards.list(),
                                                         won, introduced, *mission);
        auto pending = m_ServerModule->LoadRequest(
            Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
        // Counted before the reply is awaited, so the quick win unlock and the best stage do not
        // depend on how long the server takes.
        if (won) CountStageEnd(*mission);
        const auto request = co_await std::move(pending);
        if (const auto result = action->serverResult()) {
            Engine::Log::Info("End Dark Zone Game finished with result {}",
                              Tarnwick::Core::DatabaseResultName(result->id));
            m_WasMidnight = result->midnightPassed;
            m_LastDarkZoneRewards.SetClaimedLocally(result->midnightPassed);
            // The introductions went out with the action, so they are cleared only once it has a
            // result; without one they remain for a later report.
            if (m_IntroductionManager) m_IntroductionManager->ClearEnemies();
        }
        if (!request->isSuccess()) ScheduleReload();
    }
    // Published after a failed request and without a server module too, so listeners waiting for
    // the end of the mission are not left hanging.
    eventAggregator().Publish(MissionEndedOnServerEvent::Of(mission.As<IMission>(), wasFinishedBefore, showEndScreen));
}

// The mission is won without being played. The price is taken as given, so the caller settles it
// and checks the ticket balance beforehand.
void DarkZoneManager::QuickPlayDarkZone(Engine::Ref<DarkZoneMission> darkZone, int32_t ticketCost) {
    if (!darkZone) return;
    m_CurrentDarkZone = darkZone;
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::QuickWinTicket, ticketCost, TransactionTag::None);
    darkZone->SpendDarkZoneStamina();
    darkZone->SetCompleted();
    m_LastDarkZoneWon = true;
    // The device rolls the rewards here, and the same records go both to the last rewards and into
    // the command, so that what the player is shown matches what the server is told.
    const GameRewardParsing::Records rolled =
        GameRewardParsing::GetRewards(darkZone->rewards(), Engine::Random::Shared());
    m_LastDarkZoneRewards.Rolled(m_RewardParsing.get(), rolled);
    m_ShowBonusBucksForAd = OffersAdBonus(*darkZone, true);
    if (m_Data->isFirstQuickWin()) m_Data->UseFirstQuickWin();
    if (m_ServerModule) {
        QuickWinDarkZoneCommand::Mission mission{darkZone->stageIndex(), darkZone->missionNumber(),
                                                 darkZone->leaderType(), darkZone->missionDebugName()};
        m_ServerModule->BufferAction(
            Engine::New<QuickWinDarkZoneCommand>(mission, rolled, ticketCost, darkZone->heroIds()));
    }
}

void DarkZoneManager::ClaimStageRewards(DarkZoneStageBase& stage) {
    m_Data->ClaimStage(stage);
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<ClaimDarkZoneStageCommand>(stage.stageIndex()));
}

// Mission numbers count from one and GetMission takes an index from zero, so the current number is
// already the index of the next mission: after mission 1 of stage index 2 comes GetMission(1) of
// that stage. After the last mission comes the first one of stage index 3, or none if the ladder
// ends there.
Engine::Ref<DarkZoneMission> DarkZoneManager::GetNextDarkZone(const DarkZoneMission& darkZone) const {
    if (darkZone.missionNumber() < MAX_MISSION_NUMBER) {
        const auto stage = m_Data->GetStage(darkZone.stageIndex());
        return stage ? stage->GetMission(darkZone.missionNumber()) : nullptr;
    }
    const auto next = m_Data->GetStage(darkZone.stageIndex() + 1);
    return next ? next->GetMission(0) : nullptr;
}

// A price of zero, as for a free refresh, skips the wallet but still empties the ladder and asks
// the server for a new one.
Engine::Task<> DarkZoneManager::BuyRefresh(int32_t price, std::optional<std::string> saleId) {
    if (price > 0 && m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::DarkZoneReset);
    m_Data->BuyRefreshLocally();
    if (!m_ServerModule) co_return;
    auto action = Engine::New<RefreshDarkZoneAction>(price, saleId);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    const auto result = action->serverResult();
    // The ladder was emptied above, so only a successful reply that carries a new one can fill it
    // directly; otherwise the scheduled reload has to.
    if (request->isSuccess() && result && result->darkZone) {
        m_Data->Load(result->darkZone);
        co_return;
    }
    ScheduleReload();
}

// The stage is opened on the device and StageUnlock raised at once, without waiting for the
// server. The caller checks the ticket balance.
void DarkZoneManager::PurchaseAbyssalZone(const Engine::Ref<AbyssalZoneStage>& stage) {
    if (!stage) return;
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::AbyssalZoneTickets, stage->ticketsCost(), TransactionTag::None);
    stage->BuyLocally();
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<PurchaseAbyssalZoneStageCommand>(stage->stageIndex()));
    StageUnlock.Raise(stage);
}

// The early return keeps the command from being sent again once the record has the flag.
void DarkZoneManager::SetSeenAbyssal() {
    if (m_Data->seenAbyssalMode()) return;
    m_Data->AbyssalSetSeenLocally();
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<AbyssalZoneSetSeenCommand>());
}

// The offer belongs to the last mission won and is withdrawn once its ad has paid out, so one
// result cannot be multiplied twice.
bool DarkZoneManager::canWatchBucksAd() const {
    return m_ShowBonusBucksForAd && m_Advertisements && m_Advertisements->isAdAvailable();
}

void DarkZoneManager::WatchBucksAd() {
    if (canWatchBucksAd()) m_Advertisements->WatchAd(kBucksAd);
}

// Without advertisements the multiplier is 1, which leaves an amount unchanged.
int32_t DarkZoneManager::adBucksMultiplier() const {
    return m_Advertisements ? m_Advertisements->darkZoneBucksAdMultiplier() : 1;
}

int32_t DarkZoneManager::maxDarkZoneStage() const { return m_Data->ConstantInt(DarkZoneConstants::Ids::Stages, 0); }

// Hears of every closed ad, so the source decides: the store's ad restocks the slots and needs no
// mission, while the bonus ad needs a current one. An ad that earned no reward does nothing.
void DarkZoneManager::OnAdClosed(const std::string& source, bool earnedReward) {
    if (source == DarkZoneData::kStoreRestockAd && earnedReward) return m_Data->RestockWithAd();
    if (source != kBucksAd || !earnedReward || !m_CurrentDarkZone) return;
    auto& rewards = m_LastDarkZoneRewards.rewards();
    const auto soft = std::find_if(rewards.begin(), rewards.end(),
                                   [](const auto& reward) { return reward.template As<GameRewardSoft>(); });
    // Only the first soft currency reward is multiplied; a mission that gave none has nothing to
    // raise, so no ad is counted and no command sent.
    if (soft == rewards.end() || !m_RewardParsing) return;
    const int32_t multiplier = adBucksMultiplier();
    // Taken before the reward is replaced, because the command carries only the extra on top of
    // the original: 100 with a multiplier of 3 sends 200.
    const int32_t amount = (*soft)->amount();
    *soft = m_RewardParsing->ClaimAdReward(**soft, multiplier);
    // This count is what OffersAdBonus holds against the limit.
    m_Data->watchedBucksAds(m_Data->watchedBucksAds() + 1);
    m_ShowBonusBucksForAd = false;
    if (m_ServerModule)
        m_ServerModule->BufferAction(Engine::New<WatchCurrencyAdRewardCommand>(
            kBucksAd, CurrencyType::Soft, amount * (multiplier - 1),
            WatchCurrencyAdRewardCommand::DarkZoneStage{m_CurrentDarkZone->stageIndex(),
                                                        m_CurrentDarkZone->missionNumber()}));
    GainRewardFromAd.Raise();
}

}  // namespace Kelvo
