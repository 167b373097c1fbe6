/*
 * Connects the growth funds to the player data, the store and the server. A data load rebuilds the
 * funds, after which the managed product ids and the objective hooks are made anew and
 * StateChanged is raised. A purchase goes from the store to OnPurchaseSucceeded, then to the
 * server in CompletePurchase, and only an accepted one changes the fund. Claims and seen marks
 * come the other way: the fund changes its record and calls back here to buffer a command.
 */
#include "game/liveops/growthfunds/GrowthFundsManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/offers/OfferCommands.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(GrowthFundsManager);

using Engine::Log;

void GrowthFundsManager::Construct(Engine::Ref<KelvoIAPManager> iapManager,
                                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                   Engine::Ref<PlayerManager> playerManager,
                                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_KelvoIapManager = std::move(iapManager);
    m_Configurations = std::move(configurations);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Analytics = std::move(analytics.value);
    // The weak reference avoids a cycle: this manager holds m_Data, which holds the funds, and
    // each fund holds these services.
    m_Services = {Engine::Weak<GrowthFundsManager>(this),
                  m_KelvoIapManager,
                  std::move(ads.value),
                  std::move(vipManager.value),
                  std::move(rewardParsing.value),
                  std::move(playerDetail.value),
                  std::move(localization.value)};
}

Engine::Task<> GrowthFundsManager::InitAsync() {
    // Has to come before AddDataObject, as a load without configurations builds no funds.
    m_Data->SetServices(m_Services, m_Configurations);
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnPlayerDataReceived(); }));
    m_KelvoIapManager->RegisterProductManager(Engine::Ref<IIAPProductManager>(this));
    co_await GameManager::InitAsync();
}

void GrowthFundsManager::Dispose() {
    UnhookEvents();
    GameManager::Dispose();
}

void GrowthFundsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without growth fund data leaves the present funds and their state alone.
    if (reply && reply->playerData && reply->playerData->growthFundsData)
        m_Data->Load(reply->playerData->growthFundsData);
}

void GrowthFundsManager::OnPlayerDataReceived() {
    // A load replaces the fund objects, so the id list and the hooks made earlier would still
    // describe the old ones.
    LoadManagedInAppIds();
    HookToEvents();
}

void GrowthFundsManager::LoadManagedInAppIds() {
    m_ManagedProductIds.clear();
    for (const auto& fund : m_Data->funds()) {
        Tarnwick::Core::IAPModuleSettingsID entry;
        entry.id = entry.appleStoreId = entry.googleStoreId = fund->storeId();
        m_ManagedProductIds.push_back(entry);
    }
    // Set even when there are no funds, so an empty list counts as loaded.
    m_AreProductIdsReady = true;
}

void GrowthFundsManager::HookToEvents() {
    // Unhooking first keeps a repeated call from adding a second handler to an objective that is
    // still in use.
    UnhookEvents();
    // Every tier's: a claim moves the current tier on between two loads.
    for (const auto& fund : m_Data->funds())
        for (const auto& tier : fund->tiers()) {
            if (!tier->objective()) continue;
            tier->objective()->CompletedChanged.Add(this, [this](bool) { StateChanged.Raise(); });
            // These references keep an objective alive after a load has dropped its fund, so
            // UnhookEvents can still reach it.
            m_Hooked.push_back(tier->objective());
        }
    // Objectives already met raised their event while the tiers were being built, before these
    // hooks, so listeners are told once here.
    StateChanged.Raise();
}

void GrowthFundsManager::UnhookEvents() {
    for (const auto& objective : m_Hooked) objective->CompletedChanged.RemoveAll(this);
    m_Hooked.clear();
}

void GrowthFundsManager::Purchase(const GrowthFund& fund) { m_KelvoIapManager->BuyProduct(fund.storeId()); }

void GrowthFundsManager::Claim(const GrowthFundTier& tier) {
    // The tier is sent by its index from 0, whereas TierSeen sends a number from 1: the first tier
    // is 0 here and 1 there.
    m_ServerModule->BufferAction(Engine::New<ClaimGrowthFundTierCommand>(tier.index(), tier.fund().id()));
    StateChanged.Raise();
}

