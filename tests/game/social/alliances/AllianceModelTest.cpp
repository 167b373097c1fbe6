/*
 * Exercises the alliance model on hand-made records, without a server. A small level table is
 * built into AllianceLevels, which an Alliance uses to turn its total experience into a level, a
 * span and a member limit. AlliancePlayerData sits above that: it holds the player's own record
 * and alliance, raises events on joining and leaving, and decides which level rewards count as
 * claimed. Its levels are handed over before the alliance is loaded.
 */
#include <gtest/gtest.h>

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AlliancePlayer.h"

namespace AllianceTests {
using namespace Kelvo::Alliances;
using Engine::New;
using Engine::Ref;

/// Levels start at the running sum of the table's experience, the first at 0, as the content's table has it.
Ref<AllianceLevels> Levels() {
    auto levels = New<AllianceLevels>();
    Kelvo::AllianceLevelsConfig table;
    // Each levelXP is already part of its own level's start: the sums are 0, 4000, 13000 and
    // 13000. Levels 3 and 4 therefore start together.
    table.ReplaceRows({{{"Level", "1"}, {"levelXP", "0"}, {"members", "22"}, {"storeCount", "1"}, {"rewards", "[]"}},
                       {{"Level", "2"}, {"levelXP", "4000"}, {"members", "24"}, {"storeCount", "1"}, {"rewards", "[]"}},
                       {{"Level", "3"}, {"levelXP", "9000"}, {"members", "26"}, {"storeCount", "2"}, {"rewards", "[]"}},
                       {{"Level", "4"}, {"levelXP", "0"}, {"members", "28"}, {"storeCount", "2"}, {"rewards", "[]"}}});
    levels->Build(table);
    return levels;
}

// The default argument is evaluated on each call, so alliances made without explicit levels do not
// share a set.
Ref<Alliance> AllianceWith(int64_t experience, const Ref<AllianceLevels>& levels = Levels()) {
    auto record = New<KelvoAllianceDataRaw>();
    record->id = "al00";
    record->totalXP = experience;
    auto alliance = New<Alliance>(levels);
    alliance->Load(record);
    return alliance;
}

// The current level is the last one whose start has been reached, and its span is the distance to
// the next start. At 12999 that is level 2 with 13000 - 4000 = 9000; one point more passes over
// level 3 straight to level 4, whose span of -1 means that nothing follows.
TEST(AllianceModelTest, ExperienceFindsItsLevelAndTheLastLevelHasNoSpan) {
    struct Case {
        int64_t experience;
        int level;
        int64_t span;
        int members;
    };
    const Case cases[] = {
        {0, 1, 4000, 22},     // a new alliance is at the first level, not the last
        {3999, 1, 4000, 22},  // one short of the next start
        {4000, 2, 9000, 24},  // exactly at a start
        {12999, 2, 9000, 24},
        {13000, 4, -1, 28},  // level 4 adds no experience: it starts where 3 does, and is the last
        {999999, 4, -1, 28},
    };
    for (const Case& c : cases) {
        const auto alliance = AllianceWith(c.experience);
        ASSERT_TRUE(alliance->currentLevel()) << c.experience;
        EXPECT_EQ(alliance->currentLevel()->number, c.level) << c.experience;
        EXPECT_EQ(alliance->currentLevelMaxExperience(), c.span) << c.experience;
        EXPECT_EQ(alliance->maxMembers(), c.members) << c.experience;
    }
    // 2000 of the 4000 points of level 1 are half. The last level has no span to divide by and
    // reports 0, not a full bar.
    EXPECT_FLOAT_EQ(AllianceWith(2000)->currentLevelExperienceProgress(), 0.5f);
    EXPECT_EQ(AllianceWith(999999)->currentLevelExperienceProgress(), 0.0f);
    EXPECT_FALSE(AllianceWith(10, New<AllianceLevels>())->currentLevel()) << "no levels before the first data";
}

TEST(AllianceModelTest, ALevelNamesTheEasiestTitanThatOpensAtItAlsoAfterTheLevelsAreBuiltAgain) {
    TitansDataRaw titans;
    // Pairs of rarity and the alliance level it needs. Rarities 1 and 2 compete for level 3, and
    // rarity 3 asks for level 9, which the table does not have, so it marks nothing.
    for (const auto& [rarity, level] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 3}, {2, 3}, {3, 9}}) {
        auto titan = New<TitanDataRaw>();
        titan->definition = New<TitanRarityDefinition>();
        titan->definition->minAllianceLevel = level;
        titans.titans[rarity] = titan;
    }
    titans.titans[4] = New<TitanDataRaw>();  // a titan without its rules opens nowhere
    const auto levels = Levels();
    // Reads the list anew on each call, so the same lambda also sees the levels after a rebuild.
    const auto marks = [&] {
        std::vector<int32_t> rarities;
        for (const auto& level : levels->levels()) rarities.push_back(level->titanRarityAsInteger);
        return rarities;
    };
    EXPECT_EQ(marks(), (std::vector<int32_t>{-1, -1, -1, -1})) << "nothing known before the alliance's titans";
    levels->MarkTitanUnlocks(titans);
    EXPECT_EQ(marks(), (std::vector<int32_t>{0, -1, 1, -1})) << "level 3 opens two: the easier is named";
    Kelvo::AllianceLevelsConfig table;
    table.ReplaceRows({{{"Level", "1"}, {"levelXP", "0"}, {"members", "22"}, {"storeCount", "1"}, {"rewards", "[]"}},
                       {{"Level", "3"}, {"levelXP", "10"}, {"members", "22"}, {"storeCount", "1"}, {"rewards", "[]"}}});
    // MarkTitanUnlocks is not called again: the levels object has to remember the unlocks across
    // Build. They are matched by level number, not by row, since level 3 is now the second row and
    // still gets rarity 1.
    levels->Build(table);
    EXPECT_EQ(marks(), (std::vector<int32_t>{0, 1})) << "the next player data rebuilds the levels";
}

