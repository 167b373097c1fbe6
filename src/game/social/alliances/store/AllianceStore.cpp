#include "game/social/alliances/store/AllianceStore.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/store/RestockPrices.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/AllianceLevel.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceStore);

void AllianceStore::Describe(Engine::Type<AllianceStore>& type) {
    type.Name("Kelvo::Alliances::AllianceStore").Base<Tarnwick::Core::GameManager>();
}

void AllianceStore::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                              Engine::Ref<AllianceManager> alliances,
                              Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                              Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                              Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                              Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                              Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_PlayerManager = std::move(playerManager);
    m_Stores = std::move(stores);
    m_Alliances = std::move(alliances);
    m_Unlocks = std::move(unlocks.value);
    m_Ads = std::move(ads.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_Services = {std::move(vipManager), std::move(playerDetail), std::move(wallet), std::move(serverModule),
                  [this] { return allianceLevel(); }};
}

Engine::Task<> AllianceStore::InitAsync() {
    co_await GameManager::InitAsync();
    m_Stores->AddStore(Engine::Ref<IStoreData>(this));
    if (const auto data = m_Alliances->data()) data->AllianceDataUpdated.Add(this, &AllianceStore::Rebuild);
    if (m_Ads) m_Ads->AdClosed.Add(this, &AllianceStore::OnAdClosed);
    Rebuild();
}

void AllianceStore::Dispose() {
    if (const auto data = m_Alliances->data()) data->AllianceDataUpdated.RemoveAll(this);
    if (m_Ads) m_Ads->AdClosed.RemoveAll(this);
    GameManager::Dispose();
}

void AllianceStore::Rebuild() {
    m_StoreItems.clear();
    const auto data = m_Alliances->data();
    if (!data) return StoreRefreshed.Raise();
    for (const auto& slot : data->raw().slots) {
        if (!slot) continue;
        auto item = Engine::New<AllianceStoreItem>(slot, m_Services);
        if (m_RewardParsing && slot->item) item->reward = m_RewardParsing->ConvertToGameReward(slot->item);
        m_StoreItems.push_back(item);
    }
    StoreRefreshed.Raise();
}

int32_t AllianceStore::allianceLevel() const {
    if (!m_Alliances->isInAlliance()) return 0;
    const auto level = m_Alliances->data()->alliance()->currentLevel();
    return level ? level->number : 0;
}

int32_t AllianceStore::storeRestockCost() const {
    const auto prices =
        RestockPrices::Parse(m_Alliances->ConstantText(AllianceManager::Ids::storeRestockPrice), "the alliance store");
    return RestockPrices::After(prices, restocksDoneCount());
}

int32_t AllianceStore::maxAdRestock() const { return m_Alliances->Constant(AllianceManager::Ids::adsPerDay); }

bool AllianceStore::canRestockWithAdv() const {
    const auto data = m_Alliances->data();
    return m_Ads && m_Ads->isAdAvailable() && data && data->raw().adCount < maxAdRestock();
}

int32_t AllianceStore::restocksDoneCount() const {
    const auto data = m_Alliances->data();
    return data ? data->raw().restockCount : 0;
}

bool AllianceStore::hasStoreNotification() const {
    const auto data = m_Alliances->data();
    return isAccessible() && data && !data->raw().shown;
}

int32_t AllianceStore::storeTimeRemaining() const {
    return m_PlayerManager && m_PlayerManager->serverTime() ? m_PlayerManager->serverTime()->timeTillMidnight() : 0;
}

bool AllianceStore::isAccessible() const {
    return (!m_Unlocks || !m_Unlocks->isAllianceLocked()) && m_Alliances->isInAlliance();
}

Engine::Ref<CampaignMission> AllianceStore::unlockMission() const {
    return m_Unlocks ? m_Unlocks->allianceLockMission() : Engine::Ref<CampaignMission>();
}

void AllianceStore::BuyStoreRestock(int32_t price) {
    const auto data = m_Alliances->data();
    if (!data || !m_Services.serverModule) return;
    // The gold goes at once and the slots empty until the server's new ones arrive; the server takes its own price.
    if (m_Services.wallet)
        m_Services.wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::AllianceShopRestock);
    data->CountStoreRestock(false);
    m_StoreItems.clear();
    StoreRefreshed.Raise();
    const StoreRestocks restocks{m_Stores->remainingRestocks(), m_Stores->isUnlimited()};
    auto action = Engine::New<RestockAllianceStoreAction>(price, data, restocks);
    m_Services.serverModule
        ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

void AllianceStore::WatchAddForRestock() {
    if (m_Ads) m_Ads->WatchAd(kAdPlacement);
}

void AllianceStore::OnAdClosed(const std::string& source, bool earnedReward) {
    const auto data = m_Alliances->data();
    if (source != kAdPlacement || !earnedReward || !data || !m_Services.serverModule) return;
    data->CountStoreRestock(true);
    m_StoreItems.clear();
    StoreRefreshed.Raise();
    const StoreRestocks restocks{maxAdRestock() - data->raw().adCount, false};
    auto action = Engine::New<RestockAllianceStoreWithAdAction>(data, restocks);
    m_Services.serverModule
        ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

void AllianceStore::StoreOpened() {
    const auto data = m_Alliances->data();
    if (!data || data->raw().shown) return;
    data->MarkStoreShown();
    if (m_Services.serverModule)
        m_Services.serverModule->BufferAction(Engine::New<StoreShownCommand>(StoreShownCommand::ALLIANCE_STORE_ID));
    StoreSeen.Raise();
}

}  // namespace Kelvo::Alliances
