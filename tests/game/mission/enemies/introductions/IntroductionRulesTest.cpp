/*
 * Checks when a kind of enemy gets its introduction. The bare rule is tried first as a table of
 * cases, then through the manager, which draws its answer from the selected mission, the player's
 * own set and the profile of the opponent. The last two tests cover how a group is looked up by
 * name and how introductions are recorded, in a set that loads replace and in an ordered list of
 * recent ones. Selecting another mission is enough to change the answer, so a test can ask the
 * same manager before and after.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/model/records/core/EnemyIntroDataRaw.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using Settings = EnemyIntroductionData::IntroductionSettings;
using Context = EnemyInGameIntroductionManager::RuleContext;

// The defaults describe a kind that is introduced, and only once, so a case spells out a flag just
// where it departs from that. Settings not assigned here, such as neverSkipFirstIntroduction, keep
// the type's own defaults.
Ref<Settings> Group(const char* name, bool shouldBeIntroduced = true, bool onlyOnce = true) {
    auto group = New<Settings>();
    group->uniqueName = name;
    group->shouldBeIntroduced = shouldBeIntroduced;
    group->introduceOnlyOnce = onlyOnce;
    return group;
}

TEST(IntroductionRules, TheRuleByModeAndBySetsHad) {
    const std::set<std::string> had{"Brute"}, none;
    struct Case {
        const char* what;
        Ref<Settings> group;
        bool versus, noIntroductions;
        // These point at the local sets of the test, which therefore have to outlive the cases. A
        // null opponent means there is no second set to ask, as in the campaign rows.
        const std::set<std::string>* mine;
        const std::set<std::string>* opponent;
        bool required;
    };
    // The set matters only for groups introduced once: with Brute already met, the campaign answer
    // is false, but it turns true when the group is introduced every time. The noIntroductions
    // flag outranks both, and so does shouldBeIntroduced when it is off.
    const Case cases[] = {
        {"no group", nullptr, false, false, &none, nullptr, false},
        {"never introduced", Group("Brute", false), false, false, &none, nullptr, false},
        {"new in the campaign", Group("Brute"), false, false, &none, nullptr, true},
        {"had in the campaign", Group("Brute"), false, false, &had, nullptr, false},
        {"every time in the campaign", Group("Brute", true, false), false, false, &had, nullptr, true},
        {"every time, but a titan fight", Group("Brute", true, false), false, true, &none, nullptr, false},
        {"new, but offline", Group("Brute"), false, true, &none, nullptr, false},
        {"versus, the opponent lacks it", Group("Brute"), true, false, &had, &none, true},
        {"versus, both had it", Group("Brute"), true, false, &had, &had, false},
        {"versus, every time", Group("Brute", true, false), true, false, &had, &had, true},
    };
    for (const Case& c : cases) {
        Context context{c.versus, c.noIntroductions, c.mine, c.opponent};
        // The rule gets everything through the context, so no manager, mission or saved data has
        // to be set up for these cases.
        EXPECT_EQ(EnemyInGameIntroductionManager::RequiresIntroduction(c.group, context), c.required) << c.what;
    }
}

TEST(IntroductionRules, AMissionPlayedOfflineStopsForNoIntroduction) {
    auto missions = New<MissionManager>();
    auto manager = New<EnemyInGameIntroductionManager>();
    // The first argument is empty, so there is no record of kinds met and Brute counts as new. The
    // two answers below can then differ only through the mission.
    manager->Construct({}, {missions});
    missions->SelectMission(New<CampaignMission>(1, false));
    EXPECT_TRUE(manager->RequiresIntroduction(Group("Brute")));
    missions->SelectMission(New<CampaignMissionOffline>());
    EXPECT_FALSE(manager->RequiresIntroduction(Group("Brute")));
}

// In a match a kind met only once is introduced until both players have met it; the opponent's set is the one
// its lobby profile brought.
TEST(IntroductionRules, AVersusMatchAsksWhatTheOpponentHasMet) {
    auto introductions = New<EnemyIntroductionManager>();
    auto raw = New<EnemyIntroDataRaw>();
    raw->introducedAliens = {"Brute"};
    // The player has met Brute from the start, so where the manager still asks for Brute in the
    // match, the reason lies on the opponent's side.
    introductions->data()->Load(raw);
    auto room = Engine::GameObject::Create("Room")->AddComponent<PVP::PlayerVsPlayerRoomManager>();
    room->Construct(nullptr, {}, {}, {}, {});
    auto missions = New<MissionManager>();
    auto manager = New<EnemyInGameIntroductionManager>();
    // The room is handed over while it has no opponent yet, so the manager has to notice one that
    // is assigned later.
    manager->Construct(Engine::Optional<Ref<EnemyIntroductionManager>>{introductions}, {missions}, {room});
    PlayerVsPlayerMissionsConfigRow row;
    row.Deserialize({{"missionId", "202"}, {"sceneName", "w3Pines-Dusk"}, {"levelMission", "3"}});
    missions->SelectMission(New<PlayerVsPlayerMission>(row, std::vector<Ref<Hero>>{}, nullptr, false, false));
    EXPECT_TRUE(manager->RequiresIntroduction(Group("Brute"))) << "no opponent yet";
    room->AssignBot();
    EXPECT_TRUE(manager->RequiresIntroduction(Group("Brute"))) << "the opponent has not met it";
    // Writing to the profile takes effect at the next question, with no reload. Both sides have
    // now met Brute, while Spider is in neither set and is still due.
    room->opponentPlayerProgress()->data()->introductions = {"Brute"};
    EXPECT_FALSE(manager->RequiresIntroduction(Group("Brute")));
    EXPECT_TRUE(manager->RequiresIntroduction(Group("Spider")));
    missions->SelectMission(New<CampaignMission>(1, false));
    EXPECT_FALSE(manager->RequiresIntroduction(Group("Brute"))) << "out of a match only the player's own set counts";
}

TEST(IntroductionRules, GroupsAreFoundByNameAndALaterGroupWins) {
    auto data = New<EnemyIntroductionData>();
    std::vector<EnemyIntroductionData::IntroductionSettingsForEnemyTypes> groups(3);
    // First and Second share a scene name, so the lookup has to choose between them. The null kind
    // in First must be passed over, and Other has neither kinds nor a scene to be found under.
    groups[0].settings = Group("First");
    groups[0].alienTypes = {nullptr};
    groups[0].arenaBossSceneName = "ArenaBoss";
    groups[1].settings = Group("Second");
    groups[1].arenaBossSceneName = "ArenaBoss";
    groups[2].settings = Group("Other");
    // The field is reached by its name as text and cast by hand to the type of the local vector,
    // so a change to the field's name or type has to be repeated here.
    auto* field = Engine::TypeOf<EnemyIntroductionData>().FindField("m_EnemyTypeGroups");
    *static_cast<decltype(groups)*>(field->At(data.get())) = groups;
    EXPECT_EQ(data->GetGroupForAlienType("ArenaBoss")->uniqueName, "Second");
    EXPECT_FALSE(data->GetGroupForAlienType("Nobody"));
    EXPECT_FALSE(data->GetGroupForAlienType("")) << "a group without kinds or scene is never looked up";
}

TEST(IntroductionRules, EachLoadReplacesTheSetAndIntroductionsAddToItAndToTheRecentListInOrder) {
    auto manager = New<EnemyIntroductionManager>();
    auto data = manager->data();
    auto raw = New<EnemyIntroDataRaw>();
    raw->introducedAliens = {"Brute", "Spider"};
    data->Load(raw);
    EXPECT_EQ(data->introducedAliens(), (std::set<std::string>{"Brute", "Spider"}));
    // A second load with other content shows that loading does not merge: Brute and Spider are
    // gone afterwards. The steps below rely on Spider being absent.
    raw = New<EnemyIntroDataRaw>();
    raw->introducedAliens = {"Shadow"};
    data->Load(raw);
    EXPECT_EQ(data->introducedAliens(), (std::set<std::string>{"Shadow"}));

    auto inGame = New<EnemyInGameIntroductionManager>();
    // Both managers share one record, so what is marked through inGame can be read back from data
    // and manager.
    inGame->Construct(Engine::Optional<Ref<EnemyIntroductionManager>>{manager}, {});
    auto spider = Group("Spider");
    spider->neverSkipFirstIntroduction = true;
    EXPECT_FALSE(inGame->CanBeSkipped(*spider)) << "a first introduction that may not be skipped";
    inGame->MarkAsIntroduced(*spider);
    // Shadow is already in the set from the last load, yet it still enters the recent list. Spider
    // is marked twice and is listed twice, while the set holds it once.
    inGame->MarkAsIntroduced(*Group("Shadow"));
    inGame->MarkAsIntroduced(*spider);
    EXPECT_TRUE(inGame->CanBeSkipped(*spider));
    EXPECT_TRUE(data->Contains("Spider"));
    EXPECT_EQ(manager->recentIntroductions(), (std::vector<std::string>{"Spider", "Shadow", "Spider"}));
    manager->ClearEnemies();
    EXPECT_TRUE(manager->recentIntroductions().empty());
    EXPECT_TRUE(data->Contains("Spider")) << "the set keeps what the list reported";
}

}  // namespace
}  // namespace MissionTests
