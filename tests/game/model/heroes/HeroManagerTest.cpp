/*
 * Checks the hero roster: how it is built from config rows and player records, then sorted,
 * filtered and split into lists for choosing a team. LoadRoster builds the heroes, and the cards
 * set before it decide which locked heroes can be unlocked. FilterHeroes leaves its result in the
 * manager, where heroesForSelection, filteredHeroes and heroToShow read it. One test drives the
 * build through published events, since callers can await it before it has run.
 */
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/heroes/HeroesFixture.h"

namespace HeroesTests {

TEST_F(HeroesTest, TheRosterSkipsAHeroThatFailsAndARowWithoutALookButNumbersEveryRow) {
    LoadRoster();
    std::vector<std::string> built;
    for (const auto& hero : manager->heroes())
        built.push_back(hero->heroId() + "#" + std::to_string(hero->configRowId()));
    // Sorting frees the check from roster order. The numbers 3 and 5 are missing because the two
    // rows that give no hero still use up their numbers.
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, (std::vector<std::string>{"Gray#6", "Kara#2", "Nolan#1", "Secret#7", "Vex#4"}));
    EXPECT_EQ(CountLines("There is no definition for hero NoLook"), 1u);
    EXPECT_EQ(CountLines("During creating hero Broken exception happened"), 1u);
    EXPECT_EQ(manager->maxDarkZoneStaminaNumber(), 5);
    EXPECT_EQ(manager->maxDogTagNumber(), 2) << "2.5 rounds to the even neighbour";
    EXPECT_EQ(manager->maxTitanStaminaNumber(), 4);
}

TEST_F(HeroesTest, TheRosterShowsUnlockableThenUnlockedThenPartlyCollectedThenUncollected) {
    // Kara can be unlocked (30 cards for tier 2), Vex has half its cards, Gray none; Nolan is unlocked by its row.
    cards = {{"Kara", 30}, {"Vex", 5}};
    // Gray has by far the highest power and still comes last: the band is compared before the
    // power.
    LoadRoster(R"({"Nolan":{"power":50},"Vex":{"power":10},"Gray":{"power":900}})");
    EXPECT_EQ(Ids(manager->visibleHeroes()), (std::vector<std::string>{"Kara", "Nolan", "Vex", "Gray"}))
        << "the hero shown only in an event stays hidden";

    // The unlocked band sorts by power, stronger first, whatever the number.
    LoadRoster(R"({"Nolan":{"power":50},"Vex":{"power":10,"unlck":5},"Gray":{"power":900,"unlocked":true}})");
    EXPECT_EQ(Ids(manager->visibleHeroes()), (std::vector<std::string>{"Kara", "Gray", "Nolan", "Vex"}));
    EXPECT_EQ(manager->totalHeroesCount(), 3);
    EXPECT_EQ(manager->totalHeroesPower(), 960);
}

TEST_F(HeroesTest, FiltersGroupTheVisibleHeroesByKeyAfterAHeading) {
    LoadRoster(R"({"Nolan":{"power":50}})");
    manager->FilterHeroes(HeroFilter::None);
    ASSERT_EQ(manager->heroesForSelection().size(), 1u);
    EXPECT_EQ(Ids(manager->heroesForSelection()[0]),
              (std::vector<std::string>{"Nolan", "Vex", "Kara", "Gray", "-", "-"}))
        << "two places for the secret heroes";

    manager->FilterHeroes(HeroFilter::Element);
    const auto& groups = manager->heroesForSelection();
    // One heading group and then a group for each of the four elements make 5.
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_TRUE(groups[0].empty()) << "the heading holds no heroes";
    EXPECT_EQ(Ids(manager->filteredHeroes()), (std::vector<std::string>{"Nolan", "Gray", "Kara", "Vex"}))
        << "Electric, Kinetic, Nuclear, Toxic";

    manager->FilterHeroes(HeroFilter::Tier);
    EXPECT_EQ(Ids(manager->filteredHeroes()), (std::vector<std::string>{"Gray", "Kara", "Nolan", "Vex"}))
        << "steps left to the max tier: Gray 0, Kara 1, Nolan and Vex 2";

    manager->SetIndexForGui(HeroOf("Nolan"));
    EXPECT_EQ(manager->heroToShow()->heroId(), "Nolan");
    // Index 9 lies past the four filtered heroes and gives no hero, not the one shown before.
    manager->SetIndexForGui(9);
    EXPECT_FALSE(manager->heroToShow());
}

TEST_F(HeroesTest, LookUpsOfAMissingHeroLogOrFallBackOnTheDefaultPortrait) {
    LoadRoster();
    EXPECT_FALSE(manager->GetHero("Nobody"));
    EXPECT_EQ(CountLines("There is no such hero with id \"Nobody\""), 1u);
    EXPECT_EQ(manager->GetPortraitHero("Nobody")->heroId(), "Nolan");

    // These records are kept apart from the manager's own, and CreateHero must read them without
    // touching the roster. There Kara has no record and reads a power of -1.
    auto other = New<HeroesData>();
    other->Load(ReadHeroes(R"({"Kara":{"level":2,"power":77}})"));
    auto stranger = manager->CreateHero("Kara", other);
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->serverHeroPower(), 77);
    EXPECT_EQ(stranger->configRowId(), 1) << "a stand-alone hero counts rows from 0";
    EXPECT_EQ(HeroOf("Kara")->serverHeroPower(), -1) << "the player's own records are untouched";
}

