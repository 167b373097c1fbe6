/*
 * Loads the player's deals, tells the purchase hub which products they sell, and carries out free
 * claims and store purchases. BuyDeal splits the two: a free deal goes straight to the server in
 * ClaimFree, while a paid one goes to the hub and comes back through OnPurchaseSucceeded or
 * OnPurchaseFailed. FindDeal then leads from the store's product back to a slot, helped by
 * m_Started, which remembers the slot each purchase was started from. Both paths send a
 * BuyDealAction, claim its rewards locally and raise DealsUpdated.
 */
#include "game/liveops/deals/DealsManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(DealsManager);

using Engine::Log;

namespace {

constexpr int64_t kWeek = 604800;
// Thirty days of 86400 seconds, not a calendar month.
constexpr int64_t kMonth = 2592000;

}  // namespace

void DealsManager::Construct(Engine::Ref<KelvoIAPManager> iapManager,
                             Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                             Engine::Ref<PlayerManager> playerManager,
                             Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                             Engine::Optional<Engine::Ref<VipManager>> vipManager,
                             Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                             Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                             Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                             Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances) {
    m_KelvoIapManager = std::move(iapManager);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Analytics = std::move(analytics.value);
    // Filled after the hub member is set, since it copies it. The reference to this manager is
    // weak because the manager reaches the slots through m_Data, and a strong one back would form
    // a cycle. The alliance level is a function, so slots read the current level rather than the
    // one at construction.
    m_Services = {m_KelvoIapManager,
                  Engine::Weak<DealsManager>(this),
                  std::move(vipManager.value),
                  std::move(playerDetail.value),
                  std::move(heroManager.value),
                  std::move(rewardParsing.value),
                  [alliances = std::move(alliances.value)] { return alliances ? alliances->allianceLevel() : 0; }};
}

Engine::Task<> DealsManager::InitAsync() {
    // The services go in before the manager is registered for player data, because a load builds
    // slots from whatever services are set at that moment.
    m_Data->SetServices(m_Services, m_PlayerManager->serverTime());
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action) { OnGetPlayerData(action); }));
    m_KelvoIapManager->RegisterProductManager(Engine::Ref<IIAPProductManager>(this));
    co_await GameManager::InitAsync();
}

void DealsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->dealsData);
}

void DealsManager::OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action) {
    LoadManagedInAppIds();
    const auto load = action.As<GetKelvoDataServerAction>();
    const auto& reply = load ? load->serverResult() : nullptr;
    // Only a reply that has player data but no deals leads to the empty record; a failed or
    // different action leaves the loaded deals as they are.
    if (reply && reply->playerData && !reply->playerData->dealsData) LoadEmptyDeals();
}

void DealsManager::LoadEmptyDeals() {
    const auto& clock = m_PlayerManager->serverTime();
    const int64_t now = clock ? static_cast<int64_t>(std::floor(clock->currentTimeStamp())) : 0;
    auto empty = Engine::New<DealsDataRaw>();
    // The periods start now, so the timers have an end to count to: with now at 1000 the week ends
    // at 605800, and weeklyTimeRemaining starts at 604800.
    empty->endWeeklyTimestamp = now + kWeek;
    empty->endMonthlyTimestamp = now + kMonth;
    m_Data->Load(empty);
}

std::vector<Engine::Ref<DealItem>> DealsManager::allDeals() const {
    std::vector<Engine::Ref<DealItem>> deals = m_Data->dailyDeals();
    deals.insert(deals.end(), m_Data->weeklyDeals().begin(), m_Data->weeklyDeals().end());
    deals.insert(deals.end(), m_Data->monthlyDeals().begin(), m_Data->monthlyDeals().end());
    return deals;
}

void DealsManager::LoadManagedInAppIds() {
    m_ProductIds.clear();
    for (const auto& deal : allDeals()) {
        // A free deal has an empty product id, which the store could not look up.
        if (deal->isFree()) continue;
        Tarnwick::Core::IAPModuleSettingsID entry;
        entry.id = entry.appleStoreId = entry.googleStoreId = deal->inAppId();
        m_ProductIds.push_back(entry);
    }
    // Set once the list is complete, and also when no deal is paid, so an empty list still counts
    // as ready.
    m_AreProductIdsReady = true;
}

void DealsManager::BuyDeal(Engine::Ref<DealItem> deal, std::string titleId, std::optional<std::string> descriptionId) {
    // The free case has to come first, because isProductInfoLoaded is false for a free deal and
    // the check below would turn it away.
    if (deal->isFree()) {
        ClaimFree(deal, std::move(titleId), std::move(descriptionId)).Forget();
        return;
    }
    if (!deal->isProductInfoLoaded()) {
        Log::Error("Deals For deal {} not found store information.", deal->inAppId());
        return;
    }
    Log::Info("Deals Buying deal {} for real money.", deal->inAppId());
    // Noted before the hub is called, so the slot is known whenever the outcome arrives. The key
    // is the product, so starting the same product from another slot replaces the earlier note.
    m_Started[deal->inAppId()] = {deal->storeId(), deal->slotIndex()};
    m_KelvoIapManager->BuyProduct(deal->inAppId());
}

