/*
 * Checks the campaign model without a game server: how missions are built from the table, when
 * they lock, which side of them the difficulty shows, and what districts, world looks and mission
 * places answer. The mission tests call UseMissions, fetch missions by id and then write stars or
 * counters into the manager's record. Missions read that record live, so a star written later
 * shows in a mission already held. A district instead keeps sums that change only when
 * UpdateDistrict is called.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/looks/FirstTimeWingMenSlot.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"
#include "game/modes/campaign/looks/WorldLooks.h"

namespace CampaignTests {

TEST_F(CampaignTest, BeforeTheFirstBuildLookUpsSayToWaitAndGiveNothing) {
    // Has to stand before the look-ups, as it gathers the error lines they log.
    Errors errors;
    EXPECT_FALSE(manager->areCampaignsCreated());
    EXPECT_FALSE(manager->GetCampaign(1));
    EXPECT_FALSE(manager->GetNextCampaign(1));
    EXPECT_FALSE(manager->waitForMissionCreation().IsDone());
    // Four questions but two lines: the two look-ups complain, while asking whether the build is
    // done stays silent.
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(errors.lines[0], "CampaignManager: Please wait for campaigns are created, returning null");
}

TEST_F(CampaignTest, TheBuildKeepsTableOrderAndLeavesDarkZoneRowsOutOfTheCampaign) {
    int created = 0;
    // Added before the first UseMissions, or the event of that build would be missed.
    manager->CampaignsCreated.Add(this, [&created] { ++created; });
    // Mission 3 allows only DarkZone. It stays among the missions but drops out of the campaigns,
    // so mission 2 is followed by mission 4, across the border between the districts.
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3, "reward1", "DarkZone"}, {4, 1, 2, 3}});
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(manager->waitForMissionCreation().IsDone());
    EXPECT_EQ(manager->missions().size(), 4u);
    ASSERT_EQ(manager->campaigns().size(), 3u);
    EXPECT_FALSE(manager->GetCampaign(3));
    EXPECT_TRUE(manager->GetMission(3));
    EXPECT_EQ(manager->GetNextCampaign(2)->missionId(), 4);
    EXPECT_EQ(manager->GetPreviousCampaign(4)->missionId(), 2);
    EXPECT_FALSE(manager->GetNextCampaign(4));
    EXPECT_FALSE(manager->GetPreviousCampaign(1));
    const auto mission = manager->GetCampaign(4);
    EXPECT_EQ(mission->districtKey(), "1-2");
    EXPECT_EQ(mission->missionDebugName(), "W:1 D:2 M:3");
    EXPECT_EQ(mission->energyCost(), 4);
    // A rebuild makes new missions, which holders fetch again by id.
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {4, 1, 2, 3}});
    EXPECT_NE(manager->GetCampaign(4), mission);
    EXPECT_EQ(created, 2);
}

TEST_F(CampaignTest, NormalLocksFollowThePreviousMissionsStarsAndHardLocksBoth) {
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}});
    // Fetched once and held: the locks are worked out from the record when asked, so no new fetch
    // is needed after a Win.
    const auto first = manager->GetCampaign(1), second = manager->GetCampaign(2), third = manager->GetCampaign(3);
    EXPECT_FALSE(first->lockedNormal()) << "the first mission is never locked";
    EXPECT_TRUE(second->lockedNormal());
    // One star of three is enough to open the next mission. Mission 3 stays locked, since it looks
    // at mission 2 and not at mission 1.
    Win(1, {1, 0, 0});
    EXPECT_FALSE(second->lockedNormal());
    EXPECT_TRUE(third->lockedNormal());
    EXPECT_TRUE(second->lockedHard()) << "no Normal star of its own yet";
    Win(2, {1, 1, 0});
    EXPECT_EQ(second->normalStars(), 2);
    EXPECT_TRUE(second->lockedHard()) << "neither it nor the previous one has a Hard star";
    // Hard on mission 2 takes a Normal star of its own and a Hard star on it or on the mission
    // before. The first came with the win above, the second comes here from mission 1.
    Win(1, {1, 0, 0}, Difficulty::Hard);
    EXPECT_FALSE(second->lockedHard());
    // Finished does not mean all stars: mission 2 has two of its three.
    EXPECT_TRUE(second->finishedNormal());
    EXPECT_FALSE(second->finishedHard());
}

TEST_F(CampaignTest, TheActiveDifficultyPicksTheFactorsMixAndChallengesEvenWhenBuiltInHard) {
    // Set before the build, so that the missions are created while Hard is active.
    manager->SetDifficulty(Difficulty::Hard);
    UseMissions({{1, 1, 1, 1}});
    const auto mission = manager->GetCampaign(1);
    EXPECT_FLOAT_EQ(mission->enemyHpCoefficient(), 3);
    ASSERT_EQ(mission->enemyProbabilities().size(), 2u);
    EXPECT_EQ(mission->enemyProbabilities()[0].second, ElementType::Toxic);
    ASSERT_EQ(mission->missionChallenges().size(), 3u);
    EXPECT_TRUE(mission->missionChallenges()[0]->isHard());
    // No rebuild follows: the mission held from the Hard build has to answer for Normal from here
    // on.
    manager->SetDifficulty(Difficulty::Normal);
    EXPECT_FLOAT_EQ(mission->enemyHpCoefficient(), 1.5f) << "a build in Hard fills the Normal side too";
    EXPECT_FLOAT_EQ(mission->enemyDamageCoefficient(), 1.5f);
    ASSERT_EQ(mission->enemyProbabilities().size(), 1u);
    EXPECT_EQ(mission->enemyProbabilities()[0].second, ElementType::Kinetic);
    EXPECT_FALSE(mission->missionChallenges()[0]->isHard());
}

TEST_F(CampaignTest, OnlyAHeroCardAmongTheHardRewardsLimitsTheDaysHardWins) {
    UseMissions({{1, 1, 1, 1, "reward1"}, {2, 1, 1, 2, "reward2"}});
    const auto plain = manager->GetCampaign(1), limited = manager->GetCampaign(2);
    // Mission 1 does have a hero card in its first-win Hard set, but that one sets no limit. Only
    // the repeatable set counts, and reward1 holds an item card.
    EXPECT_FALSE(plain->hasHardLimit());
    // Without a limit canPlayHard is false as well, so a false answer does not by itself mean that
    // the day's wins are used up; hasHardLimit tells the two cases apart.
    EXPECT_FALSE(plain->canPlayHard());
    EXPECT_EQ(plain->remainingHardCampaigns(), 3);
    EXPECT_TRUE(limited->hasHardLimit());
    EXPECT_TRUE(limited->canPlayHard());
    // The mission id comes first, then the plays used: three of the day's three are gone.
    manager->data()->SetHardCampaignLimit(2, 3);
    EXPECT_FALSE(limited->canPlayHard());
    // The argument is the mission id, not a number of resets. One call counts one purchase and
    // makes the mission playable again.
    manager->data()->SetHardCampaignResets(2);
    EXPECT_TRUE(limited->canPlayHard());
    EXPECT_EQ(limited->resetsPurchased(), 1);
    EXPECT_TRUE(limited->ContainCardReward("Frost", Difficulty::Hard));
    EXPECT_FALSE(limited->ContainCardReward("Frost", Difficulty::Normal));
    // The first-win hero card counts until the first Hard star.
    ASSERT_TRUE(plain->HeroCardReward(Difficulty::Hard));
    Win(1, {1, 0, 0}, Difficulty::Hard);
    // With the first-win set spent, only reward1 is left for mission 1, and its card is an item.
    EXPECT_FALSE(plain->HeroCardReward(Difficulty::Hard));
    EXPECT_EQ(limited->HeroCardReward(Difficulty::Hard)->param(), "Frost");
}

TEST_F(CampaignTest, AFirstPlayWingMenOverrideHoldsUntilTheFirstNormalStar) {
    auto overrides = New<FirstTimeWingMenSlot>();
    auto entry = New<FirstTimeWingMenSlot::SlotOverrides>();
    entry->missionId = 2;
    entry->wingMenSetting = WeaponType::SniperRifle;
    overrides->slotOverrides.push_back(entry);
    manager->wingMenOverrides = overrides;
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
    EXPECT_EQ(manager->GetCampaign(1)->wingMenType(), WeaponType::All);
    EXPECT_EQ(manager->GetCampaign(2)->wingMenType(), WeaponType::SniperRifle);
    // The star goes into the record alone; the next fetch of mission 2 already answers without the
    // override, and no rebuild is needed.
    Win(2, {1, 0, 0});
    EXPECT_EQ(manager->GetCampaign(2)->wingMenType(), WeaponType::All);
}

TEST_F(CampaignTest, ADistrictWithAllItsStarsIsCompletedAndOffersItsCrateOnce) {
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}, {4, 1, 1, 4}});
    auto district = New<CampaignDistrict>(1, 1);
    // The district takes stars and crate claims from this record, so it is given before the first
    // UpdateDistrict.
    district->SetRecord(manager->data());
    // Pushed out of order on purpose: unsorted, the first campaign would be mission 4.
    for (int id : {4, 2, 3, 1}) district->campaigns.push_back(manager->GetCampaign(id));
    district->SortCampaigns();
    EXPECT_EQ(district->firstCampaign()->missionId(), 1);
    // Four missions of three stars each.
    EXPECT_EQ(district->maxStars(), 12);
    district->UpdateDistrict();
    EXPECT_EQ(district->GetDistrictState(Difficulty::Normal), DistrictState::Opened);
    EXPECT_EQ(district->GetDistrictState(Difficulty::Hard), DistrictState::Locked);
    for (int id = 1; id <= 4; ++id) Win(id, {1, 1, 1});
    EXPECT_EQ(district->GetDistrictState(Difficulty::Normal), DistrictState::Opened) << "the sums are cached";
    district->UpdateDistrict();
    EXPECT_EQ(district->GetDistrictState(Difficulty::Normal), DistrictState::Completed);
    EXPECT_TRUE(district->HasCrateNotification(Difficulty::Normal));
    EXPECT_EQ(district->GetCrateId(Difficulty::Hard), "AdvancedCrate");
    // A claim is kept per difficulty and district key. Unlike the stars it is read live, so the
    // notification goes away without another UpdateDistrict.
    manager->data()->SetDistrictCrateClaimed(Difficulty::Normal, district->districtKey);
    EXPECT_FALSE(district->HasCrateNotification(Difficulty::Normal));
    // A district with no campaigns and no record counts as coming soon, which is a state apart
    // from locked. It has no first campaign, so callers have to expect null.
    const auto comingSoon = New<CampaignDistrict>(1, 2);
    EXPECT_EQ(comingSoon->GetDistrictState(Difficulty::Normal), DistrictState::ComingSoon);
    EXPECT_FALSE(comingSoon->IsLocked(Difficulty::Normal));
    EXPECT_FALSE(comingSoon->firstCampaign());
}

}  // namespace CampaignTests

namespace CampaignTests {

TEST_F(CampaignTest, TheShippedWorldLooksNameFourWorldsAndAnUnknownWorldShowsItsRomanNumber) {
    // Points the resource look-up at the project's own content, since this test checks the
    // authored definitions and not the fixture's tables.
    Engine::ResourceIndex::SetRoots({ProjectRoot() / "content"});
    const auto looks = WorldLooks::Load(CampaignManager::kWorldDefinitionsName);
    ASSERT_TRUE(looks);
    for (int world = 1; world <= 4; ++world) {
        EXPECT_EQ(looks->GetLocalization(world), "ID_World" + std::to_string(world));
        EXPECT_EQ(looks->GetLocalizationWithNumber(world), "ID_World" + std::to_string(world) + "-number");
        EXPECT_EQ(looks->GetColor(world).a, 1.0f);
    }
    // An unknown world is no error: it gives an empty name, a fully transparent colour and no
    // background. Only the numbered name has a fallback, the Roman numeral.
    EXPECT_EQ(looks->GetLocalization(5), "");
    EXPECT_EQ(looks->GetLocalizationWithNumber(4 + 1), "V");
    EXPECT_EQ(looks->GetColor(5).a, 0.0f);
    EXPECT_FALSE(looks->GetBackgroundSetting(5));
}

TEST_F(CampaignTest, MissionPlacesFallBackToTheGridWhereNothingIsAuthored) {
    MissionPositionsGUIDefinition positions;
    positions.worlds.push_back(New<WorldLook>());
    positions.worlds[0]->GenerateDefaultDistrictToEnd();
    // Marked before the copy is made, so that the copied district can show whether it carries the
    // mark.
    positions.worlds[0]->districts[0]->missions[1]->isBig = true;
    positions.worlds[0]->CopyFirstDistrictToEnd();
    // World, district and mission are counted from zero here, so district 1 is the copy.
    EXPECT_TRUE(positions.GetMissionLook(0, 1, 1)->isBig) << "the copy keeps the big button";
    // World 2 was never added, so the place comes from the default grid, where the fifth mission
    // sits at 0.5, 0.4.
    const auto fallBack = positions.GetMissionLook(2, 0, 4);
    EXPECT_FLOAT_EQ(fallBack->positionX, 0.5f);
    EXPECT_FLOAT_EQ(fallBack->positionY, 0.4f);
    EXPECT_FLOAT_EQ(positions.GetMissionLook(0, 0, 11)->positionX, 0.5f) << "beyond the grid: the centre";
    EXPECT_TRUE(positions.GetAdditionalLooks(3, 3).empty());
    // The constructor holds a position to the screen's range: an x of 1.5 becomes 1.
    EXPECT_FLOAT_EQ(MissionLook(1.5f, -1).positionX, 1.0f);
}

}  // namespace CampaignTests
