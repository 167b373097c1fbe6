/*
 * Gathers the player's identity and a nullable reference to each feature's raw record into one
 * object. Describe binds those members to their keys, so a reply can fill whichever sections it
 * brings. Two other ways of making the record exist: a partial one that inherits the identity of
 * an earlier record, and a prepared one for offline play. In all of them a null reference means
 * that the section was not supplied, so readers must test a section before using it.
 */
#pragma once
#include <string>

#include "engine/core/DescribedOnce.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/EnemyIntroDataRaw.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/LanguageDataRaw.h"
#include "game/model/records/core/MessageArchiveDataRaw.h"
#include "game/model/records/core/NanoBotsDataRaw.h"
#include "game/model/records/core/NotificationsDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/PortraitDataRaw.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/records/core/SettingsDataRaw.h"
#include "game/model/records/core/StoreRatingDataRaw.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/core/WelcomeBackDataRaw.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/records/progression/PlayerCratesDataRaw.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "game/model/records/store/AlienGiftDataRaw.h"
#include "game/model/records/store/BlackMarketDataRaw.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/records/store/DailyGoldDataRaw.h"
#include "game/model/records/store/DealsDataRaw.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/records/store/ExchangeDataRaw.h"
#include "game/model/records/store/FreeGoldDataRaw.h"
#include "game/model/records/store/GrowthFundsDataRaw.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"
#include "game/model/records/store/PlayerOffersDataRaw.h"

namespace Kelvo {

/// The player's whole server state as the player-data reply brings it: one raw record per feature, each loaded
/// into that feature's data model. A section the reply lacks stays absent, and its model keeps what it holds.
class DatabasePlayerData : public Engine::Object {
public:
    // Defined in the source file, where the member list must be kept in step with the fields
    // below.
    static void Describe(Engine::Type<DatabasePlayerData>& type);

    // Declaring the constructor below suppresses the implicit default one, and GetTestingData
    // needs it to create a record without arguments.
    DatabasePlayerData() = default;
    /// A partial record for a reply that brings some sections alone: only the player's id and terms flag are
    /// taken over; every section is absent until the reply's own are set.
    explicit DatabasePlayerData(const Engine::Ref<DatabasePlayerData>& oldData);
    /// The starting record of offline play.
    static Engine::Ref<DatabasePlayerData> GetTestingData();

    // Copied into a partial record, so that record still names its player when the reply brings
    // sections alone.
    std::string playerId;
    // A plain flag cannot show absence: false may mean refused or simply not supplied. The partial
    // constructor copies it for that reason, so an earlier true is not lost.
    bool acceptedTerms = false;
    // From here down the members are references that start null. An absent energy section is thus
    // distinct from a present one whose amount is 0.
    Engine::Ref<EnergyDataRaw> energy;
    // The level inside is 0-based although its key is "level": a stored 0 is player level 1.
    Engine::Ref<PlayerDetailDataRaw> player;
    Engine::Ref<WalletDataRaw> wallet;
    // The section's map has the same name as this member, so one count is reached as
    // nanoBots->nanoBots[id]; a plain lookup with [] adds a 0 for an id not held.
    Engine::Ref<NanoBotsDataRaw> nanoBots;
    Engine::Ref<CardsDataRaw> cards;
    // Holds a map from hero name to that hero's record, as GetTestingData shows with "Gray".
    Engine::Ref<HeroesDataRaw> heroes;
    Engine::Ref<MissionManagerDataRaw> missions;
    // Clock values in seconds: a timestamp of 10000 with a utcOffset of 3600 is 13600 in the
    // player's local time.
    Engine::Ref<ServerTimeData> time;
    Engine::Ref<RaidDataRaw> raidsData;
    Engine::Ref<DailyTasksDataRaw> dailyTasks;
    Engine::Ref<DailyOpsDataRaw> dailyOps;
    // One pool for all heroes, kept apart from the per-hero records in heroes.
    Engine::Ref<HeroSkillPointsDataRaw> skillPoints;
    Engine::Ref<DarkZoneDataRaw> darkZone;
    // Completed tutorials are marked by name in a map inside this section.
    Engine::Ref<TutorialDataRaw> tutorial;
    // The key here is "introducedEnemies", while the list inside it is stored under
    // "introducedAliens".
    Engine::Ref<EnemyIntroDataRaw> introducedEnemies;
    Engine::Ref<SettingsDataRaw> settings;
    Engine::Ref<PortraitDataRaw> portraitData;
    Engine::Ref<PlayerCratesDataRaw> crates;
    Engine::Ref<VipDataRaw> vipData;
    Engine::Ref<ExchangeDataRaw> exchangeData;
    // Two integer masks stored under the short keys "enb" and "con", not under their member names.
    Engine::Ref<NotificationsDataRaw> notificationSettings;
    Engine::Ref<AnalyticsDataRaw> analyticsData;
    Engine::Ref<RegularEvents::EventsDataRaw> events;
    // Two levels of absence are possible: no section at all, or a section whose language string is
    // empty.
    Engine::Ref<LanguageDataRaw> language;
    Engine::Ref<OperationPacksDataRaw> operationPacks;
    Engine::Ref<StoreRatingDataRaw> storeRating;
    Engine::Ref<BlackMarketDataRaw> blackMarket;
    Engine::Ref<Offers::PlayerOffersDataRaw> offersData;
    // Keyed by message id, so one id can hold one archived message at most.
    Engine::Ref<MessageArchiveDataRaw> messageArchive;
    Engine::Ref<ArenaPlayerDataRaw> arenaData;
    Engine::Ref<OfferStartUpDataRaw> offerStartUpData;
    Engine::Ref<DailyGoldDataRaw> dailyGoldData;
    Engine::Ref<FreeGoldDataRaw> freeGoldData;
    Engine::Ref<CalendarsDataRaw> calendars;
    Engine::Ref<Alliances::KelvoAlliancePlayerDataRaw> alliancePlayerData;
    Engine::Ref<Alliances::AlliancePowerFightDataRaw> powerFightData;
    Engine::Ref<AlienGiftDataRaw> alienGiftData;
    Engine::Ref<GrowthFundsDataRaw> growthFundsData;
    Engine::Ref<EventCyclesDataRaw> eventCyclesData;
    Engine::Ref<PVP::PlayerVsPlayerDataRaw> versusData;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarDataRaw> mysteriousCalendarData;
    Engine::Ref<HeroAssemblyOperationDataRaw> heroAssemblyData;
    Engine::Ref<DealsDataRaw> dealsData;
    Engine::Ref<HolidayArena::HolidayArenaPlayerDataRaw> holidayArenaData;
    // A further section needs a member here and a matching Field line in Describe.
    Engine::Ref<WelcomeBackDataRaw> welcomeBack;
};

}  // namespace Kelvo

// Many units reach the player's whole record; it is described once, in its own source file.
KELVO_DESCRIBED_ELSEWHERE(Kelvo::DatabasePlayerData);
