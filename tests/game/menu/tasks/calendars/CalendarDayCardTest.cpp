/*
 * Checks how a day card of the mysterious calendar draws each state a day can be in. Bare objects
 * are placed in the card's fields, one card is initialised again and again with a day and the
 * current day index, and the parts are read back after each call. Today, claimed, missed and
 * coming days all follow from the day number, the index and whether the day has a reward.
 */
#include <gtest/gtest.h>

#include <string>

#include "../TaskCardFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardMediumGui.h"
#include "game/model/calendars/mysterious/MysteriousCalendarDay.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace CalendarDayCardTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A medium day card with the parts the shared day rules set, and no services: its labels read as their ids.
class CalendarDayCardTest : public TaskCardTests::TaskCardTest {
protected:
    // Put finds a field by its name and writes through a pointer of the value's own type. Each
    // name must therefore match a described field, and each handle must have exactly that field's
    // type.
    void SetUp() override {
        TaskCardTest::SetUp();
        card = Part<CalendarRewardMediumGui>("Day");
        group = card->gameObject().AddComponent<Engine::CanvasGroup>();
        today = Engine::GameObject::Create("Today");
        claimed = Engine::GameObject::Create("Claimed");
        missed = Engine::GameObject::Create("Missed");
        mystery = Engine::GameObject::Create("Mystery");
        day = Part<Engine::Text>("Label");
        question = Part<Engine::Text>("Question");
        Put(*card, "m_CanvasGroup", group);
        Put(*card, "m_TodayHighlight", today);
        Put(*card, "m_Claimed", claimed);
        Put(*card, "m_Missed", missed);
        Put(*card, "m_MysteryPart", mystery);
        Put(*card, "m_Day", day);
        Put(*card, "m_QuestionMark", question);
    }
    // Only the presence of this reward matters: a day that has one counts as claimed. The amount
    // is not checked.
    static Ref<GameReward> Coins() {
        auto record = New<DatabaseReward>();
        record->type = RewardType::Soft;
        record->amount = 500;
        return New<GameRewardSoft>(nullptr, record);
    }

    Ref<CalendarRewardMediumGui> card;
    Ref<Engine::CanvasGroup> group;
    Ref<Engine::GameObject> today, claimed, missed, mystery;
    Ref<Engine::Text> day, question;
};

TEST_F(CalendarDayCardTest, EachDayOfTheMysteriousCalendarShowsItsStateAsTheBoardsDrawIt) {
    // Day numbers start at 1 and the index at 0. With index 2, days 1 and 2 are past, 3 is today,
    // 4 is tomorrow and 6 is merely later.
    struct Case {
        const char* what;
        int32_t dayNumber;
        bool rewarded;
        float alpha;
        bool today, claimed, missed;
        const char* label;
        Engine::Color question;
    };
    const Engine::Color faint{1, 1, 1, 0.2f};
    const Engine::Color gold = KelvoColors::yellowCalendarToday();
    const Engine::Color red = KelvoColors::redCalendarMissed().WithAlpha(0.8f);
    // The current day index is 2: day 3 is today.
    for (const Case& c : {
             Case{"today, to claim", 3, false, 1, true, false, false, "ID_Today", gold},
             Case{"today, claimed", 3, true, 0.4f, false, true, false, "ID_Today", gold},
             Case{"an earlier day, claimed", 1, true, 0.4f, false, true, false, "ID_DayX", faint},
             Case{"an earlier day gone by without a reward", 2, false, 0.4f, false, false, true, "ID_DayX", red},
             Case{"tomorrow", 4, false, 1, false, false, false, "ID_Tomorrow", faint},
             Case{"a later day", 6, false, 1, false, false, false, "ID_DayX", faint},
         }) {
        const MysteriousCalendar::MysteriousCalendarDay shown(c.dayNumber, c.rewarded ? Coins() : nullptr,
                                                              CalendarRarity::Rare);
        // The same card serves all the cases, so each call must also clear what the previous day
        // switched on, such as the claimed mark before the missed day.
        card->InitializeMysteryCalendarDay(shown, 2);
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha) << c.what;
        EXPECT_EQ(today->activeSelf(), c.today) << c.what;
        EXPECT_EQ(claimed->activeSelf(), c.claimed) << c.what;
        EXPECT_EQ(missed->activeSelf(), c.missed) << c.what;
        // The mystery part covers a day for as long as it has no reward, missed days included.
        EXPECT_EQ(mystery->activeSelf(), !c.rewarded) << c.what;
        EXPECT_EQ(day->text(), c.label) << c.what;
        // The label stays gold on day 3 even once claimed, whereas the question mark turns faint
        // then.
        EXPECT_EQ(day->color(), c.dayNumber == 3 ? gold : Engine::Color(1, 1, 1, 1)) << c.what;
        EXPECT_EQ(question->color(), c.question) << c.what;
    }
    card->BeforeHide();
    EXPECT_FALSE(today->activeSelf()) << "a card going back hides its highlight";
}

}  // namespace CalendarDayCardTests
