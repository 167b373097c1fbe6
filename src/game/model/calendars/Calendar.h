#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CalendarDataRaw;
class CalendarDay;
class CalendarsData;
class GameReward;
class GameRewardParsing;
class Hero;
class ServerTime;

/// What a calendar needs of the game: the reward parser, the server's clock and the texts.
struct CalendarServices {
    Engine::Ref<GameRewardParsing> parsing;
    Engine::Ref<ServerTime> serverTime;
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
};

/// One login calendar: a row of days of which the server opens one per server day. Only today's day can be
/// claimed, once; the claim is marked on the device at once and sent to the server, which decides the reward.
class Calendar : public Engine::Object {
public:
    Calendar(std::string id, Engine::Ref<CalendarDataRaw> raw, Engine::Weak<CalendarsData> data,
             CalendarServices services);

    const std::string& id() const { return m_Id; }
    const std::vector<Engine::Ref<CalendarDay>>& days() const { return m_Days; }
    /// The reward chosen by the last claim on this object; none on a freshly loaded calendar.
    const Engine::Ref<GameReward>& todayReward() const { return m_TodayReward; }
    /// What the claim's reward dialog shows: the reward this object's claim chose, else today's claimed reward as
    /// the record holds it (a calendar loaded after the claim, whose balance already has it); none before a claim.
    Engine::Ref<GameReward> ClaimedRewardToShow() const;

    int32_t currentDayIndex() const;
    Engine::Ref<CalendarDay> currentDay() const;
    bool canClaim() const;
    bool hasNotification() const { return canClaim(); }
    /// 0 while today's day can be claimed, else the seconds to the server's next midnight.
    int32_t timeTillNext() const;
    int32_t daysTillFinal() const;
    int32_t lastIndex() const;
    Engine::Ref<CalendarDay> lastDay() const;
    bool isLastDay() const;
    /// The heroes whose cards the last day gives, in reward order.
    std::vector<Engine::Ref<Hero>> lastDayHeroes() const;
    bool isTimeLimitedCalendar() const;
    Engine::DateTime expireTime() const;
    /// Whole seconds to the end of a time-limited calendar; negative once it ended.
    int64_t remainingSeconds() const;
    bool canAdBePlayed() const;
    int32_t finishedTimes() const;
    bool allClaimed() const;
    bool repetitiveCalendar() const;
    std::string calendarName() const;
    /// The plural of the calendar's name.
    std::string calendarsName() const;

    void Claim(int32_t rewardIndex);
    /// The days a calendar row shows beside its last-day slot: from today, slid back to end before the last day.
    std::vector<Engine::Ref<CalendarDay>> GetActualRewardsToShow(int32_t count) const;
    /// The hint that names the next day of rarity Rare or higher; empty when none is ahead.
    std::string HintForNextReward() const;
    /// Grants today's claimed reward on the device, once.
    void ClaimRewardsLocally();
    bool ContainsCardReward(const std::string& cardId, bool& isToday) const;
    bool ContainsReward(const GameReward& specificReward, bool& canBeClaimed) const;
    /// The big textures of the heroes whose cards the calendar gives, each once.
    std::vector<std::string> GetDependencies() const;

private:
    std::string Localize(const std::string& id) const;

    std::string m_Id;
    Engine::Ref<CalendarDataRaw> m_Raw;
    Engine::Weak<CalendarsData> m_Data;
    CalendarServices m_Services;
    std::vector<Engine::Ref<CalendarDay>> m_Days;
    Engine::Ref<GameReward> m_TodayReward;
};

}  // namespace Kelvo
