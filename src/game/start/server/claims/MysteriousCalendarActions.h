#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"

// The mysterious calendar's requests: a roll, whose reply the slot machine waits for, and the claim of one of the
// rolled rewards, sent with the next batch of commands.
namespace Kelvo {

/// The reply to a roll: the rewards the server drew.
class ListOfCalendarRewardsDatabaseResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<ListOfCalendarRewardsDatabaseResult>& type) {
        type.Name("Kelvo::ListOfCalendarRewardsDatabaseResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .IgnoreCase()
            .Field("rewards", &ListOfCalendarRewardsDatabaseResult::rewards);
    }
    std::vector<Engine::Ref<MysteriousCalendar::CalendarDatabaseReward>> rewards;
};

/// Draws today's rewards of the mysterious calendar.
class RollMysteriousCalendar : public Tarnwick::Core::ServerActionOf<ListOfCalendarRewardsDatabaseResult> {
public:
    static void Describe(Engine::Type<RollMysteriousCalendar>& type) {
        type.Name("Kelvo::RollMysteriousCalendar").Base<Tarnwick::Core::ServerAction>();
    }
    std::string id() const override { return "rollmysteriouscalendar"; }
    void OnSuccess() override {}
};

/// Takes the rolled reward at an index as today's reward.
class ClaimMysteriousCalendarReward : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimMysteriousCalendarReward>& type) {
        type.Name("Kelvo::ClaimMysteriousCalendarReward").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimMysteriousCalendarReward() = default;
    explicit ClaimMysteriousCalendarReward(int32_t index);
    std::string id() const override { return "claimmysteriouscalendarreward"; }
};

}  // namespace Kelvo
