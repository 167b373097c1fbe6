#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/tokens/TokenStoreItem.h"
#include "game/start/server/stores/StoreRestocks.h"

namespace Tarnwick::Core {
class ServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class DatabaseReward;
class GameModesUnlockManager;
class GameRewardParsing;
class PlayerManager;
class StoresManager;

/// What the stores priced in a feature's tokens share: the day's slots until midnight, an early restock for gold
/// or after a rewarded ad, and the seen notice the server keeps. `TokenStoreOf` reads the feature's record.
class TokenStore : public Tarnwick::Core::GameManager, public IStoreData {
public:
    static void Describe(Engine::Type<TokenStore>& type);
    /// What such a store reads and pays with.
    struct Services {
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<StoresManager> stores;
        Engine::Ref<GameModesUnlockManager> unlocks;
        Engine::Ref<AdvertisementManager> ads;
        Engine::Ref<GameRewardParsing> rewardParsing;
        TokenStoreItem::Services items;
    };
    /// What tells one token store from the others.
    struct Identity {
        /// The rewarded ad's placement of the restock.
        const char* adPlacement;
        /// How the server knows the store when it is seen.
        const char* shownId;
        TransactionTag restockTag;
        /// The store's name in the log of a bad restock price.
        const char* logName;
        /// The store's title, and the game mode whose unlock opens it.
        const char* nameLocId;
        const char* gameModeLocId;
        /// The big token on the restock button.
        const char* restockSprite;
        StoreType guiType;
        int32_t sortingPriority;
        /// The store as the log names it once the server has refilled it after an ad.
        const char* adLogTitle;
    };

    explicit TokenStore(Identity identity) : m_Identity(identity) {}
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

    std::string storeNameLocId() const override { return m_Identity.nameLocId; }
    std::string unlockGameModeLocId() const override { return m_Identity.gameModeLocId; }
    std::string restockSpriteName() const override { return m_Identity.restockSprite; }
    StoreType guiStoreType() const override { return m_Identity.guiType; }
    int32_t sortingPriority() const override { return m_Identity.sortingPriority; }
    void Dispose() override;

    const std::vector<Engine::Ref<StoreItem>>& storeItems() const override { return m_StoreItems; }
    int32_t storeRestockCost() const override;
    int32_t storeTimeRemaining() const override;
    bool isVisible() const override { return true; }
    bool restockAllowed() const override { return true; }
    bool hasEventCrateBanner() const override { return false; }
    std::string timeTextLocId() const override { return "ID_RestockInX"; }
    void WatchAddForRestock() override;

protected:
    /// The slots of a store that sells by alliance level read the player's alliance level from `level`.
    void ReadAllianceLevel(std::function<int32_t()> level) { m_Services.items.allianceLevel = std::move(level); }
    /// Registers with the stores registry and follows the rewarded ads until `Dispose`.
    void ListStore();
    const Services& services() const { return m_Services; }
    bool canWatchAd() const;
    /// The paid restocks the player has left across the stores.
    StoreRestocks paidRestocks() const;
    /// Takes the gold of a paid restock at once; false when there is no server to restock.
    bool SpendGold(int32_t price);
    /// Empties the slots until the server's new ones arrive, asks for them, and tells the listeners again once
    /// the server has answered.
    Engine::Task<> SendRestock(Engine::Ref<Tarnwick::Core::ServerAction> action, bool afterAd);
    /// Tells the server and the listeners that the store was seen.
    void TellSeen();
    void AddItem(Engine::Ref<TokenStoreItem> item, const Engine::Ref<DatabaseReward>& reward);
    void ClearItems() { m_StoreItems.clear(); }

    /// The day's restock prices, as the feature's constants list them.
    virtual std::string restockPricesText() const = 0;
    virtual void RestockAfterAd() = 0;

private:
    void OnAdClosed(const std::string& source, bool earnedReward);

    Identity m_Identity;
    Services m_Services;
    std::vector<Engine::Ref<StoreItem>> m_StoreItems;
};

}  // namespace Kelvo
