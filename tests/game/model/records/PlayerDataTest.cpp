/*
 * Pins how a player record behaves when it is incomplete. Records are read from short JSON
 * replies, copied in part or built as offline sample data, and the checks look at which sections
 * are present, an absent one being a null Ref. WalletModel shows how an owner of one section keeps
 * it from reply to reply. The last test draws elements from the shared random generator, which it
 * seeds first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/data/JsonSerializer.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace RecordTests {

using Kelvo::DatabasePlayerData;
using Kelvo::ElementType;

/// A model over one section, as the feature managers keep them.
class WalletModel : public Tarnwick::Core::DataAccessObject<WalletModel, Kelvo::WalletDataRaw> {
public:
    int32_t soft() const { return raw().soft; }
};

TEST(DatabasePlayerData, AReplyWithoutASectionLeavesThatModelsRecord) {
    auto first = Engine::JsonSerializer::FromText<Engine::Ref<DatabasePlayerData>>(
        R"({"playerId":"100001","wallet":{"soft":250,"hard":4},"player":{"level":3}})");
    WalletModel wallet;
    wallet.Load(first->wallet);
    auto later = Engine::JsonSerializer::FromText<Engine::Ref<DatabasePlayerData>>(R"({"time":{"timestamp":5}})");
    EXPECT_FALSE(later->wallet);
    // This reply had no wallet, so a null Ref goes in; Load has to keep the earlier record, or the
    // 250 would be lost.
    wallet.Load(later->wallet);
    EXPECT_EQ(wallet.soft(), 250);
    // Comparing addresses shows that the model holds the very record that was read, not a copy.
    EXPECT_EQ(&wallet.raw(), first->wallet.get());
}

TEST(DatabasePlayerData, APartialRecordTakesOnlyTheIdAndTheTerms) {
    auto current = DatabasePlayerData::GetTestingData();
    current->playerId = "100002";
    current->acceptedTerms = true;
    DatabasePlayerData partial(current);
    EXPECT_EQ(partial.playerId, "100002");
    EXPECT_TRUE(partial.acceptedTerms);
    EXPECT_FALSE(partial.wallet);
    EXPECT_FALSE(partial.heroes);
    const Engine::Json written = Engine::JsonSerializer::Write(partial);
    // An absent section is still written, as null under its key, so Find has a member to return
    // here.
    EXPECT_TRUE(written.Find("vipData")->IsNull());
}

TEST(DatabasePlayerData, TheOfflineRecordHoldsItsSampleSectionsOnly) {
    auto data = DatabasePlayerData::GetTestingData();
    EXPECT_TRUE(data->energy && data->player && data->wallet && data->skillPoints);
    EXPECT_TRUE(data->cards->cards.empty());
    EXPECT_TRUE(data->nanoBots->nanoBots.empty());
    ASSERT_EQ(data->heroes->heroes.size(), 1u);
    EXPECT_EQ(data->heroes->heroes.at("Gray")->unlockTime, 1);
    EXPECT_TRUE(data->heroes->heroes.at("Gray")->isUnlocked());
    EXPECT_TRUE(data->missions->missionData.empty());
    EXPECT_EQ(data->tutorial->completedTutorials,
              (std::map<std::string, bool>{
                  {"mainDailyTasks", true}, {"reload", true}, {"sniper", true}, {"tutMission", true}}));
    EXPECT_EQ(data->vipData->level, 30);
    EXPECT_EQ(data->vipData->points, 400000);
    EXPECT_TRUE(data->growthFundsData->funds.empty());
    EXPECT_EQ(data->portraitData->selected, "Nolan");
    // A single present section makes the whole chain true and fails the check.
    EXPECT_FALSE(data->time || data->raidsData || data->arenaData || data->alliancePlayerData || data->welcomeBack);
}

TEST(Enums, AnotherRandomElementIsNeverTheGivenOneAndReachesEveryOther) {
    Engine::Random::SeedShared(7);
    const std::set<ElementType> five{ElementType::Kinetic, ElementType::Toxic, ElementType::Magnetic,
                                     ElementType::Nuclear, ElementType::Electric};
    for (ElementType given : {ElementType::Kinetic, ElementType::Electric, ElementType::None}) {
        std::set<ElementType> seen;
        // With 200 draws a missed element is very unlikely, and the fixed seed keeps runs
        // repeatable.
        for (int i = 0; i < 200; ++i) seen.insert(Kelvo::Enums::GetAnotherRandomElementType(given));
        std::set<ElementType> expected = five;
        // None is not in the set, so nothing is erased for it and five elements are expected; the
        // other two leave four.
        expected.erase(given);
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace RecordTests
