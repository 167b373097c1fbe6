/*
 * Splits login counting into a shared base and two rules. The base holds the services, works out
 * the current time and decides when to check; a subclass only answers, through CheckLoginDay, what
 * a pair of times means for the progress. They share m_LastTimeIncreased, which the base sets at
 * Init and the subclasses must advance themselves.
 */
#pragma once
#include <string>

#include "engine/core/DateTime.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/objectives/Objective.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

/// Kinds that count the days the player plays, by calendar day of the server's time, from the time of the
/// previous player-data load that the analytics record keeps.
class ObjectiveLoginBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveLoginBase>& type) {
        type.Name("Kelvo::ObjectiveLoginBase").Base<Objective>();
    }
    void Construct(Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager);
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    // Called once during Init and again at each player-data load. An implementation that counts
    // must also set m_LastTimeIncreased to now, or the next load on the same day would count
    // again.
    virtual void CheckLoginDay(Engine::DateTime last, Engine::DateTime now) = 0;
    // Starting point for the next comparison: first the previous data load, then the moment of the
    // last counted day.
    Engine::DateTime m_LastTimeIncreased;

private:
    Engine::DateTime Now() const;

    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    Engine::Ref<PlayerManager> m_PlayerManager;
};

// Adds one for each new login date; days missed in between neither add nor take away.
class ObjectiveLogin : public ObjectiveLoginBase {
public:
    static void Describe(Engine::Type<ObjectiveLogin>& type) {
        type.Name("Kelvo::ObjectiveLogin").Base<ObjectiveLoginBase>();
    }
    static constexpr const char* id = "login";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveLoginXDays"; }

protected:
    void CheckLoginDay(Engine::DateTime last, Engine::DateTime now) override;
};

// Needs an unbroken run of dates: with a progress of 4, a login the next day gives 5, while a
// login two days later starts again at 1.
class ObjectiveLoginConsecutive : public ObjectiveLoginBase {
public:
    static void Describe(Engine::Type<ObjectiveLoginConsecutive>& type) {
        type.Name("Kelvo::ObjectiveLoginConsecutive").Base<ObjectiveLoginBase>();
    }
    static constexpr const char* id = "loginConsecutive";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveLoginXConsecutiveDays"; }

protected:
    void CheckLoginDay(Engine::DateTime last, Engine::DateTime now) override;
};

}  // namespace Kelvo
