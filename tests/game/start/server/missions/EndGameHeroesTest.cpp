/*
 * Checks the heroes field that an EndGameAction posts for the squad held by a CampaignMission. The
 * roster is loaded first, the squad is set on the mission, and the action is then built from that
 * mission, so each new line-up gets a new action.
 */
#include "game/model/heroes/HeroesFixture.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/EndGameActions.h"

namespace EndGameHeroesTests {
using namespace HeroesTests;
using namespace Kelvo;

using EndGameHeroes = HeroesTest;

TEST_F(EndGameHeroes, TheLineUpIsSentByHeroInOrderWithoutTheMissingWingmen) {
    LoadRoster(R"({"Nolan":{"level":2,"slots":{"0":3,"1":1}}})");
    auto playerManager = sceneObject->AddComponent<PlayerManager>();
    auto rewards = std::make_shared<std::vector<Ref<GameReward>>>();
    EndGameAction::Outcome outcome;
    outcome.heroId = "Nolan";
    CampaignMission mission(1, false);

    // The null in the middle is an absent wingman. It must leave no entry behind, so three places
    // give two members, still in squad order.
    mission.SetSquad(HeroOf("Nolan"), nullptr, HeroOf("Vex"));
    auto ended = New<EndGameAction>(playerManager, nullptr, rewards, outcome, mission);
    const auto heroes = Engine::Json::Parse(ended->postData["heroes"]);
    ASSERT_EQ(heroes.members().size(), 2u);
    EXPECT_EQ(heroes.members()[0].key, "Nolan");
    EXPECT_EQ(heroes.members()[1].key, "Vex");
    const Engine::Json& nolan = heroes.members()[0].value;
    EXPECT_EQ(nolan.Find("heroLevel")->AsInt(), HeroOf("Nolan")->level());
    EXPECT_EQ(nolan.Find("weaponIndex")->AsInt(), HeroOf("Nolan")->weaponBoughtIndex());
    EXPECT_EQ(nolan.Find("armorIndex")->AsInt(), HeroOf("Nolan")->armorBoughtIndex());
    std::vector<std::string> keys;
    for (const Engine::JsonMember& member : nolan.members()) keys.push_back(member.key);
    // Whole lists are compared, so the order of the keys counts as much as their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"heroLevel", "weaponIndex", "armorIndex", "abilityIndex", "d"}));

    // With both wingmen null only the leading hero is left, which gives one member.
    mission.SetSquad(HeroOf("Nolan"), nullptr, nullptr);
    ended = New<EndGameAction>(playerManager, nullptr, rewards, outcome, mission);
    EXPECT_EQ(Engine::Json::Parse(ended->postData["heroes"]).members().size(), 1u);
}

}  // namespace EndGameHeroesTests
