/*
 * Turns a currency into a sorted list of the places that give it. The currency becomes a reward,
 * each kind of place is asked for its places holding that reward, and the joined list is sorted
 * once at the end. The managers arrive through Construct, which has to run before the first
 * search, and most of them may be absent: a kind is then skipped or handed the empty reference. To
 * add a kind, add its manager to Construct and its call to one of the two append methods, and give
 * its places a sorting number that puts them where they belong.
 */
#include "game/menu/shortcuts/currency/CurrencyShortcutLocationManager.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/shortcuts/currency/AllianceCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/ModeCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/OperationPackCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/PlaceCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/ShopCurrencyShortcutLocations.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Currency.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(CurrencyShortcutLocationManager);

// Unwraps the optional managers into plain references, so that a missing feature is simply an
// empty member that the append methods test. The campaign manager and the reward parsing are not
// optional, and the search uses both without a test.
void CurrencyShortcutLocationManager::Construct(
    Maybe<Alliances::AllianceManager> allianceManager, Maybe<Alliances::AlliancePowerFightManager> powerFightManager,
    Maybe<Alliances::AllianceTasksManager> allianceTasksManager, Maybe<ArenaManager> arenaManager,
    Maybe<CalendarsManager> calendarsManager, Engine::Ref<CampaignManager> campaignManager,
    Maybe<CratesManager> cratesManager, Maybe<DailyOpsManager> dailyOpsManager,
    Maybe<DailyGoldManager> dailyGoldManager, Maybe<DailyTasks> dailyTasks, Maybe<DarkZoneManager> darkZoneManager,
    Maybe<DealsManager> dealsManager, Maybe<RegularEvents::EventsManager> eventsManager,
    Maybe<GameModesUnlockManager> unlocks, Engine::Ref<GameRewardParsing> gameRewardParsing,
    Maybe<GrowthFundsManager> growthFundsManager, Maybe<HolidayArena::HolidayArenaManager> holidayArenaManager,
    Maybe<Tarnwick::Core::LocalizationModule> localization, Maybe<Offers::OffersManager> offersManager,
    Maybe<OperationPacksManager> operationPacksManager, Maybe<PlayerDetailManager> playerDetailManager,
    Maybe<PVP::PlayerVsPlayerManager> versusManager, Maybe<RaidManager> raidManager,
    Maybe<MysteriousCalendar::MysteriousCalendarManager> mysteriousCalendarManager, Maybe<StoresManager> storesManager,
    Maybe<Alliances::TitansManager> titansManager) {
    m_AllianceManager = std::move(allianceManager.value);
    m_PowerFightManager = std::move(powerFightManager.value);
    m_AllianceTasksManager = std::move(allianceTasksManager.value);
    m_ArenaManager = std::move(arenaManager.value);
    m_CalendarsManager = std::move(calendarsManager.value);
    m_CampaignManager = std::move(campaignManager);
    m_CratesManager = std::move(cratesManager.value);
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_DailyTasks = std::move(dailyTasks.value);
    m_DarkZoneManager = std::move(darkZoneManager.value);
    m_DealsManager = std::move(dealsManager.value);
    m_EventsManager = std::move(eventsManager.value);
    m_Unlocks = std::move(unlocks.value);
    m_GameRewardParsing = std::move(gameRewardParsing);
    m_GrowthFundsManager = std::move(growthFundsManager.value);
    m_HolidayArenaManager = std::move(holidayArenaManager.value);
    m_Localization = std::move(localization.value);
    m_OffersManager = std::move(offersManager.value);
    m_OperationPacksManager = std::move(operationPacksManager.value);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_VersusManager = std::move(versusManager.value);
    m_RaidManager = std::move(raidManager.value);
    m_MysteriousCalendarManager = std::move(mysteriousCalendarManager.value);
    m_StoresManager = std::move(storesManager.value);
    m_TitansManager = std::move(titansManager.value);
}

