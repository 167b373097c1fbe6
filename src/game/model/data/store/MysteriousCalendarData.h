#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/calendars/mysterious/MysteriousCalendarDay.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class GameRewardParsing;
class MysteriousCalendarConstants;
class PlayerManager;
class ServerTime;
class TutorialManager;
}  // namespace Kelvo

namespace Kelvo::MysteriousCalendar {

/// The data model of the player's record: the mysterious calendar, a run of seven days whose rewards stay hidden
/// until the day's roll. It keeps the server's record of the run, the pools of possible rewards by rarity, the
/// rewards of today's last roll and the seven days as the boards show them. The first run starts on the device as
/// soon as the tutorials are over; every later day comes with the server's record.
class MysteriousCalendarData
    : public Tarnwick::Core::DataAccessObject<MysteriousCalendarData, MysteriousCalendarDataRaw> {
public:
    static constexpr int32_t NUMBER_OF_DAYS = 7;

    static void Describe(Engine::Type<MysteriousCalendarData>& type) {
        type.Name("Kelvo::MysteriousCalendar::MysteriousCalendarData");
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> gameRewardParsing,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager);

    void Initialize();
    void Dispose() override;

    const std::vector<Engine::Ref<CalendarReward>>& lastRolledRewards() const { return m_LastRolledRewards; }
    const std::vector<Engine::Ref<MysteriousCalendarDay>>& allDays() const { return m_AllDays; }
    const std::vector<Engine::Ref<CalendarReward>>& commonRewards() const { return m_CommonRewards; }
    const std::vector<Engine::Ref<CalendarReward>>& rareRewards() const { return m_RareRewards; }
    const std::vector<Engine::Ref<CalendarReward>>& epicRewards() const { return m_EpicRewards; }
    /// The three pools, epic first.
    const std::vector<std::vector<Engine::Ref<CalendarReward>>>& infoRewards() const { return m_InfoRewards; }
    const std::vector<Engine::Ref<CalendarReward>>& claimedRewards() const { return m_ClaimedRewards; }
    int32_t claimedIndex() const { return m_ClaimedIndex; }

    int32_t rolls() const { return raw().rollsToday; }
    bool isDayClaimed() const { return raw().isDayClaimed; }
    /// The rolls allowed a day, the first one included.
    int32_t maxReRolls() const;
    int32_t rollsRemaining() const { return maxReRolls() - rolls(); }
    bool canClaim() const { return !m_LastRolledRewards.empty() && !isDayClaimed(); }
    bool hasNotification() const { return !isDayClaimed(); }
    int32_t currentDayIndex() const { return raw().dayIndex; }
    int32_t daysTillFinal() const { return lastIndex() - currentDayIndex(); }
    static constexpr int32_t lastIndex() { return NUMBER_OF_DAYS - 1; }
    bool isLastDay() const { return currentDayIndex() == lastIndex(); }
    bool isActive() const { return currentDayIndex() >= 0; }
    /// 0 while today's choice is open, else the seconds until the server's midnight.
    int32_t timeTillNext() const;

    void RollLocally() { ++rawData().rollsToday; }
    /// A roll the server never made is not counted.
    void UndoRoll() { rawData().rollsToday = std::max(rawData().rollsToday - 1, 0); }
    void ClaimLocally(int32_t index);
    void UpdateLastRewards(std::vector<Engine::Ref<CalendarDatabaseReward>> rewards);
    /// `count` days from today, sliding left near the run's end so that there are always `count` of them.
    std::vector<Engine::Ref<MysteriousCalendarDay>> GetActualRewardsToShow(int32_t count) const;
    /// Today's least rarity; common while no run is active.
    CalendarRarity todaysRarity() const;

protected:
    void OnLoaded() override;

private:
    void PadMissedDays();
    void BuildPools();
    void BuildLastRolledRewards();
    void BuildClaimedRewards();
    void BuildDays();
    void RecoverClaimedIndex();
    void StartRun();
    CalendarRarity RarityOfDay(int32_t day) const;
    Engine::Ref<CalendarReward> ToGameForm(const Engine::Ref<CalendarDatabaseReward>& reward) const;
    std::vector<Engine::Ref<CalendarReward>> Pool(const char* row, CalendarRarity rarity) const;

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<MysteriousCalendarConstants> m_Config;
    std::vector<Engine::Ref<CalendarReward>> m_LastRolledRewards;
    std::vector<Engine::Ref<MysteriousCalendarDay>> m_AllDays;
    std::vector<Engine::Ref<CalendarReward>> m_CommonRewards;
    std::vector<Engine::Ref<CalendarReward>> m_RareRewards;
    std::vector<Engine::Ref<CalendarReward>> m_EpicRewards;
    std::vector<std::vector<Engine::Ref<CalendarReward>>> m_InfoRewards;
    std::vector<Engine::Ref<CalendarReward>> m_ClaimedRewards;
    int32_t m_ClaimedIndex = 0;
    bool m_Subscribed = false;
};

}  // namespace Kelvo::MysteriousCalendar
