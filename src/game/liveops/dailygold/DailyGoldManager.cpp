/*
 * Sells the daily gold plan through the store and claims its gold day by day. A purchase comes
 * back through OnPurchaseSucceeded, which finds its config row and has the server check the
 * receipt before the store is told to close it. Claims go the other way round: the local data is
 * marked first, the request is sent without waiting, and an event tells the screens. The config
 * behind the offers and product ids is fetched again at start, when the data changes and when
 * player data arrives.
 */
#include "game/liveops/dailygold/DailyGoldManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/dailygold/DailyGoldOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/store/DailyGoldConfig.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/claims/ClaimActions.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldManager);

using Engine::Log;

void DailyGoldManager::Construct(Engine::Ref<KelvoIAPManager> iapManager,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                 Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                 Engine::Ref<PlayerManager> playerManager,
                                 Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                 Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                                 Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_KelvoIapManager = std::move(iapManager);
    m_ConfigurationsModule = std::move(configurations);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_RewardParsing = std::move(rewardParsing.value);
    m_AdvertisementManager = std::move(ads.value);
    m_KelvoAnalyticManager = std::move(analytics.value);
}

Engine::Task<> DailyGoldManager::InitAsync() {
    UpdateConfigurations();
    // The model gets its clock before the manager registers for player data, so that its day
    // calculations have a time source when the first reply is loaded.
    m_Data->SetClock(m_PlayerManager->serverTime());
    // The callback holds a bare `this`, so the subscription must not outlive the manager; that is
    // why it goes into disposables().
    disposables().Add(m_Data->Subscribe([this](DailyGoldData&) { UpdateConfigurations(); }));
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetPlayerData(); }));
    m_KelvoIapManager->RegisterProductManager(Engine::Ref<IIAPProductManager>(this));
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.Add(this, &DailyGoldManager::OnAdClosed);
    co_await GameManager::InitAsync();
}

void DailyGoldManager::Dispose() {
    GameManager::Dispose();
    // The ad handler was added directly to the event and not through disposables(), so it has to
    // be removed by hand.
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.Remove(this, &DailyGoldManager::OnAdClosed);
}

void DailyGoldManager::UpdateConfigurations() {
    m_Config = m_ConfigurationsModule->GetConfig<DailyGoldConfig>("DailyGoldConfig");
}

// A reply without player data keeps the current state.
void DailyGoldManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->dailyGoldData);
}

void DailyGoldManager::OnGetPlayerData() {
    Log::Info("DailyGold Loading daily gold");
    UpdateConfigurations();
    // Player data can arrive many times in a session; clearing first rebuilds the list instead of
    // adding the same products again.
    m_StoreItemIds.clear();
    for (const auto& row : m_Config ? m_Config->rows : std::vector<Engine::Ref<DailyGoldConfigRow>>{}) {
        Tarnwick::Core::IAPModuleSettingsID entry;
        // One id from the config serves as the general, the Apple and the Google id.
        entry.id = entry.appleStoreId = entry.googleStoreId = row->storeId();
        m_StoreItemIds.push_back(entry);
    }
    // Set last, so that the ids are not reported ready while the list is still being filled.
    m_AreProductIdsReady = true;
}

// A purchase time of 0 means the player never bought a plan and gets the special offer; otherwise
// the two regular ones are offered. A row missing from the config is left out, so the list can be
// shorter or empty.
std::vector<Engine::Ref<DailyGoldOffer>> DailyGoldManager::GetOffers() {
    std::vector<Engine::Ref<DailyGoldOffer>> offers;
    if (!m_Config) return offers;
    const auto add = [&](DailyGoldConfig::Ids id) {
        if (auto row = m_Config->GetRow(id))
            offers.push_back(Engine::New<DailyGoldOffer>(m_KelvoIapManager, Engine::Ref<DailyGoldManager>(this), row));
    };
    if (m_Data->raw().purchasedTs != 0) {
        add(DailyGoldConfig::Ids::regular1);
        add(DailyGoldConfig::Ids::regular2);
    } else {
        add(DailyGoldConfig::Ids::special);
    }
    return offers;
}

// Without a running plan there is just the details state. With one, today's state comes first and
// the missed day may follow: today claimed, yesterday not and an ad available gives Claimed, then
// Missed. With no ad available the missed day is not shown, as watching one is the way to claim
// it.
std::vector<DailyGoldManager::State> DailyGoldManager::GetCurrentLook() const {
    if (!m_Data->isPurchased()) return {State::Details};
    std::vector<State> look{m_Data->claimedToday() ? State::Claimed : State::Claim};
    if (!m_Data->claimedYesterday() && m_AdvertisementManager && m_AdvertisementManager->isAdAvailable())
        look.push_back(State::Missed);
    return look;
}

// Just starts the purchase; its outcome is handled in OnPurchaseSucceeded or OnPurchaseFailed.
void DailyGoldManager::Purchase(const std::string& productId) { m_KelvoIapManager->BuyProduct(productId); }

// `isRedeem` is true for a missed day won back with an ad and false for today's gold. The reply is
// not awaited, so the callers have already updated the local data.
void DailyGoldManager::SendClaim(int32_t dayId, bool isRedeem) {
    auto action = Engine::New<ClaimDailyGoldAction>(m_RewardParsing, isRedeem, dayId);
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action)).Forget();
}

