#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/tokens/TokenStoreOf.h"
#include "game/modes/versus/store/MultiplayerStoreItem.h"

namespace Tarnwick::Core {
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class AdvertisementManager;
class GameModesUnlockManager;
class GameRewardParsing;
class PlayerManager;
class RestockVersusStoreAction;
class RestockVersusStoreActionWithAd;
class StoresManager;
namespace Alliances {
class AllianceManager;
}
}  // namespace Kelvo

namespace Kelvo::PVP {

class PlayerVsPlayerData;
class PlayerVsPlayerManager;

/// The versus store: the day's slots of the player's versus record, bought with the versus tokens that matches
/// pay, refilled for gold or after a rewarded ad. It rebuilds its slots whenever the versus record loads,
/// registers with the stores registry, and opens with the versus mode.
class VersusStore : public Tarnwick::Core::GameManager,
                    public TokenStoreOf<PlayerVsPlayerData, MultiplayerStoreItem, RestockVersusStoreAction,
                                        RestockVersusStoreActionWithAd> {
public:
    static void Describe(Engine::Type<VersusStore>& type);
    static constexpr const char* kAdPlacement = "Versus_Store_Restock";

    VersusStore();
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<PlayerVsPlayerManager> versus, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                   Engine::Ref<PlayerDetailManager> playerDetail,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    bool isAccessible() const override;
    std::string storeNameLocId() const override { return "ID_VersusShop"; }
    std::string unlockGameModeLocId() const override { return "ID_Versus"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return "kelvo-menu-card-versus-token-big"; }
    StoreType guiStoreType() const override { return StoreType::VersusStore; }
    int32_t sortingPriority() const override { return 7; }

private:
    Engine::Ref<PlayerVsPlayerData> record() const override;
    int32_t adsPerDay() const override;
    std::string restockPricesText() const override;
    int32_t allianceLevel() const;

    Engine::Ref<PlayerVsPlayerManager> m_Versus;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Disposable m_RecordLoaded;
};

}  // namespace Kelvo::PVP
