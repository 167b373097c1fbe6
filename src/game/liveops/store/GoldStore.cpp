#include "game/liveops/store/GoldStore.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/store/GoldStoreConfig.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(GoldStore);

using Engine::Log;

void GoldStore::Construct(Engine::Ref<KelvoIAPManager> iapManager,
                          Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                          Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                          Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                          Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                          Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                          Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_IapManager = std::move(iapManager);
    m_ConfigurationsModule = std::move(configurations);
    m_ServerModule = std::move(serverModule);
    m_RewardParsing = std::move(rewardParsing.value);
    m_Sales = std::move(sales.value);
    m_Analytics = std::move(analytics.value);
    m_PlayerManager = std::move(playerManager.value);
}

Engine::Task<> GoldStore::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetData(); }));
    m_IapManager->RegisterProductManager(Engine::Ref<IIAPProductManager>(this));
    co_await GameManager::InitAsync();
}

void GoldStore::Dispose() {
    GameManager::Dispose();
    m_PlayerManager = {};
}

void GoldStore::OnGetData() {
    Log::Info("GoldStore Loading gold store.");
    auto table = m_ConfigurationsModule->GetConfig<GoldStoreConfig>("GoldStoreConfig");
    m_ProductIds.clear();
    std::vector<Engine::Ref<GoldStoreItem>> packs;
    for (const auto& row : table ? table->rows : std::vector<Engine::Ref<GoldStoreConfigRow>>{}) {
        Tarnwick::Core::IAPModuleSettingsID entry;
        entry.id = entry.appleStoreId = entry.googleStoreId = row->storeId();
        m_ProductIds.push_back(entry);
        packs.push_back(Engine::New<GoldStoreItem>(m_IapManager, m_Sales, row));
    }
    m_StoreItems = std::move(packs);
    m_AreProductIdsReady = true;
}

void GoldStore::Purchase(const Engine::Ref<GoldStoreItem>& item, Engine::Ref<Sales::Sale> bonusSale) {
    m_BonusSale = std::move(bonusSale);
    Log::Info("GoldStore Purchasing gold item with {} with sale bonus: {}", item->price(),
              m_BonusSale ? m_BonusSale->saleId() : "null");
    m_IapManager->BuyProduct(item->storeId());
}

Engine::Ref<GoldStoreItem> GoldStore::FindPack(const std::string& baseId) const {
    for (const auto& pack : m_StoreItems)
        if (m_IapManager->GetBaseId(pack->storeId()) == baseId) return pack;
    return {};
}

void GoldStore::OnPurchaseSucceeded(const std::string& baseId,
                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    const std::string& productId = purchase->product->definition.id;
    Log::Info("GoldStore Purchase successful with id {}", productId);
    if (m_Analytics) m_Analytics->data()->SetPurchasesCount(m_Analytics->data()->purchasesCount() + 1);
    auto pack = FindPack(baseId);
    if (!pack) {
        // Nothing here can grant it: it stays open at the store for a later start, and the next purchase goes on.
        Log::Error("Can not find store item with store id {}", productId);
        purchase->ConfirmPurchase(false);
        eventAggregator().Publish(Engine::New<Tarnwick::Core::PurchaseFailedEvent>(
            productId, Tarnwick::Core::PurchaseFailureReason::Unknown));
        return;
    }
    CompletePurchase(pack, purchase).Forget();
}

Engine::Task<> GoldStore::CompletePurchase(Engine::Ref<GoldStoreItem> pack,
                                           Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    // A purchase that returns after a restart was started by nobody in this run: no sale goes with it.
    const auto saleId =
        m_BonusSale && !purchase->isRestore ? std::optional<std::string>(m_BonusSale->saleId()) : std::nullopt;
    auto action =
        Engine::New<BuyGoldAction>(m_RewardParsing, pack->id(), purchase->product->receipt, purchase->product, saleId);
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    const bool accepted = request->isSuccess();
    if (accepted) {
        RecordPurchase(*pack);
        ClaimRewards(*action);
    }
    // A refused receipt will never be taken: closing it at the store ends its return. Any other failure leaves it
    // open, to be sent again at the next start.
    const bool refusedReceipt = action->error().Is<Tarnwick::Core::InAppValidationFailed>();
    purchase->ConfirmPurchase(accepted || refusedReceipt);
    GoldInApPPurchaseFinished.Raise();
}

void GoldStore::ClaimRewards(const BuyGoldAction& action) {
    // The wallet shows the gold at once, as the server holds it, also when no menu is up to thank for it; the
    // thank-you dialog presents the same rewards from the published action and grants only what is still pending.
    if (!action.rewards()) return;
    for (const auto& reward : *action.rewards())
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
}

void GoldStore::RecordPurchase(const GoldStoreItem& pack) {
    // The pack's first-purchase bonus ends with it; the next reply brings the server's own record.
    if (!m_Analytics) return;
    const auto& time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    m_Analytics->data()->RegisterPurchaseTime(pack.id(),
                                              time ? static_cast<int64_t>(std::floor(time->currentTimeStamp())) : 0);
}

void GoldStore::OnPurchaseFailed(const std::string& productId, int32_t reason) {
    Log::Warning("GoldStore Purchase failed with id {} with reason: {}", productId, reason);
}

}  // namespace Kelvo
