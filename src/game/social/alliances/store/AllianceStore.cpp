#include "game/social/alliances/store/AllianceStore.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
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

AllianceStore::AllianceStore()
    : TokenStoreOf({kAdPlacement, StoreShownCommand::ALLIANCE_STORE_ID, TransactionTag::AllianceShopRestock,
                    "the alliance store"}) {}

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
    m_Alliances = std::move(alliances);
    UseServices({std::move(playerManager),
                 std::move(stores),
                 std::move(unlocks.value),
                 std::move(ads.value),
                 std::move(rewardParsing.value),
                 {std::move(vipManager), std::move(playerDetail), std::move(wallet), std::move(serverModule),
                  [this] { return allianceLevel(); }}});
}

Engine::Task<> AllianceStore::InitAsync() {
    co_await GameManager::InitAsync();
    ListStore(this);
    if (const auto data = record()) data->AllianceDataUpdated.Add(this, &AllianceStore::OnRecordUpdated);
    Rebuild();
}

void AllianceStore::Dispose() {
    if (const auto data = record()) data->AllianceDataUpdated.RemoveAll(this);
    StopFollowingAds(this);
    GameManager::Dispose();
}

Engine::Ref<AlliancePlayerData> AllianceStore::record() const { return m_Alliances->data(); }

int32_t AllianceStore::allianceLevel() const {
    if (!m_Alliances->isInAlliance()) return 0;
    const auto level = m_Alliances->data()->alliance()->currentLevel();
    return level ? level->number : 0;
}

std::string AllianceStore::restockPricesText() const {
    return m_Alliances->ConstantText(AllianceManager::Ids::storeRestockPrice);
}

int32_t AllianceStore::adsPerDay() const { return m_Alliances->Constant(AllianceManager::Ids::adsPerDay); }

bool AllianceStore::isAccessible() const {
    const auto& unlocks = services().unlocks;
    return (!unlocks || !unlocks->isAllianceLocked()) && m_Alliances->isInAlliance();
}

bool AllianceStore::needsAlliance() const {
    const auto& unlocks = services().unlocks;
    return (!unlocks || !unlocks->isAllianceLocked()) && !m_Alliances->isInAlliance();
}

Engine::Ref<CampaignMission> AllianceStore::unlockMission() const {
    const auto& unlocks = services().unlocks;
    return unlocks ? unlocks->allianceLockMission() : Engine::Ref<CampaignMission>();
}

}  // namespace Kelvo::Alliances
