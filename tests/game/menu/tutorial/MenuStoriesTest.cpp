/*
 * Tests the menu stories from table row to screen layout. The story manager reads rows of a
 * replaced config table, builds triggers from them when a player-data reply is published, and
 * raises Trigger with the story's id when a matching event arrives; the fixture collects those ids
 * in fired. A test therefore sets the table, publishes a reply and only then publishes mission
 * events. Reading a story's lines needs the table but no reply, and the overlay tests call static
 * layout functions without the fixture.
 */
#include <gtest/gtest.h>

#include "../../modes/campaign/CampaignFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/heroes/unlock/AfterHeroUnlocked.h"
#include "game/menu/tutorial/stories/MenuStoryManager.h"
#include "game/menu/tutorial/stories/MenuStoryOverlay.h"
#include "game/menu/tutorial/stories/MenuStoryTrigger.h"
#include "game/menu/tutorial/stories/MenuStoryTriggerFactory.h"
#include "game/model/tables/missions/MenuStoriesConfig.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/map/records/MissionGui.h"

namespace CampaignTests {

namespace {

/// A player-data reply, as far as those who watch for one can tell.
class StoriesData : public Engine::Object, public Tarnwick::Core::IGetDataServerAction {
public:
    bool isLogin() const override { return false; }
};

}  // namespace

/// The story manager over a table of its own, its triggers made by the factory in a container of the campaign.
class MenuStoriesTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Three missions are enough for two openings in a row, 1 to 2 and 2 to 3.
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}});
        container->Bind(manager);
        container->Bind(core->eventAggregator());
        sceneObject = Engine::GameObject::Create("Scene");
        // The object is inactive while its components are added and while the tests run; the
        // manager is set up by the direct Construct and InitAsync calls instead. TearDown
        // activates it again before the base fixture cleans up.
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        stories = sceneObject->AddComponent<MenuStoryManager>();
        container->Bind(stories);
        stories->GameManager::Construct(scene, core->eventAggregator());
        // The factory makes triggers out of this container, so the campaign manager, the event
        // aggregator and the story manager are bound before the first reply can ask for any.
        stories->Construct({}, configs, Engine::New<MenuStoryTriggerFactory>(container));
        // Ids are appended as they are raised, so comparing fired with a vector checks order and
        // repeats as well as which stories fired.
        stories->Trigger.Add(this, [this](int32_t id) { fired.push_back(id); });
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    void UseStories(const std::vector<std::vector<std::string>>& rows) {
        Replace<MenuStoriesConfig>("MenuStoriesConfig", {"id", "trigger", "parameter", "setup"}, rows);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(stories->InitAsync().IsDone());
    }
    void ReceivePlayerData() {
        // The interface is named explicitly because the deduced type would be StoriesData, and
        // subscribers to the interface are keyed by the published type.
        core->eventAggregator()->Publish<Tarnwick::Core::IGetDataServerAction>(Engine::New<StoriesData>());
    }
    void Opened(int finished, int opened) {
        // One event carries both missions, the finished one first. It serves mission_completed and
        // mission_opened stories alike.
        core->eventAggregator()->Publish(
            Engine::New<MissionOpenedAnimation>(manager->GetCampaign(finished), manager->GetCampaign(opened)));
    }

    Ref<Engine::GameObject> sceneObject;
    Ref<MenuStoryManager> stories;
    std::vector<int32_t> fired;
    Errors errors;
};

TEST_F(MenuStoriesTest, EachKindFiresOnItsOwnMomentAndAnUnknownKindOrBadMissionMakesNoTrigger) {
    // Rows 1 to 3 are well formed, one for each kind. Row 4 has a misspelt kind and row 5 a
    // mission that is not a number, so five rows give three triggers.
    UseStories({{"1", "mission_completed", "1", "[]"},
                {"2", "mission_opened", "2", "[]"},
                {"3", "hero_unlocked", "Frost", "[]"},
                {"4", "missoin_completed", "1", "[]"},
                {"5", "mission_opened", "second", "[]"}});
    ReceivePlayerData();
    EXPECT_EQ(stories->triggerCount(), 3u);
    // The two bad rows must leave at least two error lines; only the first, from row 4, is
    // compared word for word.
    ASSERT_GE(errors.lines.size(), 2u);
    EXPECT_EQ(errors.lines[0], "Can not find missoin_completed");

    Opened(1, 2);
    EXPECT_EQ(fired, (std::vector<int32_t>{1, 2})) << "the finished and the opened mission, in table order";
    fired.clear();
    // The same call fired two stories a moment ago, so the silence that follows comes from the
    // difficulty.
    manager->SetDifficulty(CampaignManager::Difficulty::Hard);
    Opened(1, 2);
    EXPECT_TRUE(fired.empty()) << "a Hard opening tells no story";

    // The event carries a null hero, which must neither match the story waiting for Frost nor
    // break its trigger.
    core->eventAggregator()->Publish(Engine::New<AfterHeroUnlocked>(Ref<Hero>()));
    EXPECT_TRUE(fired.empty());
}

