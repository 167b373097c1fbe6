/*
 * Declares the search that turns a missing currency into places to get it. Its only lasting
 * members are the managers it asks, set once in Construct; the public search then passes one
 * growing list through the two private append methods and sorts the result. Nothing is cached
 * between calls, so a caller may keep or change its list freely, though the places in it are
 * shared references.
 */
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
class TitansManager;
}  // namespace Alliances
namespace HolidayArena {
class HolidayArenaManager;
}
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}
namespace Offers {
class OffersManager;
}
namespace PVP {
class PlayerVsPlayerManager;
}
namespace RegularEvents {
class EventsManager;
}
class ArenaManager;
class CalendarsManager;
class CampaignManager;
class CratesManager;
class Currency;
class CurrencyShortcutLocation;
class DailyGoldManager;
class DailyOpsManager;
class DailyTasks;
class DarkZoneManager;
class DealsManager;
class GameModesUnlockManager;
class GameReward;
class GameRewardParsing;
class GrowthFundsManager;
class OperationPacksManager;
class PlayerDetailManager;
class RaidManager;
class StoresManager;

/// Where a missing currency can be got now: every kind of place is asked in turn for its places holding a reward
/// of that currency, and the list is sorted by sorting number. Keeps no state; a list is made anew for every call.
class CurrencyShortcutLocationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CurrencyShortcutLocationManager>& type) {
        type.Name("Kelvo::CurrencyShortcutLocationManager").Base<Tarnwick::Core::GameManager>();
    }
    // Marks a dependency that may be absent. The wrapper is used for the parameters only; the
    // members hold the bare reference, where empty means that the feature is missing.
    template <class T>
    using Maybe = Engine::Optional<Engine::Ref<T>>;
    // The campaign manager and the reward parsing are the two required dependencies. The
    // parameters after the parsing default to absent, so a caller that passes them by position can
    // stop there; a new optional manager is best added at the end, which leaves such calls as they
    // are.
    void Construct(Maybe<Alliances::AllianceManager> allianceManager,
                   Maybe<Alliances::AlliancePowerFightManager> powerFightManager,
                   Maybe<Alliances::AllianceTasksManager> allianceTasksManager, Maybe<ArenaManager> arenaManager,
                   Maybe<CalendarsManager> calendarsManager, Engine::Ref<CampaignManager> campaignManager,
                   Maybe<CratesManager> cratesManager, Maybe<DailyOpsManager> dailyOpsManager,
                   Maybe<DailyGoldManager> dailyGoldManager, Maybe<DailyTasks> dailyTasks,
                   Maybe<DarkZoneManager> darkZoneManager, Maybe<DealsManager> dealsManager,
                   Maybe<RegularEvents::EventsManager> eventsManager, Maybe<GameModesUnlockManager> unlocks,
                   Engine::Ref<GameRewardParsing> gameRewardParsing, Maybe<GrowthFundsManager> growthFundsManager = {},
                   Maybe<HolidayArena::HolidayArenaManager> holidayArenaManager = {},
                   Maybe<Tarnwick::Core::LocalizationModule> localization = {},
                   Maybe<Offers::OffersManager> offersManager = {},
                   Maybe<OperationPacksManager> operationPacksManager = {},
                   Maybe<PlayerDetailManager> playerDetailManager = {},
                   Maybe<PVP::PlayerVsPlayerManager> versusManager = {}, Maybe<RaidManager> raidManager = {},
                   Maybe<MysteriousCalendar::MysteriousCalendarManager> mysteriousCalendarManager = {},
                   Maybe<StoresManager> storesManager = {}, Maybe<Alliances::TitansManager> titansManager = {});

    /// A new list, ordered by sorting number; empty when nothing gives the currency.
    std::vector<Engine::Ref<CurrencyShortcutLocation>> FindShortcutLocations(const Currency& currency) const;

private:
    using Locations = std::vector<Engine::Ref<CurrencyShortcutLocation>>;
    /// The kinds' places, asked in the kinds' alphabetical order (alliance tasks to the shop's tabs, then the growth
    /// fund to versus); a kind whose feature is missing gives none.
    void AppendFirstKinds(const GameReward& reward, Locations& locations) const;
    // Wants a reward that isn't empty, as it is dereferenced without a test.
    void AppendLastKinds(const Engine::Ref<GameReward>& reward, Locations& locations) const;

    // Shared by several kinds: the alliance tasks, the power fight and the titans are left out
    // without it, while the stores are still asked.
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFightManager;
    Engine::Ref<Alliances::AllianceTasksManager> m_AllianceTasksManager;
    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    // Required, so the search uses it without a test.
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<DailyTasks> m_DailyTasks;
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<DealsManager> m_DealsManager;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    // Arena, daily ops, dark zone, holiday arena, raids and versus are all left out when this is
    // missing, even if their own manager is there. The stores only get it as a pointer that may be
    // null.
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    // Required as well; without it no currency could be turned into the reward that the kinds are
    // asked about.
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<GrowthFundsManager> m_GrowthFundsManager;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_HolidayArenaManager;
    // May be empty; it is passed on to the places, which keep it for their titles.
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OperationPacksManager> m_OperationPacksManager;
    // Used for the crates only, which are left out unless both this and the crates manager are
    // there.
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_VersusManager;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
    Engine::Ref<StoresManager> m_StoresManager;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
};

}  // namespace Kelvo
