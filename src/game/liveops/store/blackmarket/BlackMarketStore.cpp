/*
 * Keeps the black market's slots in step with the player data and carries out its two kinds of
 * restock, for gold and after an ad. A player-data reply goes through ProcessPlayerData() to
 * Load(), which rebuilds the slots and raises StoreRefreshed. Both restocks change the local
 * record first, empty the slots, raise the same event and then send their request without waiting
 * for it. Prices and the daily ad limit are read from the configuration table at each call, and
 * the counts they are compared with live in m_Data.
 */
#include "game/liveops/store/blackmarket/BlackMarketStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/store/StoresManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/store/BlackMarketConstants.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

KELVO_REGISTER(BlackMarketStore);

void BlackMarketStore::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                 Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                                 Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                                 Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                 Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                                 Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances) {
    m_PlayerManager = std::move(playerManager);
    m_Ads = std::move(ads.value);
    m_Stores = std::move(stores);
    m_ConfigurationsModule = std::move(configurations);
    m_RewardParsing = std::move(rewardParsing.value);
    // The braces fill Services by position, so the order must match the struct's: VIP manager,
    // player detail, wallet, server module, alliance level. The level is a function, not a number,
    // so a slot asks for it afresh each time; without an alliance manager it is 0.
    m_Services = {std::move(vipManager), std::move(playerDetail), std::move(wallet), std::move(serverModule),
                  [alliances = std::move(alliances.value)] { return alliances ? alliances->allianceLevel() : 0; }};
}

Engine::Task<> BlackMarketStore::InitAsync() {
    // The three registrations are made before the co_await, so they are already in place while the
    // base class initialises.
    m_Stores->AddStore(Engine::Ref<IStoreData>(this));
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    if (m_Ads) m_Ads->AdClosed.Add(this, &BlackMarketStore::OnAdClosed);
    co_await GameManager::InitAsync();
}

void BlackMarketStore::Dispose() {
    GameManager::Dispose();
    // Takes back the handler added in InitAsync(), under the same condition, as the ads manager is
    // optional.
    if (m_Ads) m_Ads->AdClosed.Remove(this, &BlackMarketStore::OnAdClosed);
}

void BlackMarketStore::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) Load(reply->playerData->blackMarket);
}

void BlackMarketStore::Load(const Engine::Ref<BlackMarketDataRaw>& record) {
    // A reply without this section leaves the current slots as they are and raises no event.
    if (!record) return;
    m_Data->Load(record);
    m_StoreItems.clear();
    for (const auto& slot : m_Data->raw().slots) {
        if (!slot) continue;
        // Each slot gets its own copy of Services but shares its raw record with m_Data, so a
        // purchase counted by the slot is seen in the data as well.
        auto item = Engine::New<BlackMarketStoreItem>(slot, m_Services);
        // The parser is optional and a raw slot may carry no item; in either case the slot is
        // still listed, with its reward left unset.
        if (m_RewardParsing && slot->item) item->reward = m_RewardParsing->ConvertToGameReward(slot->item);
        m_StoreItems.push_back(item);
    }
    StoreRefreshed.Raise();
}

// Gives an empty reference when the module, the table or the row is missing, so callers have only
// the row to test.
Engine::Ref<BlackMarketConstantsRow> BlackMarketStore::Constant(BlackMarketConstantsIds id) const {
    auto table = m_ConfigurationsModule
                     ? m_ConfigurationsModule->GetConfig<BlackMarketConstants>("BlackMarketConstants")
                     : Engine::Ref<BlackMarketConstants>();
    return table ? table->GetRow(id) : Engine::Ref<BlackMarketConstantsRow>();
}

int32_t BlackMarketStore::adsPerDay() const {
    const auto row = Constant(BlackMarketConstantsIds::AdsPerDay);
    // Without a row the limit is 0, which makes canRestockWithAdv() refuse once it compares the ad
    // count with it.
    return row ? Tarnwick::Core::NumberTools::ConvertToInt(row->value()) : 0;
}

