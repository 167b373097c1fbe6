/*
 * Pins the wire keys of the player record and its companions against one large JSON fixture.
 * ReadAndCompare reads a top-level member of the fixture into its record type, writes the record
 * out again and hands both JSON trees to ExpectSameWire, which walks them together and reports
 * each difference with its path. A round trip cannot notice two members that have swapped keys,
 * since reading and writing would swap them alike. The test therefore ends by checking members by
 * name against the value that the fixture holds under their key, which works because the fixture
 * numbers its values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"

namespace RecordTests {

using Engine::Json;
using Engine::JsonSerializer;

/// A player-data reply with every section, and the records that travel beside it, with a value of its own for
/// each key. Each record shows all its keys once; an empty object stands for
/// a record of a class whose keys are shown elsewhere.
constexpr const char* kEveryKey = R"json(
{"playerData":{
  "playerId":"100007",
  "acceptedTerms":true,
  "energy":{"amount":3,"buysDoneCount":4,"next":1767000005,"max":6,"adWatchedCount":7},
  "player":{"level":8,"levelXp":1767000009,"playerName":"t10","changeNameCount":11},
  "wallet":{"abyssalTickets":12,"allianceTokens":13,"arenaTickets":14,"arenaTokens":15,"darkZoneStimpacks":16,
    "darkZoneTokens":17,"hard":18,"intels":19,"primaryEventTokens":20,"tickets":21,"raidStimpacks":22,
    "secondaryEventTokens":23,"soft":24,"titanStimpacks":25,"versusTokens":26},
  "nanoBots":{"nanoBots":{"k27":29}},
  "cards":{"cards":{"k30":32}},
  "heroes":{"heroes":{"k33":{"slots":{"4":37},"level":38,"xp":39,"raidStatus":2,"tier":40,"power":41,"usSt":42,
    "usDt":43,"usTs":44,"unlck":1767000045,"unlocked":true,"ntf":46}}},
  "missions":{"missions":{"48":{"n":[49],"h":[50]}},"heroMissionsLimits":{"52":{"w":53,"r":54}},"crates":{"k55":57},
    "cratesHard":{"k58":60},"quickWinWithAd":{"62":63},"doubleGoldWidthAd":64,"normalQuickWinWidthAd":65},
  "time":{"timestamp":1767000066,"utcOffset":67,"install":1767000068,"nextMidnight":1767000069},
  "raidsData":{"raids":[{"id":"t70","slots":[{"slotType":"t71","slotParam":"t72","lockedHero":"t73"}],
    "requiredPower":74,"rewards":[{"type":6,"amount":75,"param":"t76","minAmount":77,"maxAmount":78}],
    "claimed":true,"duration":79.5,"finishTime":1767000080,"name":"t81","isFtue":true}],"refreshCount":82,
    "motivationCount":83,"reduceTimeWithAdCount":84,"raidsReducedWithAd":{"k85":87},"watchedAdsForBucks":88},
  "dailyTasks":{"day":8800,"main":{"prev":89,"rewards":[{}],"tx":90,"ty":91,"val":92,"claimed":true,"order":93,"type":"t94"},
    "tasks":[{}]},
  "dailyOps":{"dailyOpsData":{"96":{"stars":[97]}},"dailyWins":{"Toxic":100},"typeUnlocks":{"Toxic":1767000103},
    "resetBuysDoneCount":104,"unlockTimestamp":1767000105},
  "skillPoints":{"amount":106,"next":1767000107,"buysDoneCount":108,"adWatchedCount":109},
  "darkZone":{"powerTier":110,"stages":[{"hero":"t111","power":112,"missions":[{"map":113,"el":{"k114":116.5},
    "r":[{}],"eT":1767000117}],"rewards":[{}],"claimed":true,"ftue":true,"isAbyssal":true,"abyssalBought":true,
    "abyssalTicketsCost":118}],"refreshCount":119,"slots":[{"item":{},"n":120,"p":121,"tReq":122,"vReq":123,
    "aReq":124,"gVal":125,"bought":true,"cost":126}],"restockCount":127,"adCount":128,"shown":true,"ftueBonus":true,
    "unlockedQuickWin":true,"unlockedShown":true,"ftueQuickWinUsed":true,"abyssalSeen":true,
    "abyssalUnlockedShown":true,"bucksAdCount":129},
  "tutorial":{"tuts":{"k130":true}},
  "introducedEnemies":{"introducedAliens":["t132"]},
  "settings":{"logs":true},
  "portraitData":{"selected":"t133"},
  "crates":{"crateData":{"k134":{"claimed":1767000136,"count":137,"midnights":138,"buys":139}},
    "bonusRewardCrateData":{"k140":{"progress":142,"requiredAmount":143,"amount":144,"heroes":["t145"],
    "index":146}},"watchedAdData":{"k147":149}},
  "vipData":{"level":150,"points":151},
  "exchangeData":{"spins":152,"freeSpins":153,"freeSpinTs":1767000154},
  "notificationSettings":{"enb":155,"con":156},
  "analyticsData":{"purchases":157,"getDataTime":1767000158,"prevGetDataTime":1767000159,
    "bestDarkZoneStageFinished":160,"bestArenaWaveFinished":161,"completedRaidCount":162,
    "purchasesMap":{"k163":{"ts":[1767000165]}},"winLoseStreak":166},
  "events":{"regularEvents":{"k167":{"p":169,"cT":{"171":true},"cR":true}}},
  "language":{"language":"t172"},
  "operationPacks":{"operationPacks":{"k173":{"id":"t175","et":1767000176,"st":1767000177,"op":{"i":178,"r":[{}],
    "bR":[{}],"o":[{"id":"t179","x":180,"y":"t181","c":true,"val":182,"r":[{}]}],"c":true,"cB":true}}}},
  "storeRating":{"hasRatedBefore":true},
  "blackMarket":{"slots":[{"item":{},"n":183,"p":184,"tReq":185,"vReq":186,"aReq":187,"gVal":188,"bought":true,
    "costS":189,"costH":190}],"restockCount":191,"adCount":192,"shown":true},
  "offersData":{"count":193,"offersData":{"k194":{"ts":[1767000196],"trg":1767000197,"sh":true,"exp":true}},
    "groupTiersData":{"k198":200}},
  "messageArchive":{"messages":{"k201":{"type":203,"created":1767000204,"expiration":1767000205,"read":true,
    "important":true,"claimed":1767000206,"preview":"t207","text":"t208","title":"t209","rewards":[{}],
    "sender":"t210","playerId":"t211","messageId":"t212","data":"t213"}}},
  "arenaData":{"wave":214,"waveTime":215,"bossDmg":216.5,"freeEntries":{"amount":217,"buysDoneCount":218,
    "next":1767000219,"max":220},"bracket":221,"checkpointTime":222,"attempts":223,"currentHeroes":["t224"],
    "restockCount":225,"adCount":226,"shown":true,"slots":[{"item":{},"n":227,"p":228,"tReq":229,"vReq":230,
    "aReq":231,"gVal":232,"bought":true,"cost":233}]},
  "offerStartUpData":{"p":"t234","offers":["t235"],"history":[{"oId":"t236","endTime":237}]},
  "dailyGoldData":{"days":238,"gold":239,"purchasedTs":1767000240,"claimed":[241,242]},
  "freeGoldData":{"claimedTs":1767000242,"count":243},
  "calendars":{"calendars":{"k244":{"localizationId":"t246","expirationTimestamp":1767000247,"currentDayIndex":248,
    "days":[{"rl":[{}],"rarity":249,"c":250,"ad":true}],"amountOfFinishedTimes":251}}},
  "alliancePlayerData":{"rank":252,"lastAction":1767000253,"playerName":"t254","joinedTs":1767000255,
    "claimedAllianceLevels":{"257":true},"requestCount":258,"playerLevel":259,"iconHeroId":"t260",
    "playerVIPLevel":261,"restockCount":262,"adCount":263,"shown":true,"slots":[{"item":{},"n":264,"p":265,
    "tReq":266,"vReq":267,"aReq":268,"gVal":269,"bought":true,"cost":270}],"powerFightPoints":271,
    "titansData":{"titans":{"273":{"hearts":274,"currentTitanStartTime":1767000275,"si":276,"st":1767000277,
    "titanReward":{"titanId":"t278","result":[{}]},"titanFailedReward":{},"sst":1767000279}}},
    "tasksData":{"tasks":[{"id":"t280","d":2,"x":281,"y":"t282","c":true,"val":283,"r":[{}]}],"points":284,
    "tiers":[{"c":true}],"seen":true,"taskId":"t285"}},
  "powerFightData":{"pool":286,"submittedPoints":[{"timeStamp":1767000287,"points":288}],"result":{"count":289,
    "position":290,"alliance":{"e":291,"c":"t292","n":"t293","t":"t294","id":"t295","s":296},"alliances":[{}],
    "members":[{"alliancePlayerData":{},"playerId":"t297","heroes":{},"totalPower":298}],"rewards":[{}],
    "included":true,"rankDefinitions":[{"top":299,"better":300,"below":301,"rewards":[{}]}]},
    "missedSubmissionShown":true},
  "alienGiftData":{"openedGiftTs":1767000302,"watchedAdTs":1767000303},
  "growthFundsData":{"funds":{"k304":{"t":306,"b":true,"s":true,"ts":307}}},
  "eventCyclesData":{"primaryCycleData":{"id":"p1","cycleShown":true,"shown":true,"slots":[{"item":{},"n":308,"p":309,
    "tReq":310,"vReq":311,"aReq":312,"gVal":313,"costH":314,"tokens":315}]},"secondaryCycleData":{}},
  "versusData":{"trophies":316,"soloIndex":317,"matchMakingDisabled":true,"handicap":318,"usedFromPool":319,
    "poolResetTimestamp":1767000320,"slots":[{"item":{},"n":321,"p":322,"tReq":323,"vReq":324,"aReq":325,"gVal":326,
    "bought":true,"cost":327}],"restockCount":328,"adCount":329,"shown":true,"played":true},
  "mysteriousCalendarData":{"dayIndex":330,"dayClaimed":true,"rollsToday":331,"claimedRewards":[{"reward":{},
    "rarity":1}],"lastRolledRewards":[{}],"rarityDays":[332]},
  "heroAssemblyData":{"claimed":true,"end":1767000333,"amount":334,"definitions":{"Toxic":{"c":true,"h":"t337",
    "r":338}},"reward":{},"wasSeen":true},
  "dealsData":{"daily":[{"rewards":[{}],"inapp":"t339","p":340,"n":341,"value":342,"tReq":343,"vReq":344,
    "aReq":345}],"weekly":[{}],"monthly":[{}],"endWeeklyTimestamp":1767000346,"endMonthlyTimestamp":1767000347},
  "holidayArenaData":{"wave":348,"waveTime":349,"bossDmg":350.5,"freeEntries":{},"bracket":351,"checkpointTime":352,
    "attempts":353,"currentHeroes":["t354"]},
  "welcomeBack":{"unclaimedRewards":[{}]}
},
"ArenaDataRaw":{"arenaId":"t355","midnight":1767000356,"entryPrice":357,"bracketLevels":[358],
  "brackets":[{"checkpoint":[[{}]],"rankDefinitions":[{}],"heroClass":"t359","element":"t360","faction":"t361",
  "levelName":"t362","levelNumber":363,"wavesCount":364}]},
"HolidayArenaDefinitionDataRaw":{"id":"t365","startTimestamp":1767000366,"endTimestamp":1767000367,"theme":"t368",
  "bracketLevels":[369],"allowedHeroes":["t370"],"brackets":[{}]},
"AlliancePowerFightDefinitionDataRaw":{"element":"t371","faction":"t372","end":1767000373,
  "rankDefinitions":{"375":[{}]},"groupSettings":[376]},
"LeaderboardItemDataRaw":{"i":"t377","n":"t378","id":"t379","v":380,"l":381,"s":382},
"ArenaLeaderBoardItemDataRaw":{"position":1767000383,"i":"t384","n":"t385","id":"t386","v":387,"l":388,"s":389,
  "s2":1767000390,"s3":1767000391},
"HolidayArenaLeaderBoardItemDataRaw":{"position":1767000392,"i":"t393","n":"t394","id":"t395","v":396,"l":397,
  "s":398,"s2":1767000399,"s3":1767000400},
"AllianceTasksDataRaw":{"points":1767000401,"end":1767000402,"definition":{"tiers":[{"th":403,"p":404,
  "r":"t405"}]}},
"TitansDataRaw":{"titans":{"407":{"actualIntel":408,"spawnedTime":1767000409,"finishedTime":1767000410,
  "firstSubmitTime":1767000411,"actualHearts":412,"titanId":"t413","element":"t414",
  "definition":{"minAllianceLevel":415,"requiredIntel":416,"submitIntel":417,"liveTime":418,"maxHearts":419,
  "respawnCoolDown":420,"rewardsId":"t421","minRewardPercent":422,"heartCap":423}}}},
"BuyGoldDatabaseResult":{"rewards":[{}],"onlyShowRewards":true}
}
)json";

/// The written record has every key of the expected one, with the same value, and no other. An empty expected
/// object accepts any record.
void ExpectSameWire(const Json& expected, const Json& written, const std::string& path) {
    // Both sides must be objects to be walked by key. If the written side is null or another kind,
    // control falls through to the text comparison at the end and fails there, even when the
    // expected object is empty.
    if (expected.kind() == Engine::JsonKind::Object && written.kind() == Engine::JsonKind::Object) {
        // Ends the walk at a placeholder: for "rewards":[{}] the written reward may carry any keys
        // and values. An empty object in the fixture therefore proves that a record is there and
        // nothing about its contents, so the class needs its keys spelled out in another place.
        if (expected.members().empty()) return;
        // Keys are gathered into sets so that their order in the JSON does not matter, and so that
        // a failure prints the two full key lists side by side.
        std::set<std::string> keys;
        for (const auto& member : expected.members()) keys.insert(member.key);
        std::set<std::string> writtenKeys;
        for (const auto& member : written.members()) writtenKeys.insert(member.key);
        // This is the check that catches an extra key, because the loop below visits expected keys
        // alone. It does not stop the walk, so values under the shared keys are still compared and
        // one run can show several differences.
        EXPECT_EQ(writtenKeys, keys) << path;
        // A key that was not written has already been reported by the set comparison, so it is
        // skipped here instead of dereferencing a null. The path grows with each level, for
        // example to playerData.wallet.hard.
        for (const auto& member : expected.members())
            if (const Json* value = written.Find(member.key))
                ExpectSameWire(member.value, *value, path + "." + member.key);
        return;
    }
    // Lists are walked only when their lengths agree. Otherwise the final comparison prints both
    // lists whole, which shows more than a mismatch at some index would.
    if (expected.kind() == Engine::JsonKind::Array && written.kind() == Engine::JsonKind::Array &&
        expected.size() == written.size()) {
        // Elements are compared by position, so order counts. A member kept as a std::set, such as
        // the claimed days of the daily gold, needs its fixture values in ascending order, as in
        // 241 before 242.
        for (size_t i = 0; i < expected.size(); ++i)
            ExpectSameWire(expected[i], written[i], path + "[" + std::to_string(i) + "]");
        return;
    }
    // Reached by plain values, by lists of different length and by values of different kinds.
    // Comparing the JSON text keeps kinds apart: the number 8 and the string "8" differ by their
    // quotes, and true is not 1.
    EXPECT_EQ(written.Dump(), expected.Dump()) << path;
}

// Returns the record so that the caller can go on to check members by name. T has to be given by
// the caller, as it appears only in the return type, and the member name also starts the path
// shown in failures.
template <class T>
Engine::Ref<T> ReadAndCompare(const Json& fixture, std::string_view member) {
    // The name has to be a top-level key of the fixture, since the result of Find is dereferenced
    // at once.
    const Json& json = *fixture.Find(member);
    auto record = JsonSerializer::Read<Engine::Ref<T>>(json);
    // Compares with the JSON that was read, so both directions are covered. A key the reader does
    // not know is missing from the written record, and a member that is read but not written is
    // missing as well. The flags in the fixture are all true, so one left at false by the reader
    // also shows.
    ExpectSameWire(json, JsonSerializer::Write(*record), std::string(member));
    return record;
}

TEST(WireKeys, AReplyWithEverySectionFillsEveryRecordUnderItsKeys) {
    // Parsed once and shared by every comparison below; the records are read from members of this
    // one tree.
    const Json fixture = Json::Parse(kEveryKey);
    // Kept because most of the checks by name further down look inside this record. Its sections
    // sit under their own keys, so a section missing from the class would show up as a missing
    // key.
    auto data = ReadAndCompare<Kelvo::DatabasePlayerData>(fixture, "playerData");
    // Spells out the keys of an arena bracket. The holiday definition that follows lists its
    // bracket as an empty object and relies on this one.
    ReadAndCompare<Kelvo::ArenaDataRaw>(fixture, "ArenaDataRaw");
    ReadAndCompare<Kelvo::HolidayArena::HolidayArenaDefinitionDataRaw>(fixture, "HolidayArenaDefinitionDataRaw");
    // Here rankDefinitions is an object whose number keys lead to lists, whereas an arena bracket
    // holds a plain list under the same key.
    ReadAndCompare<Kelvo::Alliances::AlliancePowerFightDefinitionDataRaw>(fixture,
                                                                          "AlliancePowerFightDefinitionDataRaw");
    ReadAndCompare<Kelvo::LeaderboardItemDataRaw>(fixture, "LeaderboardItemDataRaw");
    auto row = ReadAndCompare<Kelvo::ArenaLeaderBoardItemDataRaw>(fixture, "ArenaLeaderBoardItemDataRaw");
    // The holiday row has the same keys as the arena row, with values of its own. Its updateTime
    // is not among them, so the key comparison would also fail if that member were ever written.
    ReadAndCompare<Kelvo::HolidayArenaLeaderBoardItemDataRaw>(fixture, "HolidayArenaLeaderBoardItemDataRaw");
    auto tasks = ReadAndCompare<Kelvo::Alliances::AllianceTasksDataRaw>(fixture, "AllianceTasksDataRaw");
    auto titans = ReadAndCompare<Kelvo::Alliances::TitansDataRaw>(fixture, "TitansDataRaw");
    // The fixture gives no id for this reply, so the comparison also requires that the envelope's
    // id is not written with the record.
    ReadAndCompare<Kelvo::BuyGoldDatabaseResult>(fixture, "BuyGoldDatabaseResult");

    // Members whose names differ from their keys hold the value of their own key.
    EXPECT_EQ(data->wallet->intel, 19);
    // The wallet holds many counters of one kind, so a mix-up would go unseen without such checks:
    // quickWinTickets belongs to the key tickets, beside arenaTickets and abyssalTickets.
    EXPECT_EQ(data->wallet->quickWinTickets, 21);
    // A reference into the record, valid as long as data lives; at() throws if the hero was not
    // read.
    const Kelvo::HeroDataRaw& hero = *data->heroes->heroes.at("k33");
    EXPECT_EQ(hero.levelIndex, 38);
    EXPECT_EQ(hero.experience, 39);
    // Three short keys, usSt, usDt and usTs, feed three similar counters. Their values 42, 43 and
    // 44 tell a swap between any two of them apart.
    EXPECT_EQ(hero.usedDarkZoneStamina, 42);
    EXPECT_EQ(hero.usedDogTags, 43);
    EXPECT_EQ(hero.usedTitanStamina, 44);
    // There is no key of this name: the 37 comes from the slots object, where the fixture has
    // "4":37.
    EXPECT_EQ(hero.boughIndexAscension(), 37);
    // As in a single message, the hero id of an archived one is carried by the key data.
    EXPECT_EQ(data->messageArchive->messages.at("k201")->heroId, "t213");
    // The dark zone slot has a single price under cost, while a black market slot has two, costS
    // and costH, told apart by the next two checks.
    EXPECT_EQ(data->darkZone->slots.at(0)->tokenPrice, 126);
    EXPECT_EQ(data->blackMarket->slots.at(0)->costSoft, 189);
    EXPECT_EQ(data->blackMarket->slots.at(0)->costHard, 190);
    // The way down runs through op, the active operation, to the first entry of o, its objectives.
    const Kelvo::ObjectiveDataRaw& objective =
        *data->operationPacks->operationPacks.at("k173")->activeOperation->objectives.at(0);
    // The keys are x, y and val. The y target is text while the other two are numbers, so the
    // three accessors do not share one type.
    EXPECT_EQ(objective.targetX(), 180);
    EXPECT_EQ(objective.targetY(), "t181");
    EXPECT_EQ(objective.current(), 182);
    // The titans are keyed by number, so the fixture's "273" is looked up as an integer.
    const auto& titan = *data->alliancePlayerData->titansData->titans.at(273);
    // The member speaks of a fight and the key, currentTitanStartTime, of a start, so nothing but
    // this check ties the two together.
    EXPECT_EQ(titan.foughtTime, 1767000275);
    EXPECT_EQ(titan.intel, 276);
    // The keys st and sst differ by one letter and both hold timestamps; the endings 277 and 279
    // show which one was read.
    EXPECT_EQ(titan.submittedTime, 1767000277);
    EXPECT_EQ(titan.spawnedSeenTimestamp, 1767000279);
    // The difficulty travels as a number, and 2 has to arrive as Hard.
    EXPECT_EQ(data->alliancePlayerData->tasksData->tasks.at(0)->difficulty, Kelvo::Alliances::TaskDifficulty::Hard);
    EXPECT_EQ(data->alliancePlayerData->joinedTs, 1767000255);
    // On a leaderboard row the wave, the boss damage and the finish time travel as s, s2 and s3.
    EXPECT_EQ(row->wave, 389);
    EXPECT_EQ(row->bossDamage, 1767000390);
    EXPECT_EQ(row->finishSeconds, 1767000391);
    // Tier rewards are an id here, so r holds text and not a list.
    EXPECT_EQ(tasks->definition->tiers.at(0)->rewards, "t405");
    // The member name has an extra s compared with its key, minRewardPercent.
    EXPECT_EQ(titans->titans.at(407)->definition->minRewardsPercent, 422);
    // The key is heartCap, and maxHearts with 419 sits close by, so 423 shows that the cap did not
    // take the other value.
    EXPECT_EQ(titans->titans.at(407)->definition->maxHeartsCap, 423);
}

}  // namespace RecordTests
