/*
 * Supplies the alliance-specific parts of a token store whose common work is in the base class.
 * The constructor hands over the fixed settings, Construct the alliance manager, and the overrides
 * answer from that manager and its player record. They use the manager unchecked, so Construct has
 * to come before them. A change in the record leads through OnRecordUpdated to a rebuild.
 */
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
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceStore);

AllianceStore::AllianceStore()
    : TokenStoreOf({kAdPlacement, StoreShownCommand::ALLIANCE_STORE_ID, TransactionTag::AllianceShopRestock,
                    "the alliance store", "ID_AllianceShop", "ID_Alliance", "kelvo-menu-card-alliance-token-big",
                    StoreType::Alliance, 4, "Alliance Store"}) {}

void AllianceStore::Describe(Engine::Type<AllianceStore>& type) {
    type.Name("Kelvo::Alliances::AllianceStore").Base<TokenStore>();
}

void AllianceStore::Construct(Engine::Ref<AllianceManager> alliances) {
    m_Alliances = std::move(alliances);
    // Passed as a function, not a number, so a level gained later is seen at the next read.
    ReadAllianceLevel([this] { return m_Alliances->allianceLevel(); });
}

void AllianceStore::FollowRecord() {
    // A missing record is skipped, here and when the handler is removed.
    if (const auto data = record()) data->AllianceDataUpdated.Add(this, &AllianceStore::OnRecordUpdated);
}

void AllianceStore::StopFollowingRecord() {
    if (const auto data = record()) data->AllianceDataUpdated.RemoveAll(this);
}

Engine::Ref<AlliancePlayerData> AllianceStore::record() const { return m_Alliances->data(); }

std::string AllianceStore::restockPricesText() const {
    return m_Alliances->ConstantText(AllianceManager::Ids::storeRestockPrice);
}

int32_t AllianceStore::adsPerDay() const { return m_Alliances->Constant(AllianceManager::Ids::adsPerDay); }

// Without an unlock manager, alliances count as unlocked, and membership alone decides.
bool AllianceStore::isAccessible() const {
    const auto& unlocks = services().unlocks;
    return (!unlocks || !unlocks->isAllianceLocked()) && m_Alliances->isInAlliance();
}

// The same unlock test with membership reversed, so this and isAccessible are never both true in
// the same state. While alliances are locked both are false, and unlockMission names the mission
// to point to.
bool AllianceStore::needsAlliance() const {
    const auto& unlocks = services().unlocks;
    return (!unlocks || !unlocks->isAllianceLocked()) && !m_Alliances->isInAlliance();
}

Engine::Ref<CampaignMission> AllianceStore::unlockMission() const {
    const auto& unlocks = services().unlocks;
    return unlocks ? unlocks->allianceLockMission() : Engine::Ref<CampaignMission>();
}

}  // namespace Kelvo::Alliances
