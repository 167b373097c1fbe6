#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/dailygold/DailyGoldManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class EventCycleManager;
class FeatureData;
class FeatureSectionData;
class GameModesUnlockManager;
class HeroAssemblyOperationManager;
class PlayerManager;
class StoreRatingManager;
class TutorialManager;
namespace Offers {
class OffersManager;
}
namespace Sales {
class SalesManager;
}

/// Decides which cards the hub's feature carousel shows right now, in which order, and tells it when that set may
/// have changed. Unseen cards come first and sink once shown; the seen flags are kept on the device.
class FeatureSectionManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<FeatureSectionManager>& type) {
        type.Name("Kelvo::FeatureSectionManager").Base<Tarnwick::Core::GameManager>();
    }
    static constexpr size_t MAX_COUNT = 10;
    using Features = std::vector<Engine::Ref<FeatureData>>;

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<StoreRatingManager>> storeRatingManager = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager = {},
                   Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager = {},
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {},
                   Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyManager = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// New records on every call, sorted highest first and cut to `MAX_COUNT`; none during the tutorials.
    Features FeaturesToShow();
    /// The records in one log line.
    static std::string LogLine(const Features& features);
    /// Sorts highest first and drops the lowest beyond `MAX_COUNT`.
    static void SortAndCut(Features& features);
    /// The daily gold card's state from the manager's look: none when there is no card.
    static std::optional<DailyGoldManager::State> DailyGoldCardState(const std::vector<DailyGoldManager::State>& look);

    const Engine::Ref<FeatureSectionData>& data() const { return m_Data; }
    bool wasDailyGoldClaimedSeenToday() const { return m_WasDailyGoldClaimedSeenToday; }
    void wasDailyGoldClaimedSeenToday(bool seen) { m_WasDailyGoldClaimedSeenToday = seen; }

    Engine::Event<> NumberOfFeaturesChanged;

private:
    void AddEventCrate(Features& features);
    void AddDailyGold(Features& features);
    void AddHeroAssembly(Features& features);
    void AddOffers(Features& features);
    void AddEventCycles(Features& features, bool primary);
    void AddRateUs(Features& features);
    void AddSales(Features& features);
    void AddNoAds(Features& features);
    bool eventsUnlocked() const;
    void ConnectManagers(bool connect);
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& reply);
    void OnChanged() { NumberOfFeaturesChanged.Raise(); }
    void OnClaimed(bool) { NumberOfFeaturesChanged.Raise(); }

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<StoreRatingManager> m_StoreRatingManager;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<GameModesUnlockManager> m_UnlockManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyManager;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<FeatureSectionData> m_Data;
    bool m_WasDailyGoldClaimedSeenToday = false;
    Engine::DateTime m_LastMidnight{};
};

}  // namespace Kelvo