/// Stands for the player-data request among finished requests.
class ProbeDataAction : public Tarnwick::Core::ServerAction, public Tarnwick::Core::IGetDataServerAction {
public:
    static void Describe(Engine::Type<ProbeDataAction>& type) { type.Name("HeroesTests::ProbeDataAction"); }
    std::string id() const override { return "getplayerdata"; }
    bool isLogin() const override { return false; }
    Ref<Tarnwick::Core::DatabaseResultObject> dataBaseResultObject() const override { return {}; }
    void OnSuccess() override {}
    void OnResponse(const std::string&, Tarnwick::Core::ServerModule&) override {}
};

TEST_F(HeroesTest, AnAwaitedRosterBuildIsNotReplacedByLaterRequests) {
    // The probe is published in two ways: wrapped in this event it tells that a request finished,
    // and published by itself it tells that the reply was applied, which builds the roster.
    auto done = New<Tarnwick::Core::RequestDoneEvent>(New<Tarnwick::Core::ServerRequest>(New<ProbeDataAction>()));
    auto first = manager->waitForHeroesCreation();
    // Were the pending wait replaced here, first would be left on a wait that nothing completes.
    // It is kept, so one build finishes both first and second.
    aggregator->Publish(done);  // a refused reply before the first build
    auto second = manager->waitForHeroesCreation();
    EXPECT_FALSE(first.IsDone());

    aggregator->Publish(New<ProbeDataAction>());  // the applied reply builds the roster
    EXPECT_TRUE(first.IsDone()) << "whoever awaited before the refused reply resumes";
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(manager->heroesAreCreated());

    // This time the wait is already complete, so the finished request does start a new one.
    aggregator->Publish(done);
    EXPECT_FALSE(manager->waitForHeroesCreation().IsDone()) << "a new request waits for its own build";
}

}  // namespace HeroesTests

namespace HeroesTests {

TEST_F(HeroesTest, SelectionListsSplitUsableFromLockedAndLeaveOutTheEventsHeroes) {
    cards = {{"Kara", 30}};
    LoadRoster(R"({"Nolan":{"power":50},"Vex":{"power":10,"unlck":3},"Gray":{"power":70}})");
    std::vector<Ref<Hero>> unlocked{HeroOf("Gray")}, locked;
    // Vex is passed as an event hero and appears in neither list, although its record is unlocked.
    manager->GetMissionHeroes({}, {HeroOf("Vex")}, unlocked, locked, HeroManager::SortHeroesMissionStatus);
    EXPECT_EQ(Ids(unlocked), (std::vector<std::string>{"Nolan", "Kara"})) << "emptied first; Kara can be unlocked";
    EXPECT_EQ(Ids(locked), (std::vector<std::string>{"Gray"}));

    std::vector<Ref<Hero>> active, lowTier;
    auto startTierOne = [](const Hero& hero) { return hero.tier() == 1; };
    // Usable heroes are split again by the condition: Kara is at tier 1, while Nolan and Vex are
    // not and go to lowTier. locked still holds Gray from the call before and ends with one Gray,
    // so it is emptied too.
    manager->GetCampaignHeroes({}, startTierOne, {}, active, lowTier, locked);
    EXPECT_EQ(Ids(active), (std::vector<std::string>{"Kara"}));
    EXPECT_EQ(Ids(lowTier), (std::vector<std::string>{"Nolan", "Vex"}));
    EXPECT_EQ(Ids(locked), (std::vector<std::string>{"Gray"}));
}

TEST_F(HeroesTest, TheAutomaticTeamTakesTheStrongestAllowedLeaderAndTwoWingmen) {
    LoadRoster(R"({"Nolan":{"power":50},"Kara":{"power":80},"Vex":{"power":80},"Gray":{"power":80}})");
    const std::vector<std::pair<float, ElementType>> enemies{{1.0f, ElementType::Toxic}};
    auto all = WeaponType::All;
    // Class comes before power: Nolan leads with 50 against 80 because the leader must match the
    // sniper rifle. For the wingmen All admits any class, unlike in HeroClassFilter.
    EXPECT_EQ(Ids(manager->GetAutoFillHeroes({}, WeaponType::SniperRifle, all, enemies)),
              (std::vector<std::string>{"Nolan", "Vex", "Kara"}))
        << "in roster order, equal wingmen keep their order and a third of equal power does not replace the second";
    // With None for the wingmen the list is just the leader, without empty places.
    EXPECT_EQ(Ids(manager->GetAutoFillHeroes({}, WeaponType::Shotgun, WeaponType::None, enemies)),
              (std::vector<std::string>{"Kara"}));
    auto notKara = [](const Hero& hero) { return hero.heroId() != "Kara"; };
    // The leader's place stays in the list as an empty entry, so Vex does not slide into it.
    EXPECT_EQ(Ids(manager->GetAutoFillHeroes(notKara, WeaponType::Shotgun, WeaponType::LMG, enemies)),
              (std::vector<std::string>{"-", "Vex"}))
        << "no hero may lead; the wingmen are still chosen";
}

}  // namespace HeroesTests