TEST_F(MenuStoriesTest, TriggersAreRebuiltFromTheTableAtEveryPlayerDataReply) {
    UseStories({{"1", "mission_completed", "1", "[]"}});
    ReceivePlayerData();
    // If the triggers of the first reply were still listening, one opening would give {1, 1}.
    ReceivePlayerData();
    Opened(1, 2);
    EXPECT_EQ(fired, (std::vector<int32_t>{1})) << "the triggers of the first reply are gone";
    // The table is replaced without another InitAsync, so the next reply alone has to make the
    // manager read the new rows.
    Replace<MenuStoriesConfig>("MenuStoriesConfig", {"id", "trigger", "parameter", "setup"},
                               {{"7", "mission_completed", "2", "[]"}});
    ReceivePlayerData();
    fired.clear();
    // Finishing mission 1 would fire the old story 1, while story 7 waits for mission 2 and
    // answers only the second opening. The result {7} shows both that the old trigger is gone and
    // that the new one works.
    Opened(1, 2);
    Opened(2, 3);
    EXPECT_EQ(fired, (std::vector<int32_t>{7}));
}

TEST_F(MenuStoriesTest, AStoryReadsItsLinesAndToleratesWhatItCannotRead) {
    // Story 1 has four lines that name their state in different ways: by exact name, by number as
    // text, by a name in the wrong case and by a number without a state. Story 2 has a setup that
    // is not JSON at all.
    UseStories({{"1", "mission_completed", "1",
                 R"([{"state":"LeftAndRightTalking","left":"","right":"","text":"ID_A"},)"
                 R"({"state":"3","text":"ID_B"},{"state":"leftandrighttalking","text":""},{"state":"9"}])"},
                {"2", "mission_completed", "1", "story_intro"}});
    const auto story = stories->GetStory(1);
    // The loop below indexes expected by the story's size, so a story longer than four lines must
    // end the test here.
    ASSERT_EQ(story.size(), 4u);
    struct Expected {
        MenuStoryState state;
        const char* quote;
    };
    // The exact name and "3" are understood. The lower-case name and "9" fall back to None, and
    // the last line, which has no text, gets an empty quote; a bad line is kept in its place and
    // not dropped.
    const Expected expected[] = {{MenuStoryState::LeftAndRightTalking, "ID_A"},
                                 {MenuStoryState::MiddleLeft, "ID_B"},
                                 {MenuStoryState::None, ""},
                                 {MenuStoryState::None, ""}};
    for (size_t i = 0; i < story.size(); ++i) {
        EXPECT_EQ(story[i].state, expected[i].state) << i;
        EXPECT_EQ(story[i].quoteId, expected[i].quote) << i;
        EXPECT_FALSE(story[i].left) << i;
    }
    // Cleared so that the count below covers only the reading of story 2, which must log exactly
    // one error.
    errors.lines.clear();
    EXPECT_TRUE(stories->GetStory(2).empty()) << "lines that are not JSON";
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(stories->GetStory(3).empty()) << "no such row";
}

TEST(MenuStoryOverlayTest, TheSpeakerIsLargerAndTheBubbleTurnsToTheRight) {
    // The state names who talks: with the right one talking, the right picture has the larger
    // scale and full alpha, and the bubble is turned by 180 degrees. With the left one talking the
    // scales swap and the bubble stays at 0.
    const auto right = MenuStoryOverlay::SettingsOf(MenuStoryState::LeftAndRightTalking);
    EXPECT_GT(right.right.scale, right.left.scale);
    EXPECT_EQ(right.right.color.a, 1);
    EXPECT_EQ(right.bubbleRotation, 180);
    const auto left = MenuStoryOverlay::SettingsOf(MenuStoryState::LeftTalkingAndRight);
    EXPECT_GT(left.left.scale, left.right.scale);
    EXPECT_EQ(left.bubbleRotation, 0);
    // With nobody talking the two pictures stand mirrored around the centre, at -1200 and 1200.
    const auto none = MenuStoryOverlay::SettingsOf(MenuStoryState::None);
    EXPECT_EQ(none.left.position.x, -1200);
    EXPECT_EQ(none.right.position.x, 1200);
}

TEST(MenuStoryOverlayTest, ReAnchoringKeepsThePictureWhereItIsOnTheScreen) {
    auto parent = Engine::GameObject::Create("Stage");
    auto parentRect = parent->AddComponent<Engine::RectTransform>();
    // A width of 1000 makes an anchor fraction easy to convert: 0.5 of it is 500 units.
    parentRect->SetSizeDelta({1000, 500});
    auto child = Engine::GameObject::Create("Picture");
    child->transform().SetParent(&parent->transform());
    auto picture = child->AddComponent<Engine::RectTransform>();
    // Minimum and maximum are equal, so the picture hangs on a single point and its anchored
    // position is its offset from there.
    picture->SetAnchors({0, 0.3f}, {0, 0.3f});
    picture->SetAnchoredPosition({320, 100});
    MenuStoryOverlay::ReAnchor(*picture, 0.5f);
    EXPECT_FLOAT_EQ(picture->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(picture->anchorMax().y, 0.3f);
    // Moving the anchor from 0 to 0.5 shifts the reference point by 0.5 x 1000 = 500 to the right,
    // so the offset drops from 320 to -180 and the picture stays at 320 from the left edge. The
    // vertical anchor keeps its 0.3.
    EXPECT_FLOAT_EQ(picture->anchoredPosition().x, 320 - 500);
    MenuStoryOverlay::ReAnchor(*picture, 0.5f);
    EXPECT_FLOAT_EQ(picture->anchoredPosition().x, -180) << "the same anchor moves nothing";
    // A plain TEST has no fixture to clean up after it, so it destroys its stage itself.
    Engine::DestroyImmediate(*parent);
}

}  // namespace CampaignTests