bool BlackMarketStore::canRestockWithAdv() const {
    return m_Ads && m_Ads->isAdAvailable() && m_Data->raw().adCount < adsPerDay();
}

std::vector<int32_t> BlackMarketStore::restockPrices() const {
    const auto row = Constant(BlackMarketConstantsIds::StoreRestockPrice);
    if (!row || row->value().empty()) return {};
    // A missing row, an empty text and malformed JSON all end as an empty list, and the last is
    // logged too, so callers have a single case to handle.
    try {
        return Engine::JsonSerializer::FromText<std::vector<int32_t>>(row->value());
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "the black market's restock prices");
        return {};
    }
}

int32_t BlackMarketStore::storeRestockCost() const {
    const std::vector<int32_t> prices = restockPrices();
    // Returning here keeps `last` at 0 or above, which std::clamp needs, as its lower bound must
    // not exceed its upper one.
    if (prices.empty()) return 0;
    const int32_t last = static_cast<int32_t>(prices.size()) - 1;
    // The price rises with the restocks done and stays at the last entry once the list runs out:
    // with prices 10, 20, 40, a count of 0 costs 10, a count of 1 costs 20 and a count of 5 is
    // clamped to index 2 and costs 40.
    return prices[static_cast<size_t>(std::clamp(m_Data->raw().restockCount, 0, last))];
}

int32_t BlackMarketStore::storeTimeRemaining() const {
    return m_PlayerManager && m_PlayerManager->serverTime() ? m_PlayerManager->serverTime()->timeTillMidnight() : 0;
}

void BlackMarketStore::WatchAddForRestock() {
    if (canRestockWithAdv()) m_Ads->WatchAd(AdvertisementManager::BlackMarketRestock);
}

void BlackMarketStore::OnAdClosed(const std::string& placement, bool rewarded) {
    // The event is raised for other placements as well, so only an ad that was rewarded and was
    // started for this store's restock passes.
    if (!rewarded || placement != AdvertisementManager::BlackMarketRestock || !m_Services.serverModule) return;
    // Counted at once, as the server counts it; the slots empty until the server's new ones arrive.
    m_Data->CountAdRestock();
    m_StoreItems.clear();
    StoreRefreshed.Raise();
    // Read after CountAdRestock(), so the number sent along already takes this restock into
    // account. The flag is false because restocks after an ad are limited at every VIP level.
    const StoreRestocks restocks{storeRestocksWithAdRemaining(), false};
    auto action = Engine::New<RestockBlackMarketWithAdAction>(Engine::Ref<BlackMarketStore>(this), restocks);
    m_Services.serverModule
        ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

void BlackMarketStore::BuyStoreRestock(int32_t price) {
    if (!m_Services.wallet || !m_Services.serverModule) return;
    // The gold goes at once and the slots empty until the server's new ones arrive; the server takes its own price.
    m_Services.wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::BlackMarketRestock);
    m_Data->CountRestock();
    m_StoreItems.clear();
    StoreRefreshed.Raise();
    // The registry sums restocksDoneCount() over its stores, this one included, so the count has
    // to go up before the remainder is read. With an allowance of 4 and a total that has just
    // become 2, the action gets 2.
    const StoreRestocks restocks{m_Stores ? m_Stores->remainingRestocks() : 0, m_Stores && m_Stores->isUnlimited()};
    auto action = Engine::New<RestockBlackMarketStoreAction>(price, Engine::Ref<BlackMarketStore>(this), restocks);
    m_Services.serverModule
        ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

void BlackMarketStore::StoreOpened() {
    // The flag makes this happen once per loaded record: later openings neither buffer another
    // command nor raise StoreSeen.
    if (m_Data->raw().shown) return;
    m_Data->MarkShown();
    if (m_Services.serverModule)
        m_Services.serverModule->BufferAction(Engine::New<StoreShownCommand>(StoreShownCommand::BLACKMARKET_STORE_ID));
    StoreSeen.Raise();
}

}  // namespace Kelvo
