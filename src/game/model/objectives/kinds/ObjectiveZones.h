#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

// Kinds of the daily operations and the dark zone: the counting kinds count a played win once its end is on the
// server and a quick win the moment it is buffered; the state kinds read how far the player has come.
namespace Kelvo {

class DailyOpMission;
class DailyOpsManager;
class DarkZoneManager;
class EndDailyOpGameAction;
class EndDarkZoneGameAction;
class KelvoAnalyticsManager;
class QuickWinDailyOpCommand;
class QuickWinDarkZoneCommand;

/// Won daily operations: one for a played win, a quick win's number of wins.
class ObjectiveDailyOps : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDailyOps>& type) {
        type.Name("Kelvo::ObjectiveDailyOps").Base<Objective>();
    }
    static constexpr const char* id = "dailyOps";
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXDailyOpsMissions"; }

private:
    void OnEnd(const Engine::Ref<EndDailyOpGameAction>& action);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>>& added);
};

/// What the dark zone's counting kinds share: a mission's end on the server and a buffered quick win, heard only
/// while the objective is not yet complete and its kind can count.
class ObjectiveDarkZoneBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneBase>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneBase").Base<Objective>();
    }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    bool hasShortcut() const override { return true; }

protected:
    /// Reads the kind's parameter; false when it cannot count at all.
    virtual bool Prepare() { return true; }
    virtual void OnEnd(const EndDarkZoneGameAction& action) = 0;
    virtual void OnQuickWin(const QuickWinDarkZoneCommand& command) = 0;

private:
    void OnEndAction(const Engine::Ref<EndDarkZoneGameAction>& action);
    void OnQuickWinAdded(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>& added);
};

/// Won dark-zone missions, played or quick-won.
class ObjectiveDarkZones : public ObjectiveDarkZoneBase {
public:
    static void Describe(Engine::Type<ObjectiveDarkZones>& type) {
        type.Name("Kelvo::ObjectiveDarkZones").Base<ObjectiveDarkZoneBase>();
    }
    static constexpr const char* id = "darkZones";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXDarkZoneMissions"; }

protected:
    void OnEnd(const EndDarkZoneGameAction& action) override;
    void OnQuickWin(const QuickWinDarkZoneCommand& command) override;
};

/// Completed dark-zone stages: the current mission is the stage's last and is finished.
class ObjectiveDarkZoneStage : public ObjectiveDarkZoneBase {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneStage>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneStage").Base<ObjectiveDarkZoneBase>();
    }
    static constexpr const char* id = "darkZoneStages";
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager);
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXStagesInDarkZone"; }

protected:
    void OnEnd(const EndDarkZoneGameAction& action) override;
    void OnQuickWin(const QuickWinDarkZoneCommand& command) override;

private:
    void CountCurrentStage();

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
};

/// Soft currency brought by won dark-zone missions.
class ObjectiveDarkZoneEarnBucks : public ObjectiveDarkZoneBase {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneEarnBucks>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneEarnBucks").Base<ObjectiveDarkZoneBase>();
    }
    static constexpr const char* id = "darkZoneEarnBucks";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveEarnXBucksInDarkZone"; }

protected:
    void OnEnd(const EndDarkZoneGameAction& action) override;
    void OnQuickWin(const QuickWinDarkZoneCommand& command) override;
};

/// Dark-zone stages completed whose leader class is the objective's (`targetY`).
class ObjectiveDarkZoneExactClass : public ObjectiveDarkZoneBase {
public:
    static void Describe(Engine::Type<ObjectiveDarkZoneExactClass>& type) {
        type.Name("Kelvo::ObjectiveDarkZoneExactClass").Base<ObjectiveDarkZoneBase>();
    }
    static constexpr const char* id = "darkZoneExactClass";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveCompleteYStageOne" : "ID_ObjectiveCompleteYStageXtimes";
    }

protected:
    bool Prepare() override;
    void OnEnd(const EndDarkZoneGameAction& action) override;
    void OnQuickWin(const QuickWinDarkZoneCommand& command) override;

private:
    WeaponType m_TargetWeaponType = WeaponType::None;
};

/// The furthest daily operation won in any category reaches rung X.
class ObjectiveReachDailyOps : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveReachDailyOps>& type) {
        type.Name("Kelvo::ObjectiveReachDailyOps").Base<GlobalObjective>();
    }
    static constexpr const char* id = "reachDailyOps";
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager);
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachAnyDailyOpMissionX"; }
    void InitializeCompletion() override;

private:
    void Check();
    void OnEnd(const Engine::Ref<EndDailyOpGameAction>& action);

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
};

/// One daily operation won: rung X of the element named by Y.
class ObjectiveDailyOpExact : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveDailyOpExact>& type) {
        type.Name("Kelvo::ObjectiveDailyOpExact").Base<GlobalObjective>();
    }
    static constexpr const char* id = "dailyOpExact";
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager);
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    void Dispose() override;
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteDailyOpX"; }
    void InitializeCompletion() override;
    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }

private:
    /// Finds the daily op once the manager has built them; the list is empty before the first player data.
    void GetDailyOp();
    void CheckPlayed();
    void OnEnd(const Engine::Ref<EndDailyOpGameAction>& action);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>>& added);

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<DailyOpMission> m_DailyOp;
    bool m_WaitsForDailyOps = false;
};

/// The best dark-zone stage whose last mission was won reaches stage X.
class ObjectiveReachDarkZone : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveReachDarkZone>& type) {
        type.Name("Kelvo::ObjectiveReachDarkZone").Base<GlobalObjective>();
    }
    static constexpr const char* id = "reachDarkZone";
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics);
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachXStageInDarkZone"; }
    void InitializeCompletion() override;

private:
    void Check();
    void CheckAfterStageEnd();

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
};

}  // namespace Kelvo
