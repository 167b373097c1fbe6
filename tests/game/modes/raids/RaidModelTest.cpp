/*
 * Loads hand-made raid records into a manager that has no server and reads them back as a sorted
 * list, as states and as bar values. Each test goes through the fixture's Load, then looks raids
 * up by id and calls their actions or the window's static helpers on them. A load replaces the
 * raids, so a reference taken before it no longer matches what the manager returns. Actions change
 * the raid on the device at once, which is what the tests read afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"

namespace RaidModelTests {
using namespace Kelvo;
using Engine::Ref;

// Without a server clock the time is 0: a finish time in the future runs, one in the past has completed.
class RaidModelTest : public ::testing::Test {
protected:
    // The manager gets nothing but empty dependencies, so whatever a test calls has to work
    // without them.
    void SetUp() override {
        object = Engine::GameObject::Create("Raids");
        raids = object->AddComponent<RaidManager>();
        raids->Construct({}, {}, {}, {}, {}, {});
    }
    // A row is id, duration in hours, finish time and claimed flag. Each raid gets one slot with
    // no hero put in it, which is why Start() refuses in the action test.
    void Load(std::initializer_list<std::tuple<const char*, double, int64_t, bool>> rows) {
        auto record = Engine::New<RaidDataRaw>();
        for (const auto& [id, hours, finish, claimed] : rows) {
            auto raid = Engine::New<RaidRaw>();
            raid->raidId = id;
            raid->duration = hours;
            raid->finishTime = finish;
            raid->isClaimed = claimed;
            raid->heroSlots.push_back(Engine::New<RaidSlotRaw>());
            record->raids.push_back(raid);
        }
        raids->data()->Load(record);
    }
    // Keeps the order GetRaids() gives, so one comparison checks both which raids are listed and
    // how they are sorted.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& raid : raids->data()->GetRaids()) ids.push_back(raid->raidId());
        return ids;
    }

    Ref<Engine::GameObject> object;
    Ref<RaidManager> raids;
};

TEST_F(RaidModelTest, FinishedRaidsComeFirstThenRunningByTimeLeftThenTheShorterOnes) {
    // With the time at 0, -10 is over, 100 and 300 are the seconds left, and a finish time of 0
    // means not yet sent. The waiting raids fall back on duration, 4 hours before 8, and the
    // claimed one is left out.
    Load({{"eight", 8, 0, false},
          {"run300", 1, 300, false},
          {"done", 1, -10, false},
          {"claimed", 1, -10, true},
          {"four", 4, 0, false},
          {"run100", 1, 100, false}});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"done", "run100", "run300", "four", "eight"}));
    EXPECT_EQ(raids->data()->GetRaid("run100")->state(), Raid::State::Running);
    // Progress is the time left over the whole duration: 100 of the 3,600 seconds in one hour.
    EXPECT_FLOAT_EQ(raids->data()->GetRaid("run100")->progress(), 100.0f / 3600.0f);
}

TEST_F(RaidModelTest, TheTimeBarShowsTheShareStillToRun) {
    // "late" has 3,600 of its 14,400 seconds left, hence a quarter. The two raids without time
    // left differ: a waiting one shows an empty bar, a finished one a full bar.
    Load({{"waiting", 1, 0, false}, {"started", 1, 3600, false}, {"late", 4, 3600, false}, {"done", 1, -10, false}});
    const auto& data = *raids->data();
    EXPECT_FLOAT_EQ(RaidGui::BarFill(*data.GetRaid("waiting")), 0.0f);
    EXPECT_FLOAT_EQ(RaidGui::BarFill(*data.GetRaid("started")), 1.0f) << "a raid just sent has all of it to run";
    EXPECT_FLOAT_EQ(RaidGui::BarFill(*data.GetRaid("late")), 0.25f);
    EXPECT_FLOAT_EQ(RaidGui::BarFill(*data.GetRaid("done")), 1.0f);
}

TEST_F(RaidModelTest, ARaidLastsItsHoursCutToWholeSeconds) {
    Load({{"four", 4, 0, false}, {"half", 0.5, 0, false}, {"odd", 4.35, 0, false}});
    const auto& data = *raids->data();
    EXPECT_EQ(data.GetRaid("four")->duration(), 14400);
    EXPECT_EQ(data.GetRaid("half")->duration(), 1800);
    EXPECT_EQ(data.GetRaid("odd")->duration(), 15659) << "4.35 hours are a hair under 15,660 seconds";
}

// A second tap before a record redraws must not send the raid again, nor finish it twice.
TEST_F(RaidModelTest, EachActionActsOnlyInItsOwnState) {
    Load({{"waiting", 1, 0, false}, {"running", 1, 600, false}, {"done", 1, -10, false}});
    const auto& data = *raids->data();
    EXPECT_FALSE(data.GetRaid("waiting")->Start()) << "its slot is empty";
    EXPECT_FALSE(data.GetRaid("waiting")->Claim());
    EXPECT_FALSE(data.GetRaid("done")->Rush()) << "a finished raid is claimed, not rushed";
    EXPECT_FALSE(data.GetRaid("running")->Claim());

    // The claim takes effect before any answer: the state changes, the waiting flag goes up and
    // this raid becomes the one to show.
    EXPECT_TRUE(data.GetRaid("done")->Claim());
    EXPECT_TRUE(raids->waitingForDataFromServer);
    EXPECT_EQ(raids->RaidToShow(), data.GetRaid("done"));
    EXPECT_EQ(data.GetRaid("done")->state(), Raid::State::Claimed);
    EXPECT_FALSE(data.GetRaid("done")->Claim()) << "claimed once";

    EXPECT_TRUE(data.GetRaid("running")->Rush());
    EXPECT_EQ(data.GetRaid("running")->state(), Raid::State::Claimed);
    EXPECT_FALSE(data.GetRaid("running")->Rush()) << "rushed once";
    // Claimed raids drop out of the list, yet GetRaid() still finds them, as the state checks
    // above rely on.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"waiting"}));
}

TEST_F(RaidModelTest, AnotherLoadBuildsNewRaidsThatAreFoundByTheirIds) {
    Load({{"a", 1, 0, false}});
    // The raid to show is kept as an id, not as a reference, so it survives the next load and
    // resolves to the new object.
    raids->raidToShow = "a";
    const Ref<Raid> before = raids->RaidToShow();
    Load({{"a", 1, 0, false}, {"b", 2, 0, false}});
    EXPECT_EQ(raids->data()->raids().size(), 2u) << "the raids of the last load only";
    EXPECT_NE(raids->RaidToShow(), before);
    EXPECT_EQ(raids->RaidToShow()->raidId(), "a");
}

// A raid that stops running mid-pulse leaves no half-grown, half-faded icon behind.
TEST_F(RaidModelTest, TheTimeIconPulsesWhileARaidRunsAndRestsUnseenAfter) {
    const auto icon = Engine::GameObject::Create("Pulse", &object->transform());
    const auto pulse = icon->AddComponent<Engine::Image>();
    Engine::Tween fade;
    Engine::Tween growth;
    RaidGui::SetTimePulse(pulse, fade, growth, true);
    EXPECT_FLOAT_EQ(pulse->color().a, 0.5f);
    ASSERT_TRUE(fade.IsActive() && growth.IsActive());
    // Moves both tweens into the middle of a pulse by hand. Without this the icon might still have
    // its resting size, and the check for the reset would prove nothing.
    fade.Goto(0.3f);
    growth.Goto(0.3f);
    EXPECT_GT(pulse->transform().localScale().x, 1.0f);
    RaidGui::SetTimePulse(pulse, fade, growth, false);
    EXPECT_FALSE(fade.IsActive() || growth.IsActive());
    EXPECT_FLOAT_EQ(pulse->color().a, 0.0f);
    EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.0f);
}

}  // namespace RaidModelTests
