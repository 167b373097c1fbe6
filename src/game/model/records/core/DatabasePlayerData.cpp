/*
 * Gives the engine the name of each section of the player record, and builds two special forms of
 * that record. Describe pairs each key with a member, so a reply's sections can be matched to
 * fields. The converting constructor carries the player's identity into an otherwise empty record,
 * while GetTestingData fills in the sections offline play begins with. Both leave unassigned
 * sections null, which readers take as absent.
 */
#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

// The strings are the keys of the stored record, so changing one breaks the match with data
// already written. A member added to the class stays unknown to the engine until it gets its own
// line here.
void DatabasePlayerData::Describe(Engine::Type<DatabasePlayerData>& type) {
    type.Name("Kelvo::DatabasePlayerData")
        .IgnoreCase()
        .Field("playerId", &DatabasePlayerData::playerId)
        .Field("acceptedTerms", &DatabasePlayerData::acceptedTerms)
        .Field("energy", &DatabasePlayerData::energy)
        .Field("player", &DatabasePlayerData::player)
        .Field("wallet", &DatabasePlayerData::wallet)
        .Field("nanoBots", &DatabasePlayerData::nanoBots)
        .Field("cards", &DatabasePlayerData::cards)
        .Field("heroes", &DatabasePlayerData::heroes)
        .Field("missions", &DatabasePlayerData::missions)
        .Field("time", &DatabasePlayerData::time)
        .Field("raidsData", &DatabasePlayerData::raidsData)
        .Field("dailyTasks", &DatabasePlayerData::dailyTasks)
        .Field("dailyOps", &DatabasePlayerData::dailyOps)
        .Field("skillPoints", &DatabasePlayerData::skillPoints)
        .Field("darkZone", &DatabasePlayerData::darkZone)
        .Field("tutorial", &DatabasePlayerData::tutorial)
        .Field("introducedEnemies", &DatabasePlayerData::introducedEnemies)
        .Field("settings", &DatabasePlayerData::settings)
        .Field("portraitData", &DatabasePlayerData::portraitData)
        .Field("crates", &DatabasePlayerData::crates)
        .Field("vipData", &DatabasePlayerData::vipData)
        .Field("exchangeData", &DatabasePlayerData::exchangeData)
        .Field("notificationSettings", &DatabasePlayerData::notificationSettings)
        .Field("analyticsData", &DatabasePlayerData::analyticsData)
        .Field("events", &DatabasePlayerData::events)
        .Field("language", &DatabasePlayerData::language)
        .Field("operationPacks", &DatabasePlayerData::operationPacks)
        .Field("storeRating", &DatabasePlayerData::storeRating)
        .Field("blackMarket", &DatabasePlayerData::blackMarket)
        .Field("offersData", &DatabasePlayerData::offersData)
        .Field("messageArchive", &DatabasePlayerData::messageArchive)
        .Field("arenaData", &DatabasePlayerData::arenaData)
        .Field("offerStartUpData", &DatabasePlayerData::offerStartUpData)
        .Field("dailyGoldData", &DatabasePlayerData::dailyGoldData)
        .Field("freeGoldData", &DatabasePlayerData::freeGoldData)
        .Field("calendars", &DatabasePlayerData::calendars)
        .Field("alliancePlayerData", &DatabasePlayerData::alliancePlayerData)
        .Field("powerFightData", &DatabasePlayerData::powerFightData)
        .Field("alienGiftData", &DatabasePlayerData::alienGiftData)
        .Field("growthFundsData", &DatabasePlayerData::growthFundsData)
        .Field("eventCyclesData", &DatabasePlayerData::eventCyclesData)
        .Field("versusData", &DatabasePlayerData::versusData)
        .Field("mysteriousCalendarData", &DatabasePlayerData::mysteriousCalendarData)
        .Field("heroAssemblyData", &DatabasePlayerData::heroAssemblyData)
        .Field("dealsData", &DatabasePlayerData::dealsData)
        .Field("holidayArenaData", &DatabasePlayerData::holidayArenaData)
        .Field("welcomeBack", &DatabasePlayerData::welcomeBack);
}

// oldData is dereferenced in the initialiser list, so it must not be null. The sections are not
// named here and therefore start null, even where oldData holds them.
DatabasePlayerData::DatabasePlayerData(const Engine::Ref<DatabasePlayerData>& oldData)
    : playerId(oldData->playerId), acceptedTerms(oldData->acceptedTerms) {}

Engine::Ref<DatabasePlayerData> DatabasePlayerData::GetTestingData() {
    auto data = Engine::New<DatabasePlayerData>();
    data->energy = Engine::New<EnergyDataRaw>();
    data->player = Engine::New<PlayerDetailDataRaw>();
    data->wallet = Engine::New<WalletDataRaw>();
    data->skillPoints = Engine::New<HeroSkillPointsDataRaw>();
    data->cards = Engine::New<CardsDataRaw>();
    data->nanoBots = Engine::New<NanoBotsDataRaw>();
    data->heroes = Engine::New<HeroesDataRaw>();
    // The outer heroes is the section and the inner one its map, keyed by hero name. Gray is the
    // one hero entered here.
    auto gray = Engine::New<HeroDataRaw>();
    gray->unlockTime = 1;
    data->heroes->heroes["Gray"] = gray;
    data->missions = Engine::New<MissionManagerDataRaw>();
    data->tutorial = Engine::New<TutorialDataRaw>();
    // Indexing with a new name creates its entry, so these four tutorials count as completed and
    // no others are entered.
    for (const char* done : {"tutMission", "sniper", "reload", "mainDailyTasks"})
        data->tutorial->completedTutorials[done] = true;
    data->vipData = Engine::New<VipDataRaw>();
    // Level and points are set independently and nothing here derives one from the other, so
    // change them together.
    data->vipData->level = 30;
    data->vipData->points = 400000;
    data->growthFundsData = Engine::New<GrowthFundsDataRaw>();
    data->portraitData = Engine::New<PortraitDataRaw>();
    data->portraitData->selected = "Nolan";
    // Sections not assigned above, such as time, settings and crates, are still null here;
    // playerId is empty and acceptedTerms false.
    return data;
}

}  // namespace Kelvo

// Counterpart of KELVO_DESCRIBED_ELSEWHERE in the header; it stands outside the namespace, hence
// the qualified name.
KELVO_DESCRIBED_HERE(Kelvo::DatabasePlayerData);