void GrowthFundsManager::FundSeen(const GrowthFund& fund) {
    m_ServerModule->BufferAction(Engine::New<GrowthFundSeenCommand>(fund.id()));
    StateChanged.Raise();
}

void GrowthFundsManager::TierSeen(const GrowthFund& fund, int32_t tierNumber, bool updateGui) {
    m_ServerModule->BufferAction(Engine::New<GrowthFundTierSeenCommand>(fund.id(), tierNumber));
    // The flag is false for a bought fund, whose notifications do not change when a tier is seen.
    if (updateGui) NotificationChanged.Raise();
}

// Compares base ids on both sides, since a fund's row holds the store id; gives none when no
// loaded fund matches.
Engine::Ref<GrowthFund> GrowthFundsManager::FindFund(const std::string& baseId) const {
    for (const auto& fund : m_Data->funds())
        if (m_KelvoIapManager->GetBaseId(fund->storeId()) == baseId) return fund;
    return {};
}

void GrowthFundsManager::OnPurchaseSucceeded(const std::string& baseId,
                                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    const std::string& productId = purchase->product->definition.id;
    Log::Info("GrowthFundsManager: Fund was purchased from store. Redirecting to server {}.", productId);
    // Counts what the store reports, before the server has judged the receipt.
    if (m_Analytics) m_Analytics->data()->SetPurchasesCount(m_Analytics->data()->purchasesCount() + 1);
    auto fund = FindFund(baseId);
    if (!fund) {
        // Left without a verdict, the store would refuse every later purchase: it stays open for a later start.
        Log::Error("GrowthFundsManager: Can not find {}", baseId);
        purchase->ConfirmPurchase(false);
        eventAggregator().Publish(Engine::New<Tarnwick::Core::PurchaseFailedEvent>(
            productId, Tarnwick::Core::PurchaseFailureReason::Unknown));
        return;
    }
    // Runs on without being awaited; the store gets its verdict inside the coroutine once the
    // server has replied.
    CompletePurchase(fund, purchase).Forget();
}

// The references are taken by value because the coroutine can outlive its caller's frame: a
// reference parameter could dangle after the first suspension.
Engine::Task<> GrowthFundsManager::CompletePurchase(Engine::Ref<GrowthFund> fund,
                                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    auto action = Engine::New<PurchaseGrowthFund>(m_Services.rewardParsing, fund->id(), purchase->product->receipt,
                                                  purchase->product);
    // The same action carries the reply back, so its error and rewards are read only after this
    // wait.
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    const bool accepted = request->isSuccess();
    // A refused receipt will never be taken: closing it at the store ends its return.
    purchase->ConfirmPurchase(accepted || action->error().Is<Tarnwick::Core::InAppValidationFailed>());
    // Only a fund the server sold is bought here: a refused or failed purchase leaves its tiers unclaimable.
    if (accepted) {
        fund->PurchaseLocally();
        RecordPurchase(*fund);
        // A reply without rewards gives an empty list, and rewards already marked claimed are
        // skipped so they are not granted twice.
        for (const auto& reward : action->rewards().value_or(std::vector<Engine::Ref<GameReward>>{}))
            if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    }
    StateChanged.Raise();
}

void GrowthFundsManager::RecordPurchase(const GrowthFund& fund) {
    if (!m_Analytics) return;
    const auto& clock = m_PlayerManager->serverTime();
    // The time stamp is rounded down, so 12.9 is stored as 12; without a server clock the time is
    // 0.
    m_Analytics->data()->RegisterPurchaseTime(fund.id(),
                                              clock ? static_cast<int64_t>(std::floor(clock->currentTimeStamp())) : 0);
}

void GrowthFundsManager::OnPurchaseFailed(const std::string& productId, int32_t reason) {
    // Nothing is rolled back here, since Purchase itself changes no fund: that waits for the
    // server's acceptance.
    Log::Info("GrowthFundsManager: IAP payment failed for {}, because {}.", productId, reason);
}

}  // namespace Kelvo