TEST(AllianceModelTest, SettingsReadTheirDefaultsAndASnapshotIsACopy) {
    auto alliance = AllianceWith(0);
    EXPECT_EQ(alliance->country(), "noflag");
    EXPECT_EQ(alliance->icon(), 1) << "an empty emblem";
    alliance->SetIcon(7);
    EXPECT_EQ(alliance->icon(), 7);
    EXPECT_EQ(alliance->joinType(), Alliance::JoinType::Apply);
    alliance->SetJoinType(Alliance::JoinType::Both);
    EXPECT_EQ(alliance->joinType(), Alliance::JoinType::Apply) << "both means applying";
    // Taken while the join type is Apply, so autoJoin must stay false when the alliance itself
    // switches to Now on the next line. The emblem travels as text, the number 7 as "7".
    const auto snapshot = alliance->MakeSnapShot();
    alliance->SetJoinType(Alliance::JoinType::Now);
    EXPECT_FALSE(snapshot->autoJoin);
    EXPECT_EQ(snapshot->icon, "7");
}

TEST(AllianceModelTest, ALevelReachedBeforeTheJoinIsNotTheMembersToClaim) {
    auto data = New<AlliancePlayerData>();
    data->UseLevels(Levels());
    auto record = New<KelvoAllianceDataRaw>();
    record->id = "al01";
    // Level numbers with the time each was reached, set around the join at 1000 so that both sides
    // of the comparison are covered.
    record->levels = {{2, 999}, {3, 1000}};
    std::string joined;
    data->JoinedAlliance.Add(this, [&](const std::string& id) { joined = id; });
    data->LoadAlliance(record, true);
    EXPECT_EQ(joined, "al01");
    auto player = New<KelvoAlliancePlayerDataRaw>();
    player->joinedTs = 1000;
    data->Load(player);
    const auto& levels = data->alliance()->currentLevel();
    ASSERT_TRUE(levels);
    // Built by hand and not taken from the table, so the claim check has to find them in the
    // record by their number.
    AllianceLevel two(2, 0, 0, 0, 0), three(3, 0, 0, 0, 0), four(4, 0, 0, 0, 0);
    EXPECT_TRUE(data->IsLevelClaimed(two)) << "reached a second before the join";
    EXPECT_FALSE(data->IsLevelClaimed(three)) << "reached at the join";
    EXPECT_FALSE(data->IsLevelClaimed(four)) << "not reached";
    data->ClaimLevelRewardsLocally(three);
    EXPECT_TRUE(data->IsLevelClaimed(three));

    bool kicked = false;
    std::optional<std::string> left;
    data->LeftAlliance.Add(this, [&](bool wasKicked, const std::optional<std::string>& id) {
        kicked = wasKicked;
        left = id;
    });
    // The event still delivers the id of the alliance left, although the data holds no alliance
    // afterwards.
    data->LeaveAlliance(true);
    EXPECT_TRUE(kicked);
    EXPECT_EQ(left, "al01");
    EXPECT_FALSE(data->alliance());
    // The handlers write to locals through references, and data is destroyed after those locals,
    // so they are taken off first.
    data->LeftAlliance.RemoveAll(this);
    data->JoinedAlliance.RemoveAll(this);
}

