#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/offers/OffersFactory.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/StoreOfferTemplate.h"
#include "game/liveops/offers/kinds/DistrictPackOffer.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/offers/triggers/OfferTriggerFactory.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class GUIModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class BuyOfferAction;
class CampaignManager;
class GameRewardParsing;
class HeroManager;
class HeroUnlockedEvent;
class IMission;
class EventCycleManager;
class KelvoAnalyticsManager;
class KelvoIAPManager;
class PlayerManager;
class TutorialManager;
class Wallet;
namespace Alliances {
class AlliancePowerFightManager;
}
}  // namespace Kelvo

namespace Kelvo::Offers {

/// The player's offers: from the rows of "OfferConfig" and the server's own offers of each player-data reply it
/// keeps, per tier set, the offer of the tier the player has reached; an offer waits for its triggers, fires (told to
/// the server), runs for its window and is bought with gold or at the phone's store.
class OffersManager : public Tarnwick::Core::GameManager, public IIAPProductManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<OffersManager>& type) {
        type.Name("Kelvo::Offers::OffersManager").Base<Tarnwick::Core::GameManager>().Interface<IIAPProductManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<OfferTriggerFactory>> triggerFactory = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight = {},
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics = {},
                   Engine::Optional<Engine::Ref<VipManager>> vipManager = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> cycles = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const std::vector<Engine::Ref<StoreOffer>>& offers() const { return m_StoreOffers; }
    const std::vector<Engine::Ref<StoreOfferTemplate>>& offerTemplates() const { return m_OfferTemplates; }
    /// The kinds of the running offers, the one ending first first.
    std::vector<Engine::Ref<Offer>> GetOffers() const;
    /// The kinds of every offer fired since the last load, also those no longer running.
    const std::vector<Engine::Ref<Offer>>& kinds() const { return m_Offers; }
    /// The running district pack of a district, or none.
    Engine::Ref<DistrictPackOffer> GetOfferForDistrict(const CampaignDistrict& district,
                                                       CampaignMissionBase::Difficulty difficulty) const;
    /// The shown window is of the named type or of one derived from it: the window a fired offer waits for.
    static bool IsOfWindowType(const Engine::Object& shown, const std::string& window);
    /// The running hero offer of the highest priority whose hero would lead the mission; the one ending first among
    /// equals. None without one.
    Engine::Ref<HeroOffer> GetOfferForMission(const IMission* mission) const;
    Engine::Ref<HeroOffer> GetOfferForMultiplayer(WeaponType weaponType) const;
    Engine::Ref<HeroOffer> GetOfferForPowerFight() const;
    using BuilderTest = std::function<bool(const IOfferBuilder&)>;
    /// The latest trigger time among the offers that pass the test; 0 for none.
    int64_t GetLastTriggeredOfferFromAllOffers(const BuilderTest& test) const;
    /// The purchases ever made of the offers that pass the test.
    int32_t GetAllOffersBoughtTime(const BuilderTest& test) const;
    int32_t OfferBoughtCount(const std::string& offerId) const;
    int32_t OfferBoughtCountAfterTriggered(const std::string& offerId) const;
    int64_t OfferTriggeredTime(const std::string& offerId) const;
    bool WasShowed(const std::string& offerId) const;
    /// Tells the server of the first showing, once.
    void SetShowed(const std::string& offerId);
    /// Buys a variant (0 or 1) of a running offer: for its gold price at once, or at the phone's store.
    void BuyOffer(Engine::Ref<StoreOffer> offer, int store, bool freeClaim, std::optional<std::string> titleId = {},
                  std::optional<std::string> descriptionId = {});
    /// Offers again from the tables and the last reply.
    void LoadOffers();
    /// Ends the watching of every waiting offer's triggers and lets go of them.
    void DisposeTemplates();
    const Engine::Ref<PlayerOffersData>& playerOffers() const { return m_PlayerOfferData; }
    /// In place of the player manager's server clock, for tests.
    void SetClock(StoreOffer::Clock clock) { m_Clock = std::move(clock); }

    bool areProductIdsReady() const override { return m_AreProductIdsReady; }
    void SetProductIdsReady(bool ready) override { m_AreProductIdsReady = ready; }
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const override {
        return m_ManagedProductIds;
    }
    void OnPurchaseSucceeded(const std::string& baseId,
                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) override;
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override;

