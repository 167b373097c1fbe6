#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/tokens/TokenStoreOf.h"
#include "game/social/alliances/store/AllianceStoreItem.h"

namespace Tarnwick::Core {
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class AdvertisementManager;
class GameModesUnlockManager;
class GameRewardParsing;
class PlayerManager;
class RestockAllianceStoreAction;
class RestockAllianceStoreWithAdAction;
class StoresManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class AlliancePlayerData;

/// The alliance store: the day's slots of the player's alliance record, bought with alliance tokens, refilled for
/// gold or after a rewarded ad. It rebuilds its slots whenever the player's alliance record loads, registers with
/// the stores registry, and is open only to a member once alliances are unlocked.
class AllianceStore : public Tarnwick::Core::GameManager,
                      public TokenStoreOf<AlliancePlayerData, AllianceStoreItem, RestockAllianceStoreAction,
                                          RestockAllianceStoreWithAdAction> {
public:
    static void Describe(Engine::Type<AllianceStore>& type);
    static constexpr const char* kAdPlacement = "Alliance_Store_Restock";

    AllianceStore();
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<AllianceManager> alliances, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                   Engine::Ref<PlayerDetailManager> playerDetail,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    bool isAccessible() const override;
    /// Open to the player but for an alliance to be in.
    bool needsAlliance() const;
    std::string storeNameLocId() const override { return "ID_AllianceShop"; }
    std::string unlockGameModeLocId() const override { return "ID_Alliance"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return "kelvo-menu-card-alliance-token-big"; }
    StoreType guiStoreType() const override { return StoreType::Alliance; }
    int32_t sortingPriority() const override { return 4; }

private:
    Engine::Ref<AlliancePlayerData> record() const override;
    int32_t adsPerDay() const override;
    std::string restockPricesText() const override;
    void OnRecordUpdated() { Rebuild(); }
    int32_t allianceLevel() const;

    Engine::Ref<AllianceManager> m_Alliances;
};

}  // namespace Kelvo::Alliances
