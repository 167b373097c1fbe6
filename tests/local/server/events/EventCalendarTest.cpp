/*
 * Walks the event calendar through time without a server. One test samples two whole cycles and
 * counts the events a player would see in each state, using its own reading of the state rules;
 * the other checks when events end and when they can be found by id.
 */
#include <gtest/gtest.h>

#include "local/server/events/EventCalendar.h"

namespace Kelvo::Local {
namespace {

using RegularEvents::EventDefinitionDataRaw;

enum class Seen { Hidden, Coming, Active, Ended, Expired };

/// The state a player's game gives an event at `now`, with the shipped 24 hours of notice and 48 of expiry.
Seen StateAt(const EventDefinitionDataRaw& event, int64_t cycleEnd, int64_t now) {
    // An ended event stays for 48 hours, but never past the end of its cycle.
    const int64_t expiry = std::min(event.endTimestamp + 48 * 3600, cycleEnd);
    // The limits are tested from early to late, and a moment on a limit belongs to the earlier
    // state: at exactly the start time an event is still Coming.
    if (now <= event.startTimestamp - 24 * 3600) return Seen::Hidden;
    if (now <= event.startTimestamp) return Seen::Coming;
    if (now <= event.endTimestamp) return Seen::Active;
    if (now <= expiry) return Seen::Ended;
    return Seen::Expired;
}

// The first three count solo events. For alliance events only the running ones are counted.
struct Met {
    int active = 0, coming = 0, ended = 0, alliance = 0;
};

Met MetAt(int64_t now) {
    Met met;
    const EventCyclesDefinition cycles = EventCalendar::At(now);
    // Plain pointers into cycles, usable only as long as it lives.
    const std::vector<const CycleDefinition*> both = {cycles.primaryCycle.get(), cycles.secondaryCycle.get()};
    for (const CycleDefinition* cycle : both) {
        EXPECT_LE(cycle->startTimeStamp, now);
        EXPECT_GT(cycle->endTimeStamp, now);
        for (const auto& event : cycle->events) {
            const Seen seen = StateAt(*event, cycle->endTimeStamp, now);
            if (!event->solo) met.alliance += seen == Seen::Active;
            if (!event->solo) continue;
            met.active += seen == Seen::Active;
            met.coming += seen == Seen::Coming;
            met.ended += seen == Seen::Ended;
        }
    }
    return met;
}

TEST(EventCalendarTest, EveryHourOfTwoCyclesShowsARunningAComingAndAnEndedSoloEventAndARunningAllianceEvent) {
    const int64_t start = 1798848000;  // a midnight
    // One second less than an hour, so the samples drift through the hour and do not always fall
    // on the same minute.
    for (int64_t now = start; now < start + 2 * EventCalendar::kCycleDays * EventCalendar::kDay; now += 3599) {
        const Met met = MetAt(now);
        EXPECT_GE(met.active, 1) << now;
        EXPECT_GE(met.coming, 1) << now;
        EXPECT_GE(met.ended, 1) << now;
        EXPECT_GE(met.alliance, 1) << now;
    }
}

TEST(EventCalendarTest, ACyclesEventsEndTwoDaysBeforeItAndAreFoundByIdOnlyWhileItRuns) {
    const int64_t now = 1798848000 + 5 * EventCalendar::kDay + 100;
    const EventCyclesDefinition cycles = EventCalendar::At(now);
    // Two days are the 48 hours of expiry, so each event can run out its full time before the
    // cycle ends.
    for (const auto& event : cycles.primaryCycle->events)
        EXPECT_LE(event->endTimestamp, cycles.primaryCycle->endTimeStamp - 2 * EventCalendar::kDay) << event->id;
    EXPECT_FALSE(cycles.primaryCycle->factionId.empty());
    EXPECT_FALSE(cycles.secondaryCycle->theme.empty());

    const std::string id = cycles.primaryCycle->events.front()->id;
    const auto found = EventCalendar::Find(now, id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->cycleEnd, cycles.primaryCycle->endTimeStamp);
    EXPECT_FALSE(EventCalendar::Find(cycles.primaryCycle->endTimeStamp + 1, id)) << "its cycle has ended";
    // The id has to match as a whole; one with further text after it finds nothing.
    EXPECT_FALSE(EventCalendar::Find(now, "p1-s0' OR 1=1"));
}

}  // namespace
}  // namespace Kelvo::Local