    /// A fired offer may now be shown.
    Engine::Event<Engine::Ref<StoreOffer>> OfferTriggered;
    /// A gold purchase or free claim was sent; true for a free claim.
    Engine::Event<bool> OfferForGoldStartPurchasing;
    Engine::Event<> AnOfferWasShown;
    Engine::Event<> OffersGenerated;

private:
    using TierSets = std::vector<std::pair<std::string, std::vector<Engine::Ref<IOfferBuilder>>>>;
    TierSets BuildTierSets() const;
    void LoadOfferTemplates(const TierSets& sets);
    void CreateOfferTemplate(const Engine::Ref<IOfferBuilder>& builder);
    /// The builder's offer, reading its prices, rewards and marks through this manager's collaborators.
    Engine::Ref<StoreOffer> Generate(const IOfferBuilder& builder);
    /// A server offer whose window has not begun is asked again every few seconds, until the next load.
    Engine::Task<> CreateWhenOpen(Engine::Ref<IOfferBuilder> builder, Engine::CancellationToken token);
    void OnOfferTriggered(Engine::Ref<StoreOfferTemplate> offerTemplate);
    void LoadManagedInAppIds();
    /// A resting starter pack is listed, but the store's start leaves its products out: they are fetched once the
    /// store is ready, so that the pack shows its prices.
    void FetchRestingStarterProducts(bool storeReady);
    void GenerateOffersList();
    /// A fired hero pack ends the running hero offers of its hero that allow it.
    void ExpireOtherHeroOffers(const Engine::Ref<StoreOffer>& fired);
    /// An unlocked hero ends the upgraded packs of that hero.
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);
    /// Marks the offer expired, tells the server and drops it from the running offers.
    void Expire(const Engine::Ref<StoreOffer>& offer);
    Engine::Ref<HeroOffer> BestHeroOffer(const std::function<bool(const HeroOffer&)>& fits) const;
    Engine::Task<> ShowWhenInMenu(Engine::Ref<StoreOffer> offer, std::string showAfter, std::string showBefore,
                                  Engine::CancellationToken token);
    Engine::Task<> WaitForWindows(std::string showAfter, std::string showBefore, Engine::CancellationToken token);
    bool IsScreenShown(const std::string& window) const;
    bool IsWindowShown(const std::string& window) const;
    Engine::Task<> BuyForGold(Engine::Ref<StoreOffer> offer, int store, bool freeClaim,
                              std::optional<std::string> titleId, std::optional<std::string> descriptionId);
    Engine::Task<> CompleteStorePurchase(Engine::Ref<IOfferBuilder> builder, std::string productId,
                                         Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);
    Engine::Ref<IOfferBuilder> OwnerOf(const std::string& baseId, bool isRestore, std::string& productId) const;
    void RecordPurchase(const std::string& offerId, const BuyOfferAction& action);
    int64_t now() const;
    PlayerOffersData::Window WindowOf(const IOfferBuilder& builder) const;

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<KelvoIAPManager> m_IapManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<PlayerOffersData> m_PlayerOfferData;
    std::vector<Engine::Ref<OfferDataRaw>> m_OffersData;
    std::vector<Engine::Ref<StoreOffer>> m_StoreOffers;
    std::vector<Engine::Ref<Offer>> m_Offers;
    Engine::Ref<OffersFactory> m_Factory;
    Engine::Ref<OfferTriggerFactory> m_TriggerFactory;
    std::vector<Engine::Ref<StoreOfferTemplate>> m_OfferTemplates;
    std::vector<Engine::Ref<IOfferBuilder>> m_OfferBuilders;
    std::vector<Tarnwick::Core::IAPModuleSettingsID> m_ManagedProductIds;
    bool m_AreProductIdsReady = false;
    bool m_IsInMenu = false;
    /// The offer and variant a store purchase of this run was started for, by the product's base id.
    std::map<std::string, std::pair<std::string, std::string>> m_StartedPurchases;
    /// The products asked for a resting starter pack in this run: once each, also when the store does not know one.
    std::set<std::string> m_FetchedRestingProducts;
    std::optional<Engine::CancellationSource> m_WaitingForMenuCancellation;
    /// Ends the waits of the templates of the last load.
    std::optional<Engine::CancellationSource> m_NonTriggeredOfferCancellation;
    StoreOffer::Clock m_Clock;
    StoreOffer::Services m_OfferServices;
};

}  // namespace Kelvo::Offers
