#include "game/modes/arena/store/ArenaStore.h"

#include <exception>
#include <utility>

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/store/RestockPrices.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

KELVO_REGISTER(ArenaStore);

void ArenaStore::Describe(Engine::Type<ArenaStore>& type) {
    type.Name("Kelvo::ArenaStore").Base<Tarnwick::Core::GameManager>();
}

void ArenaStore::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                           Engine::Ref<ArenaManager> arena, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables,
                           Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                           Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                           Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                           Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                           Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_PlayerManager = std::move(playerManager);
    m_Stores = std::move(stores);
    m_Arena = std::move(arena);
    m_Tables = std::move(tables);
    m_Unlocks = std::move(unlocks.value);
    m_Ads = std::move(ads.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_Services = {std::move(vipManager), std::move(playerDetail), std::move(wallet), std::move(serverModule), {}};
}

Engine::Task<> ArenaStore::InitAsync() {
    co_await GameManager::InitAsync();
    m_Stores->AddStore(Engine::Ref<IStoreData>(this));
    data().DataLoaded.Add(this, &ArenaStore::Rebuild);
    if (m_Ads) m_Ads->AdClosed.Add(this, &ArenaStore::OnAdClosed);
    Rebuild();
}

void ArenaStore::Dispose() {
    data().DataLoaded.RemoveAll(this);
    if (m_Ads) m_Ads->AdClosed.RemoveAll(this);
    GameManager::Dispose();
}

ArenaData& ArenaStore::data() const { return *m_Arena->data(); }

void ArenaStore::Rebuild() {
    m_StoreItems.clear();
    for (const auto& slot : data().raw().slots) {
        if (!slot) continue;
        auto item = Engine::New<ArenaStoreItem>(slot, m_Services);
        if (m_RewardParsing && slot->item) item->reward = m_RewardParsing->ConvertToGameReward(slot->item);
        m_StoreItems.push_back(item);
    }
    StoreRefreshed.Raise();
}

std::string ArenaStore::ConstantText(ArenaStringConstants::Ids id) const {
    const auto table = m_Tables ? m_Tables->GetConfig<ArenaStringConstants>("ArenaStringConstants") : nullptr;
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->value() : std::string();
}

int32_t ArenaStore::adsPerDay() const {
    const std::string text = ConstantText(ArenaStringConstants::Ids::adsPerDay);
    try {
        return text.empty() ? 0 : Tarnwick::Core::NumberTools::ConvertToInt(std::string_view(text));
    } catch (const std::exception&) {
        return 0;
    }
}

int32_t ArenaStore::storeRestockCost() const {
    const auto prices =
        RestockPrices::Parse(ConstantText(ArenaStringConstants::Ids::storeRestockPrice), "the arena store");
    return RestockPrices::After(prices, restocksDoneCount());
}

int32_t ArenaStore::storeRestocksWithAdRemaining() const { return adsPerDay() - data().raw().adCount; }

bool ArenaStore::canRestockWithAdv() const {
    return m_Ads && m_Ads->isAdAvailable() && storeRestocksWithAdRemaining() > 0;
}

int32_t ArenaStore::restocksDoneCount() const { return data().raw().restockCount; }

bool ArenaStore::hasStoreNotification() const { return isAccessible() && !data().raw().shown; }

int32_t ArenaStore::storeTimeRemaining() const {
    return m_PlayerManager && m_PlayerManager->serverTime() ? m_PlayerManager->serverTime()->timeTillMidnight() : 0;
}

bool ArenaStore::isAccessible() const { return !m_Unlocks || !m_Unlocks->isArenaModeLocked(); }

Engine::Ref<CampaignMission> ArenaStore::unlockMission() const {
    return m_Unlocks ? m_Unlocks->arenaLockMission() : Engine::Ref<CampaignMission>();
}

void ArenaStore::BuyStoreRestock(int32_t price) {
    if (!m_Services.serverModule) return;
    // The gold goes at once and the slots empty until the server's new ones arrive; the server takes its own price.
    if (m_Services.wallet)
        m_Services.wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::ArenaShopRestock);
    SendRestock(false, price);
}

void ArenaStore::WatchAddForRestock() {
    if (m_Ads) m_Ads->WatchAd(kAdPlacement);
}

void ArenaStore::OnAdClosed(const std::string& source, bool earnedReward) {
    if (source != kAdPlacement || !earnedReward || !m_Services.serverModule) return;
    SendRestock(true, 0);
}

void ArenaStore::SendRestock(bool byAd, int32_t price) {
    data().CountStoreRestock(byAd);
    m_StoreItems.clear();
    StoreRefreshed.Raise();
    const auto model = m_Arena->data();
    Engine::Ref<Tarnwick::Core::ServerAction> action;
    if (byAd)
        action =
            Engine::New<RestockArenaStoreWithAdAction>(model, StoreRestocks{storeRestocksWithAdRemaining(), false});
    else
        action = Engine::New<RestockArenaStoreAction>(
            price, model, StoreRestocks{m_Stores->remainingRestocks(), m_Stores->isUnlimited()});
    m_Services.serverModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action)).Forget();
}

void ArenaStore::StoreOpened() {
    if (data().raw().shown) return;
    data().MarkStoreShown();
    if (m_Services.serverModule)
        m_Services.serverModule->BufferAction(Engine::New<StoreShownCommand>(StoreShownCommand::ARENA_STORE_ID));
    StoreSeen.Raise();
}

}  // namespace Kelvo