void DailyGoldManager::ClaimTodayReward(bool isLastDay) {
    // The day is capped at the plan's last one: day 31 of a plan ending on 30 is sent as 30. It is
    // read before ClaimToday changes the model.
    const int32_t day = std::min(m_Data->dayId(), m_Data->lastDayId());
    m_Data->ClaimToday();
    SendClaim(day, false);
    ClaimedReward.Raise(isLastDay);
}

// Claims nothing by itself: the missed day is claimed in OnAdClosed once the ad ends with a
// reward.
void DailyGoldManager::StartWatchingAd() {
    if (!m_AdvertisementManager || !m_AdvertisementManager->isAdAvailable()) {
        Log::Info("Ad is not ready yet");
        return;
    }
    m_AdvertisementManager->WatchAd(AdvertisementManager::DailyGoldMissedReward);
}

void DailyGoldManager::OnAdClosed(const std::string& placement, bool rewarded) {
    // The event also reports ads shown for other features, so both the reward and the placement
    // must match.
    if (!rewarded || placement != AdvertisementManager::DailyGoldMissedReward) return;
    // Read before the claim is marked, so the request names the day as it stood when the ad
    // closed.
    const int32_t yesterday = m_Data->yesterdaysDayId();
    m_Data->ClaimYesterday();
    SendClaim(yesterday, true);
    ClaimedYesterdayReward.Raise();
}

// Store ids in the config are reduced to their base form before the comparison, because the caller
// passes a base id. The first match wins; no match or no config gives null.
Engine::Ref<DailyGoldConfigRow> DailyGoldManager::FindRow(const std::string& baseId) const {
    for (const auto& row : m_Config ? m_Config->rows : std::vector<Engine::Ref<DailyGoldConfigRow>>{})
        if (m_KelvoIapManager->GetBaseId(row->storeId()) == baseId) return row;
    return {};
}

void DailyGoldManager::OnPurchaseSucceeded(const std::string& baseId,
                                           Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    // The full product id is used for the log and the failure event, while the row is looked up by
    // the base id.
    const std::string& productId = purchase->product->definition.id;
    Log::Info("DailyGold Purchase successful with id {}", productId);
    // Counted before the row lookup and the server's check, so the figure covers purchases the
    // store reported, not those the server accepted.
    if (m_KelvoAnalyticManager)
        m_KelvoAnalyticManager->data()->SetPurchasesCount(m_KelvoAnalyticManager->data()->purchasesCount() + 1);
    auto row = FindRow(baseId);
    if (!row) {
        // Left without a verdict, the store would refuse every later purchase: it stays open for a later start.
        Log::Error("DailyGold Can not find daily store item with store id {}", productId);
        purchase->ConfirmPurchase(false);
        // Tells listeners that the purchase is over for now, since CompletePurchase, which raises
        // the usual event, will not run.
        eventAggregator().Publish(Engine::New<Tarnwick::Core::PurchaseFailedEvent>(
            productId, Tarnwick::Core::PurchaseFailureReason::Unknown));
        return;
    }
    CompletePurchase(row, purchase).Forget();
}

// The row and the purchase are taken by value so that both survive the wait, even if the config is
// fetched again meanwhile.
Engine::Task<> DailyGoldManager::CompletePurchase(Engine::Ref<DailyGoldConfigRow> row,
                                                  Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    auto action = Engine::New<BuyDailyGoldAction>(m_RewardParsing, m_Data, row->ID(), purchase->product->receipt,
                                                  purchase->product);
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // Three outcomes follow. An accepted purchase is recorded, credited and closed at the store; a
    // receipt that failed validation is closed without a reward; after another error it stays open
    // at the store and can come back.
    const bool accepted = request->isSuccess();
    // Rewards are credited locally just on acceptance, and null or already claimed ones are
    // skipped so that nothing is added to the wallet twice.
    if (accepted) {
        RecordPurchase(*row);
        // What the purchase itself grants shows in the wallet at once, as the server holds it.
        for (const auto& reward : action->rewards().value_or(std::vector<Engine::Ref<GameReward>>{}))
            if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    }
    // A refused receipt will never be taken: closing it at the store ends its return.
    purchase->ConfirmPurchase(accepted || action->error().Is<Tarnwick::Core::InAppValidationFailed>());
    // Raised after a refusal or an error as well, so listeners should read the plan's state and
    // not take this as success.
    PurchasedInAp.Raise();
}

// Stores the time in whole seconds under the row's id, or 0 when no server time is known. Without
// analytics nothing is recorded.
void DailyGoldManager::RecordPurchase(const DailyGoldConfigRow& row) {
    if (!m_KelvoAnalyticManager) return;
    const auto& time = m_PlayerManager->serverTime();
    m_KelvoAnalyticManager->data()->RegisterPurchaseTime(
        row.ID(), time ? static_cast<int64_t>(std::floor(time->currentTimeStamp())) : 0);
}

// Logging is enough here: Purchase changes no local state, so there is nothing to roll back.
void DailyGoldManager::OnPurchaseFailed(const std::string& productId, int32_t reason) {
    Log::Warning("DailyGold Purchase failed with id {} with reason: {}", productId, reason);
}

}  // namespace Kelvo
