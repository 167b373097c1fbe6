#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/tokens/TokenStoreOf.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/modes/arena/store/ArenaStoreItem.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class ArenaData;
class ArenaManager;
class RestockArenaStoreAction;
class RestockArenaStoreWithAdAction;
class GameModesUnlockManager;
class GameRewardParsing;
class PlayerManager;
class StoresManager;

/// The arena store: the day's slots of the player's arena record, bought with the arena tokens that runs earn,
/// refilled for gold or after a rewarded ad. It rebuilds its slots whenever the arena record loads, registers with
/// the stores registry, and opens with the arena mode.
class ArenaStore
    : public Tarnwick::Core::GameManager,
      public TokenStoreOf<ArenaData, ArenaStoreItem, RestockArenaStoreAction, RestockArenaStoreWithAdAction> {
public:
    static void Describe(Engine::Type<ArenaStore>& type);
    static constexpr const char* kAdPlacement = "Arena_Store_Restock";

    ArenaStore();
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<ArenaManager> arena, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    bool isAccessible() const override;
    std::string storeNameLocId() const override { return "ID_ArenaShop"; }
    std::string unlockGameModeLocId() const override { return "ID_Arena"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return "kelvo-menu-card-arena-token-big"; }
    StoreType guiStoreType() const override { return StoreType::Arena; }
    int32_t sortingPriority() const override { return 6; }

private:
    Engine::Ref<ArenaData> record() const override;
    int32_t adsPerDay() const override;
    std::string restockPricesText() const override;
    void OnRecordLoaded() { Rebuild(); }
    std::string ConstantText(ArenaStringConstants::Ids id) const;

    Engine::Ref<ArenaManager> m_Arena;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Tables;
};

}  // namespace Kelvo
