#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"

namespace Kelvo::Alliances {

/// One day of the power fight as the player's record gives it: a submission, or a placeholder the model made for
/// a day without one (-1 points for today, 0 for the others).
class AlliancePowerFightSubmission : public Engine::Object {
public:
    enum class State { Failed = 0, Submitted = 1, Waiting = 2, Future = 3 };

    AlliancePowerFightSubmission(Engine::Ref<AlliancePowerFightDataRaw::SubmittedPoints> raw, int32_t day,
                                 int32_t currentDay)
        : m_Raw(std::move(raw)), m_Day(day), m_CurrentDay(currentDay) {}

    int32_t powerFightDay() const { return m_Day; }
    int64_t timeStamp() const { return m_Raw->timeStamp; }
    int32_t points() const { return m_Raw->points; }
    int32_t daysAgo() const { return m_CurrentDay - m_Day; }
    State currentState() const {
        if (points() > 0) return State::Submitted;
        if (m_Day == m_CurrentDay) return State::Waiting;
        return m_Day > m_CurrentDay ? State::Future : State::Failed;
    }

private:
    Engine::Ref<AlliancePowerFightDataRaw::SubmittedPoints> m_Raw;
    int32_t m_Day = 1;
    int32_t m_CurrentDay = 1;
};

}  // namespace Kelvo::Alliances