// The parameters are taken by value because the caller does not wait: the coroutine's own copies
// keep the deal and texts alive until the server answers.
Engine::Task<> DealsManager::ClaimFree(Engine::Ref<DealItem> deal, std::string titleId,
                                       std::optional<std::string> descriptionId) {
    auto action =
        Engine::New<BuyDealAction>(m_Services.rewardParsing, deal->storeId(), deal->slotIndex(), deal->inAppId(),
                                   std::string(), nullptr, BuyDealAction::Texts{titleId, descriptionId});
    auto request = m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // Raised between sending and waiting, so listeners learn of the claim before its result is
    // handled.
    ClaimingOfNoneInAppStarted.Raise();
    const auto done = co_await request;
    if (done->isSuccess()) ClaimRewards(*action);
    // Counted either way; the next reply brings the server's own count.
    deal->IncreasePurchases();
    DealsUpdated.Raise();
}

// Both sides are compared as base ids, because slots and m_Started hold product ids. If daily slot
// 0 and weekly slot 2 sell one product and the player chose the weekly one, m_Started leads to it.
// A restore, or a noted slot that no longer sells the product, falls through to the first paid
// match in daily, weekly, monthly order, here daily slot 0.
Engine::Ref<DealItem> DealsManager::FindDeal(const std::string& baseId, bool isRestore) {
    // The slot the player chose, when this run started the purchase: two slots may sell one product.
    if (!isRestore)
        for (const auto& [productId, slot] : m_Started)
            if (m_KelvoIapManager->GetBaseId(productId) == baseId)
                if (auto deal = m_Data->FindSlot(slot.storeId, slot.slotIndex, productId)) return deal;
    for (const auto& deal : allDeals())
        if (!deal->isFree() && m_KelvoIapManager->GetBaseId(deal->inAppId()) == baseId) return deal;
    return {};
}

void DealsManager::OnPurchaseSucceeded(const std::string& baseId,
                                       Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    const std::string& productId = purchase->product->definition.id;
    Log::Info("Deals Deal was purchased from store. Redirecting to server {}.", productId);
    if (m_Analytics) m_Analytics->data()->SetPurchasesCount(m_Analytics->data()->purchasesCount() + 1);
    auto deal = FindDeal(baseId, purchase->isRestore);
    if (!deal) {
        // Left without a verdict, the store would refuse every later purchase: it stays open for a later start.
        Log::Error("Can not find deal id {}", productId);
        purchase->ConfirmPurchase(false);
        eventAggregator().Publish(Engine::New<Tarnwick::Core::PurchaseFailedEvent>(
            productId, Tarnwick::Core::PurchaseFailureReason::Unknown));
        return;
    }
    // Not awaited, so this handler returns while the server still checks the receipt; the verdict
    // to the store is given in CompletePurchase.
    CompletePurchase(deal, purchase).Forget();
}

Engine::Task<> DealsManager::CompletePurchase(Engine::Ref<DealItem> deal,
                                              Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    auto action = Engine::New<BuyDealAction>(m_Services.rewardParsing, deal->storeId(), deal->slotIndex(),
                                             deal->inAppId(), purchase->product->receipt, purchase->product,
                                             BuyDealAction::Texts{std::string(), std::string()});
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // Three outcomes follow: an accepted purchase is confirmed and rewarded, a refused receipt is
    // confirmed without rewards, and any other error, such as a lost connection, passes false and
    // leaves the purchase open.
    const bool accepted = request->isSuccess();
    // A refused receipt will never be taken: closing it at the store ends its return.
    purchase->ConfirmPurchase(accepted || action->error().Is<Tarnwick::Core::InAppValidationFailed>());
    // Matched by slot rather than by product, so a note for the same product started from another
    // slot stays.
    std::erase_if(m_Started, [&](const auto& started) {
        return started.second.storeId == deal->storeId() && started.second.slotIndex == deal->slotIndex();
    });
    if (accepted) {
        ClaimRewards(*action);
        // Unlike a free claim, a purchase is counted only when the server accepted it, so a failed
        // one does not use up the slot's limit.
        deal->IncreasePurchases();
        if (m_Analytics) {
            const auto& clock = m_PlayerManager->serverTime();
            m_Analytics->data()->RegisterPurchaseTime(
                deal->inAppId(), clock ? static_cast<int64_t>(std::floor(clock->currentTimeStamp())) : 0);
        }
    }
    DealsUpdated.Raise();
}

// A missing reward list counts as empty. The claimed check keeps a reward that was already granted
// from being added to the wallet twice.
void DealsManager::ClaimRewards(const BuyDealAction& action) {
    // The wallet shows what the server granted at once, also when no menu is up to present it; the result dialog
    // shows the same rewards and grants only what is still pending.
    for (const auto& reward : action.rewards().value_or(std::vector<Engine::Ref<GameReward>>{}))
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
}

// Once the note is dropped, a later success for this product is matched by FindDeal's general
// search instead.
void DealsManager::OnPurchaseFailed(const std::string& productId, int32_t reason) {
    Log::Info("Deals IAP payment failed for {}, because {}.", productId, reason);
    // A deferred payment may still come in this run, for the slot it was started from.
    if (reason != Tarnwick::Core::PurchaseFailedEvent::kDeferred) m_Started.erase(productId);
}

}  // namespace Kelvo