TEST(AllianceModelTest, AMemberCountsInTheRunningPowerFightOnlyWhenActiveSinceItBegan) {
    constexpr int64_t kStart = 5000;
    struct Case {
        int64_t lastAction;
        bool followsTheFight;
        int32_t running;
    };
    // The comparison is strict: an action at exactly kStart gives 0 points, one second later gives
    // all 70. A member that follows no fight has no start to be measured against and keeps its
    // points, even with an action an hour earlier.
    for (const Case c : {Case{kStart + 1, true, 70}, Case{kStart, true, 0}, Case{kStart - 3600, true, 0},
                         Case{kStart - 3600, false, 70}}) {
        auto record = New<KelvoAlliancePlayerDetailDataRaw>();
        record->alliancePlayerData = New<KelvoAlliancePlayerDataRaw>();
        record->alliancePlayerData->lastAction = c.lastAction;
        record->alliancePlayerData->powerFightPoints = 70;
        auto fight = New<AlliancePlayerData>();
        fight->SetPowerFightStart(kStart);
        auto member = New<AlliancePlayer>(record, nullptr, nullptr, false, kStart + 7200, 600);
        if (c.followsTheFight) member->FollowPowerFight(fight);
        EXPECT_EQ(member->powerFightPoints(), c.running) << "last action at " << c.lastAction;
        EXPECT_EQ(member->rawPowerFightPoints(), 70) << "the past result's points stay";
    }
}

TEST(AllianceModelTest, RanksAndTheUnlockDialogsHeroes) {
    auto data = New<AlliancePlayerData>();
    auto player = New<KelvoAlliancePlayerDataRaw>();
    // Rank 3 is the leader's, which is why the first step down ends at Deputy.
    player->rank = 3;
    data->Load(player);
    EXPECT_TRUE(data->canAccessSettings());
    data->DemoteMyself();
    EXPECT_EQ(data->rank(), AllianceRank::Deputy);
    data->DemoteMyself();
    EXPECT_EQ(data->rank(), AllianceRank::Deputy) << "only a leader steps down";
    EXPECT_EQ(AlliancePlayerData::ParseHeroList("Mira"), std::vector<std::string>{"Mira"});
    // The text is split at commas, the space before a name is trimmed and empty pieces are
    // dropped, so the two trailing commas add no heroes.
    EXPECT_EQ(AlliancePlayerData::ParseHeroList("Mira, Nolan,,"), (std::vector<std::string>{"Mira", "Nolan"}));
}

}  // namespace AllianceTests
