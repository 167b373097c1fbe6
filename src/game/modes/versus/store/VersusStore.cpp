/*
 * Ties the shared token store to the versus mode by supplying its record, restock limit and
 * prices, alliance level and lock state. These are read from the managers at each call and not
 * cached here. FollowRecord() subscribes to the record, and each notice from it calls Rebuild()
 * until StopFollowingRecord() disposes the subscription.
 */
#include "game/modes/versus/store/VersusStore.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo::PVP {

KELVO_REGISTER(VersusStore);

VersusStore::VersusStore()
    : TokenStoreOf({kAdPlacement, StoreShownCommand::VERSUS_STORE_ID, TransactionTag::MultiplayerShopRestock,
                    "the versus store", "ID_VersusShop", "ID_Versus", "kelvo-menu-card-versus-token-big",
                    StoreType::VersusStore, 7, "Versus Store"}) {}

void VersusStore::Describe(Engine::Type<VersusStore>& type) { type.Name("Kelvo::PVP::VersusStore").Base<TokenStore>(); }

void VersusStore::Construct(Engine::Ref<PlayerVsPlayerManager> versus,
                            Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances) {
    m_Versus = std::move(versus);
    m_Alliances = std::move(alliances.value);
    // Passing a callback instead of a number lets the level be read later than Construct(). It
    // reads 0 without an alliance manager, and it captures this, so it must not outlive the store.
    ReadAllianceLevel([this] { return m_Alliances ? m_Alliances->allianceLevel() : 0; });
}

void VersusStore::FollowRecord() {
    // With no record there is nothing to subscribe to, and m_RecordLoaded stays as it was.
    if (const auto data = record()) m_RecordLoaded = data->Subscribe([this](PlayerVsPlayerData&) { Rebuild(); });
}

Engine::Ref<PlayerVsPlayerData> VersusStore::record() const { return m_Versus->data(); }

// Without a record the allowance is 0, and restockPricesText() is likewise empty.
int32_t VersusStore::adsPerDay() const {
    const auto data = record();
    return data ? data->adRestocksAllowed() : 0;
}

std::string VersusStore::restockPricesText() const {
    const auto data = record();
    return data ? data->ConstantText(PlayerVsPlayerConstants::Ids::StoreRestockPrice) : std::string();
}

// A missing unlock manager counts as open. unlockMission() names no mission in that case, so the
// two answers agree.
bool VersusStore::isAccessible() const {
    const auto& unlocks = services().unlocks;
    return !unlocks || !unlocks->isMultiplayerLocked();
}

Engine::Ref<CampaignMission> VersusStore::unlockMission() const {
    const auto& unlocks = services().unlocks;
    return unlocks ? unlocks->multiplayerLockMission() : Engine::Ref<CampaignMission>();
}

}  // namespace Kelvo::PVP
