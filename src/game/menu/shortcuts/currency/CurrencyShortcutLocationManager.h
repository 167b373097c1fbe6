#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace Alliances {
class AllianceManager;
class AlliancePowerFightManager;
class AllianceTasksManager;
}  // namespace Alliances
class CampaignManager;
class Currency;
class DailyGoldManager;
class GameModesUnlockManager;
class GrowthFundsManager;
class OperationPacksManager;
class RaidManager;
class CurrencyShortcutLocation;
class GameReward;
class GameRewardParsing;
namespace Offers {
class OffersManager;
}

/// Where a missing currency can be got now: every kind of place is asked in turn for its places holding a reward
/// of that currency, and the list is sorted by sorting number. Keeps no state; a list is made anew for every call.
class CurrencyShortcutLocationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CurrencyShortcutLocationManager>& type) {
        type.Name("Kelvo::CurrencyShortcutLocationManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<GameRewardParsing> gameRewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFightManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> allianceTasksManager = {},
                   Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager = {},
                   Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<RaidManager>> raidManager = {},
                   Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager = {});

    /// A new list, ordered by sorting number; empty when nothing gives the currency.
    std::vector<Engine::Ref<CurrencyShortcutLocation>> FindShortcutLocations(const Currency& currency) const;

private:
    /// The alliance's tasks and power fight, for a player in an alliance.
    std::vector<Engine::Ref<CurrencyShortcutLocation>> AllianceLocations(const GameReward& reward) const;

    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFightManager;
    Engine::Ref<Alliances::AllianceTasksManager> m_AllianceTasksManager;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<GrowthFundsManager> m_GrowthFundsManager;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
};

}  // namespace Kelvo
