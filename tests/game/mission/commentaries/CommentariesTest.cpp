/*
 * Checks the path from a commentary table row to the lines shown on screen. A row's trigger id and
 * parameters become a StoryTrigger, its popups text becomes the comments of a CommentaryStory, and
 * the manager turns those into lines with start times. Separate cases check which missions a
 * trigger's mission data matches. The fixture binds one ChainKillCounter in the container; the
 * kill streak trigger made from that container listens to it, so a test plays a streak by raising
 * the counter's event.
 */
#include <gtest/gtest.h>

#include "../checkpoints/CheckPointsFixture.h"
#include "engine/inject/Container.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/commentaries/CommentariesGameManager.h"
#include "game/mission/commentaries/CommentaryStory.h"
#include "game/mission/commentaries/StoryTrigger.h"
#include "game/mission/commentaries/StoryTriggerKinds.h"
#include "game/mission/hud/stories/StoryData.h"
#include "game/model/tables/enemies/CommentariesConfig.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialMission.h"

namespace MissionTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

namespace {

// Goes through Deserialize with text values, so a test row is read in the same way as one given as
// text columns. The id is the same in each row, as these tests do not depend on it.
Ref<CommentariesConfigRow> Row(const std::string& trigger, const std::string& parameters, const std::string& popups) {
    auto row = New<CommentariesConfigRow>();
    row->Deserialize({{"id", "7"}, {"triggerId", trigger}, {"triggerParams", parameters}, {"popups", popups}});
    return row;
}

StoryTriggerMissionData Wanted(const char* type, const char* difficulty, std::optional<int32_t> number) {
    StoryTriggerMissionData data;
    data.missionType = type;
    data.difficulty = difficulty;
    data.missionNumber = number;
    return data;
}

}  // namespace

TEST(StoryTriggerMatching, KindDifficultyAndTheNumberRuleChooseTheMissions) {
    auto third = New<CampaignMission>(3, false);
    auto tutorial = New<TutorialMission>();
    struct Case {
        StoryTriggerMissionData wanted;
        const IMission* mission;
        bool matches;
    };
    // Number 0 stands for any mission number: it fits mission 3, while 4 does not. An absent
    // number is not a wildcard, as it fails for mission 3 and fits the tutorial. The kind has to
    // agree as well, so 0 with the wrong kind still fails. The Refs above own the missions and
    // must outlive these raw pointers.
    for (const Case& c : {Case{Wanted("campaign", "normal", 3), third.get(), true},
                          Case{Wanted("campaign", "normal", 0), third.get(), true},
                          Case{Wanted("campaign", "normal", 4), third.get(), false},
                          Case{Wanted("campaign", "normal", std::nullopt), third.get(), false},
                          Case{Wanted("campaign", "hard", 0), third.get(), false},
                          Case{Wanted("campaign", "normal", 0), tutorial.get(), false},
                          Case{Wanted("tutorial", "", std::nullopt), tutorial.get(), true},
                          Case{Wanted("tutorial", "", 0), third.get(), false},
                          Case{Wanted("survival", "normal", 0), third.get(), false}})
        EXPECT_EQ(c.wanted.Matches(c.mission), c.matches)
            << c.wanted.missionType << " " << c.wanted.difficulty << " "
            << (c.wanted.missionNumber ? std::to_string(*c.wanted.missionNumber) : "none");
}

class CommentariesTest : public CheckPointsTests::CheckPointsTest {
protected:
    void SetUp() override {
        CheckPointsTest::SetUp();
        counter = Engine::GameObject::Create("Chains")->AddComponent<ChainKillCounter>();
        // The binding has to be in place before a test creates a trigger, because the trigger gets
        // its counter through the container.
        container->Bind(counter);
    }

    Ref<ChainKillCounter> counter;
    Ref<Engine::Container> container = New<Engine::Container>();
};

TEST_F(CommentariesTest, AnUnknownTriggerOrParametersThatAreNoObjectMakeNoTrigger) {
    EXPECT_FALSE(StoryTrigger::Create(*container, "low_health", "{}"));
    EXPECT_FALSE(StoryTrigger::Create(*container, "killstreak", "[3]"));
    // Cleared so that the count below covers just the unreadable text and not the two refusals
    // above.
    lines.clear();
    EXPECT_FALSE(StoryTrigger::Create(*container, "killstreak", "{kills"));
    EXPECT_EQ(lines.size(), 1u) << "a text that is no JSON is told of";
    EXPECT_TRUE(StoryTrigger::Create(*container, "killstreak", "{\"kills\": 3}"));
}

TEST_F(CommentariesTest, AKillStreakFiresWhenAChainReachesItsNumberExactlyAndAgainForANewChain) {
    auto trigger = StoryTrigger::Create(*container, "killstreak", "{\"kills\": 3}");
    int fired = 0;
    trigger->Triggered.Add(this, [&] { ++fired; });
    trigger->Initialize();
    // The chain equals 3 twice, once in each run. A test for "3 or more" would also fire at 4 and
    // 5 and give 4 instead of 2.
    for (int chain : {1, 2, 3, 4, 5, 1, 2, 3}) counter->ChainKillIncrease.Raise(chain);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(trigger->isTriggered());
    trigger->Dispose();
    // Dispose clears the triggered state as well as ending the listening.
    EXPECT_FALSE(trigger->isTriggered());
    counter->ChainKillIncrease.Raise(3);
    EXPECT_EQ(fired, 2) << "a disarmed trigger hears nothing and keeps no handler";
}

TEST_F(CommentariesTest, AStoryReadsItsLinesInOrderAndBadLinesLeaveItEmpty) {
    const std::string popups = R"({"popups":[{"position":"left","hero":"leader","localizationId":"ID_A","delay":0},)"
                               R"({"position":"right","hero":"wingman2","localizationId":"ID_B","delay":1.5},)"
                               R"({"position":"up","hero":"npc","localizationId":"ID_C","delay":0.5}]})";
    CommentaryStory story(*container, *Row("killstreak", "{\"kills\":3}", popups));
    ASSERT_TRUE(story.trigger());
    ASSERT_EQ(story.comments().size(), 3u);
    EXPECT_EQ(story.comments()[1].position, StoryComment::Position::Right);
    EXPECT_EQ(story.comments()[1].commenter, StoryComment::Commenter::Wingman2);
    // The text "up" in the third line comes out as Center.
    EXPECT_EQ(story.comments()[2].position, StoryComment::Position::Center);
    EXPECT_EQ(story.comments()[2].commenter, StoryComment::Commenter::Npc);

    auto manager = Engine::GameObject::Create("Commentaries")->AddComponent<CommentariesGameManager>();
    // Each line's own delay counts from the line before it, while the built delay counts from the
    // start: 0, then 0 + 1.5 = 1.5, then 1.5 + 0.5 = 2.0.
    const auto shown = manager->BuildLines(story);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[1]->delay(), 1.5f);
    EXPECT_FLOAT_EQ(shown[2]->delay(), 2.0f) << "delays add up from the story's start";
    EXPECT_FALSE(shown[2]->hero()) << "a non-player character has no hero";

    // Three ways to be unusable: no text, an array where an object is needed, and a popups member
    // that is not a list. Construction still succeeds, and the story simply has no comments.
    for (const char* bad : {"", "[]", "{\"popups\": 3}"})
        EXPECT_TRUE(CommentaryStory(*container, *Row("killstreak", "{}", bad)).comments().empty()) << bad;
}

}  // namespace MissionTests
