/*
 * Fits the shared token store to the arena by supplying the player's arena record, the daily ad
 * count, the restock prices and the unlock rule. The two settings are looked up in the string
 * constants table at each call, so nothing is cached here. Construct has to run before the record
 * is read or followed, since both go through the arena manager it stores.
 */
#include "game/modes/arena/store/ArenaStore.h"

#include <exception>
#include <utility>

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/records/store/StoreItemRaw.h"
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

ArenaStore::ArenaStore()
    : TokenStoreOf({kAdPlacement, StoreShownCommand::ARENA_STORE_ID, TransactionTag::ArenaShopRestock,
                    "the arena store", "ID_ArenaShop", "ID_Arena", "kelvo-menu-card-arena-token-big", StoreType::Arena,
                    6, "Arena Store"}) {}

void ArenaStore::Describe(Engine::Type<ArenaStore>& type) { type.Name("Kelvo::ArenaStore").Base<TokenStore>(); }

void ArenaStore::Construct(Engine::Ref<ArenaManager> arena, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables) {
    m_Arena = std::move(arena);
    m_Tables = std::move(tables);
}

// A reload of the record raises DataLoaded, and OnRecordLoaded then rebuilds the slots.
void ArenaStore::FollowRecord() { m_Arena->data()->DataLoaded.Add(this, &ArenaStore::OnRecordLoaded); }

void ArenaStore::StopFollowingRecord() { m_Arena->data()->DataLoaded.RemoveAll(this); }

Engine::Ref<ArenaData> ArenaStore::record() const { return m_Arena->data(); }

// A missing module, table or row gives an empty text, which adsPerDay reads as 0.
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
        // A text that is not a number counts as no ads, the same as an empty one.
        return 0;
    }
}

std::string ArenaStore::restockPricesText() const { return ConstantText(ArenaStringConstants::Ids::storeRestockPrice); }

// Without an unlock manager the store counts as open and has no unlock mission; with one it
// follows the arena mode's lock.
bool ArenaStore::isAccessible() const {
    const auto& unlocks = services().unlocks;
    return !unlocks || !unlocks->isArenaModeLocked();
}

Engine::Ref<CampaignMission> ArenaStore::unlockMission() const {
    const auto& unlocks = services().unlocks;
    return unlocks ? unlocks->arenaLockMission() : Engine::Ref<CampaignMission>();
}

}  // namespace Kelvo
