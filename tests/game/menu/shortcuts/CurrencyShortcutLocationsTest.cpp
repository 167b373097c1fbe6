/*
 * Checks where the game sends a player who is short of a currency. The finder gathers places from
 * the shop, the campaign and the raids and returns them as a sorted list, which the tests read
 * through sorting numbers or by casting to the kind of place they expect. The fixture sets up a
 * small campaign whose rewards decide which missions count; one test builds the finder again with
 * raids and mode locks, and another checks the row that shows a place.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include "../../modes/campaign/CampaignFixture.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocationManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyRecord.h"
#include "game/menu/shortcuts/currency/ModeCurrencyShortcutLocations.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/wallet/Currency.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"

namespace CampaignTests {

using Kelvo::CampaignCurrencyShortcutLocation;
using Kelvo::CurrencyShortcutLocation;
using Kelvo::CurrencyType;

/// The places of a currency over six missions in two worlds. Every mission pays Bucks on Normal; only missions 1 to
/// 3 pay them on Hard, and none pays Gold. The Hard campaign's own lock keeps mission 1's Hard side closed.
class CurrencyShortcutLocationsTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The reward sets differ in what matters to the finder: hardBucks pays 10 to 20 Bucks,
        // while hardCards pays none and so never makes a mission a place to find Bucks.
        Replace<Kelvo::RewardSets>("RewardSets", {"id", "softMin", "softMax", "cardRewards"},
                                   {{"reward1", "10", "20", "{}"},
                                    {"hardBucks", "10", "20", "{}"},
                                    {"hardCards", "0", "0", R"({"IronCapsuleElectric":[1]})"}});
        std::vector<Mission> missions{{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3},
                                      {4, 1, 2, 4}, {5, 2, 1, 1}, {6, 2, 2, 2}};
        // The Hard rewards are chosen before UseMissions takes the list.
        for (Mission& mission : missions) mission.hardSet = mission.id <= 3 ? "hardBucks" : "hardCards";
        UseMissions(missions);
        shortcuts = Engine::New<Kelvo::CurrencyShortcutLocationManager>();
        Construct();
    }
    /// The finder with the campaign and, where given, the mode locks and the raids.
    void Construct(Ref<Kelvo::GameModesUnlockManager> unlocks = {}, Ref<Kelvo::RaidManager> raids = {}) {
        // The empty braces are services these tests do without. They are matched by position, so a
        // change to the finder's parameters has to be repeated here.
        shortcuts->Construct({}, {}, {}, {}, {}, manager, {}, {}, {}, {}, {}, {}, {}, {unlocks}, parsing, {}, {}, {},
                             {}, {}, {}, {}, {raids});
    }
    // Asks for the places as if the player were 1 short of the currency. The numbers stay in the
    // order found, so a comparison checks the sorting as well as the places.
    std::vector<int32_t> Numbers(CurrencyType type) {
        std::vector<int32_t> numbers;
        for (const auto& location : shortcuts->FindShortcutLocations(*wallet->data()->CreateNotEnoughCurrency(type, 1)))
            numbers.push_back(location->sortingNumber());
        return numbers;
    }

    Ref<Kelvo::CurrencyShortcutLocationManager> shortcuts;
};

TEST_F(CurrencyShortcutLocationsTest, TheTwoLatestOpenMissionsOfEachDifficultyComeInCampaignOrder) {
    // Only mission 1 is open at first, on Normal; the shop's exchange always sells Bucks and leads the list.
    EXPECT_EQ(Numbers(CurrencyType::Soft), (std::vector<int32_t>{CurrencyShortcutLocation::EXCHANGE, 10301}));
    // Winning Normal 1 to 4 opens Normal 5, and winning Hard 1 to 3 opens Hard 4. In the list
    // below, 10322 and 10323 are Hard 2 and 3, 10504 is Normal 4 and 20301 is Normal 5, the first
    // mission of the second world.
    for (int id = 1; id <= 4; ++id) Win(id, {1, 1, 1});
    for (int id = 1; id <= 3; ++id) Win(id, {1, 1, 1}, Difficulty::Hard);
    // Normal 5 and 4 are the latest open ones. Hard 4 is open but pays cards only, so Hard 3 and 2 are taken.
    EXPECT_EQ(Numbers(CurrencyType::Soft),
              (std::vector<int32_t>{CurrencyShortcutLocation::EXCHANGE, 10322, 10323, 10504, 20301}));
    // No mission pays gold: the gold shop alone sells it.
    EXPECT_EQ(Numbers(CurrencyType::Hard), (std::vector<int32_t>{CurrencyShortcutLocation::GOLD_STORE}));
}

TEST_F(CurrencyShortcutLocationsTest, AnOpenHardMissionShowsItsPlaysLeftAndTheTapMark) {
    for (int id = 1; id <= 2; ++id) Win(id, {1, 1, 1});
    Win(1, {1, 1, 1}, Difficulty::Hard);
    // Hard 2, opened by Hard 1, is the last place, after Normal 1 and 2.
    const auto locations =
        shortcuts->FindShortcutLocations(*wallet->data()->CreateNotEnoughCurrency(CurrencyType::Soft, 1));
    ASSERT_FALSE(locations.empty());
    // The cast gives nothing if the last place is not a campaign mission, which the next line
    // catches before its fields are read.
    const auto hard = locations.back().As<CampaignCurrencyShortcutLocation>();
    ASSERT_TRUE(hard);
    EXPECT_FALSE(hard->isNormalDifficulty());
    EXPECT_TRUE(hard->showClick());
    EXPECT_FALSE(hard->showLock());
    // The amount is shown only where the campaign limits Hard plays, so the text is checked under
    // the same condition. The search starts at the closing colour tag and leaves open how many of
    // the 3 plays remain.
    EXPECT_EQ(hard->hasAmountText(), hard->campaign()->hasHardLimit());
    if (hard->hasAmountText()) EXPECT_NE(hard->amountText().find("</color>/3"), std::string::npos);
    EXPECT_EQ(hard->spriteName(), "kelvo-menu-shortcuts-mission-icon-bg");
}

TEST_F(CurrencyShortcutLocationsTest, ARowDrawnAgainForARefreshedListAnswersAPressOnce) {
    auto object = Engine::GameObject::Create("Row");
    auto button = object->AddComponent<Engine::Button>();
    // The row's button is put in through the type's field table below, and before Initialize,
    // which has to find it to listen for presses.
    auto record = object->AddComponent<Kelvo::FindCurrencyRecord>();
    *static_cast<Ref<Engine::Button>*>(
        Engine::TypeOf<Kelvo::FindCurrencyRecord>().FindField("m_Button")->At(record.get())) = button;
    const auto locations =
        shortcuts->FindShortcutLocations(*wallet->data()->CreateNotEnoughCurrency(CurrencyType::Soft, 1));
    ASSERT_FALSE(locations.empty());
    // Both draws share this counter: if the second one added its listener to the first instead of
    // replacing it, one press would count 2.
    int presses = 0;
    for (int drawn = 0; drawn < 2; ++drawn)
        record->Initialize(locations[0], [&presses](const Ref<CurrencyShortcutLocation>& location) {
            EXPECT_TRUE(location);
            ++presses;
        });
    button->onClick.Raise();
    EXPECT_EQ(presses, 1);
    // The row's callback refers to the local counter, so the row is destroyed before the counter
    // goes out of scope.
    Engine::DestroyImmediate(*object);
}

// Two raids are loaded, a claimed one that pays gold and an open one that pays Bucks, so a raid
// place found for gold would mean that claimed raids are still counted.
TEST_F(CurrencyShortcutLocationsTest, TheRaidsGiveWhatARaidNotYetClaimedPaysAndSortWithTheLockedPlacesWhileClosed) {
    auto raids = object->AddComponent<Kelvo::RaidManager>();
    raids->Construct({}, {}, {}, {}, {configs}, {parsing});
    auto record = Engine::New<Kelvo::RaidDataRaw>();
    for (const auto& [id, claimed, type] :
         {std::tuple{"claimed", true, Kelvo::RewardType::Hard}, std::tuple{"open", false, Kelvo::RewardType::Soft}}) {
        auto raid = Engine::New<Kelvo::RaidRaw>();
        raid->raidId = id;
        raid->duration = 1;
        raid->isClaimed = claimed;
        auto reward = Engine::New<Kelvo::DatabaseReward>();
        reward->type = type;
        reward->amount = 5;
        raid->rewards.push_back(reward);
        record->raids.push_back(raid);
    }
    // Loaded only once the record holds both raids.
    raids->data()->Load(record);
    auto unlocks = object->AddComponent<Kelvo::GameModesUnlockManager>();
    unlocks->Construct(configs, manager, {});
    // Builds the finder a second time, now with raids and locks; the one from SetUp knew neither.
    Construct(unlocks, raids);
    // Returns the first raid place in the list for a currency, or an empty ref if it has none.
    const auto raidPlace = [this](CurrencyType type) -> Ref<Kelvo::RaidCurrencyShortcutLocation> {
        for (const auto& location : shortcuts->FindShortcutLocations(*wallet->data()->CreateNotEnoughCurrency(type, 1)))
            if (auto raid = location.As<Kelvo::RaidCurrencyShortcutLocation>()) return raid;
        return {};
    };
    // Only the claimed raid pays gold, so gold finds no raid; the open one pays Bucks.
    EXPECT_FALSE(raidPlace(CurrencyType::Hard));
    const auto bucks = raidPlace(CurrencyType::Soft);
    ASSERT_TRUE(bucks);
    // The test does not force the raids open or closed. It reads the lock from the manager and
    // expects the rest to agree: closed raids add LOCKED_NUMBER to their sorting number and show
    // the lock, open ones show the tap mark, and never both.
    EXPECT_EQ(bucks->isRaidsLocked(), unlocks->isRaidsLocked());
    EXPECT_EQ(bucks->sortingNumber(), CurrencyShortcutLocation::RAIDS_OFFSET +
                                          (bucks->isRaidsLocked() ? CurrencyShortcutLocation::LOCKED_NUMBER : 0));
    EXPECT_EQ(bucks->showLock(), bucks->isRaidsLocked());
    EXPECT_NE(bucks->showClick(), bucks->isRaidsLocked());
}

}  // namespace CampaignTests
