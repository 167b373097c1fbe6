/*
 * Gives a token store its shared behaviour: listing, restocking for gold or after an ad, and
 * reporting that it was seen. What differs between stores, such as the ad placement, the
 * transaction tag and the shown id, is read from m_Identity. ListStore() must run before the store
 * can appear in the registry or react to an ad. From then on a rewarded ad goes through
 * OnAdClosed() to RestockAfterAd(), and SendRestock() empties the slots and awaits the server.
 */
#include "game/liveops/store/tokens/TokenStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/store/RestockPrices.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

KELVO_REGISTER(TokenStore);

void TokenStore::Describe(Engine::Type<TokenStore>& type) {
    type.Name("Kelvo::TokenStore").Base<Tarnwick::Core::GameManager>();
}

void TokenStore::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                           Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                           Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                           Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                           Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                           Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    // Filled by position, so the order must follow the struct's members. The inner braces are the
    // services handed to the items, whose last member is left empty here.
    m_Services = {std::move(playerManager),
                  std::move(stores),
                  std::move(unlocks.value),
                  std::move(ads.value),
                  std::move(rewardParsing.value),
                  {std::move(vipManager), std::move(playerDetail), std::move(wallet), std::move(serverModule), {}}};
}

void TokenStore::ListStore() {
    m_Services.stores->AddStore(Engine::Ref<IStoreData>(this));
    if (const auto& ads = m_Services.ads)
        ads->AdClosed.Add(this, [this](const std::string& source, bool earned) { OnAdClosed(source, earned); });
}

void TokenStore::Dispose() {
    if (const auto& ads = m_Services.ads) ads->AdClosed.RemoveAll(this);
    GameManager::Dispose();
}

int32_t TokenStore::storeRestockCost() const {
    // The price text is parsed at each call and the entry chosen by the restocks done, so the cost
    // moves on as soon as the count does.
    return RestockPrices::After(RestockPrices::Parse(restockPricesText(), m_Identity.logName), restocksDoneCount());
}

int32_t TokenStore::storeTimeRemaining() const {
    const auto& player = m_Services.playerManager;
    return player && player->serverTime() ? player->serverTime()->timeTillMidnight() : 0;
}

void TokenStore::WatchAddForRestock() {
    if (m_Services.ads) m_Services.ads->WatchAd(m_Identity.adPlacement);
}

bool TokenStore::canWatchAd() const { return m_Services.ads && m_Services.ads->isAdAvailable(); }

StoreRestocks TokenStore::paidRestocks() const {
    // The remainder alone cannot tell unlimited from overdrawn, as both give -1, so the unlimited
    // flag travels with it.
    return {m_Services.stores->remainingRestocks(), m_Services.stores->isUnlimited()};
}

bool TokenStore::SpendGold(int32_t price) {
    // Checked before any gold is taken: false means nothing was spent and no restock can be sent.
    if (!m_Services.items.serverModule) return false;
    // The gold goes at once and the slots empty until the server's new ones arrive; the server takes its own price.
    if (const auto& wallet = m_Services.items.wallet)
        wallet->data()->SpendCurrency(CurrencyType::Hard, price, m_Identity.restockTag);
    return true;
}

// Needs a server module, which it uses untested; SpendGold() and OnAdClosed() check for one
// beforehand. The action is taken by value so that it lives in the coroutine's own frame across
// the wait. `afterAd` only decides whether success is logged.
Engine::Task<> TokenStore::SendRestock(Engine::Ref<Tarnwick::Core::ServerAction> action, bool afterAd) {
    m_StoreItems.clear();
    // This first event shows the store empty while the request is under way; the one after the
    // wait shows the outcome.
    StoreRefreshed.Raise();
    const auto request =
        co_await m_Services.items.serverModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    if (afterAd && request->isSuccess())
        Engine::Log::Info("{} Advert finished and server send new items, refresh gui.", m_Identity.adLogTitle);
    // Refused or not, the dialog redraws: a refused restock leaves the store empty until the next record.
    StoreRefreshed.Raise();
}

void TokenStore::OnAdClosed(const std::string& source, bool earnedReward) {
    // Ads of other placements raise the same event, so the source has to match this store's own.
    if (source != m_Identity.adPlacement || !earnedReward || !m_Services.items.serverModule) return;
    RestockAfterAd();
}

// Buffers a command at every call and keeps no flag itself, so the caller decides whether the
// store still counts as unseen. StoreSeen is raised even without a server module.
void TokenStore::TellSeen() {
    if (const auto& server = m_Services.items.serverModule)
        server->BufferAction(Engine::New<StoreShownCommand>(m_Identity.shownId));
    StoreSeen.Raise();
}

void TokenStore::AddItem(Engine::Ref<TokenStoreItem> item, const Engine::Ref<DatabaseReward>& reward) {
    // The reward must be set before the push, because std::move leaves `item` empty afterwards.
    // Without a parser or a reward the item is listed as it came.
    if (m_Services.rewardParsing && reward) item->reward = m_Services.rewardParsing->ConvertToGameReward(reward);
    m_StoreItems.push_back(std::move(item));
}

}  // namespace Kelvo
