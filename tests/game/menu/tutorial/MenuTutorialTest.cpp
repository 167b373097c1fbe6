/*
 * Follows a menu lesson with a completion flag from arming to its end, using the real tutorial
 * manager and a scripted server. A player-data reply arms the lesson, Begin starts it if its check
 * allows, and End sets the flag, sends a request and publishes an analytics entry. The probe
 * lesson counts how often it is armed and leaves starting and ending to the test, while the
 * fixture writes the analytics entries into told. The flag in the shared tutorial data is what
 * keeps a finished lesson from coming back.
 */
#include <gtest/gtest.h>

#include "TutorialManagerFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/TutorialAnalyticsData.h"
#include "game/menu/tutorial/menu/MenuTutorialWithFlag.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace CampaignTests {

namespace {

/// A lesson with the quick win's flag whose script is only its start; the test ends it.
class ProbeLesson : public MenuTutorialWithFlag {
public:
    static void Describe(Engine::Type<ProbeLesson>& type) {
        type.Name("Tests::ProbeLesson").Base<MenuTutorialWithFlag>();
    }
    void Set(std::string name) { m_Name = std::move(name); }
    void Begin() { CheckAndStartTutorial(); }
    void End() { EndTutorial(); }
    bool canStart = true;
    int checks = 0;

protected:
    std::string tutorialId() const override { return m_Name; }
    std::string flagId() const override { return TutorialData::TUTORIAL_MENU_QUICK_WIN; }
    // Only counts the arming. Nothing starts from here, so a test has to call Begin itself.
    void StartCheck() override { ++checks; }
    // Refuses a lesson that is running or already completed, which is why Begin after the end
    // leaves it stopped.
    bool Check() override { return canStart && !isRunning() && !isCompleted(); }

private:
    std::string m_Name;
};

/// A player-data reply, as far as those who watch for one can tell.
class LessonPlayerData : public Engine::Object, public Tarnwick::Core::IGetDataServerAction {
public:
    bool isLogin() const override { return false; }
};

}  // namespace

/// A menu lesson over the real tutorial manager, against a scripted game server.
class MenuTutorialTest : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        reports = core->eventAggregator()->Subscribe<MenuTutorialAnalytics::TutorialAnalyticsData>(
            [this](const Ref<MenuTutorialAnalytics::TutorialAnalyticsData>& data) {
                // Joins name and status into one string, such as "quick_win start", so a test can
                // compare the whole sequence at once.
                told.push_back(data->name + " " + data->status);
            });
    }
    void TearDown() override {
        // The handler captures this fixture and writes to told, so the subscription is dropped
        // before the base class takes its parts down.
        reports.Dispose();
        TutorialManagerFixture::TearDown();
    }
    Ref<ProbeLesson> Lesson(const char* name) {
        auto lesson = sceneObject->AddComponent<ProbeLesson>();
        // The name is set before the three Construct calls and InitAsync, so the lesson has its id
        // from the start. Each call names its class because a derived Construct hides those of its
        // bases.
        lesson->Set(name);
        lesson->MenuTutorial::Construct({});
        lesson->MenuTutorialWithFlag::Construct(tutorials);
        lesson->GameManager::Construct(scene, core->eventAggregator());
        EXPECT_TRUE(lesson->InitAsync().IsDone());
        return lesson;
    }
    void LoadPlayerData() {
        // Published as the interface, which is the type that watchers of player data subscribe to,
        // and not as the concrete LessonPlayerData.
        core->eventAggregator()->Publish<Tarnwick::Core::IGetDataServerAction>(Engine::New<LessonPlayerData>());
    }

    std::vector<std::string> told;
    Engine::Disposable reports;
};

TEST_F(MenuTutorialTest, ALessonArmsOnEachPlayerDataLoadUntilItsEndSetsItsFlagAndTellsTheServerOnce) {
    auto lesson = Lesson("quick_win");
    EXPECT_EQ(lesson->checks, 0) << "nothing is armed before the player's data";
    LoadPlayerData();
    // The lesson has not been completed yet, so a second load arms it again and the count reaches
    // 2.
    LoadPlayerData();
    EXPECT_EQ(lesson->checks, 2);

    lesson->Begin();
    ASSERT_TRUE(lesson->isRunning());
    lesson->End();
    // The repeated End must leave no trace: told holds one end entry and sent one request.
    lesson->End();
    EXPECT_FALSE(lesson->isRunning());
    EXPECT_TRUE(lesson->isCompleted());
    EXPECT_TRUE(tutorials->data()->GetTutorialValue(TutorialData::TUTORIAL_MENU_QUICK_WIN));
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    // The wait above stops at the first request. Running on to the limit of 10 gives a second one
    // the chance to appear before sent is compared.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(sent, std::vector<std::string>{"endtutorial"}) << "a second end sends nothing";
    EXPECT_EQ(told, (std::vector<std::string>{"quick_win start", "quick_win end"}));

    // The flag is set now, so this load must leave the count at 2, and Begin must not start the
    // lesson again.
    LoadPlayerData();
    EXPECT_EQ(lesson->checks, 2) << "a completed lesson is not armed again";
    lesson->Begin();
    EXPECT_FALSE(lesson->isRunning());
}

TEST_F(MenuTutorialTest, ALessonWithoutANameTellsAnalyticsNothing) {
    auto lesson = Lesson("");
    // No player data has been loaded here, so Begin works without arming. The nameless lesson
    // still completes, as completion goes by the flag and not by the name.
    lesson->Begin();
    lesson->End();
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(lesson->isCompleted());
}

}  // namespace CampaignTests