// Asks the kinds anew on every call, so locks, taken rewards and running events are judged at the
// time of the search. The caller owns the list and has to search again to see a change in which
// places there are.
std::vector<Engine::Ref<CurrencyShortcutLocation>> CurrencyShortcutLocationManager::FindShortcutLocations(
    const Currency& currency) const {
    Locations locations;
    // The kinds compare rewards, not currencies, so the currency is dressed up as a database
    // record and converted. Only the type is filled in; no amount is set, as the search asks where
    // the currency is given and not how much of it.
    auto record = Engine::New<DatabaseReward>();
    record->type = currency.GetRewardType();
    const auto reward = m_GameRewardParsing->ConvertToGameReward(record);
    // A currency type that the parsing turns into no reward has no places, and the kinds below
    // could not be asked without one.
    if (!reward) return locations;
    AppendFirstKinds(*reward, locations);
    AppendLastKinds(reward, locations);
    // The order in which the kinds were asked is lost here: the alliance tasks are appended first,
    // yet their 60062 puts them behind a power fight with 29. The sort is not stable, so places
    // with equal numbers come in no promised order; a kind that cares about the order of its own
    // places must give them different numbers.
    std::sort(locations.begin(), locations.end(),
              [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    return locations;
}

namespace {

// Takes the second list by value, so the temporary that a lookup returns is moved in and only its
// references are copied over. An empty list adds nothing, which lets the callers append without
// looking at the result.
void Append(std::vector<Engine::Ref<CurrencyShortcutLocation>>& locations,
            std::vector<Engine::Ref<CurrencyShortcutLocation>> more) {
    locations.insert(locations.end(), more.begin(), more.end());
}

}  // namespace

void CurrencyShortcutLocationManager::AppendFirstKinds(const GameReward& reward, Locations& locations) const {
    const auto& l10n = m_Localization;
    // Both managers are needed, because the lookup takes them by reference: the tasks give the
    // reward, and the alliance manager tells whether the player is in an alliance at all.
    if (m_AllianceManager && m_AllianceTasksManager)
        Append(locations, AllianceTasksCurrencyShortcutLocation::GetLocations(*m_AllianceManager,
                                                                              *m_AllianceTasksManager, l10n, reward));
    if (m_ArenaManager && m_Unlocks)
        Append(locations, ArenaCurrencyShortcutLocation::GetLocations(*m_ArenaManager, *m_Unlocks, l10n, reward));
    if (m_CalendarsManager)
        Append(locations, CalendarCurrencyShortcutLocation::GetLocations(*m_CalendarsManager, l10n, reward));
    // No test here, since the campaign manager is a required dependency.
    Append(locations, CampaignCurrencyShortcutLocation::GetLocations(l10n, *m_CampaignManager, reward));
    if (m_CratesManager && m_PlayerDetailManager)
        Append(locations,
               CrateCurrencyShortcutLocation::GetLocations(*m_CratesManager, *m_PlayerDetailManager, l10n, reward));
    // The daily ops manager is passed as the reference object itself and not dereferenced as its
    // neighbours are, but it is still tested first together with the unlocks.
    if (m_DailyOpsManager && m_Unlocks)
        Append(locations, DailyOpCurrencyShortcutLocation::GetLocations(m_DailyOpsManager, *m_Unlocks, reward));
    if (m_DailyTasks) Append(locations, DailyTaskCurrencyShortcutLocation::GetLocations(l10n, *m_DailyTasks, reward));
    if (m_DailyGoldManager)
        Append(locations, DailyGoldCurrencyShortcutLocation::GetLocations(*m_DailyGoldManager, l10n, reward));
    if (m_DarkZoneManager && m_Unlocks)
        Append(locations, DarkZoneCurrencyShortcutLocation::GetLocations(*m_DarkZoneManager, *m_Unlocks, l10n, reward));
    // The deals manager is handed over untested, so this kind is asked even when the feature is
    // missing and then receives an empty reference.
    Append(locations, DealCurrencyShortcutLocation::GetLocations(m_DealsManager, l10n, reward));
    // The shop's tabs depend on no manager; the reward alone decides about them.
    Append(locations, ShopTabCurrencyShortcutLocation::GetLocations(l10n, reward));
}

// Takes the reference object where the first half takes a plain reward, because the raid lookup
// wants the object itself; the other kinds here get it dereferenced. The caller has already made
// sure that it isn't empty.
void CurrencyShortcutLocationManager::AppendLastKinds(const Engine::Ref<GameReward>& reward,
                                                      Locations& locations) const {
    const auto& l10n = m_Localization;
    if (m_GrowthFundsManager)
        Append(locations, GrowthFundCurrencyShortcutLocation::GetLocations(*m_GrowthFundsManager, l10n, *reward));
    if (m_HolidayArenaManager && m_Unlocks)
        Append(locations,
               HolidayArenaCurrencyShortcutLocation::GetLocations(*m_HolidayArenaManager, *m_Unlocks, l10n, *reward));
    // Like the deals, the mysterious calendar is asked without a test and gets its manager as it
    // is, possibly empty.
    Append(locations,
           MysteriousCalendarCurrencyShortcutLocation::GetLocations(m_MysteriousCalendarManager, l10n, *reward));
    if (m_OffersManager) Append(locations, OfferCurrencyShortcutLocation::GetLocations(*m_OffersManager, *reward));
    if (m_OperationPacksManager)
        Append(locations, OperationPackCurrencyShortcutLocation::GetLocations(*m_OperationPacksManager, l10n, *reward));
    if (m_AllianceManager && m_PowerFightManager)
        Append(locations, PowerFightCurrencyShortcutLocation::GetLocations(*m_AllianceManager, *m_PowerFightManager,
                                                                           l10n, *reward));
    if (m_RaidManager && m_Unlocks)
        Append(locations, RaidCurrencyShortcutLocation::GetLocations(*m_RaidManager, *m_Unlocks, l10n, reward));
    if (m_EventsManager)
        Append(locations, RegularEventCurrencyShortcutLocation::GetLocations(*m_EventsManager, l10n, *reward));
    // Only the stores manager is required. The unlocks and the alliance manager go in as raw
    // pointers, which are null when those features are missing, so their absence doesn't keep the
    // other stores out of the list.
    if (m_StoresManager)
        Append(locations, StoreCurrencyShortcutLocation::GetLocations(
                              l10n, {*m_StoresManager, m_Unlocks.get(), m_AllianceManager.get()}, *reward));
    if (m_AllianceManager && m_TitansManager)
        Append(locations,
               TitanCurrencyShortcutLocation::GetLocations(*m_AllianceManager, *m_TitansManager, l10n, *reward));
    if (m_VersusManager && m_Unlocks)
        Append(locations, VersusCurrencyShortcutLocation::GetLocations(*m_VersusManager, *m_Unlocks, l10n, *reward));
}

}  // namespace Kelvo
