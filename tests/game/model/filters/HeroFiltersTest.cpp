/*
 * Checks the hero filters singly and as a chain through ApplyHeroFilters. A filter takes a list
 * and a function that gets the hero out of an element, and returns the elements that pass in their
 * given order. Role filters go by position and not by anything stored in the hero, so the order of
 * a chain matters.
 */
#include "game/model/filters/HeroFilters.h"
#include "game/model/heroes/HeroesFixture.h"

namespace HeroesTests {

inline const Hero& Itself(const Ref<Hero>& hero) { return *hero; }

TEST_F(HeroesTest, RoleFiltersGoByPlaceInTheListTheyAreGiven) {
    LoadRoster();
    const std::vector<Ref<Hero>> squad{HeroOf("Kara"), HeroOf("Vex"), HeroOf("Gray")};
    HeroRoleFilter leader;
    leader.leader = true;
    HeroRoleFilter wingmen;
    wingmen.wingman = true;
    HeroRoleFilter neither;
    EXPECT_EQ(Ids(leader.FilterHeroes(squad, Itself)), (std::vector<std::string>{"Kara"}));
    EXPECT_EQ(Ids(wingmen.FilterHeroes(squad, Itself)), (std::vector<std::string>{"Vex", "Gray"}));
    EXPECT_TRUE(neither.FilterHeroes(squad, Itself).empty());
    EXPECT_EQ(Ids(wingmen.FilterHeroes(std::vector<Ref<Hero>>{squad[0], squad[1]}, Itself)),
              (std::vector<std::string>{"Vex"}));

    // After a filter that removed the leader, the first left leads.
    auto notNuclear = New<HeroFactionFilter>();
    notNuclear->faction = Faction::Agents;
    auto leads = New<HeroRoleFilter>();
    leads->leader = true;
    // The faction filter drops Kara first, so Vex moves up to the front and is taken as leader.
    // With the two swapped, Kara would be picked and then dropped, leaving nothing.
    std::vector<Ref<IHeroFilter>> chain{notNuclear, leads};
    EXPECT_EQ(Ids(ApplyHeroFilters(chain, squad, Itself)), (std::vector<std::string>{"Vex"}));
    EXPECT_EQ(Ids(ApplyHeroFilters(std::vector<Ref<IHeroFilter>>{}, squad, Itself)), Ids(squad));
}

TEST_F(HeroesTest, ValueFiltersCompareExactly) {
    LoadRoster();
    const std::vector<Ref<Hero>> squad{HeroOf("Kara"), HeroOf("Vex"), HeroOf("Gray"), HeroOf("Nolan")};
    HeroClassFilter all;
    all.weaponType = WeaponType::All;
    EXPECT_TRUE(all.FilterHeroes(squad, Itself).empty()) << "All is a value of its own, not every class";
    HeroClassFilter lmg;
    lmg.weaponType = WeaponType::LMG;
    EXPECT_EQ(Ids(lmg.FilterHeroes(squad, Itself)), (std::vector<std::string>{"Vex"}));
    // With no ids set nothing passes, unlike an empty chain, which lets the whole list through.
    HeroIdFilter none;
    EXPECT_TRUE(none.FilterHeroes(squad, Itself).empty());
    HeroIdFilter ids;
    // Ids are matched by case, so nolan does not find Nolan.
    ids.m_Ids = {"Gray", "nolan"};
    EXPECT_EQ(Ids(ids.FilterHeroes(squad, Itself)), (std::vector<std::string>{"Gray"}));
}

}  // namespace HeroesTests
